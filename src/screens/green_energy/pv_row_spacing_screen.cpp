/*
 * Builds the row spacing page, checks its inputs and turns them into a pitch between module rows.
 * The sun's altitude is either calculated from site, date and time or typed by hand, and the
 * switch decides which fields are shown and validated. `calc` stores the outcome in `m_results`
 * and a possible low-sun message in `m_warning`, and `refresh` displays both. `retranslate` renews
 * the labels, applies the switch and ends in `refresh`. `reportText` writes the current inputs and
 * the stored result as plain text.
 */
#include "screens/green_energy/pv_row_spacing_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_common.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/overlays/date_picker.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/overlays/time_picker.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The formulas serve as row labels on the page and in the report, so both show the same wording in
// every language.
const QString kH = u"H = L·sin(β)"_qs;
const QString kB = u"B = L·cos(β)"_qs;
const QString kS = u"S ≈ (H + clearance) / tan(α)"_qs;

std::optional<double> read(const QString &text)
{
    return pv::readDecimal(text);
}

// Required, then within the range (both ends included), else the range message.
std::function<QString(const QString &)> inRange(double min, double max, QString (AppLocalizations::*message)() const)
{
    // The message is kept as a pointer to a localization method and called at validation time, so
    // the text is in the language active then.
    return [min, max, message](const QString &text) {
        const AppLocalizations &l = AppLocalizations::of();
        const std::optional<double> v = read(text);
        if (!v)
            return l.pv_common_required();
        return *v >= min && *v <= max ? QString() : (l.*message)();
    };
}

QString requiredPositive(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = read(text);
    if (!v)
        return l.pv_common_required();
    // Usable values leave first. Of the rest, an infinite number is reported as invalid, while
    // zero and negative values get the greater-than-zero message.
    if (std::isfinite(*v) && *v > 0)
        return {};
    return std::isinf(*v) ? l.pv_common_invalid() : l.pv_common_mustBeGT0();
}

QString altitudeInRange(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = read(text);
    if (!v)
        return l.pv_common_required();
    // Both ends are excluded. A value such as 0.3 passes here, is then raised to 0.5 by the
    // calculation and leads to the low-sun warning.
    return *v > 0 && *v < 90 ? QString() : l.pv_row_spacing_altRange();
}

// Noon on 21 December of the current year, around the northern winter solstice, when the midday
// sun stands lowest there and the shadows are longest.
QDateTime defaultDesignMoment()
{
    return QDateTime(QDate(QDate::currentDate().year(), 12, 21), QTime(12, 0));
}

} // namespace

