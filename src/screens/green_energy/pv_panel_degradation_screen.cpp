#include "screens/green_energy/pv_panel_degradation_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "ui/layout/card.h"
#include "ui/page/data_table.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using L = AppLocalizations;
using pv_deg::DegradationModel;

namespace {

const QString kDefaults[] = {u"100"_qs, u"0.5"_qs, u"25"_qs};
enum Field { fP0, fDeg, fYears };
constexpr DegradationModel kModels[] = {DegradationModel::compounded, DegradationModel::linear};

// Trimmed; an optional sign and decimal digits, nothing else.
std::optional<qint64> readYears(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

PvPanelDegradationScreen::PvPanelDegradationScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_deg_title)
{
    loadDevicesWithPage(this);
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_p0Ctrl = ui::numberField(kDefaults[fP0]);
    m_degCtrl = ui::numberField(kDefaults[fDeg]);
    m_yearsCtrl = ui::numberField(kDefaults[fYears]);
    in->addWidget(m_p0Ctrl);
    in->addLayout(pv::widgetRow(m_degCtrl, m_yearsCtrl));
    m_modelDrop = new ui::DropDown;
    for (int i = 0; i < 2; ++i)
        m_modelDrop->addItem(QString(), i);
    m_modelDrop->setCurrentIndex(0);
    connect(m_modelDrop, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { m_model = index == 1 ? DegradationModel::linear : DegradationModel::compounded; });
    in->addWidget(m_modelDrop);
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    m_resultsBlock = new QWidget;
    QVBoxLayout *block = ui::columnLayout(m_resultsBlock, 0, 8);
    m_pn = ui::plainLabel();
    m_remaining = ui::plainLabel();
    m_tableTitle = ui::styledLabel({0, 700});
    m_table = new ui::DataTable;
    m_table->setColumnAlignment(1, Qt::AlignTrailing);
    m_table->setColumnAlignment(2, Qt::AlignTrailing);
    m_note = ui::styledLabel({12, 0, pv::greyText()});
    m_warnings = ui::styledLabel({0, 0, pv::orange()});
    for (QWidget *w : std::initializer_list<QWidget *>{m_pn, m_remaining, m_tableTitle, m_table, m_note, m_warnings})
        block->addWidget(w);
    out->addWidget(m_resultsBlock);
    m_noCalc = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalc);
    body()->addWidget(results);

    m_buttons = pv::reportButtons();
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_common_copied(); },
        [] { return AppLocalizations::of().pv_deg_shareSubject(); }, [this] { printPdf(); });
    body()->addWidget(m_buttons.row);

    m_errors = QList<Message>(3, nullptr);
    finishPage();
}

QString PvPanelDegradationScreen::modelLabel(DegradationModel model) const
{
    const AppLocalizations &l = AppLocalizations::of();
    return model == DegradationModel::linear ? l.pv_deg_model_linear() : l.pv_deg_model_compounded();
}

void PvPanelDegradationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_p0Ctrl->setLabel(l.pv_deg_p0Field());
    m_degCtrl->setLabel(l.pv_deg_degField());
    m_yearsCtrl->setLabel(l.pv_deg_yearsField());
    m_modelDrop->setLabel(l.pv_deg_modelField());
    for (int i = 0; i < 2; ++i)
        m_modelDrop->setItemText(i, modelLabel(kModels[i]));
    m_buttons.setTexts(l.pv_common_copy(), l.pv_common_share(), l.pv_common_pdf());
    const QList<ui::NumberField *> fs = {m_p0Ctrl, m_degCtrl, m_yearsCtrl};
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? (l.*m_errors[i])() : QString());
    refreshResults();
}

void PvPanelDegradationScreen::calc()
{
    pv::dropFocus(this);
    m_warningsText.clear();
    m_finalPower.reset();
    m_finalPercent.reset();
    m_points.clear();

    const std::optional<double> p0 = pv::readDecimal(m_p0Ctrl->text());
    const std::optional<double> rate = pv::readDecimal(m_degCtrl->text());
    const std::optional<qint64> years = readYears(m_yearsCtrl->text());
    const auto positive = [](const std::optional<double> &v) -> Message {
        if (!v)
            return &L::pv_common_required;
        if (!std::isfinite(*v))
            return &L::pv_common_invalid;
        if (!(*v > 0))
            return &L::pv_common_mustBeGT0;
        return nullptr;
    };
    m_errors[fP0] = positive(p0);
    m_errors[fDeg] = positive(rate);
    m_errors[fYears] = !years         ? &L::pv_common_required
                       : *years < 0   ? &L::pv_common_yearsNonNegative
                       : *years > 100 ? &L::pv_common_yearsTooHigh
                                      : nullptr;
    if (m_errors[fP0] || m_errors[fDeg] || m_errors[fYears]) {
        retranslate();
        return;
    }

    const int n = int(*years);
    m_points = pv_deg::table(m_model, *p0, *rate, n);
    m_finalPower = m_points.back().power;
    m_finalPercent = m_points.back().remaining;
    const AppLocalizations &l = AppLocalizations::of();
    const pv_deg::Warnings w = pv_deg::warnings(m_model, *rate, n);
    QStringList lines;
    if (w.typical)
        lines << l.pv_deg_warnTypical();
    if (w.linearLong)
        lines << l.pv_deg_warnLinearLong();
    m_warningsText = lines.join(u'\n').trimmed();
    retranslate();
    ui::SnackBar::show(this, l.pv_common_calculated());
}

