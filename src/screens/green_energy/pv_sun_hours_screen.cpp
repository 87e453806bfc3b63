#include "screens/green_energy/pv_sun_hours_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using L = AppLocalizations;

namespace {

const QString kDefaults[] = {u"1700"_qs, u"4.5"_qs, u"365"_qs, u"10"_qs, u"0.80"_qs};
enum Field { fAnnual, fDaily, fDays, fPdc, fPr };

std::function<QString()> message(QString (L::*key)() const, const QString &tail = {})
{
    return [key, tail] { return (AppLocalizations::of().*key)() + tail; };
}

} // namespace

PvSunHoursScreen::PvSunHoursScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_sunhours_title)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_mode = new ui::SegmentedButton;
    m_mode->addSegment(QString(), true);
    m_mode->addSegment(QString(), false);
    m_mode->setCurrentIndex(0);
    connect(m_mode, &ui::SegmentedButton::currentIndexChanged, this, &PvSunHoursScreen::refresh);
    in->addWidget(m_mode);
    m_annualCtrl = ui::numberField(kDefaults[fAnnual]);
    m_dailyCtrl = ui::numberField(kDefaults[fDaily]);
    m_daysCtrl = ui::numberField(kDefaults[fDays]);
    for (ui::NumberField *f : {m_annualCtrl, m_dailyCtrl, m_daysCtrl})
        in->addWidget(f);
    ui::SwitchRow energy = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_energyTitle = energy.title;
    m_energySub = energy.subtitle;
    m_energy = energy.toggle;
    m_energy->setChecked(true);
    connect(m_energy, &QAbstractButton::toggled, this, &PvSunHoursScreen::refresh);
    in->addWidget(energy.row);
    m_pdcCtrl = ui::numberField(kDefaults[fPdc]);
    m_prCtrl = ui::numberField(kDefaults[fPr]);
    m_systemRow = new QWidget;
    m_systemRow->setLayout(pv::widgetRow(m_pdcCtrl, m_prCtrl));
    in->addWidget(m_systemRow);
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    m_tiles = new QWidget;
    auto *tiles = new QVBoxLayout(m_tiles);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(8);
    for (const char16_t *icon : {u"wb_sunny", u"wb_sunny", u"bolt", u"percent"}) {
        m_tileList << tile(QString::fromUtf16(icon));
        tiles->addWidget(m_tileList.back().box);
    }
    m_noteLabel = ui::styledLabel({12, 0, pv::greyText()});
    tiles->addWidget(m_noteLabel);
    out->addWidget(m_tiles);
    m_noCalcLabel = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalcLabel);
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_sunhours_shareSubject(); }));

    m_errors = QList<std::function<QString()>>(5);
    finishPage();
}

PvSunHoursScreen::Tile PvSunHoursScreen::tile(const QString &icon)
{
    Tile t;
    ui::Card *card = ui::card(pv::flatLook(12, 12));
    QColor tint = theme::colors().primary;
    tint.setAlpha(20);
    card->setColor(tint);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *glyph = new QLabel;
    glyph->setPixmap(ui::Icon::pixmap(icon, 28, theme::colors().primary));
    row->addWidget(glyph, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    t.label = ui::styledLabel({12, 0, pv::greyText()});
    t.value = ui::styledLabel({20, 900});
    texts->addWidget(t.label);
    texts->addWidget(t.value);
    row->addLayout(texts, 1);
    card->contentLayout()->addLayout(row);
    t.box = card;
    return t;
}

QList<ui::NumberField *> PvSunHoursScreen::fields() const
{
    return {m_annualCtrl, m_dailyCtrl, m_daysCtrl, m_pdcCtrl, m_prCtrl};
}

bool PvSunHoursScreen::annualMode() const
{
    return m_mode->currentIndex() != 1;
}

void PvSunHoursScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_mode->setAccessibleName(l.pv_row_spacing_modeLabel());
    m_mode->setSegmentLabel(0, l.pv_sunhours_modeAnnual());
    m_mode->setSegmentLabel(1, l.pv_sunhours_modeDaily());
    m_annualCtrl->setLabel(l.pv_sunhours_annualIrrField());
    m_annualCtrl->setSuffix(u"kWh/m²/"_qs + l.pv_sunhours_year());
    m_dailyCtrl->setLabel(l.pv_sunhours_dailyPshField());
    m_dailyCtrl->setSuffix(l.pv_sunhours_hours() + u'/' + l.pv_sunhours_day());
    m_daysCtrl->setLabel(l.pv_sunhours_daysField());
    m_daysCtrl->setSuffix(l.pv_sunhours_day());
    m_energyTitle->setText(l.pv_sunhours_calcEnergyTitle());
    m_energySub->setText(l.pv_sunhours_calcEnergySub());
    m_pdcCtrl->setLabel(l.pv_sunhours_pdcField());
    m_pdcCtrl->setSuffix(u"kWp"_qs);
    m_prCtrl->setLabel(l.pv_sunhours_prField());
    refresh();
}

