#include "screens/green_energy/pv_optimal_tilt_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using pv_tilt::SeasonMode;

namespace {

const QString kLatitude = u"39.0"_qs;

std::optional<double> read(const QString &text)
{
    return pv::readDecimalTrimmed(text);
}

QString degrees(const std::optional<double> &value, int decimals = 1)
{
    return pv::fixedOrDash(value, decimals) + u"°"_qs;
}

QString monthsText(pv_tilt::Months months)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (months) {
    case pv_tilt::Months::annual:
        return l.pv_tilt_monthsAnnual();
    case pv_tilt::Months::winterN:
        return l.pv_tilt_monthsWinterN();
    case pv_tilt::Months::winterS:
        return l.pv_tilt_monthsWinterS();
    case pv_tilt::Months::summerN:
        return l.pv_tilt_monthsSummerN();
    case pv_tilt::Months::summerS:
        return l.pv_tilt_monthsSummerS();
    case pv_tilt::Months::springFallN:
        return l.pv_tilt_monthsSpringFallN();
    case pv_tilt::Months::springFallS:
        break;
    }
    return l.pv_tilt_monthsSpringFallS();
}

} // namespace

PvOptimalTiltScreen::PvOptimalTiltScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_tilt_title, &AppLocalizations::pv_tilt_infoTitle,
                           &AppLocalizations::pv_tilt_infoBody)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_latCtrl = ui::numberField(kLatitude);
    in->addWidget(m_latCtrl);
    m_mode = new ui::DropDown;
    for (SeasonMode m : {SeasonMode::annual, SeasonMode::winter, SeasonMode::summer, SeasonMode::springFall})
        m_mode->addItem(QString(), int(m));
    m_mode->setCurrentIndex(0);
    in->addWidget(m_mode);
    const ui::SwitchRow roof = ui::switchRow(ui::styledLabel({0, 700}));
    m_roofFixedTitle = roof.title;
    m_roofFixed = roof.toggle;
    connect(m_roofFixed, &QAbstractButton::toggled, this, &PvOptimalTiltScreen::retranslate);
    in->addWidget(roof.row);
    m_roofCtrl = ui::numberField(QString());
    in->addWidget(m_roofCtrl);
    m_tip = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_tip);
    body()->addWidget(inputs);

    body()->addWidget(calculateResetRow(false));

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    m_shown = new QWidget;
    auto *shown = new QVBoxLayout(m_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(4);
    for (pv::ResRow **row : {&m_selectedRow, &m_facingRow, &m_whenRow, &m_annualRow, &m_winterRow, &m_summerRow,
                             &m_springFallRow}) {
        *row = new pv::ResRow;
        shown->addWidget(*row);
    }
    m_roofBlock = new QWidget;
    auto *roofRows = new QVBoxLayout(m_roofBlock);
    roofRows->setContentsMargins(0, 0, 0, 0);
    roofRows->setSpacing(4);
    roofRows->addWidget(ui::divider());
    for (pv::ResRow **row : {&m_roofRow, &m_diffRow, &m_lossRow}) {
        *row = new pv::ResRow;
        roofRows->addWidget(*row);
    }
    m_diffNote = ui::styledLabel({0, 0, pv::greyText()});
    roofRows->addWidget(m_diffNote);
    shown->addWidget(m_roofBlock);
    out->addWidget(m_shown);
    m_noCalc = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalc);
    m_azimuthNote = ui::styledLabel({12, 0, pv::greyText()});
    out->addWidget(m_azimuthNote);
    body()->addWidget(results);

    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_tilt_shareSubject(); }));

    finishPage();
}

SeasonMode PvOptimalTiltScreen::mode() const
{
    return SeasonMode(qBound(0, m_mode->currentIndex(), 3));
}