void PvPanelDegradationScreen::reset()
{
    const QList<ui::NumberField *> fs = {m_p0Ctrl, m_degCtrl, m_yearsCtrl};
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(kDefaults[i]);
    m_model = DegradationModel::compounded;
    m_modelDrop->setCurrentIndex(0);
    m_errors = QList<Message>(3, nullptr);
    m_warningsText.clear();
    m_finalPower.reset();
    m_finalPercent.reset();
    m_points.clear();
    retranslate();
}

void PvPanelDegradationScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool has = !m_points.isEmpty() && m_finalPower && m_finalPercent;
    m_resultsBlock->setVisible(has);
    m_noCalc->setText(l.pv_common_noCalcYet());
    m_noCalc->setVisible(!has);
    if (!has)
        return;
    m_pn->setText(l.pv_deg_pn() + u": "_qs + core::toFixed(*m_finalPower, 2) + u" kW"_qs);
    m_remaining->setText(l.pv_deg_remaining() + u": "_qs + core::toFixed(*m_finalPercent, 2) + u" %"_qs);
    m_tableTitle->setText(l.pv_deg_tableTitle());
    m_table->setAccessibleName(l.pv_deg_tableTitle());
    m_table->setHeader({l.pv_deg_year(), l.pv_deg_powerKw(), l.pv_deg_remaining()});
    std::vector<QStringList> rows;
    rows.reserve(m_points.size());
    for (const pv_deg::YearPoint &p : m_points)
        rows.push_back({QString::number(p.year), core::toFixed(p.power, 2), core::toFixed(p.remaining, 2) + u'%'});
    m_table->setRows(rows);
    m_note->setText(l.pv_deg_note());
    m_warnings->setText(m_warningsText);
    m_warnings->setVisible(!m_warningsText.isEmpty());
}

QString PvPanelDegradationScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString rule = u"---"_qs;
    QStringList t;
    t << l.pv_deg_reportTitle() << rule;
    // An input as read; "-" for one its field refuses (not above zero, not finite).
    const auto input = [](const QString &text, int decimals) {
        const std::optional<double> v = pv::readDecimal(text);
        return !v ? core::toFixed(0, decimals) : std::isfinite(*v) && *v > 0 ? core::toFixed(*v, decimals) : u"-"_qs;
    };
    t << l.pv_deg_p0() + u": "_qs + input(m_p0Ctrl->text(), 2) + u" kW"_qs;
    t << l.pv_deg_deg() + u": "_qs + input(m_degCtrl->text(), 3) + u" %/"_qs + l.pv_deg_yearShort();
    t << l.pv_deg_years() + u": "_qs + QString::number(readYears(m_yearsCtrl->text()).value_or(0));
    t << l.pv_deg_model() + u": "_qs + modelLabel(m_model);
    t << rule;
    if (!m_finalPower || !m_finalPercent)
        t << l.pv_common_noCalcYet();
    else
        t << l.pv_deg_pn() + u": "_qs + core::toFixed(*m_finalPower, 2) + u" kW ("_qs + l.pv_deg_remaining() + u": "_qs
                 + core::toFixed(*m_finalPercent, 2) + u"%)"_qs;
    if (!m_points.isEmpty()) {
        t << QString() << l.pv_deg_tableTitle();
        for (const pv_deg::YearPoint &p : m_points)
            t << u"- "_qs + l.pv_deg_year() + u' ' + QString::number(p.year) + u": "_qs + core::toFixed(p.power, 2) + u" kW ("_qs
                     + core::toFixed(p.remaining, 2) + u"%)"_qs;
    }
    if (!m_warningsText.isEmpty())
        t << rule << l.pv_common_warnings() << m_warningsText;
    t << rule << l.pv_deg_note();
    return t.join(u'\n') + u'\n';
}

std::optional<pdf::Document> PvPanelDegradationScreen::pdfDocument()
{
    if (!m_pdfFonts.ensure())
        return std::nullopt;
    return pv::paragraphReport(m_pdfFonts, AppLocalizations::of().pv_degradation_pdf_title(), reportText());
}

void PvPanelDegradationScreen::printPdf()
{
    pv::printParagraphReport(m_pdfFonts, AppLocalizations::of().pv_degradation_pdf_title(),
                             [text = reportText()] { return text; });
}
