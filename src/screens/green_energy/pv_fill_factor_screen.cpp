#include "screens/green_energy/pv_fill_factor_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_fill_factor.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/page_parts.h"
#include "ui/snack_bar.h"
#include "ui/style.h"
#include "ui/text_field.h"
#include "ui/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kDefaults[] = {u"49.5"_qs, u"14.0"_qs, u"41.5"_qs, u"13.2"_qs};

ui::NumberField *field(const QString &initial)
{
    return pv::filteredField(initial, ui::NumberField::Filter::DecimalText);
}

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
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    ui::Card *inputs = pv::titledCard(&m_inputsTitle, 10, 700);
    QVBoxLayout *in = inputs->contentLayout();
    m_vocCtrl = field(kDefaults[0]);
    m_iscCtrl = field(kDefaults[1]);
    m_vmpCtrl = field(kDefaults[2]);
    m_impCtrl = field(kDefaults[3]);
    in->addLayout(pv::widgetRow(m_vocCtrl, m_iscCtrl));
    in->addLayout(pv::widgetRow(m_vmpCtrl, m_impCtrl));
    m_calcButton = pv::button(u"calculate"_qs);
    m_resetButton = pv::button(u"refresh"_qs, true);
    in->addLayout(pv::widgetRow(m_calcButton, m_resetButton, false));
    connect(m_calcButton, &QPushButton::clicked, this, &PvFillFactorScreen::calc);
    connect(m_resetButton, &QPushButton::clicked, this, &PvFillFactorScreen::reset);
    addCalculateAction(m_calcButton);
    body->addWidget(inputs);

    ui::Card *results = pv::titledCard(&m_resultsTitle, 10, 700);
    m_block = pv::addResultTextBlock(results->contentLayout());
    body->addWidget(results);

    const pv::ButtonPair reports = pv::reportActions(
        this, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_ff_shareSubject(); });
    m_copyButton = reports.first;
    m_shareButton = reports.second;
    body->addLayout(reports.row);
    body->addStretch(1);

    m_errors = QList<Message>(4, nullptr);
    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

QList<ui::NumberField *> PvFillFactorScreen::fields() const
{
    return {m_vocCtrl, m_iscCtrl, m_vmpCtrl, m_impCtrl};
}

void PvFillFactorScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_ff_title());
    m_inputsTitle->setText(l.pv_common_inputs());
    m_vocCtrl->setLabel(l.pv_ff_vocField());
    m_iscCtrl->setLabel(l.pv_ff_iscField());
    m_vmpCtrl->setLabel(l.pv_ff_vmpField());
    m_impCtrl->setLabel(l.pv_ff_impField());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculate()));
    m_resetButton->setText(ui::escapeMnemonic(l.pv_common_reset()));
    m_resultsTitle->setText(l.pv_common_results());
    m_copyButton->setText(ui::escapeMnemonic(l.pv_common_copy()));
    m_shareButton->setText(ui::escapeMnemonic(l.pv_common_share()));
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
    const std::optional<pv_ff::Result> r =
        valid ? pv_ff::calculate({values[0], values[1], values[2], values[3]}) : std::nullopt;
    if (valid && !r) // figures beyond a double's range
        m_errors = QList<Message>(4, &AppLocalizations::pv_common_invalid);
    if (!r) {
        retranslate();
        return;
    }

    const AppLocalizations &l = AppLocalizations::of();
    QStringList lines;
    lines << l.pv_ff_pmaxLine() + u' ' + core::toFixed(r->pmax, 2) + u" W"_qs;
    lines << l.pv_ff_ffLine() + u' ' + core::toFixed(r->ff, 4) + u"  ("_qs + core::toFixed(100 * r->ff, 2) + u"%)"_qs;
    lines << QString();
    lines << l.pv_ff_qualityTitle() + u' ' + bandText(r->band);
    lines << l.pv_ff_typicalHint();
    lines << QString();
    lines << l.pv_ff_diagTitle();
    lines << u"• "_qs + l.pv_ff_rsIndex() + u": "_qs + core::toFixed(r->rsIndex, 3);
    lines << u"• "_qs + l.pv_ff_rsIndexHint();
    m_resultText = lines.join(u'\n') + u'\n';

    QStringList warnings;
    if (r->vmpNotBelowVoc)
        warnings << l.pv_ff_warnVmpVoc();
    if (r->impAboveIsc)
        warnings << l.pv_ff_warnImpIsc();
    if (r->ffWarning == pv_ff::FfWarning::veryLow)
        warnings << l.pv_ff_warnLow();
    else if (r->ffWarning == pv_ff::FfWarning::belowTypical)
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
