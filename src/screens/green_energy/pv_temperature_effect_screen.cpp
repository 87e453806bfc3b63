#include "screens/green_energy/pv_temperature_effect_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_temperature_effect.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_value.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using L = AppLocalizations;

namespace {

const QString kDefaults[] = {u"45"_qs,   u"550"_qs,   u"49.5"_qs,  u"14.0"_qs, u"41.5"_qs,
                             u"13.2"_qs, u"-0.35"_qs, u"-0.29"_qs, u"0.05"_qs};
enum Field { fTcell, fPmax, fVoc, fIsc, fVmp, fImp, fGamma, fBeta, fAlpha };

QString warningText(pv_temp::Warning w)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (w) {
    case pv_temp::Warning::gammaSign:
        return l.pv_temp_effect_warnGamma();
    case pv_temp::Warning::betaSign:
        return l.pv_temp_effect_warnBeta();
    case pv_temp::Warning::alphaSign:
        return l.pv_temp_effect_warnAlpha();
    case pv_temp::Warning::gammaRange:
        return l.pv_temp_effect_warnGammaRange();
    case pv_temp::Warning::betaRange:
        return l.pv_temp_effect_warnBetaRange();
    case pv_temp::Warning::alphaRange:
        return l.pv_temp_effect_warnAlphaRange();
    }
    return {};
}

} // namespace

PvTemperatureEffectScreen::PvTemperatureEffectScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_temp_effect_title)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    QList<ui::NumberField *> made;
    for (const QString &text : kDefaults)
        made << ui::numberField(text);
    m_tcellCtrl = made[fTcell];
    m_pmaxCtrl = made[fPmax];
    m_vocCtrl = made[fVoc];
    m_iscCtrl = made[fIsc];
    m_vmpCtrl = made[fVmp];
    m_impCtrl = made[fImp];
    m_gammaCtrl = made[fGamma];
    m_betaCtrl = made[fBeta];
    m_alphaCtrl = made[fAlpha];
    in->addWidget(m_tcellCtrl);
    in->addWidget(m_pmaxCtrl);
    in->addLayout(pv::widgetRow(m_vocCtrl, m_iscCtrl));
    in->addLayout(pv::widgetRow(m_vmpCtrl, m_impCtrl));
    m_coeffTitle = ui::styledLabel({0, 700});
    in->addWidget(m_coeffTitle);
    auto *coefficients = new ui::FormGrid(0, 1);
    coefficients->setSpacing(10, 10);
    for (ui::NumberField *f : {m_gammaCtrl, m_betaCtrl, m_alphaCtrl})
        coefficients->addCell(f);
    in->addWidget(coefficients);
    m_hint = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_hint);
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    ui::Card *results = resultsCard();
    m_block = pv::addResultTextBlock(results->contentLayout());
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_temp_effect_shareSubject(); }));

    m_errors = QList<Message>(9, nullptr);
    finishPage();
}

QList<ui::NumberField *> PvTemperatureEffectScreen::fields() const
{
    return {m_tcellCtrl, m_pmaxCtrl, m_vocCtrl, m_iscCtrl, m_vmpCtrl, m_impCtrl, m_gammaCtrl, m_betaCtrl, m_alphaCtrl};
}

void PvTemperatureEffectScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_tcellCtrl->setLabel(l.pv_temp_effect_tcellField());
    m_pmaxCtrl->setLabel(l.pv_temp_effect_pmaxField());
    m_vocCtrl->setLabel(l.pv_temp_effect_vocField());
    m_iscCtrl->setLabel(l.pv_temp_effect_iscField());
    m_vmpCtrl->setLabel(l.pv_temp_effect_vmpFieldOpt());
    m_impCtrl->setLabel(l.pv_temp_effect_impFieldOpt());
    m_coeffTitle->setText(l.pv_temp_effect_coeffTitle());
    m_gammaCtrl->setLabel(l.pv_temp_effect_gammaField());
    m_betaCtrl->setLabel(l.pv_temp_effect_betaField());
    m_alphaCtrl->setLabel(l.pv_temp_effect_alphaField());
    m_hint->setText(l.pv_temp_effect_hint());
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? (l.*m_errors[i])() : QString());
    refreshResults();
}

