#include "screens/green_energy/pv_yearly_daylight_hours_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_yearly_daylight_hours.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/text/wrap_label.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using L = AppLocalizations;

namespace {

const QString kLatDefault = u"39.9"_qs;
const QString kDoyDefault = u"172"_qs;

} // namespace

PvYearlyDaylightHoursScreen::PvYearlyDaylightHoursScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_daylight_title)
{
    ui::Card *inputs = inputsCard(900);
    QVBoxLayout *in = inputs->contentLayout();
    m_latCtrl = ui::numberField(kLatDefault);
    m_doyCtrl = ui::numberField(kDoyDefault);
    in->addWidget(m_latCtrl);
    in->addWidget(m_doyCtrl);
    in->addWidget(calculateResetRow(false));
    body()->addWidget(inputs);

    m_resultsBlock = new QWidget;
    QVBoxLayout *block = ui::columnLayout(m_resultsBlock, 0, 12);
    ui::Card *results = resultsCard(900);
    QVBoxLayout *out = results->contentLayout();
    m_result = new ui::WrapLabel;
    m_warning = new ui::WrapLabel;
    QFont semiBold = m_warning->font();
    semiBold.setWeight(QFont::DemiBold);
    m_warning->setFont(semiBold);
    ui::setTextColor(m_warning, pv::orange());
    out->addWidget(m_result);
    out->addWidget(m_warning);
    block->addWidget(results);
    block->addLayout(reportActionsRow([this] { return reportText(); },
                                      [] { return AppLocalizations::of().pv_daylight_shareSubject(); }));
    body()->addWidget(m_resultsBlock);

    finishPage();
}

void PvYearlyDaylightHoursScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_latCtrl->setLabel(l.pv_daylight_latField());
    m_latCtrl->setHint(l.pv_daylight_latHint());
    m_doyCtrl->setLabel(l.pv_daylight_doyField());
    m_doyCtrl->setHint(l.pv_daylight_doyHint());
    m_latCtrl->setErrorText(m_latError ? (l.*m_latError)() : QString());
    m_doyCtrl->setErrorText(m_doyError ? (l.*m_doyError)() : QString());
    refreshResults();
}

void PvYearlyDaylightHoursScreen::calc()
{
    m_resultText.clear();
    m_warningText.clear();
    const std::optional<double> lat = pv::readDecimal(m_latCtrl->text());
    const std::optional<double> doy = pv::readDecimal(m_doyCtrl->text());
    // Written so that NaN falls outside the range.
    m_latError = !lat ? &L::pv_common_enterNumber : !(*lat >= -90 && *lat <= 90) ? &L::pv_common_rangeLat : nullptr;
    m_doyError = !doy ? &L::pv_common_enterNumber : !(*doy >= 1 && *doy <= 365) ? &L::pv_daylight_rangeDoy : nullptr;
    if (m_latError || m_doyError) {
        retranslate();
        return;
    }

    const pv_daylight::Result r = pv_daylight::calculate(*lat, *doy);
    const AppLocalizations &l = AppLocalizations::of();
    using core::toFixed;
    QString t;
    t += l.pv_daylight_latLabel() + u": "_qs + toFixed(*lat, 3) + u"°\n"_qs;
    t += l.pv_daylight_doyLabel() + u": "_qs + QString::number(r.day) + u'\n';
    t += l.pv_daylight_declLabel() + u": "_qs + toFixed(r.declination, 3) + u"°\n"_qs;
    t += u'\n';
    t += l.pv_daylight_dayLenLabel() + u": "_qs + toFixed(r.dayLength, 2) + u' ' + l.pv_daylight_hours() + u'\n';
    t += l.pv_daylight_yearSumLabel() + u": "_qs + toFixed(r.yearTotal, 0) + u' ' + l.pv_daylight_hoursPerYear() + u'\n';
    t += u'\n';
    t += l.pv_daylight_note() + u'\n';
    m_resultText = t;
    m_warningText = r.polar ? l.pv_daylight_warnPolar() : QString();
    retranslate();
}

void PvYearlyDaylightHoursScreen::reset()
{
    m_latCtrl->setText(kLatDefault);
    m_doyCtrl->setText(kDoyDefault);
    m_latError = nullptr;
    m_doyError = nullptr;
    m_resultText.clear();
    m_warningText.clear();
    retranslate();
}

void PvYearlyDaylightHoursScreen::refreshResults()
{
    m_resultsBlock->setVisible(!m_resultText.isEmpty() || !m_warningText.isEmpty());
    const QString shown = m_resultText.isEmpty() ? AppLocalizations::of().pv_common_noCalcYet() : m_resultText;
    // The text ends with a line break, which the page does not show.
    m_result->setText(shown.endsWith(u'\n') ? shown.chopped(1) : shown);
    m_warning->setText(m_warningText);
    m_warning->setVisible(!m_warningText.isEmpty());
}

QString PvYearlyDaylightHoursScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return pv::datedResultReport(l.pv_daylight_reportTitle(), m_resultText, l.pv_common_noCalcYet(), m_warningText);
}
