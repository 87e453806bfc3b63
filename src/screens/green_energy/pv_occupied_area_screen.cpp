#include "screens/green_energy/pv_occupied_area_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_occupied_area.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/page/result_value.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace {

// Fields side by side, equally wide.
ui::FormGrid *fieldRow(std::initializer_list<QWidget *> cells)
{
    auto *grid = new ui::FormGrid(1, cells.size() > 2 ? 1 : 0);
    grid->setSpacing(10, 10);
    for (QWidget *c : cells)
        grid->addCell(c);
    return grid;
}

} // namespace

PvOccupiedAreaScreen::PvOccupiedAreaScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *inputs = ui::titledCard(m_inputsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = inputs->contentLayout();
    m_lenCtrl = ui::numberField(u"1.75"_qs);
    m_widCtrl = ui::numberField(u"1.10"_qs);
    m_tiltCtrl = ui::numberField(u"25"_qs);
    m_perRowCtrl = ui::numberField(u"18"_qs);
    m_rowsCtrl = ui::numberField(u"4"_qs);
    m_gapCtrl = ui::numberField(u"0.02"_qs);
    m_pitchCtrl = ui::numberField(u"2.50"_qs);
    m_powerCtrl = ui::numberField(u"550"_qs);
    in->addWidget(fieldRow({m_lenCtrl, m_widCtrl, m_tiltCtrl}));
    in->addWidget(fieldRow({m_perRowCtrl, m_rowsCtrl}));
    in->addWidget(fieldRow({m_gapCtrl, m_pitchCtrl}));
    in->addWidget(m_powerCtrl);
    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvOccupiedAreaScreen::calc);
    addCalculateAction(m_calcButton);
    in->addWidget(m_calcButton);
    body->addWidget(inputs);

    m_results = pv::textResultCard();
    body->addWidget(m_results.card);

    m_buttons = pv::reportButtons();
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_common_copied(); },
        [] { return AppLocalizations::of().pv_occupied_area_share_subject(); }, [this] { printPdf(); });
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void PvOccupiedAreaScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_occupied_area_title());
    m_inputsTitle->setText(l.pv_inputs());
    m_lenCtrl->setLabel(l.pv_occ_mod_len());
    m_widCtrl->setLabel(l.pv_occ_mod_wid());
    m_tiltCtrl->setLabel(l.pv_tilt());
    m_perRowCtrl->setLabel(l.pv_occ_per_row());
    m_rowsCtrl->setLabel(l.pv_occ_rows());
    m_gapCtrl->setLabel(l.pv_occ_gap_in_row());
    m_pitchCtrl->setLabel(l.pv_occ_row_pitch());
    m_powerCtrl->setLabel(l.pv_occ_module_power());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculateBtn()));
    m_results.title->setText(l.pv_results());
    m_buttons.setTexts(l.copy(), l.share(), l.pdf());
    refreshResults();
}

