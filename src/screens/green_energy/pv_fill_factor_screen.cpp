#include "screens/green_energy/pv_fill_factor_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_fill_factor.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/page/result_value.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kDefaults[] = {u"49.5"_qs, u"14.0"_qs, u"41.5"_qs, u"13.2"_qs};

QString bandText(pv_ff::Band band)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (band) {
    case pv_ff::Band::excellent:
        return l.pv_ff_band_excellent();
    case pv_ff::Band::good:
        return l.pv_ff_band_good();
    case pv_ff::Band::ok:
        return l.pv_ff_band_ok();
    case pv_ff::Band::low:
        return l.pv_ff_band_low();
    }
    return {};
}

} // namespace

PvFillFactorScreen::PvFillFactorScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_ff_title)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_vocCtrl = ui::numberField(kDefaults[0]);
    m_iscCtrl = ui::numberField(kDefaults[1]);
    m_vmpCtrl = ui::numberField(kDefaults[2]);
    m_impCtrl = ui::numberField(kDefaults[3]);
    in->addLayout(pv::widgetRow(m_vocCtrl, m_iscCtrl));
    in->addLayout(pv::widgetRow(m_vmpCtrl, m_impCtrl));
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    ui::Card *results = resultsCard();
    m_block = pv::addResultTextBlock(results->contentLayout());
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_ff_shareSubject(); }));

    m_errors = QList<Message>(4, nullptr);
    finishPage();
}

QList<ui::NumberField *> PvFillFactorScreen::fields() const
{
    return {m_vocCtrl, m_iscCtrl, m_vmpCtrl, m_impCtrl};
}

void PvFillFactorScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_vocCtrl->setLabel(l.pv_ff_vocField());
    m_iscCtrl->setLabel(l.pv_ff_iscField());
    m_vmpCtrl->setLabel(l.pv_ff_vmpField());
    m_impCtrl->setLabel(l.pv_ff_impField());
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setErrorText(m_errors[i] ? (l.*m_errors[i])() : QString());
    refreshResults();
}

void PvFillFactorScreen::calc()
{
    pv::dropFocus(this);
    m_resultText.clear();
    m_warningsText.clear();

    const QList<ui::NumberField *> fs = fields();
    QList<double> values;
    bool valid = true;
    for (int i = 0; i < fs.size(); ++i) {
        const std::optional<double> v = pv::readDecimal(fs[i]->text());
        Message error = nullptr;
        if (!v)
            error = &AppLocalizations::pv_common_required;
        else if (!std::isfinite(*v))
            error = &AppLocalizations::pv_common_invalid;
        else if (!(*v > 0))
            error = &AppLocalizations::pv_common_mustBeGT0;
        m_errors[i] = error;
        valid = valid && !error;
        values << v.value_or(0);
    }
    if (!valid) {
        retranslate();
        return;
    }
    const pv_ff::Result r = pv_ff::calculate({values[0], values[1], values[2], values[3]});

    const AppLocalizations &l = AppLocalizations::of();
    // A figure too large for a double reads as the dash with its word.
    const auto fixed = [&l](double value, int decimals) { return ui::fixedOrTooLarge(l, value, decimals); };
    QStringList lines;
    lines << l.pv_ff_pmaxLine() + u' ' + fixed(r.pmax, 2) + u" W"_qs;
    // The percentage only where it is finite: else the fraction alone, or the word once where
    // that too is too large to compute.
    lines << l.pv_ff_ffLine() + u' '
                 + (std::isfinite(100 * r.ff)
                        ? core::toFixed(r.ff, 4) + u"  ("_qs + core::toFixed(100 * r.ff, 2) + u"%)"_qs
                        : fixed(r.ff, 4));
    lines << QString();
    // A point outside Voc × Isc gives a fill factor above 100 %: no band fits it, and the
    // warnings below say which value to check. One too large to compute has none either.
    lines << l.pv_ff_qualityTitle() + u' ' + (r.band ? bandText(*r.band) : core::kLongDash.toString());
    lines << l.pv_ff_typicalHint();
    lines << QString();
    lines << l.pv_ff_diagTitle();
    lines << u"• "_qs + l.pv_ff_rsIndex() + u": "_qs + fixed(r.rsIndex, 3);
    lines << u"• "_qs + l.pv_ff_rsIndexHint();
    m_resultText = lines.join(u'\n') + u'\n';

    QStringList warnings;
    if (r.vmpNotBelowVoc)
        warnings << l.pv_ff_warnVmpVoc();
    if (r.impAboveIsc)
        warnings << l.pv_ff_warnImpIsc();
    if (r.ffWarning == pv_ff::FfWarning::veryLow)
        warnings << l.pv_ff_warnLow();
    else if (r.ffWarning == pv_ff::FfWarning::belowTypical)
        warnings << l.pv_ff_warnBelowTypical();
    m_warningsText = warnings.join(u'\n').trimmed();
    retranslate();
    ui::SnackBar::show(this, l.pv_common_calculated());
}

void PvFillFactorScreen::reset()
{
    const QList<ui::NumberField *> fs = fields();
    for (int i = 0; i < fs.size(); ++i)
        fs[i]->setText(kDefaults[i]);
    m_errors = QList<Message>(4, nullptr);
    m_resultText.clear();
    m_warningsText.clear();
    retranslate();
}

void PvFillFactorScreen::refreshResults()
{
    m_block.show(m_resultText, m_warningsText, AppLocalizations::of().pv_ff_note());
}

QString PvFillFactorScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return pv::resultTextReport(l.pv_ff_reportTitle(), m_resultText, m_warningsText, l.pv_ff_note());
}
