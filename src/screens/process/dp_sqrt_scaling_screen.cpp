#include "screens/process/dp_sqrt_scaling_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace dp_sqrt;

namespace {

QString errorText(Error error)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (error) {
    case Error::None:
        return {};
    case Error::MissingRange:
        return l10n.dp_sqr_30();
    case Error::UrvNotAboveLrv:
        return l10n.dp_sqr_31();
    case Error::MaxFlowNotPositive:
        return l10n.dp_sqr_32();
    }
    return {};
}

} // namespace

DPSqrtScalingScreen::DPSqrtScalingScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::dp_sqr_1, &AppLocalizations::dp_sqr_29,
                                &AppLocalizations::dp_sqr_28)
{
    const process::initial::DpSqrtScaling init;
    m_txSqrt = init.txSqrt;
    m_lowCutOn = init.lowCutOn;

    addBarActions(true);
    QVBoxLayout *body = startColumn();
    m_info = addTextCard(ui::resultLabel(0, QFont::DemiBold));

    // Transmitter mode.
    auto *mode = ui::card({.radius = 16, .spacing = 10});
    m_mode = ui::switchRow(ui::titleLabel(), ui::mutedLabel(), u"tune"_qs);
    m_mode.toggle->setChecked(m_txSqrt);
    mode->contentLayout()->addWidget(m_mode.row);
    connect(m_mode.toggle, &ui::Switch::toggled, this, [this](bool on) {
        m_txSqrt = on;
        refresh();
        calculate();
    });
    body->addWidget(mode);

    // Low-flow cut-off.
    auto *lowCut = ui::card({.radius = 16, .spacing = 10});
    m_lowCut = ui::switchRow(ui::titleLabel(), nullptr, u"filter_alt"_qs);
    m_lowCut.toggle->setChecked(m_lowCutOn);
    m_lowCutCtrl = ui::numberField(init.lowCut);
    m_lowCutCtrl->setSuffix(u"%"_qs);
    m_lowCutNote = ui::mutedLabel();
    lowCut->contentLayout()->addWidget(m_lowCut.row);
    lowCut->contentLayout()->addWidget(m_lowCutCtrl);
    lowCut->contentLayout()->addWidget(m_lowCutNote);
    connect(m_lowCut.toggle, &ui::Switch::toggled, this, [this](bool on) {
        m_lowCutOn = on;
        refresh();
        calculate();
    });
    connect(m_lowCutCtrl, &ui::TextField::textChanged, this, [this] {
        refresh();
        calculate();
    });
    body->addWidget(lowCut);

    // Configuration.
    auto *config = ui::card({.radius = 16, .spacing = 12});
    m_configTitle = ui::titleLabel(16, QFont::ExtraBold);
    m_lrvCtrl = ui::numberField(init.lrv);
    m_urvCtrl = ui::numberField(init.urv);
    m_maxFlowCtrl = ui::numberField(init.maxFlow);
    m_dpUnitCtrl = ui::textField(init.dpUnit);
    m_flowUnitCtrl = ui::textField(init.flowUnit);
    ui::setMaxLength(m_dpUnitCtrl, ui::kUnitLength);
    ui::setMaxLength(m_flowUnitCtrl, ui::kUnitLength);
    m_lrvCtrl->setHint(u"0"_qs);
    m_urvCtrl->setHint(u"100"_qs);
    m_maxFlowCtrl->setHint(u"100"_qs);
    m_dpUnitCtrl->setHint(u"kPa / mbar / mmH2O ..."_qs);
    m_flowUnitCtrl->setHint(u"m3/h / kg/h ..."_qs);
    config->contentLayout()->addWidget(m_configTitle);
    config->contentLayout()->addLayout(ui::sideBySide(m_lrvCtrl, m_urvCtrl, 12));
    config->contentLayout()->addWidget(m_maxFlowCtrl);
    config->contentLayout()->addLayout(ui::sideBySide(m_dpUnitCtrl, m_flowUnitCtrl, 12));
    body->addWidget(config);

    addActionButtons();
    addErrorCard();

    // Quick convert.
    auto *convert = ui::card({.radius = 16, .spacing = 12});
    m_convertTitle = ui::titleLabel(16, QFont::ExtraBold);
    m_dpInCtrl = ui::numberField(init.dpIn);
    m_maInCtrl = ui::numberField(init.maIn);
    m_flowInCtrl = ui::numberField(init.flowIn);
    m_dpInCtrl->setHint(u"25"_qs);
    m_maInCtrl->setHint(u"12"_qs);
    m_maInCtrl->setSuffix(u"mA"_qs);
    m_flowInCtrl->setHint(u"50"_qs);
    convert->contentLayout()->addWidget(m_convertTitle);
    convert->contentLayout()->addWidget(m_dpInCtrl);
    convert->contentLayout()->addWidget(m_maInCtrl);
    convert->contentLayout()->addWidget(m_flowInCtrl);
    body->addWidget(convert);

    // Percentage convert.
    auto *percent = ui::card({.radius = 16, .spacing = 12});
    m_percentTitle = ui::titleLabel(16, QFont::ExtraBold);
    m_pctDpInCtrl = ui::numberField(init.pctDpIn);
    m_pctFlowInCtrl = ui::numberField(init.pctFlowIn);
    m_pctDpInCtrl->setHint(u"25"_qs);
    m_pctFlowInCtrl->setHint(u"50"_qs);
    m_pctDpInCtrl->setSuffix(u"%"_qs);
    m_pctFlowInCtrl->setSuffix(u"%"_qs);
    percent->contentLayout()->addWidget(m_percentTitle);
    percent->contentLayout()->addLayout(ui::sideBySide(m_pctDpInCtrl, m_pctFlowInCtrl, 12));
    body->addWidget(percent);

    // Results.
    ui::Card *results = addResultsCard(&AppLocalizations::dp_sqr_21, 8, QFont::ExtraBold);
    m_flowFromDpRow = new ui::ResultRow;
    m_flowFromMaRow = new ui::ResultRow;
    m_maFromFlowRow = new ui::ResultRow;
    m_pctFlowRow = new ui::ResultRow;
    m_lowCutRow = new ui::ResultRow;
    m_pctDpRow = new ui::ResultRow;
    for (ui::ResultRow *row : {m_flowFromDpRow, m_flowFromMaRow, m_maFromFlowRow})
        results->contentLayout()->addWidget(row);
    results->contentLayout()->addWidget(ui::divider());
    for (ui::ResultRow *row : {m_pctFlowRow, m_lowCutRow, m_pctDpRow})
        results->contentLayout()->addWidget(row);

    // Notes.
    m_notes = addTextCard(ui::plainLabel());

    // Edits of the other fields only refresh the page (units follow at once); they do not compute.
    for (ui::TextField *f : std::initializer_list<ui::TextField *>{
             m_lrvCtrl, m_urvCtrl, m_maxFlowCtrl, m_dpUnitCtrl, m_flowUnitCtrl, m_dpInCtrl, m_maInCtrl,
             m_flowInCtrl, m_pctDpInCtrl, m_pctFlowInCtrl})
        connect(f, &ui::TextField::textChanged, this, &DPSqrtScalingScreen::refresh);

    finishPage();
}

void DPSqrtScalingScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_info->setText(l10n.dp_sqr_2());
    m_mode.setTitle(l10n.dp_sqr_3());
    m_lowCut.setTitle(l10n.psv_low_flow_cutoff());
    m_lowCutCtrl->setLabel(l10n.dp_sqr_lowcut_label());
    m_lowCutCtrl->setHint(l10n.dp_sqr_lowcut_hint());
    m_lowCutNote->setText(l10n.dp_sqr_lowcut_note());
    m_configTitle->setText(l10n.dp_sqr_8());
    m_lrvCtrl->setLabel(l10n.dp_sqr_9());
    m_urvCtrl->setLabel(l10n.dp_sqr_10());
    m_maxFlowCtrl->setLabel(l10n.dp_sqr_11());
    m_dpUnitCtrl->setLabel(l10n.dp_sqr_12());
    m_flowUnitCtrl->setLabel(l10n.dp_sqr_13());
    m_convertTitle->setText(l10n.dp_sqr_14());
    m_dpInCtrl->setLabel(l10n.dp_sqr_15());
    m_maInCtrl->setLabel(l10n.dp_sqr_16());
    m_flowInCtrl->setLabel(l10n.dp_sqr_17());
    m_percentTitle->setText(l10n.dp_sqr_18());
    m_pctDpInCtrl->setLabel(l10n.dp_sqr_19());
    m_pctFlowInCtrl->setLabel(l10n.dp_sqr_20());
    m_notes->setText(l10n.dp_sqr_27());
    refresh();
}

dp_sqrt::Inputs DPSqrtScalingScreen::inputs() const
{
    Inputs in;
    in.txSqrt = m_txSqrt;
    in.lowCutOn = m_lowCutOn;
    in.lowCut = m_lowCutCtrl->text();
    in.lrv = m_lrvCtrl->text();
    in.urv = m_urvCtrl->text();
    in.maxFlow = m_maxFlowCtrl->text();
    in.dpIn = m_dpInCtrl->text();
    in.maIn = m_maInCtrl->text();
    in.flowIn = m_flowInCtrl->text();
    in.pctDpIn = m_pctDpInCtrl->text();
    in.pctFlowIn = m_pctFlowInCtrl->text();
    return in;
}

QString DPSqrtScalingScreen::dpUnit() const
{
    return m_dpUnitCtrl->text().trimmed();
}