QString PvOptimalTiltScreen::seasonTitle(SeasonMode mode)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (mode) {
    case SeasonMode::annual:
        return l.pv_tilt_seasonAnnual();
    case SeasonMode::winter:
        return l.pv_tilt_seasonWinter();
    case SeasonMode::summer:
        return l.pv_tilt_seasonSummer();
    case SeasonMode::springFall:
        break;
    }
    return l.pv_tilt_seasonSpringFall();
}

QString PvOptimalTiltScreen::noteByDiff(double absDiff)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (pv_tilt::noteByDiff(absDiff)) {
    case pv_tilt::DiffNote::close:
        return l.pv_tilt_noteClose();
    case pv_tilt::DiffNote::medium:
        return l.pv_tilt_noteMedium();
    case pv_tilt::DiffNote::big:
        break;
    }
    return l.pv_tilt_noteBig();
}

QString PvOptimalTiltScreen::roofCompareLine() const
{
    if (!m_results.roof || !m_results.selected)
        return u"-"_qs;
    const double diff = *m_results.roof - *m_results.selected;
    return (diff >= 0 ? u"+"_qs : u"\u2212"_qs) + core::toFixed(std::fabs(diff), 1) + u"° ("_qs
           + AppLocalizations::of().pv_tilt_roofMinusRec() + u")"_qs;
}

QString PvOptimalTiltScreen::lossLine() const
{
    if (!m_results.loss || !m_results.diff)
        return u"-"_qs;
    return u"~"_qs + core::toFixed(*m_results.loss, 1) + u"% "_qs + AppLocalizations::of().pv_tilt_lossEstSuffix();
}

void PvOptimalTiltScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_latCtrl->setLabel(l.pv_tilt_latDeg());
    m_latCtrl->setHint(l.pv_tilt_latHint());
    m_latCtrl->setErrorText(pv::rangeMessage(m_latError));
    m_mode->setLabel(l.pv_tilt_target());
    for (int i = 0; i < 4; ++i)
        m_mode->setItemText(i, seasonTitle(SeasonMode(i)));
    m_roofFixedTitle->setText(l.pv_tilt_roofFixedSwitch());
    m_roofCtrl->setLabel(l.pv_tilt_roofTiltDeg());
    m_roofCtrl->setHint(l.pv_tilt_roofTiltHint());
    m_roofCtrl->setErrorText(pv::rangeMessage(m_roofError));
    m_roofCtrl->setVisible(m_roofFixed->isChecked());
    m_tip->setText(l.pv_tilt_tip());
    m_azimuthNote->setText(l.pv_tilt_azimuthNote());
    refresh();
}

void PvOptimalTiltScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const Results &r = m_results;
    const bool has = r.selected.has_value();
    m_shown->setVisible(has);
    m_noCalc->setText(l.pv_common_noCalcYet());
    m_noCalc->setVisible(!has);
    if (!has)
        return;
    m_selectedRow->set(l.pv_tilt_selectedRecShort(), degrees(r.selected));
    m_facingRow->set(l.pv_tilt_facing(), r.facing.value_or(u"-"_qs));
    m_whenRow->set(l.pv_tilt_when(), r.months.value_or(u"-"_qs));
    const pv_tilt::Recommendations rec = r.recommendations.value_or(pv_tilt::Recommendations{});
    m_annualRow->set(l.pv_tilt_annual(), degrees(rec.annual));
    m_winterRow->set(l.pv_tilt_winter(), degrees(rec.winter));
    m_summerRow->set(l.pv_tilt_summer(), degrees(rec.summer));
    m_springFallRow->set(l.pv_tilt_springFall(), degrees(rec.springFall));
    m_roofBlock->setVisible(r.roof.has_value());
    if (r.roof) {
        m_roofRow->set(l.pv_tilt_roofTilt(), degrees(r.roof));
        m_diffRow->set(l.pv_tilt_diff(), roofCompareLine());
        m_lossRow->set(l.pv_tilt_lossEst(), lossLine());
        m_diffNote->setText(noteByDiff(std::fabs(*r.roof - *r.selected)));
    }
}

