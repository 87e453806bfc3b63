#include "screens/green_energy/pv_string_short_circuit_current_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "screens/device_page.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_string_isc;

namespace {

constexpr SafetyFactorMode kModes[] = {SafetyFactorMode::none, SafetyFactorMode::nec125, SafetyFactorMode::nec156};

} // namespace

PvStringShortCircuitCurrentScreen::PvStringShortCircuitCurrentScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *inputs = ui::titledCard(m_inputsTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 10));
    QVBoxLayout *in = inputs->contentLayout();
    m_iscStcCtrl = ui::numberField(u"14.0"_qs);
    m_parallelCtrl = ui::numberField(u"6"_qs);
    m_gCtrl = ui::numberField(u"1000"_qs);
    m_tcellCtrl = ui::numberField(u"45"_qs);
    m_alphaCtrl = ui::numberField(u"0.05"_qs);
    m_sfDrop = new ui::DropDown;
    for (int i = 0; i < 3; ++i)
        m_sfDrop->addItem(QString(), i);
    m_sfDrop->setCurrentIndex(2);
    connect(m_sfDrop, &ui::DropDown::activated, this, [this](int index) {
        m_mode = index >= 0 && index < 3 ? kModes[index] : SafetyFactorMode::nec156;
    });
    in->addLayout(ui::sideBySide(m_iscStcCtrl, m_parallelCtrl, 10));
    in->addLayout(ui::sideBySide(m_gCtrl, m_tcellCtrl, 10));
    in->addLayout(ui::sideBySide(m_alphaCtrl, m_sfDrop, 10));
    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvStringShortCircuitCurrentScreen::calc);
    addCalculateAction(m_calcButton);
    in->addWidget(m_calcButton);
    body->addWidget(inputs);

    m_results = pv::textResultCard();
    body->addWidget(m_results.card);

    m_buttons = pv::reportButtons();
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().copied(); },
        [] { return AppLocalizations::of().pv_isc_share_subject(); }, [this] { printPdf(); });
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

QString PvStringShortCircuitCurrentScreen::sfLabel(SafetyFactorMode mode) const
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (mode) {
    case SafetyFactorMode::none:
        return l.pv_isc_sf_none();
    case SafetyFactorMode::nec125:
        return l.pv_isc_sf_125();
    case SafetyFactorMode::nec156:
        return l.pv_isc_sf_156();
    }
    return l.pv_isc_sf_156();
}

void PvStringShortCircuitCurrentScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_isc_screen_title());
    m_inputsTitle->setText(l.pv_inputs());
    m_iscStcCtrl->setLabel(l.pv_isc_in_isc_stc());
    m_parallelCtrl->setLabel(l.pv_isc_in_parallel());
    m_gCtrl->setLabel(l.pv_isc_in_g());
    m_tcellCtrl->setLabel(l.pv_isc_in_tcell());
    m_alphaCtrl->setLabel(l.pv_isc_in_alpha());
    m_sfDrop->setLabel(l.pv_isc_in_sf());
    for (int i = 0; i < 3; ++i)
        m_sfDrop->setItemText(i, sfLabel(kModes[i]));
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_btn_calculate()));
    m_results.title->setText(l.pv_results());
    m_buttons.setTexts(l.copy(), l.share(), l.pdf());
    const QString linear = m_outsideLinearRange ? l.pv_isc_err_linear_range() : QString();
    m_tcellCtrl->setErrorText(linear);
    m_alphaCtrl->setErrorText(linear);
    refreshResults();
}