void PvSunHoursScreen::calc()
{
    pv::dropFocus(this);
    const bool annual = annualMode();
    const bool energy = m_energy->isChecked();
    const QList<ui::NumberField *> fs = fields();
    QList<double> values(fs.size(), 0);
    for (int i = 0; i < fs.size(); ++i) {
        std::function<QString()> error;
        const bool shown = i == fDays || (i == fAnnual && annual) || (i == fDaily && !annual) || (i >= fPdc && energy);
        if (i == fDays) {
            const std::optional<qint64> d = pv::readWhole(fs[i]->text());
            if (!d)
                error = message(&L::pv_common_enterNumber);
            else if (*d < 1)
                error = message(&L::pv_common_mustBeGT0);
            else if (*d > 366)
                error = message(&L::pv_common_max, u": 366"_qs);
            values[i] = double(d.value_or(365));
        } else if (shown) {
            const std::optional<double> v = pv::readDecimal(fs[i]->text());
            const double max = i == fAnnual ? 3000 : 12;
            if (!v || std::isnan(*v))
                error = message(&L::pv_common_enterNumber);
            else if (i == fPdc && !(*v > 0))
                error = message(&L::pv_common_mustBeGT0);
            else if (i == fPr && (!(*v > 0) || *v > 1))
                error = message(&L::pv_sunhours_rangePr);
            else if (i <= fDaily && *v < 0)
                error = message(&L::pv_common_min, u": 0"_qs);
            else if (i <= fDaily && *v > max)
                error = message(&L::pv_common_max, i == fAnnual ? u": 3000"_qs : u": 12"_qs);
            values[i] = v.value_or(0);
        }
        m_errors[i] = error;
    }
    bool valid = true;
    for (const auto &e : m_errors)
        valid = valid && !e;
    if (!valid) {
        refresh();
        return;
    }
    const qint64 days = qint64(values[fDays]);
    const std::optional<pv_psh::System> system =
        energy ? std::optional<pv_psh::System>({values[fPdc], values[fPr]}) : std::nullopt;
    m_result = annual ? pv_psh::fromAnnual(values[fAnnual], days, system)
                      : pv_psh::fromDaily(values[fDaily], days, system);
    refresh();
}

void PvSunHoursScreen::reset()
{
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(kDefaults[i]);
    {
        const QSignalBlocker a(m_mode);
        const QSignalBlocker b(m_energy);
        m_mode->setCurrentIndex(0);
        m_energy->setChecked(true);
    }
    m_errors = QList<std::function<QString()>>(5);
    m_result.reset();
    refresh();
}

void PvSunHoursScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool annual = annualMode();
    const bool energy = m_energy->isChecked();
    m_annualCtrl->setVisible(annual);
    m_dailyCtrl->setVisible(!annual);
    m_systemRow->setVisible(energy);
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? m_errors[i]() : QString());

    const bool has = m_result.has_value();
    m_tiles->setVisible(has);
    m_noCalcLabel->setText(l.pv_common_noCalcYet());
    m_noCalcLabel->setVisible(!has);
    if (!has)
        return;
    const QString perYear = l.pv_sunhours_hours() + u'/' + l.pv_sunhours_year();
    const QString perDay = l.pv_sunhours_hours() + u'/' + l.pv_sunhours_day();
    m_tileList[0].label->setText(l.pv_sunhours_pshYear());
    m_tileList[0].value->setText(pv::fixedOrDash(m_result->annual, 0) + u' ' + perYear);
    m_tileList[1].label->setText(l.pv_sunhours_pshDay());
    m_tileList[1].value->setText(pv::fixedOrDash(m_result->daily, 2) + u' ' + perDay);
    m_tileList[2].label->setText(l.pv_sunhours_energyYear());
    m_tileList[2].value->setText(pv::fixedOrDash(m_result->energy, 0) + u" kWh/"_qs + l.pv_sunhours_year());
    m_tileList[3].label->setText(l.pv_sunhours_capacityFactor());
    m_tileList[3].value->setText(pv::fixedOrDash(m_result->capacityFactor, 2) + u" %"_qs);
    m_tileList[2].box->setVisible(energy);
    m_tileList[3].box->setVisible(energy);
    m_noteLabel->setText(l.pv_sunhours_note());
}

QString PvSunHoursScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    const auto part = [this](auto member) {
        return m_result ? std::optional<double>((*m_result).*member) : std::nullopt;
    };
    core::TextReport r(l.pv_sunhours_reportTitle());
    r.text(dash);
    // The inputs as typed, a zero without its sign.
    if (annualMode())
        r.line(l.pv_sunhours_annualIrr(), core::echoedNumber(m_annualCtrl->text().trimmed()),
               u"kWh/m²/"_qs + l.pv_sunhours_year());
    else
        r.line(l.pv_sunhours_dailyPsh(), core::echoedNumber(m_dailyCtrl->text().trimmed()),
               l.pv_sunhours_hours() + u'/' + l.pv_sunhours_day());
    r.line(l.pv_sunhours_days(), QString::number(pv::readWhole(m_daysCtrl->text()).value_or(365)));
    r.text(dash);
    r.line(l.pv_sunhours_pshDay(), pv::fixedOrDash(part(&pv_psh::Result::daily), 2),
           l.pv_sunhours_hours() + u'/' + l.pv_sunhours_day());
    r.line(l.pv_sunhours_pshYear(), pv::fixedOrDash(part(&pv_psh::Result::annual), 0),
           l.pv_sunhours_hours() + u'/' + l.pv_sunhours_year());
    if (m_energy->isChecked()) {
        r.text(dash);
        r.line(l.pv_sunhours_pdc(), core::echoedNumber(m_pdcCtrl->text().trimmed()), u"kWp"_qs);
        r.line(l.pv_sunhours_pr(), core::echoedNumber(m_prCtrl->text().trimmed()));
        r.line(l.pv_sunhours_energyYear(), pv::fixedOrDash(m_result ? m_result->energy : std::nullopt, 0),
               u"kWh/"_qs + l.pv_sunhours_year());
        r.line(l.pv_sunhours_capacityFactor(),
               pv::fixedOrDash(m_result ? m_result->capacityFactor : std::nullopt, 2), u"%"_qs);
    }
    r.text(dash).text(l.pv_sunhours_note());
    return r.toText(core::TextReport::Ending::Newline);
}