PvRowSpacingScreen::PvRowSpacingScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
    , m_dateTime(defaultDesignMoment())
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    body->addWidget(pv::introCard(&m_infoTitle, &m_infoBody));

    m_inputsTitle = ui::styledLabel({16, 700});
    body->addWidget(m_inputsTitle);
    // Each input pairs its field with the check `calc` runs on it, so a field and its rule are set
    // in one place.
    m_length = {ui::numberField(u"1.72"_qs, {.unit = u"m"_qs}), requiredPositive};
    m_tilt = {ui::numberField(u"25"_qs, {.unit = u"°"_qs}), requiredPositive};
    m_clearance = {ui::numberField(u"0.30"_qs, {.unit = u"m"_qs}), requiredPositive};
    for (const Input *in : {&m_length, &m_tilt, &m_clearance})
        body->addWidget(in->field);

    const ui::SwitchRow autoSun = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_autoTitle = autoSun.title;
    m_autoSubtitle = autoSun.subtitle;
    m_auto = autoSun.toggle;
    // Switched on before the signal is connected: `retranslate` would otherwise run now and use
    // widgets that are created further down.
    m_auto->setChecked(true);
    connect(m_auto, &QAbstractButton::toggled, this, &PvRowSpacingScreen::retranslate);
    body->addWidget(autoSun.row);

    // Groups the site fields, the date button and the tip, so that manual mode can hide them
    // together.
    m_site = new QWidget;
    auto *site = new QVBoxLayout(m_site);
    site->setContentsMargins(0, 0, 0, 0);
    site->setSpacing(12);
    m_lat = {ui::numberField(u"41.0082"_qs, {.unit = u"°"_qs}),
             inRange(-90, 90, &AppLocalizations::pv_common_rangeLat)};
    m_lon = {ui::numberField(u"28.9784"_qs, {.unit = u"°"_qs}),
             inRange(-180, 180, &AppLocalizations::pv_common_rangeLon)};
    m_tz = {ui::numberField(u"3"_qs), inRange(-12, 14, &AppLocalizations::pv_common_rangeTz)};
    for (const Input *in : {&m_lat, &m_lon, &m_tz})
        site->addWidget(in->field);
    m_dateTimeButton = ui::iconButton(u"calendar_today", ui::ButtonVariant::Outlined);
    connect(m_dateTimeButton, &QPushButton::clicked, this, &PvRowSpacingScreen::pickDateTime);
    site->addWidget(m_dateTimeButton);
    m_tip = ui::styledLabel({12, 0, pv::greyText()});
    site->addWidget(m_tip);
    body->addWidget(m_site);
    // Placed directly in the page, outside the site group, because it is visible exactly when that
    // group is hidden.
    m_altitude = {ui::numberField(u"20"_qs, {.unit = u"°"_qs}), altitudeInRange};
    body->addWidget(m_altitude.field);

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvRowSpacingScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);
    m_warningLabel = ui::styledLabel({0, 0, pv::red()});
    body->addWidget(m_warningLabel);

    m_resultsHeading = ui::styledLabel({16, 700});
    body->addWidget(m_resultsHeading);
    ui::Card *results = ui::titledCard(m_resultsTitle = ui::styledLabel({16, 700}), pv::flatLook(14, 12, 8));
    QVBoxLayout *out = results->contentLayout();
    // The rows and the footer share a container, which gives way to the "no calculation yet" label
    // as one block.
    m_shown = new QWidget;
    auto *shown = new QVBoxLayout(m_shown);
    shown->setContentsMargins(0, 0, 0, 0);
    shown->setSpacing(6);
    bool first = true;
    // Goes through the addresses of the row members, so each created row is stored in its member
    // as well as added to the page. The list order is the display order, with a divider before
    // every row but the first.
    for (pv::ResRow **row : {&m_altitudeRow, &m_hRow, &m_bRow, &m_sRow, &m_pRow}) {
        if (!first)
            shown->addWidget(ui::divider());
        first = false;
        *row = new pv::ResRow;
        shown->addWidget(*row);
    }
    m_footer = ui::styledLabel({12, 0, pv::greyText()});
    shown->addWidget(m_footer);
    out->addWidget(m_shown);
    m_noCalc = ui::styledLabel({0, 0, pv::greyText()});
    out->addWidget(m_noCalc);
    body->addWidget(results);

    // The report is passed as a callable and therefore describes the page at the time it is
    // requested. The captions are set in `retranslate`.
    const pv::ButtonPair reports = pv::reportActions(
        this, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_row_spacing_shareSubject(); });
    m_copyButton = reports.first;
    m_shareButton = reports.second;
    body->addLayout(reports.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Sets the initial captions and applies the switch position, so it has to follow the creation
    // of all the widgets.
    retranslate();
}

QString PvRowSpacingScreen::dtLabel() const
{
    // A default-constructed `QLocale` uses the application's default locale, so the long date
    // follows that setting at each call.
    const QLocale locale;
    // In the Latin digits of the page's other numbers.
    return core::latinDigits(locale.toString(m_dateTime.date(), QLocale::LongFormat) + u" • "_qs
                             + locale.toString(m_dateTime.time(), u"HH:mm"_qs));
}