void PvOptimalTiltScreen::calc()
{
    pv::dropFocus(this);
    const bool roofOn = m_roofFixed->isChecked();
    m_latError = pv::checkRange(m_latCtrl->text(), read(m_latCtrl->text()), true, -90, 90);
    m_roofError = roofOn ? pv::checkRange(m_roofCtrl->text(), read(m_roofCtrl->text()), true, 0, 90) : pv::RangeError{};
    if (m_latError.kind != pv::RangeError::None || m_roofError.kind != pv::RangeError::None) {
        retranslate();
        return;
    }
    const AppLocalizations &l = AppLocalizations::of();
    const double latitude = *read(m_latCtrl->text());
    Results r;
    r.absLatitude = std::fabs(latitude);
    r.northern = latitude >= 0;
    r.recommendations = pv_tilt::recommendations(*r.absLatitude);
    r.selected = pv_tilt::selectedRecommendation(mode(), *r.absLatitude);
    if (roofOn) {
        r.roof = pv_tilt::clampTilt(*read(m_roofCtrl->text()));
        r.diff = *r.roof - *r.selected;
        r.loss = pv_tilt::lossEstimatePct(std::fabs(*r.diff));
    }
    r.facing = *r.northern ? l.pv_tilt_faceSouth() : l.pv_tilt_faceNorth();
    r.months = monthsText(pv_tilt::seasonMonths(mode(), *r.northern));
    m_results = r;
    retranslate();
    if (*r.absLatitude >= 60)
        ui::SnackBar::show(this, l.pv_tilt_highLatWarning());
}

void PvOptimalTiltScreen::reset()
{
    m_latCtrl->setText(kLatitude);
    m_roofCtrl->setText(QString());
    {
        const QSignalBlocker block(m_roofFixed);
        m_roofFixed->setChecked(false);
    }
    m_mode->setCurrentIndex(0);
    m_latError = {};
    m_roofError = {};
    m_results = {};
    retranslate();
}

QString PvOptimalTiltScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const Results &res = m_results;
    const QString dash = u"—"_qs;
    core::TextReport r(l.pv_tilt_reportTitle());
    r.text(dash);
    r.text(l.pv_tilt_lat() + u": "_qs + degrees(res.absLatitude, 2));
    r.line(l.pv_tilt_hemi(), res.northern ? (*res.northern ? l.pv_tilt_hemiNorth() : l.pv_tilt_hemiSouth()) : u"-"_qs);
    r.line(l.pv_tilt_facing(), res.facing.value_or(u"-"_qs));
    r.line(l.pv_tilt_seasonMode(), seasonTitle(mode()));
    r.line(l.pv_tilt_when(), res.months.value_or(u"-"_qs));
    if (m_roofFixed->isChecked())
        r.text(l.pv_tilt_roofFixed() + u": "_qs + degrees(res.roof));
    r.text(dash);
    if (res.recommendations) {
        r.text(l.pv_tilt_recAnnual() + u": "_qs + degrees(res.recommendations->annual));
        r.text(l.pv_tilt_recWinter() + u": "_qs + degrees(res.recommendations->winter));
        r.text(l.pv_tilt_recSummer() + u": "_qs + degrees(res.recommendations->summer));
        r.text(l.pv_tilt_recSpringFall() + u": "_qs + degrees(res.recommendations->springFall));
    }
    r.text(dash);
    if (res.selected)
        r.text(l.pv_tilt_selectedRec() + u": "_qs + degrees(res.selected));
    if (res.roof && res.selected) {
        r.line(l.pv_tilt_roofCompare(), roofCompareLine());
        r.line(l.pv_tilt_lossEst(), lossLine());
        r.line(l.pv_tilt_comment(), noteByDiff(std::fabs(*res.roof - *res.selected)));
    }
    r.text(dash);
    r.text(l.pv_tilt_ruleNote());
    r.text(l.pv_tilt_azimuthNote());
    return r.toText(core::TextReport::Ending::Newline);
}
