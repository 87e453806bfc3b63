/*
 * Builds the air mass page and runs it from typed text to result rows and a text report. calc()
 * checks both fields, stores either the range errors or a new set of results, and then calls
 * retranslate(), which writes the labels and errors and ends in refresh() for the rows. Changing
 * the angle type and resetting go through retranslate() too, so the display is derived in one
 * place from m_mode, the two stored errors and m_results. The report takes its inputs from the
 * fields and its results from m_results.
 */
#include "screens/green_energy/pv_air_mass_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_air_mass.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The lower limit is shared by both angle modes; only the upper one differs. Stopping the zenith
// angle at 89.9 keeps the elevation at 0.1° or more in that mode.
constexpr double kAngleMin = 0;
constexpr double kElevationMax = 90;
constexpr double kZenithMax = 89.9;
constexpr double kAltitudeMin = -500;
constexpr double kAltitudeMax = 9000;

} // namespace

PvAirMassScreen::PvAirMassScreen(QWidget *parent)
    : pv::CalculatorScreen(parent, &AppLocalizations::pv_am_title, &AppLocalizations::pv_am_infoTitle,
                           &AppLocalizations::pv_am_infoBody)
{
    ui::Card *inputs = inputsCard();
    QVBoxLayout *in = inputs->contentLayout();
    m_mode = new ui::DropDown;
    // The items start without text, and retranslate() names them by index. mode() also goes by
    // index, so elevation must stay first and zenith second.
    m_mode->addItem(QString(), int(AngleMode::elevation));
    m_mode->addItem(QString(), int(AngleMode::zenith));
    m_mode->setCurrentIndex(0);
    // Connected only after the items and the index are set, so that no change signal from those
    // steps can reach retranslate() while the fields, labels and rows it writes to are still null.
    connect(m_mode, &ui::DropDown::currentIndexChanged, this, &PvAirMassScreen::retranslate);
    in->addWidget(m_mode);
    m_angleCtrl = ui::numberField(u"45"_qs);
    m_altitudeCtrl = ui::numberField(u"0"_qs);
    in->addWidget(m_angleCtrl);
    in->addWidget(m_altitudeCtrl);
    m_tip = ui::styledLabel({12, 0, pv::greyText()});
    in->addWidget(m_tip);
    body()->addWidget(inputs);

    body()->addWidget(calculateResetRow());

    ui::Card *results = resultsCard();
    QVBoxLayout *out = results->contentLayout();
    // The rows and the note share this one container, so refresh() can swap them all for the "no
    // calculation yet" label with a single visibility change.
    m_shown = new QWidget;
    auto *shown = new QVBoxLayout(m_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(0);
    m_elevationRow = new pv::ResRow;
    m_zenithRow = new pv::ResRow;
    m_amRow = new pv::ResRow;
    m_pressureRow = new pv::ResRow;
    m_amCorrectedRow = new pv::ResRow;
    for (pv::ResRow *r : {m_elevationRow, m_zenithRow, m_amRow, m_pressureRow, m_amCorrectedRow})
        shown->addWidget(r);
    shown->addSpacing(8);
    m_noteLabel = ui::styledLabel({12, 0, pv::greyText()});
    shown->addWidget(m_noteLabel);
    out->addWidget(m_shown);
    m_noCalcLabel = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalcLabel);
    body()->addWidget(results);

    // Both texts are passed as functions, so the report and its subject can be made from the state
    // and language at the time of use rather than those at construction.
    body()->addLayout(reportActionsRow([this] { return reportText(); },
                                       [] { return AppLocalizations::of().pv_am_shareSubject(); }));

    finishPage();
}

PvAirMassScreen::AngleMode PvAirMassScreen::mode() const
{
    // Any index other than 1, including -1 for no selection, counts as elevation.
    return m_mode->currentIndex() == 1 ? AngleMode::zenith : AngleMode::elevation;
}

// Besides a change of language, this serves a change of angle type and the end of calc() and
// reset(). It neither converts the typed angle nor recomputes m_results.
void PvAirMassScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame();
    m_mode->setLabel(l.pv_am_angleType());
    m_mode->setItemText(0, l.pv_am_modeElevation());
    m_mode->setItemText(1, l.pv_am_modeZenith());
    const bool zenith = mode() == AngleMode::zenith;
    m_angleCtrl->setLabel(zenith ? l.pv_am_zenithDeg() : l.pv_am_elevationDeg());
    m_angleCtrl->setHint(zenith ? l.pv_common_example60() : l.pv_common_example45());
    m_altitudeCtrl->setLabel(l.pv_am_altitudeOptional());
    m_altitudeCtrl->setHint(l.pv_am_altitudeHint());
    m_tip->setText(l.pv_am_altitudeTip());
    // The errors are stored as values and worded here, so a message still under a field follows a
    // change of language.
    m_angleCtrl->setErrorText(pv::rangeMessage(m_angleError));
    m_altitudeCtrl->setErrorText(pv::rangeMessage(m_altitudeError));
    refresh();
}