// Also the slot of the sun switch and the last step of `pickDateTime`, since both change captions
// or visibility along with the text.
void PvRowSpacingScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_row_spacing_title());
    m_infoTitle->setText(l.pv_row_spacing_infoTitle());
    m_infoBody->setText(l.pv_row_spacing_infoBody());
    m_inputsTitle->setText(l.pv_common_inputs());
    m_length.field->setLabel(l.pv_row_spacing_panelLenLabel());
    m_tilt.field->setLabel(l.pv_row_spacing_tiltLabel());
    m_clearance.field->setLabel(l.pv_row_spacing_clearanceLabel());
    m_lat.field->setLabel(l.pv_row_spacing_latLabel());
    m_lon.field->setLabel(l.pv_row_spacing_lonLabel());
    m_tz.field->setLabel(l.pv_row_spacing_tzLabel());
    m_altitude.field->setLabel(l.pv_row_spacing_altitudeLabel());
    const bool autoSun = m_auto->isChecked();
    m_autoTitle->setText(l.pv_row_spacing_autoSunTitle());
    m_autoSubtitle->setText(autoSun ? l.pv_row_spacing_autoSunSub() : l.pv_row_spacing_manualSunSub());
    // Exactly one of the two altitude sources is visible. `calc` makes the same choice from the
    // switch, so the two conditions must stay in step.
    m_site->setVisible(autoSun);
    m_altitude.field->setVisible(!autoSun);
    // The chosen moment is shown in the button itself. Escaping keeps an ampersand in the text
    // from being taken as a shortcut marker.
    m_dateTimeButton->setText(ui::escapeMnemonic(l.pv_row_spacing_dateTimeLabel() + u": "_qs + dtLabel()));
    m_tip->setText(l.pv_row_spacing_tip());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculate()));
    m_resultsHeading->setText(l.pv_common_results());
    m_resultsTitle->setText(l.pv_row_spacing_resultsTitle());
    m_copyButton->setText(ui::escapeMnemonic(l.pv_common_copy()));
    m_shareButton->setText(ui::escapeMnemonic(l.pv_common_share()));
    refresh();
}

// Brings the warning and the result card into line with the stored state; callers update
// `m_warning` and `m_results` first.
void PvRowSpacingScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_warningLabel->setText(m_warning);
    m_warningLabel->setVisible(!m_warning.isEmpty());
    const bool has = m_results.has_value();
    m_shown->setVisible(has);
    m_noCalc->setText(l.pv_common_noCalcYet());
    m_noCalc->setVisible(!has);
    // Nothing may be read from the optional past this point without a result. The rows keep their
    // old text, but their container is already hidden.
    if (!has)
        return;
    const pv_row::Result &r = *m_results;
    m_altitudeRow->set(l.pv_row_spacing_altitudeLabel(), pv::fixedOrDash(r.altitude, 2) + u" °"_qs);
    m_hRow->set(kH, pv::fixedOrDash(r.h, 3) + u" m"_qs);
    m_bRow->set(kB, pv::fixedOrDash(r.b, 3) + u" m"_qs);
    m_sRow->set(kS, pv::fixedOrDash(r.s, 3) + u" m"_qs);
    m_pRow->set(l.pv_row_spacing_minPitchLabel(), pv::fixedOrDash(r.p, 3) + u" m"_qs);
    m_footer->setText(l.pv_row_spacing_footerNote());
}

// Validates the inputs, obtains the altitude from the source in use and stores the new result. The
// fields are all checked before the method returns, so several messages can appear together.
void PvRowSpacingScreen::calc()
{
    pv::dropFocus(this);
    // Cleared up front, so a low-sun warning from an earlier run does not outlive it when this one
    // ends early or needs no clamp.
    m_warning.clear();
    const bool autoSun = m_auto->isChecked();
    bool valid = true;
    for (Input *in : {&m_length, &m_tilt, &m_clearance, &m_lat, &m_lon, &m_tz, &m_altitude}) {
        // Length, tilt and clearance count in both modes; latitude, longitude and time zone in
        // automatic mode; the altitude in manual mode.
        const bool onPage = in == &m_altitude ? !autoSun : (in == &m_lat || in == &m_lon || in == &m_tz) ? autoSun : true;
        // A hidden field skips its check and gets an empty message, so a bad value in it neither
        // blocks the calculation nor leaves an old error behind.
        const QString message = onPage ? in->validator(in->field->text()) : QString();
        in->field->setErrorText(message);
        valid = valid && message.isEmpty();
    }
    // Past 90° the module leans back over itself: B = L·cos(β) turns negative.
    const std::optional<double> tilt = read(m_tilt.field->text());
    // A second rule for the tilt: 120° passes the positive-number check above but fails here. The
    // stored result is then dropped, whereas other invalid inputs leave it in place. The test for
    // `tilt` leaves a missing value to the required-field message.
    if (!m_tilt.field->checkRule(tilt, core::FieldRule::atMost(90, u"°"_qs)) && tilt) {
        m_results.reset();
        valid = false;
    }
    if (!valid) {
        refresh();
        return;
    }
    // The optionals are dereferenced directly because the fields of the active mode have passed
    // their checks. A field of the inactive mode may be empty, so it must not be read here; the
    // conditional evaluates just the branch in use.
    const double altitude = autoSun ? pv_row::solarAltitudeDeg(m_dateTime, *read(m_lat.field->text()),
                                                              *read(m_lon.field->text()), *read(m_tz.field->text()))
                                    : *read(m_altitude.field->text());
    m_results = pv_row::calculate(*read(m_length.field->text()), *read(m_tilt.field->text()),
                                  *read(m_clearance.field->text()), altitude);
    // A sun below the horizon or barely above it is calculated as 0.5°. With 1.72 m, 25° and 0.30
    // m the gap then grows to about 117.7 m, so the user is told that the altitude was raised.
    if (m_results->clamped)
        m_warning = AppLocalizations::of().pv_row_spacing_warnLowSun();
    refresh();
}

