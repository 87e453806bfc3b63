#include "screens/green_energy/pv_cell_temperature_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_cell_temperature.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using pv_cell::Check;
using L = AppLocalizations;

namespace {

const QString kDefaults[] = {u"30"_qs, u"1000"_qs, u"45"_qs, u"1.0"_qs};

} // namespace

PvCellTemperatureScreen::PvCellTemperatureScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_cell_temp_title)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_taCtrl = ui::numberField(kDefaults[0]);
    m_gCtrl = ui::numberField(kDefaults[1]);
    m_noctCtrl = ui::numberField(kDefaults[2]);
    m_windCtrl = ui::numberField(kDefaults[3]);
    for (ui::NumberField *f : {m_taCtrl, m_gCtrl, m_noctCtrl})
        in->addWidget(f);
    ui::SwitchRow wind = ui::switchRow(ui::styledLabel({0, 700}));
    m_windTitle = wind.title;
    m_wind = wind.toggle;
    m_wind->setChecked(true);
    in->addLayout(pv::widgetRow(m_windCtrl, wind.row));
    connect(m_wind, &QAbstractButton::toggled, this, [this](bool on) { m_windCtrl->setEnabled(on); });
    m_hint = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_hint);
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    m_result = new QWidget;
    auto *shown = new QVBoxLayout(m_result);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(8);
    m_summaryLabel = ui::plainLabel();
    shown->addWidget(m_summaryLabel);
    shown->addWidget(ui::divider());
    m_tcellLabel = ui::styledLabel({20, 800});
    shown->addWidget(m_tcellLabel);
    m_noteLabel = ui::styledLabel({12, 0, pv::greyText()});
    shown->addWidget(m_noteLabel);
    m_warningsLabel = ui::styledLabel({0, 0, pv::orange()});
    shown->addWidget(m_warningsLabel);
    out->addWidget(m_result);
    m_noCalcLabel = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalcLabel);
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_cell_temp_shareSubject(); }));

    m_errors = QList<Message>(4, nullptr);
    finishPage();
}

QList<ui::NumberField *> PvCellTemperatureScreen::fields() const
{
    return {m_taCtrl, m_gCtrl, m_noctCtrl, m_windCtrl};
}

void PvCellTemperatureScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_taCtrl->setLabel(l.pv_cell_temp_taField());
    m_gCtrl->setLabel(l.pv_cell_temp_gField());
    m_noctCtrl->setLabel(l.pv_cell_temp_noctField());
    m_windCtrl->setLabel(l.pv_cell_temp_windField());
    m_windTitle->setText(l.pv_cell_temp_windSwitch());
    m_hint->setText(l.pv_cell_temp_hint());
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? (l.*m_errors[i])() : QString());
    refresh();
}

void PvCellTemperatureScreen::calc()
{
    pv::dropFocus(this);
    m_tcell.reset();
    m_summary.clear();
    m_warnings.clear();

    const bool windOn = m_wind->isChecked();
    const QList<ui::NumberField *> fs = fields();
    QList<double> values(fs.size(), 0);
    bool valid = true;
    for (int i = 0; i < fs.size(); ++i) {
        Message error = nullptr;
        const std::optional<double> v = pv::readDecimal(fs[i]->text());
        if (i == 3 && !windOn) {
            // The disabled wind field is not checked.
        } else if (!v) {
            error = &L::pv_common_required;
        } else if (!std::isfinite(*v)) {
            error = &L::pv_common_invalid;
        } else if (i == 0 && !pv_cell::ambientInRange(*v)) {
            error = &L::pv_cell_temp_rangeTa;
        } else if (i == 2 && !pv_cell::noctInRange(*v)) {
            error = &L::pv_cell_temp_noctRange;
        } else if (i == 1 || i == 3) {
            const Check c = i == 1 ? pv_cell::irradianceCheck(*v) : pv_cell::windCheck(*v);
            if (c == Check::below)
                error = i == 1 ? &L::pv_cell_temp_gNonNeg : &L::pv_cell_temp_windNonNeg;
            else if (c == Check::above)
                error = i == 1 ? &L::pv_cell_temp_gHigh : &L::pv_cell_temp_windHigh;
        }
        m_errors[i] = error;
        valid = valid && !error;
        values[i] = v.value_or(0);
    }
    if (!valid) {
        retranslate();
        return;
    }

    const std::optional<double> wind = windOn ? std::optional<double>(values[3]) : std::nullopt;
    const pv_cell::Result r = pv_cell::calculate(values[0], values[1], values[2], wind);
    const AppLocalizations &l = AppLocalizations::of();
    QStringList lines;
    lines << l.pv_cell_temp_modelLine();
    lines << l.pv_cell_temp_ta() + u": "_qs + pv::fixedOrDash(values[0], 1) + u" °C"_qs;
    lines << l.pv_cell_temp_g() + u": "_qs + pv::fixedOrDash(values[1], 0) + u" W/m²"_qs;
    lines << l.pv_cell_temp_noct() + u": "_qs + pv::fixedOrDash(values[2], 0) + u" °C"_qs;
    lines << (windOn ? l.pv_cell_temp_windAdjOn() + u": "_qs + pv::fixedOrDash(values[3], 1) + u" m/s"_qs
                     : l.pv_cell_temp_windAdjOff());
    QStringList warnings;
    if (r.noctUntypical)
        warnings << l.pv_cell_temp_noctTypicalWarn();
    if (r.lowIrradiance)
        warnings << l.pv_cell_temp_lowGWarn();
    m_tcell = r.tcell;
    m_summary = lines.join(u'\n') + u'\n';
    m_warnings = warnings.join(u'\n');
    retranslate();
    ui::SnackBar::show(this, l.pv_common_calculated());
}

void PvCellTemperatureScreen::reset()
{
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(kDefaults[i]);
    m_wind->setChecked(true);
    m_errors = QList<Message>(4, nullptr);
    m_tcell.reset();
    m_summary.clear();
    m_warnings.clear();
    retranslate();
}

QString PvCellTemperatureScreen::tcellLine() const
{
    return AppLocalizations::of().pv_cell_temp_tcell() + u": "_qs + pv::fixedOrDash(m_tcell, 1) + u" °C"_qs;
}

void PvCellTemperatureScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool has = m_tcell.has_value();
    m_result->setVisible(has);
    m_summaryLabel->setText(m_summary.chopped(m_summary.endsWith(u'\n') ? 1 : 0));
    m_tcellLabel->setText(tcellLine());
    m_noteLabel->setText(l.pv_cell_temp_note());
    m_warningsLabel->setText(m_warnings);
    m_warningsLabel->setVisible(!m_warnings.trimmed().isEmpty());
    m_noCalcLabel->setText(l.pv_common_noCalcYet());
    m_noCalcLabel->setVisible(!has);
}

QString PvCellTemperatureScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_cell_temp_reportTitle());
    r.text(dash).text(m_summary.isEmpty() ? l.pv_common_noCalcYet() : m_summary);
    r.text(dash).text(tcellLine()).text(dash).text(l.pv_cell_temp_note());
    if (!m_warnings.trimmed().isEmpty())
        r.text(dash).text(l.pv_common_warnings()).text(m_warnings);
    return r.toText(core::TextReport::Ending::Newline);
}