// Checks both fields before computing, so that both errors can show at once. Example: elevation
// 30° at 1000 m gives zenith 60°, air mass about 1.994, pressure about 898.7 hPa and a corrected
// air mass of about 1.769.
void PvAirMassScreen::calc()
{
    pv::dropFocus(this);
    const bool zenithMode = mode() == AngleMode::zenith;
    // The flag is true for the angle, which must be present, and false for the altitude, whose
    // absence is read as 0 m further down.
    m_angleError = pv::checkRange(m_angleCtrl->text(), pv::readDecimal(m_angleCtrl->text()), true, kAngleMin,
                                  zenithMode ? kZenithMax : kElevationMax);
    m_altitudeError = pv::checkRange(m_altitudeCtrl->text(), pv::readDecimal(m_altitudeCtrl->text()), false,
                                     kAltitudeMin, kAltitudeMax);
    // On an error the earlier results stay in m_results, and retranslate() puts the messages under
    // the fields.
    if (m_angleError.kind != pv::RangeError::None || m_altitudeError.kind != pv::RangeError::None) {
        retranslate();
        return;
    }
    // Dereferenced without a test: this relies on the required check above having refused an empty
    // or unreadable angle.
    const double a = *pv::readDecimal(m_angleCtrl->text());
    const double h = pv::readDecimal(m_altitudeCtrl->text()).value_or(0);
    Results r;
    r.elevation = zenithMode ? 90 - a : a;
    r.zenith = zenithMode ? a : 90 - a;
    r.pressure = pv_am::pressureFromAltitudeHPa(h);
    // At elevation 0 the air mass values stay empty, while elevation, zenith and pressure are
    // still stored. In zenith mode the limit of 89.9 keeps this true.
    const bool sunUp = *r.elevation > 0;
    if (sunUp) {
        r.airMass = pv_am::airMassRelative(*r.zenith);
        // Scales by the pressure relative to sea level; at altitude 0 the ratio is 1 and both air
        // masses are equal.
        r.airMassCorrected = *r.airMass * (*r.pressure / 1013.25);
    }
    m_results = r;
    retranslate();
    if (!sunUp)
        ui::SnackBar::show(this, AppLocalizations::of().pv_am_sunBelowHorizon());
}

void PvAirMassScreen::reset()
{
    {
        // Without the blocker the index change would call retranslate() while the old errors and
        // results are still in place. The call at the end redraws once, after everything has been
        // cleared.
        const QSignalBlocker block(m_mode);
        m_mode->setCurrentIndex(0);
    }
    m_angleCtrl->setText(u"45"_qs);
    m_altitudeCtrl->setText(u"0"_qs);
    m_angleError = {};
    m_altitudeError = {};
    m_results = {};
    retranslate();
}

void PvAirMassScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    // The air mass alone decides: a calculation with the sun at the horizon leaves it empty, so
    // the page then shows the same label as before the first calculation.
    const bool has = m_results.airMass.has_value();
    m_shown->setVisible(has);
    m_noCalcLabel->setText(l.pv_common_noCalcYet());
    m_noCalcLabel->setVisible(!has);
    if (!has)
        return;
    m_elevationRow->set(l.pv_am_elevation(), pv::fixedOrDash(m_results.elevation, 2) + u" °"_qs);
    m_zenithRow->set(l.pv_am_zenith(), pv::fixedOrDash(m_results.zenith, 2) + u" °"_qs);
    m_amRow->set(l.pv_am_amSeaLevel(), pv::fixedOrDash(m_results.airMass, 4));
    m_pressureRow->set(l.pv_am_pressureApprox(), pv::fixedOrDash(m_results.pressure, 1) + u" hPa"_qs);
    m_pressureRow->setVisible(m_results.pressure.has_value());
    m_amCorrectedRow->set(l.pv_am_amPressureCorrected(), pv::fixedOrDash(m_results.airMassCorrected, 4));
    m_amCorrectedRow->setVisible(m_results.airMassCorrected.has_value());
    m_noteLabel->setText(l.pv_am_resultNote());
}

QString PvAirMassScreen::reportText() const
{
    // The inputs are read from the fields at the time of the call, with an empty altitude reported
    // as 0, whereas the results are those of the last calculation that passed the checks.
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    const std::optional<double> angle = pv::readDecimal(m_angleCtrl->text());
    const double altitude = pv::readDecimal(m_altitudeCtrl->text()).value_or(0);
    core::TextReport r(l.pv_am_reportTitle());
    r.text(dash);
    r.line(l.pv_am_inputMode(), mode() == AngleMode::zenith ? l.pv_am_modeZenith() : l.pv_am_modeElevation());
    // A number not finite (refused under its field) reads "-", as a missing one.
    r.line(l.pv_am_angle(), angle && std::isfinite(*angle) ? core::shortestDecimal(*angle) : u"-"_qs, u"°"_qs);
    r.line(l.pv_am_altitude(), std::isfinite(altitude) ? core::shortestDecimal(altitude) : u"-"_qs, u"m"_qs);
    r.text(dash);
    const Results &res = m_results;
    // Each result is tested on its own, so a partial set still prints. After elevation 0 the
    // report lists elevation 0.00, zenith 90.00 and the pressure, but no air mass line.
    if (res.elevation)
        r.line(l.pv_am_elevation(), pv::fixedOrDash(res.elevation, 2), u"°"_qs);
    if (res.zenith)
        r.line(l.pv_am_zenith(), pv::fixedOrDash(res.zenith, 2), u"°"_qs);
    if (res.airMass)
        r.line(l.pv_am_amSeaLevel(), pv::fixedOrDash(res.airMass, 4));
    if (res.pressure)
        r.line(l.pv_am_pressureApprox(), pv::fixedOrDash(res.pressure, 1), u"hPa"_qs);
    if (res.airMassCorrected)
        r.line(l.pv_am_amPressureCorrected(), pv::fixedOrDash(res.airMassCorrected, 4));
    r.text(dash).text(l.pv_am_formulaNote());
    return r.toText(core::TextReport::Ending::Newline);
}