// Asks for the date and then for the time. The stored moment changes only after both are
// confirmed, so cancelling either step leaves it as it was.
void PvRowSpacingScreen::pickDateTime()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString title = l.pv_row_spacing_dateTimeLabel();
    const std::optional<QDate> date = ui::DatePicker::pick(this, m_dateTime.date(), QDate(2000, 1, 1), QDate(2100, 1, 1), title);
    if (!date)
        return;
    // Hours and minutes are passed on and seconds dropped, as the label shows none.
    const std::optional<QTime> time = ui::TimePicker::pick(this, QTime(m_dateTime.time().hour(), m_dateTime.time().minute()), title);
    if (!time)
        return;
    m_dateTime = QDateTime(*date, QTime(time->hour(), time->minute()));
    // Renews the button caption. The displayed result still belongs to the previous moment until
    // `calc` runs again.
    retranslate();
}

// Inputs come from the fields at the time of the call and figures from the last calculation.
// Pieces with a degree sign are joined by hand, which puts the sign directly after the number.
QString PvRowSpacingScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    // The inputs as typed, a zero without its sign.
    const auto text = [](const Input &in) { return core::echoedNumber(in.field->text().trimmed()); };
    core::TextReport r(l.pv_row_spacing_reportTitle());
    r.text(dash);
    r.line(l.pv_row_spacing_panelLenLabel(), text(m_length), u"m"_qs);
    r.text(l.pv_row_spacing_tiltLabel() + u": "_qs + text(m_tilt) + u"°"_qs);
    r.line(l.pv_row_spacing_clearanceLabel(), text(m_clearance), u"m"_qs);
    r.text(dash);
    // Lists the inputs of the active mode, so hidden fields do not appear in the report.
    if (m_auto->isChecked()) {
        r.line(l.pv_row_spacing_modeLabel(), l.pv_row_spacing_modeAuto());
        r.text(l.pv_row_spacing_latLabel() + u": "_qs + text(m_lat) + u"°"_qs);
        r.text(l.pv_row_spacing_lonLabel() + u": "_qs + text(m_lon) + u"°"_qs);
        r.text(l.pv_row_spacing_tzLabel() + u": UTC"_qs + text(m_tz));
        r.line(l.pv_row_spacing_dateTimeLabel(), dtLabel());
    } else {
        r.line(l.pv_row_spacing_modeLabel(), l.pv_row_spacing_modeManual());
        r.text(l.pv_row_spacing_altitudeLabel() + u": "_qs + text(m_altitude) + u"°"_qs);
    }
    r.text(dash);
    // Reads one figure through a pointer to member, with a dash in its place when nothing is
    // stored; the report can thus be built before the first calculation.
    const auto value = [this](double pv_row::Result::*member, int decimals) {
        return m_results ? pv::fixedOrDash((*m_results).*member, decimals) : u"-"_qs;
    };
    // The altitude used in the calculation, after the clamp; in manual mode it can differ from the
    // typed one listed above, such as 0.50 for an input of 0.3.
    r.text(l.pv_row_spacing_altitudeLabel() + u": "_qs + value(&pv_row::Result::altitude, 2) + u"°"_qs);
    r.line(kH, value(&pv_row::Result::h, 3), u"m"_qs);
    r.line(kB, value(&pv_row::Result::b, 3), u"m"_qs);
    r.line(kS, value(&pv_row::Result::s, 3), u"m"_qs);
    r.line(l.pv_row_spacing_minPitchLabel(), value(&pv_row::Result::p, 3), u"m"_qs);
    r.text(dash);
    r.text(l.pv_row_spacing_footerNote());
    return r.toText(core::TextReport::Ending::Newline);
}