void PvTemperatureEffectScreen::calc()
{
    pv::dropFocus(this);
    m_resultText.clear();
    m_warningsText.clear();

    const QList<ui::NumberField *> fs = fields();
    QList<std::optional<double>> values;
    bool valid = true;
    for (int i = 0; i < fs.size(); ++i) {
        const std::optional<double> v = pv::readDecimal(fs[i]->text());
        values << v;
        Message error = nullptr;
        if (i == fVmp || i == fImp) {
            // Optional: an absent or unreadable value is not given.
        } else if (!v) {
            error = &L::pv_common_required;
        } else if (!std::isfinite(*v)) {
            error = &L::pv_common_invalid;
        } else if ((i == fPmax || i == fVoc || i == fIsc) && !(*v > 0)) {
            error = &L::pv_common_mustBeGT0;
        } else if (i >= fGamma && !pv_temp::coefficientInRange(*v)) {
            error = &L::pv_temp_effect_coeffRange;
        }
        m_errors[i] = error;
        valid = valid && !error;
    }
    // A temperature above absolute zero; a Vmp or Imp given is not negative (a voltage, a
    // current and their power at the maximum power point).
    const std::optional<double> tcell =
        m_tcellCtrl->checkRule(values[fTcell], core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    // An empty or unreadable Vmp or Imp is not given; one that is not a number is refused.
    const std::optional<double> vmp = values[fVmp], imp = values[fImp];
    const bool optionalKept = m_vmpCtrl->checkRule(vmp, core::FieldRule::notNegative()) == vmp
        && m_impCtrl->checkRule(imp, core::FieldRule::notNegative()) == imp;
    if (!valid || !tcell || !optionalKept) {
        retranslate();
        return;
    }

    pv_temp::Inputs in;
    in.tcell = *tcell;
    in.pmax = *values[fPmax];
    in.voc = *values[fVoc];
    in.isc = *values[fIsc];
    in.vmp = vmp;
    in.imp = imp;
    in.gamma = *values[fGamma];
    in.beta = *values[fBeta];
    in.alpha = *values[fAlpha];
    if (!pv_temp::withinLinearRange(in)) {
        m_errors[fTcell] = &L::pv_temp_effect_linearRange;
        retranslate();
        return;
    }
    const pv_temp::Result r = pv_temp::calculate(in);

    const AppLocalizations &l = AppLocalizations::of();
    // A value of finite inputs too large for a double reads as the dash with its word, without
    // its unit or change.
    const auto toFixed = [&l](double value, int decimals) { return ui::fixedOrTooLarge(l, value, decimals); };
    const auto changed = [&l](double stc, double at, int decimals, const QString &unit) {
        QString text = core::toFixed(stc, decimals) + u' ' + unit + u" → "_qs;
        if (!std::isfinite(at))
            return text + ui::tooLargeResult(l);
        const double change = (at / stc - 1) * 100;
        return text + core::toFixed(at, decimals) + u' ' + unit + u"  ("_qs
               + (stc == 0 ? u"-"_qs : ui::fixedOrTooLarge(l, change, 2)) + u"%)"_qs;
    };
    QStringList lines;
    lines << l.pv_temp_effect_tcell() + u": "_qs + toFixed(in.tcell, 1) + u" °C  (ΔT="_qs + toFixed(r.deltaT, 1) + u"°C)"_qs;
    lines << QString();
    lines << l.pv_temp_effect_pmax() + u": "_qs + changed(in.pmax, r.pmax, 1, u"W"_qs);
    lines << l.pv_temp_effect_voc() + u":  "_qs + changed(in.voc, r.voc, 2, u"V"_qs);
    lines << l.pv_temp_effect_isc() + u":  "_qs + changed(in.isc, r.isc, 2, u"A"_qs);
    lines << QString();
    if (r.power) {
        const auto unit = [](double value, QStringView unit) { return std::isfinite(value) ? unit.toString() : QString(); };
        lines << l.pv_temp_effect_vmpApprox() + u": "_qs + toFixed(*in.vmp, 2) + u" V → "_qs + toFixed(*r.vmp, 2)
                     + unit(*r.vmp, u" V");
        lines << l.pv_temp_effect_impApprox() + u": "_qs + toFixed(*in.imp, 2) + u" A → "_qs + toFixed(*r.imp, 2)
                     + unit(*r.imp, u" A");
        lines << l.pv_temp_effect_pAtMpp() + u": "_qs + toFixed(*r.power, 1) + unit(*r.power, u" W");
    } else {
        lines << l.pv_temp_effect_vmpImpOptionalNote();
    }
    QStringList warnings;
    for (pv_temp::Warning w : pv_temp::warnings(in))
        warnings << warningText(w);
    m_resultText = lines.join(u'\n') + u'\n';
    m_warningsText = warnings.join(u'\n').trimmed();
    retranslate();
    ui::SnackBar::show(this, l.pv_common_calculated());
}

void PvTemperatureEffectScreen::reset()
{
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(kDefaults[i]);
    m_errors = QList<Message>(9, nullptr);
    for (ui::NumberField *f : {m_tcellCtrl, m_vmpCtrl, m_impCtrl})
        f->clearRule();
    m_resultText.clear();
    m_warningsText.clear();
    retranslate();
}

void PvTemperatureEffectScreen::refreshResults()
{
    m_block.show(m_resultText, m_warningsText, AppLocalizations::of().pv_temp_effect_note());
}

QString PvTemperatureEffectScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return pv::resultTextReport(l.pv_temp_effect_reportTitle(), m_resultText, m_warningsText, l.pv_temp_effect_note());
}