void PvOccupiedAreaScreen::calc()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_resultText.clear();
    m_messageText.clear();
    const std::optional<double> perRow = pv::readDecimal(m_perRowCtrl->text());
    const std::optional<double> rows = pv::readDecimal(m_rowsCtrl->text());
    const std::optional<double> gap = pv::readDecimal(m_gapCtrl->text());
    const pv_occ::Outcome o = pv_occ::calculate({pv::readDecimal(m_lenCtrl->text()), pv::readDecimal(m_widCtrl->text()),
                                                 pv::readDecimal(m_tiltCtrl->text()), perRow, rows, gap,
                                                 pv::readDecimal(m_pitchCtrl->text()), pv::readDecimal(m_powerCtrl->text())});
    // A count rounds to the nearest whole number, which is at least one; modules in a row do
    // not overlap.
    bool refused = false;
    for (const auto &[field, value, rule] :
         {std::tuple{m_perRowCtrl, perRow, core::FieldRule::atLeast(0.5)},
          std::tuple{m_rowsCtrl, rows, core::FieldRule::atLeast(0.5)},
          std::tuple{m_gapCtrl, gap, core::FieldRule::notNegative()}}) {
        if (!field->checkRule(value, rule) && value)
            refused = true;
    }
    if (o.error) {
        m_messageText = *o.error == pv_occ::Error::invalidInputs ? l.pv_common_invalid_inputs()
                                                                 : l.pv_common_positive_required();
    } else if (refused) {
        m_messageText = l.pv_common_invalid_inputs();
    }
    if (!m_messageText.isEmpty()) {
        refreshResults();
        return;
    }
    const pv_occ::Result &r = o.result;
    // A figure of finite inputs too large for a double reads as the dash with its word.
    const auto fixed = [&l](double value, int decimals) { return ui::fixedOrTooLarge(l, value, decimals); };
    QString t;
    t += l.pv_occ_layout() + u": "_qs + fixed(r.rows, 0) + u' ' + l.pv_occ_rows_unit() + u" × "_qs + fixed(r.perRow, 0)
         + u' ' + l.pv_occ_per_row_unit() + u" = "_qs + fixed(r.modules, 0) + u' ' + l.pv_occ_modules_unit() + u'\n';
    t += l.pv_occ_module() + u": "_qs + fixed(r.length, 2) + u" m × "_qs + fixed(r.width, 2) + u" m ("_qs
         + l.pv_occ_area_per_module() + u": "_qs + fixed(r.moduleArea, 3) + u" m²)\n"_qs;
    t += l.pv_tilt() + u": "_qs + fixed(r.tilt, 1) + u"° - "_qs + l.pv_occ_proj_len() + u" ≈ "_qs + fixed(r.projected, 3)
         + u" m\n"_qs;
    t += l.pv_occ_module_power() + u": "_qs + fixed(r.power, 0) + u" W - "_qs + l.pv_occ_total_pdc() + u" ≈ "_qs
         + fixed(r.kwp, 2) + u" kWp\n"_qs;
    t += u'\n';
    t += l.pv_occ_width() + u" ≈ "_qs + fixed(r.blockWidth, 3) + u" m\n"_qs;
    t += l.pv_occ_depth() + u" ≈ "_qs + fixed(r.blockDepth, 3) + u" m\n"_qs;
    t += l.pv_occupied_area_footprint() + u" ≈ "_qs + fixed(r.area, 2) + u" m²\n"_qs;
    t += u'\n';
    t += l.pv_occ_total_module_area() + u" ≈ "_qs + fixed(r.totalModuleArea, 2) + u" m²\n"_qs;
    // Without a footprint the ratios to it have no value: a dash, and the warning says why.
    const auto perArea = [&r, &fixed](double value, int decimals) {
        return r.noFootprint ? core::kLongDash.toString() : fixed(value, decimals);
    };
    t += l.pv_occ_gcr() + u" ≈ "_qs + perArea(r.gcr, 3) + u'\n';
    t += l.pv_occ_land_power_density() + u" ≈ "_qs + perArea(r.powerDensity, 1) + u" W/m²\n"_qs;
    t += l.pv_occ_land_need() + u" ≈ "_qs + fixed(r.landNeed, 1) + u" m²/kWp\n"_qs;
    t += l.pv_occ_kwp_per_ha() + u" ≈ "_qs + perArea(r.kwpPerHa, 1) + u" kWp/ha\n"_qs;
    QStringList warnings;
    if (r.noFootprint)
        warnings << l.pv_occ_warn_no_footprint();
    if (r.pitchBelowProjection)
        warnings << l.pv_occ_warn_pitch_lt_proj();
    if (r.gcrHigh)
        warnings << l.pv_occ_warn_gcr_high();
    if (r.powerDensityHigh)
        warnings << l.pv_occ_warn_power_density_high();
    m_resultText = t;
    m_messageText = warnings.join(u'\n').trimmed();
    refreshResults();
}

void PvOccupiedAreaScreen::refreshResults()
{
    m_results.show(m_resultText, m_messageText, m_buttons.row);
}

QString PvOccupiedAreaScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return pv::datedResultReport(l.pv_occupied_area_report_title(), m_resultText, l.pv_common_not_calculated(),
                                 m_messageText);
}

std::optional<pdf::Document> PvOccupiedAreaScreen::pdfDocument()
{
    if (!m_pdfFonts.ensure())
        return std::nullopt;
    return pv::paragraphReport(m_pdfFonts, AppLocalizations::of().pv_occupied_area_pdf_title(), reportText());
}

void PvOccupiedAreaScreen::printPdf()
{
    // The report's date is the moment the dialog lays the document out.
    const QPointer<PvOccupiedAreaScreen> self(this);
    pv::printParagraphReport(m_pdfFonts, AppLocalizations::of().pv_occupied_area_pdf_title(),
                             [self] { return self ? self->reportText() : QString(); });
}