void PvStringShortCircuitCurrentScreen::calc()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_resultText.clear();
    m_warningsText.clear();
    m_outsideLinearRange = false;
    m_tcellCtrl->setErrorText(QString());
    m_alphaCtrl->setErrorText(QString());
    const std::optional<double> tcell = pv::readDecimal(m_tcellCtrl->text());
    // No cell is below absolute zero; a value not finite shows "Invalid".
    const bool tcellKept =
        m_tcellCtrl->checkRule(tcell && std::isfinite(*tcell) ? tcell : std::nullopt,
                               core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius))
        || !tcell || !std::isfinite(*tcell);
    const Outcome o = calculate({pv::readDecimal(m_iscStcCtrl->text()), readCount(m_parallelCtrl->text()),
                                 pv::readDecimal(m_gCtrl->text()), tcell, pv::readDecimal(m_alphaCtrl->text()),
                                 m_mode});
    // A refused field shows its message under it, and there is no result.
    if (!tcellKept && (!o.error || *o.error == Error::outsideLinearRange)) {
        refreshResults();
        return;
    }
    if (o.error == Error::outsideLinearRange) {
        m_outsideLinearRange = true;
        m_tcellCtrl->setErrorText(l.pv_isc_err_linear_range());
        m_alphaCtrl->setErrorText(l.pv_isc_err_linear_range());
        refreshResults();
        return;
    }
    if (o.error) {
        switch (*o.error) {
        case Error::invalid:
            m_warningsText = l.pv_common_invalid();
            break;
        case Error::posRequired:
            m_warningsText = l.pv_isc_err_pos_required();
            break;
        case Error::gNegative:
            m_warningsText = l.pv_isc_err_g_negative();
            break;
        case Error::outsideLinearRange:
            break;
        }
        refreshResults();
        return;
    }
    const Result &r = o.result;
    QString t;
    t += l.pv_isc_lbl_isc_stc() + u": "_qs + core::toFixed(r.iscStc, 2) + u" A\n"_qs;
    t += l.pv_isc_lbl_g() + u": "_qs + core::toFixed(r.g, 0) + u" W/m² ("_qs + l.pv_isc_lbl_ratio() + u": "_qs
         + core::toFixed(r.ratio, 3) + u"), "_qs + l.pv_isc_lbl_tcell() + u": "_qs + core::toFixed(r.tcell, 1)
         + u" °C (ΔT="_qs + core::toFixed(r.deltaT, 1) + u")\n"_qs;
    t += l.pv_isc_lbl_alpha() + u": "_qs + core::toFixed(r.alpha, 3) + u" %/°C\n"_qs;
    t += l.pv_isc_lbl_parallel() + u": "_qs + QString::number(r.np) + u'\n';
    t += u'\n';
    t += l.pv_isc_out_one_string() + u": "_qs + core::toFixed(r.oneString, 3) + u" A\n"_qs;
    t += l.pv_isc_out_array() + u": "_qs + core::toFixed(r.array, 3) + u" A\n"_qs;
    t += l.pv_isc_lbl_sf() + u": "_qs + sfLabel(m_mode) + u'\n';
    t += l.pv_isc_out_design() + u": "_qs + core::toFixed(r.design, 3) + u" A\n"_qs;
    t += u'\n';
    t += l.pv_isc_practical_title() + u'\n';
    t += u"• "_qs + l.pv_isc_practical_fuse() + u'\n';
    t += u"• "_qs + l.pv_isc_practical_cable() + u'\n';
    QStringList warnings;
    if (r.alphaNegative)
        warnings << l.pv_isc_warn_alpha_positive();
    if (r.highIrradiance)
        warnings << l.pv_isc_warn_high_irr();
    m_resultText = t;
    m_warningsText = warnings.join(u'\n').trimmed();
    refreshResults();
}

void PvStringShortCircuitCurrentScreen::refreshResults()
{
    m_results.show(m_resultText, m_warningsText, m_buttons.row);
}

QString PvStringShortCircuitCurrentScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return pv::datedReport(l.pv_isc_report_title(), l.pv_report_date(),
                           pv::reportTimestamp(),
                           m_resultText.isEmpty() ? l.pv_report_not_calculated() : m_resultText, l.pv_report_warnings(),
                           m_warningsText);
}

std::optional<pdf::Document> PvStringShortCircuitCurrentScreen::pdfDocument()
{
    if (!m_pdfFonts.ensure())
        return std::nullopt;
    return pv::paragraphReport(m_pdfFonts, AppLocalizations::of().pv_isc_pdf_title(), reportText());
}

void PvStringShortCircuitCurrentScreen::printPdf()
{
    pv::printParagraphReport(m_pdfFonts, AppLocalizations::of().pv_isc_pdf_title(),
                             [text = reportText()] { return text; });
}