QString DPSqrtScalingScreen::flowUnit() const
{
    return m_flowUnitCtrl->text().trimmed();
}

void DPSqrtScalingScreen::calculate()
{
    m_results = dp_sqrt::calculateAll(inputs());
    setError(errorText(m_results.error));
    refresh();
}

void DPSqrtScalingScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_mode.subtitle->setText(m_txSqrt ? l10n.dp_sqr_6() : l10n.dp_sqr_7());
    ui::setDimmed(m_lowCutCtrl, !m_lowCutOn, 0.5);

    const QString dp = dpUnit();
    const QString flow = flowUnit();
    m_lrvCtrl->setSuffix(dp);
    m_urvCtrl->setSuffix(dp);
    m_maxFlowCtrl->setSuffix(flow);
    m_dpInCtrl->setSuffix(dp.isEmpty() ? u"DP"_qs : dp);
    m_flowInCtrl->setSuffix(flow.isEmpty() ? u"Flow"_qs : flow);

    showError();

    const QString flowSuffix = flow.isEmpty() ? QString() : u' ' + flow;
    m_flowFromDpRow->set(l10n.dp_sqr_22(), formatResult(m_results.flowFromDp, 3) + flowSuffix);
    m_flowFromMaRow->set(l10n.dp_sqr_23(), formatResult(m_results.flowFromMa, 3) + flowSuffix);
    m_maFromFlowRow->set(l10n.dp_sqr_24(), formatResult(m_results.maFromFlow, 3) + u" mA"_qs);
    m_pctFlowRow->set(l10n.dp_sqr_25(), formatResult(m_results.pctFlowFromDp, 2) + u" %"_qs);
    m_lowCutRow->set(l10n.dp_sqr_lowcut_short(), m_lowCutOn
                                                     ? formatResult(lowCut01(m_lowCutCtrl->text()) * 100, 1) + u" %"_qs
                                                     : l10n.dp_sqr_off());
    m_pctDpRow->set(l10n.dp_sqr_26(), formatResult(m_results.pctDpFromFlow, 2) + u" %"_qs);
}

QString DPSqrtScalingScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString dp = dpUnit().isEmpty() ? u"-"_qs : dpUnit();
    const QString flow = flowUnit().isEmpty() ? u"-"_qs : flowUnit();
    const QString arrow = u"  =>  "_qs;
    core::TextReport r(l10n.dp_sqr_1());
    r.rule(30, u'-');
    r.line(l10n.dp_sqr_3(), m_txSqrt ? l10n.dp_sqr_4() : l10n.dp_sqr_5());
    r.text(u"Low cut: "_qs + (m_lowCutOn ? m_lowCutCtrl->text().trimmed() + u" %"_qs : u"OFF"_qs));
    r.line(l10n.dp_sqr_9(), core::echoedNumber(m_lrvCtrl->text().trimmed()) + u' ' + dp);
    r.line(l10n.dp_sqr_10(), core::echoedNumber(m_urvCtrl->text().trimmed()) + u' ' + dp);
    r.line(l10n.dp_sqr_11(), core::echoedNumber(m_maxFlowCtrl->text().trimmed()) + u' ' + flow);
    r.blank();
    r.text(l10n.dp_sqr_14() + u':');
    r.text(u"DP → Flow: "_qs + core::echoedNumber(m_dpInCtrl->text().trimmed()) + u' ' + dp + arrow
           + formatResult(m_results.flowFromDp, 3) + u' ' + flow);
    r.text(u"mA → Flow: "_qs + core::echoedNumber(m_maInCtrl->text().trimmed()) + u" mA"_qs + arrow
           + formatResult(m_results.flowFromMa, 3) + u' ' + flow);
    r.text(u"Flow → mA: "_qs + core::echoedNumber(m_flowInCtrl->text().trimmed()) + u' ' + flow + arrow
           + formatResult(m_results.maFromFlow, 3) + u" mA"_qs);
    r.blank();
    r.text(l10n.dp_sqr_18() + u':');
    r.text(u"%DP → %Flow: "_qs + core::echoedNumber(m_pctDpInCtrl->text().trimmed()) + arrow + formatResult(m_results.pctFlowFromDp, 2)
           + u" %"_qs);
    r.text(u"%Flow → %DP: "_qs + core::echoedNumber(m_pctFlowInCtrl->text().trimmed()) + arrow + formatResult(m_results.pctDpFromFlow, 2)
           + u" %"_qs);
    r.blank();
    r.text(l10n.dp_sqr_27());
    return r.toText(core::TextReport::Ending::Newline);
}

void DPSqrtScalingScreen::copyReport()
{
    calculate();
    copyToClipboard(buildReport(), AppLocalizations::of().dp_sqr_33());
}
