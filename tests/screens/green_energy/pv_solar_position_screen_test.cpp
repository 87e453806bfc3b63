/*
 * Checks the solar position and tilted-plane irradiance feature at two levels. The model tests
 * call the pv_solar functions directly, with fixed Istanbul moments, and compare rounded text or
 * exact doubles. The screen tests drive the real widgets by their visible labels through a shared
 * fixture: they fill fields, press Calculate, then read the shown values, the warning text and the
 * report. Both levels share the June and December moments, so a figure such as azimuth 137.0 or
 * total 802 W/m² should agree between model and page. Calculation is a separate step, so tests
 * that change an input press Calculate again before expecting new figures.
 */
#include "screens/green_energy/pv_solar_position_screen.h"

#include "core/decimal_text.h"
#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/pv_solar_position.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/switch.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>

#include <cmath>

namespace {

using pv_solar::Warning;

// These are wall-clock times. The UTC offset goes to the model as a separate argument, so noon
// here is clock noon and not solar noon.
const QDateTime kJune(QDate(2025, 6, 21), QTime(12, 0, 0));
const QDateTime kDecember(QDate(2025, 12, 21), QTime(12, 0, 0));
const QDateTime kJuneMidnight(QDate(2025, 6, 21), QTime(0, 0, 0));

// Comparing fixed-decimal text makes the number of printed decimals the tolerance, and it matches
// how the page shows the same values.
QString f(double v, int decimals)
{
    return core::toFixed(v, decimals);
}

// The coordinates and the offset of 3 hours equal the values the screen opens with, which lets the
// screen tests reuse the figures proved here.
pv_solar::Position istanbul(const QDateTime &moment)
{
    return pv_solar::position(41.0082, 28.9784, 3, moment);
}

// An empty optional stands for a GHI that was not entered, which the model treats differently from
// 0. The defaults describe a south-facing plane tilted 30° over ground with albedo 0.2.
pv_solar::PoaInputs inputs(std::optional<double> ghi, double tilt = 30, double azimuth = 180, double albedo = 0.2)
{
    pv_solar::PoaInputs in;
    in.ghi = ghi;
    in.tilt = tilt;
    in.azimuth = azimuth;
    in.albedo = albedo;
    return in;
}

// The plane calculation takes the sun's azimuth and zenith and the fractional-year angle from the
// position, so the position has to be computed first for the same moment.
pv_solar::Poa poaAt(const QDateTime &moment, const pv_solar::PoaInputs &in)
{
    const pv_solar::Position p = istanbul(moment);
    return pv_solar::poa(in, p.azimuth, p.gamma, p.zenith);
}

// The order is GHI used, DNI, DHI, beam, diffuse, ground, total, and the expected lists in the
// case table depend on it. An absent value becomes "-", which keeps "not computed" distinct from a
// computed 0.
QStringList figures(const pv_solar::Poa &q)
{
    QStringList out;
    for (const std::optional<double> &v : {q.ghiUsed, q.dni, q.dhi, q.beam, q.diffuse, q.ground, q.total})
        out << (v ? f(*v, 0) : u"-"_qs);
    return out;
}

} // namespace

TEST(PvSolarPositionModel, PositionAtTheSolsticeNoonInIstanbul)
{
    // Solar time follows from the clock: 4 min per degree × 28.9784 is 115.91 min, less 180 min
    // for UTC+3 and less 1.33 min for the equation of time, so -65.42 min. That turns 12:00 into
    // 10.91 h, and at 15° per hour the hour angle is -16.35°. Altitude and zenith add up to 90°.
    const pv_solar::Position p = istanbul(kJune);
    EXPECT_EQ(p.day, 172);
    EXPECT_EQ(f(p.equationOfTime, 2), u"-1.33"_qs);
    EXPECT_EQ(f(p.declination, 3), u"23.452"_qs);
    EXPECT_EQ(f(p.solarTime, 2), u"10.91"_qs);
    EXPECT_EQ(f(p.hourAngle, 2), u"-16.35"_qs);
    EXPECT_EQ(f(p.zenith, 2), u"22.27"_qs);
    EXPECT_EQ(f(p.altitude, 2), u"67.73"_qs);
    EXPECT_EQ(f(p.azimuth, 1), u"137.0"_qs);

    // At midnight the true solar time wraps below zero to the evening before.
    const pv_solar::Position night = istanbul(kJuneMidnight);
    // The same shift of about -65 minutes gives roughly -1.09 h, which wraps to 22.91 h. The hour
    // angle is then positive, 163.67°, and the negative altitude puts the sun below the horizon.
    EXPECT_EQ(f(night.solarTime, 2), u"22.91"_qs);
    EXPECT_EQ(f(night.hourAngle, 2), u"163.67"_qs);
    EXPECT_EQ(f(night.altitude, 2), u"-23.78"_qs);
    EXPECT_EQ(f(night.azimuth, 1), u"343.6"_qs);

    // 31 December of a leap year is day 366; the fractional year reaches 2π at noon.
    const pv_solar::Position last = istanbul(QDateTime(QDate(2024, 12, 31), QTime(12, 0)));
    EXPECT_EQ(last.day, 366);
    // The factor is 2π/365 and the day count starts at zero, so day 366 at noon gives 365 steps,
    // one full turn.
    EXPECT_DOUBLE_EQ(last.gamma, 0.01721420632103996 * 365);
}

TEST(PvSolarPositionModel, PositionStaysFiniteAtThePolesAndTheZenith)
{
    // At the poles the cosine of the latitude vanishes, and at latitude 23.452, the June
    // declination, the sun stands almost overhead. Both bring the azimuth formula close to a
    // division by zero, and rounding can push a cosine slightly past 1.
    for (double lat : {-90.0, 90.0, 23.452}) {
        // Longitude 180 with offset -12 shifts the clock by 720 + 720 minutes, a whole day
        // forward. Noon becomes about 35.98 h before wrapping and must come back as about 11.98 h,
        // which tests the upper wrap as the midnight case tests the lower one.
        const pv_solar::Position p = pv_solar::position(lat, 180, -12, kJune);
        for (double v : {p.azimuth, p.altitude, p.zenith, p.hourAngle, p.solarTime})
            EXPECT_TRUE(std::isfinite(v)) << lat;
        EXPECT_GE(p.azimuth, 0);
        EXPECT_LT(p.azimuth, 360);
        EXPECT_GE(p.solarTime, 0);
        EXPECT_LT(p.solarTime, 24);
    }
}

TEST(PvSolarPositionModel, PlaneOfArrayCases)
{
    // The figures may be a shorter list than the seven values; the loop then compares just that
    // leading part.
    struct Case
    {
        const char *name;
        QDateTime moment;
        pv_solar::PoaInputs in;
        QStringList figures;
        bool estimated;
        Warning warning;
        bool kt;
    };
    // With no GHI the estimate applies by default: the clear-sky value at zenith 22.27° is about
    // 953 W/m², and the default factor 0.85 brings it to 810. The copy below differs in the
    // estimate flag alone.
    pv_solar::PoaInputs estimate = inputs(std::nullopt);
    pv_solar::PoaInputs noEstimate = estimate;
    noEstimate.estimate = false;
    // Seven entries match the length of the figures list. Rejected input is expected to give
    // dashes, while night gives real zeros.
    const QStringList absent(7, u"-"_qs);
    const QStringList zeros(7, u"0"_qs);
    // In the first case 547 + 244 + 11 gives 802. The north wall has the sun at azimuth 137°
    // behind it, so beam is 0 and not negative; a vertical plane sees half the sky and half the
    // ground, hence 131 and 800 × 0.2 × 0.5 = 80. Night is decided before GHI is checked: -5 at
    // midnight yields the night warning and zeros, but at noon the negative-GHI warning and
    // dashes. An infinite GHI shares that warning.
    const QList<Case> cases{
        {"typed GHI", kJune, inputs(800), {"800", "582", "261", "547", "244", "11", "802"}, false, Warning::None, false},
        {"estimated GHI", kJune, estimate, {"810"}, true, Warning::EstimateUsed, false},
        {"no estimate", kJune, noEstimate, absent, false, Warning::NeedGhi, false},
        {"north wall", kJune, inputs(800, 90, 1), {"800", "582", "261", "0", "131", "80", "211"}, false, Warning::None, false},
        {"GHI 0", kJune, inputs(0), {"0", "0", "0", "0", "0", "0", "0"}, false, Warning::None, false},
        {"night", kJuneMidnight, inputs(800), zeros, false, Warning::Night, false},
        {"night before GHI", kJuneMidnight, inputs(-5), zeros, false, Warning::Night, false},
        {"negative GHI", kJune, inputs(-5), absent, false, Warning::NegativeGhi, false},
        {"infinite GHI", kJune, inputs(HUGE_VAL), absent, false, Warning::NegativeGhi, false},
        {"tilt 90.5", kJune, inputs(800, 90.5), absent, false, Warning::Tilt, false},
        {"tilt NaN", kJune, inputs(800, std::nan("")), absent, false, Warning::Tilt, false},
        {"azimuth 360", kJune, inputs(800, 30, 360), absent, false, Warning::Azimuth, false},
        {"albedo 1.01", kJune, inputs(800, 30, 180, 1.01), absent, false, Warning::Albedo, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const pv_solar::Poa q = poaAt(c.moment, c.in);
        const QStringList got = figures(q);
        // Cutting the result to the expected length lets the estimated case state just its GHI of
        // 810.
        EXPECT_EQ(got.mid(0, c.figures.size()), c.figures);
        EXPECT_EQ(q.estimated, c.estimated);
        EXPECT_EQ(q.warning, c.warning);
        EXPECT_EQ(q.ktAboveOne, c.kt);
    }

    // Boundaries this step accepts itself.
    for (const auto &[tilt, az, albedo] : {std::tuple{0.0, 0.0, 0.0}, {90.0, 359.9, 1.0}})
        EXPECT_EQ(poaAt(kJune, inputs(800, tilt, az, albedo)).warning, Warning::None);
    // An unset albedo is reported as missing and not as out of range, even though GHI is valid.
    pv_solar::PoaInputs missing = inputs(800);
    missing.albedo.reset();
    EXPECT_EQ(poaAt(kJune, missing).warning, Warning::Missing);

    // A winter noon with 800 W/m² exceeds the extraterrestrial figure: kt limited to 1.2, fd 0.165.
    const pv_solar::Poa winter = poaAt(kDecember, inputs(800));
    // This case sets the flag while the warning stays None, so a caller has to look at both to
    // report a high kt.
    EXPECT_TRUE(winter.ktAboveOne);
    EXPECT_EQ(winter.warning, Warning::None);
    // Diffuse takes 0.165 × 800 = 132, which leaves 668 W/m² of beam on the horizontal. Dividing
    // by the low sun's zenith cosine, about 0.407, raises DNI to 1643.
    EXPECT_EQ(f(*winter.dni, 0), u"1643"_qs);
    EXPECT_DOUBLE_EQ(*winter.dhi, 0.165 * 800);
}

TEST(PvSolarPositionModel, HaurwitzClearSky)
{
    // The argument is the cosine of the zenith angle. At 1 the formula 1098 · cos z · exp(-0.059 /
    // cos z) reduces to this product, and 2 must give the same result because the cosine is
    // limited to 1.
    EXPECT_DOUBLE_EQ(pv_solar::ghiClearHaurwitz(1), 1098 * std::exp(-0.059));
    EXPECT_DOUBLE_EQ(pv_solar::ghiClearHaurwitz(2), 1098 * std::exp(-0.059));
    // A sun below the horizon must give practically nothing; unlimited, a cosine of -1 would give
    // a large negative value.
    EXPECT_LT(pv_solar::ghiClearHaurwitz(-1), 1e-6);
}

namespace {

// Adds the lookups this page needs to the shared screen fixture. Labels are matched in English
// unless a test passes translated ones.
class PvSolarPositionTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked, so a test must have opened this screen before calling it.
    PvSolarPositionScreen *screen() const { return static_cast<PvSolarPositionScreen *>(m_screen.get()); }
    // Fixing the moment right after opening replaces the current time the page starts with, so the
    // figures do not depend on when the test runs.
    PvSolarPositionScreen *openAt(const QDateTime &moment, bool poaOn = false)
    {
        auto *s = open<PvSolarPositionScreen>();
        s->setDateTime(moment);
        if (poaOn)
            setSwitch(u"Compute POA irradiance (optional)"_qs, true);
        return s;
    }
    // A click toggles, so it is sent only when the state differs; asking for the present state
    // changes nothing. The ASSERT leaves this helper alone, and the calling test continues after
    // such a failure.
    void setSwitch(const QString &name, bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), name);
        ASSERT_TRUE(toggle) << name.toStdString();
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
    void calc() { press(u"Calculate"_qs); }
    // The marker text separates a field that was not found from one that is empty, which a plain
    // empty string would hide.
    QString field(const QString &name) const
    {
        auto *edit = testing_ui::find<QLineEdit>(m_screen.get(), name);
        return edit ? edit->text() : u"<none>"_qs;
    }
    void choose(const QString &city) { ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"City (Preset)"_qs, city)); }
    QString comboText() const
    {
        return testing_ui::find<QComboBox>(m_screen.get(), u"City (Preset)"_qs)->currentText();
    }
    // The button's label contains the current date and time, so it is found by its fixed prefix.
    // The result is null when no button matches.
    QAbstractButton *dateTimeButton() const
    {
        for (QAbstractButton *b : m_screen->findChildren<QAbstractButton *>())
            if (b->text().startsWith(u"Date/Time: "_qs))
                return b;
        return nullptr;
    }
};

} // namespace

TEST_F(PvSolarPositionTest, TheMenuOpensTheScreen)
{
    // The unique_ptr owns the page that the menu creates, and the cast below yields null if the
    // item opens a different class.
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(18));
    EXPECT_TRUE(qobject_cast<PvSolarPositionScreen *>(page.get()));
}

TEST_F(PvSolarPositionTest, OpensWithIstanbulAndNoResults)
{
    // One second of slack lets the check pass if the page keeps its start time in whole seconds:
    // opened at 10:00:05.700, it could hold 10:00:05.000.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    open<PvSolarPositionScreen>();
    EXPECT_EQ(comboText(), u"İstanbul"_qs);
    EXPECT_EQ(field(u"Latitude"_qs), u"41.0082"_qs);
    EXPECT_EQ(field(u"Longitude"_qs), u"28.9784"_qs);
    EXPECT_EQ(field(u"Timezone (UTC)"_qs), u"3"_qs);
    EXPECT_GE(screen()->dateTime(), before);
    EXPECT_LE(screen()->dateTime(), QDateTime::currentDateTime());
    EXPECT_FALSE(testing_ui::find<ui::Switch>(m_screen.get(), u"Compute POA irradiance (optional)"_qs)->isChecked());
    EXPECT_FALSE(shows(u"Results"_qs));
    EXPECT_EQ(screen()->cityNames().size(), 9);
}

TEST_F(PvSolarPositionTest, CalculatesAndShowsThePositionAndThePlane)
{
    // GHI is not typed here: the page starts with 800, tilt 30, azimuth 180 and albedo 0.20, the
    // same inputs as the model's typed-GHI case.
    openAt(kJune, true);
    calc();
    ASSERT_TRUE(screen()->position());
    for (const QString &v : {u"137.0 °"_qs, u"67.73 °"_qs, u"22.27 °"_qs, u"23.452 °"_qs, u"-16.35 °"_qs,
                             u"-1.33 min"_qs, u"10.91 h"_qs, u"800 W/m²"_qs, u"582 W/m²"_qs, u"261 W/m²"_qs,
                             u"547 W/m²"_qs, u"244 W/m²"_qs, u"11 W/m²"_qs, u"802 W/m²"_qs})
        EXPECT_TRUE(shows(v)) << v.toStdString();
    EXPECT_TRUE(shows(u"Note: DNI/DHI are derived from GHI using a simple separation model (quick estimate)."_qs));

    // An empty GHI is estimated, with its tag; without the estimate the figures stay absent.
    type(u"GHI"_qs, QString());
    calc();
    EXPECT_TRUE(shows(u"810 W/m² (estimated)"_qs));
    EXPECT_TRUE(shows(u"Warnings: No GHI entered. Using estimated GHI."_qs));
    setSwitch(u"Estimate GHI if empty"_qs, false);
    calc();
    EXPECT_TRUE(shows(u"- W/m²"_qs));
    EXPECT_EQ(screen()->warningsText(), u"GHI is empty. POA cannot be computed because estimation is off."_qs);

    // In winter kt exceeds 1; the warning stands alone.
    type(u"GHI"_qs, u"800"_qs);
    // Changing the moment does not replace the results by itself; the calculation that follows
    // does.
    screen()->setDateTime(kDecember);
    calc();
    EXPECT_TRUE(shows(u"1643 W/m²"_qs));
    EXPECT_EQ(screen()->warningsText(), u"Warning: Kt>1. Check GHI or time/location values."_qs);
}

TEST_F(PvSolarPositionTest, FieldMessages)
{
    open<PvSolarPositionScreen>();
    setSwitch(u"Compute POA irradiance (optional)"_qs, true);
    struct Case
    {
        QString field, text, message;
    };
    // An empty message means the entry is accepted, as with "- 90" and the decimal comma in "5,5".
    // NaN counts as a number outside the range, while "abc" counts as nothing entered. Overflow
    // differs by field: 1e400 gets the range message in Longitude but "Invalid" in GHI. Blank GHI
    // is allowed since it can be estimated. The fields refuse 0 for tilt and azimuth, although the
    // model accepts both.
    const QList<Case> cases{
        {u"Latitude"_qs, u"91"_qs, u"-90 .. +90"_qs},       {u"Latitude"_qs, QString(), u"Required"_qs},
        {u"Latitude"_qs, u"abc"_qs, u"Required"_qs},         {u"Latitude"_qs, u"NaN"_qs, u"-90 .. +90"_qs},
        {u"Latitude"_qs, u"- 90"_qs, QString()},            {u"Longitude"_qs, u"-180.5"_qs, u"-180 .. +180"_qs},
        {u"Longitude"_qs, u"1e400"_qs, u"-180 .. +180"_qs}, {u"Timezone (UTC)"_qs, u"15"_qs, u"-12 .. +14"_qs},
        {u"Timezone (UTC)"_qs, u"5,5"_qs, QString()},       {u"GHI"_qs, QString(), QString()},
        {u"GHI"_qs, u"  "_qs, QString()},                   {u"GHI"_qs, u"abc"_qs, u"Invalid"_qs},
        {u"GHI"_qs, u"-5"_qs, u">= 0"_qs},                  {u"GHI"_qs, u"1e400"_qs, u"Invalid"_qs},
        {u"Tilt Angle"_qs, u"0"_qs, u"Invalid"_qs},        {u"Tilt Angle"_qs, u"90"_qs, QString()},
        {u"Tilt Angle"_qs, u""_qs, u"Required"_qs},          {u"Panel azimuth (0=N,90=E,180=S)"_qs, u"0"_qs, u"Invalid"_qs},
        {u"Panel azimuth (0=N,90=E,180=S)"_qs, u"359.9"_qs, QString()},
        {u"Albedo (0..1)"_qs, u"1"_qs, QString()},          {u"Albedo (0..1)"_qs, u"1.2"_qs, u"0..1"_qs},
    };
    for (const Case &c : cases) {
        // One page serves the whole table, so each field keeps the last text typed into it, and
        // the steps after the loop start from those entries.
        type(c.field, c.text);
        // Shown as soon as the field is edited.
        EXPECT_EQ(errorOf(c.field), c.message) << c.field.toStdString() << " " << c.text.toStdString();
    }
    type(u"Albedo (0..1)"_qs, u"0.2"_qs);
    type(u"GHI"_qs, u"800"_qs);
    type(u"Latitude"_qs, u"91"_qs);
    calc();
    // A rejected field stops the whole calculation, so there is neither a position nor a results
    // section.
    EXPECT_FALSE(screen()->position());
    EXPECT_FALSE(shows(u"Results"_qs));

    // Tilt 95 and plane azimuth 360 pass their fields; the calculation warns.
    type(u"Latitude"_qs, u"41.0082"_qs);
    // The table left 1e400 in this field, which would still block the calculation.
    type(u"Longitude"_qs, u"28.9784"_qs);
    // The timezone is still 5,5, which puts solar time near 8.4 h. The June sun is up by then, so
    // the tilt warning is not replaced by the night one.
    screen()->setDateTime(kJune);
    type(u"Tilt Angle"_qs, u"95"_qs);
    calc();
    // A plane input that the model refuses costs only the irradiance figures; the sun position is
    // still available.
    EXPECT_TRUE(screen()->position());
    EXPECT_EQ(screen()->warningsText(), u"Tilt must be 0..90°."_qs);
    type(u"Tilt Angle"_qs, u"30"_qs);
    type(u"Panel azimuth (0=N,90=E,180=S)"_qs, u"360"_qs);
    calc();
    EXPECT_EQ(screen()->warningsText(), u"Panel azimuth must be 0..359°."_qs);
    EXPECT_TRUE(shows(u"Warnings: Panel azimuth must be 0..359°."_qs));
}

TEST_F(PvSolarPositionTest, FieldMessagesInThePagesLanguage)
{
    for (const char16_t *lang : {u"en", u"ar", u"tr"}) {
        pv_test::setLanguage(QString::fromUtf16(lang));
        open<PvSolarPositionScreen>();
        // Labels serve as lookup keys, so they are fetched again after each language change and
        // before any field is addressed.
        const AppLocalizations &l = AppLocalizations::of();
        setSwitch(l.pv_poa_enable(), true);
        type(l.pv_lat(), QString());
        type(l.pv_tilt(), u"0"_qs);
        EXPECT_EQ(errorOf(l.pv_lat()), l.pv_common_required()) << QString::fromUtf16(lang).toStdString();
        EXPECT_EQ(errorOf(l.pv_tilt()), l.pv_common_invalid()) << QString::fromUtf16(lang).toStdString();
    }
    // Shown messages follow a language switch.
    pv_test::setLanguage(u"de"_qs);
    // Nothing is retyped here: the two errors raised on the last page of the loop must be
    // translated in place.
    m_screen->retranslate();
    const AppLocalizations &de = AppLocalizations::of();
    EXPECT_EQ(errorOf(de.pv_lat()), u"Pflichtfeld"_qs);
    EXPECT_EQ(errorOf(de.pv_tilt()), u"Ungültig"_qs);
    pv_test::setLanguage(u"en"_qs);
}

TEST_F(PvSolarPositionTest, CitiesPresetAndCustom)
{
    open<PvSolarPositionScreen>();
    // A preset fills in latitude and longitude but leaves the timezone alone, so the 2 typed here
    // has to survive the choice of Adana.
    type(u"Timezone (UTC)"_qs, u"2"_qs);
    choose(u"Adana"_qs);
    EXPECT_EQ(field(u"Latitude"_qs), u"37.0000"_qs);
    EXPECT_EQ(field(u"Longitude"_qs), u"35.3213"_qs);
    EXPECT_EQ(field(u"Timezone (UTC)"_qs), u"2"_qs);
    type(u"Latitude"_qs, u"91"_qs);
    type(u"Longitude"_qs, u""_qs);
    ASSERT_FALSE(errorOf(u"Latitude"_qs).isEmpty());
    choose(u"Bursa"_qs);
    EXPECT_EQ(field(u"Latitude"_qs), u"40.1950"_qs);
    EXPECT_EQ(field(u"Longitude"_qs), u"29.0600"_qs);
    // The messages of the earlier entries go with them.
    EXPECT_EQ(errorOf(u"Latitude"_qs), QString());
    EXPECT_EQ(errorOf(u"Longitude"_qs), QString());

    choose(u"Custom (add…)"_qs);
    // The selection holds an internal key and not the visible label. Because of that the key is
    // refused as a city name further down, with the same message as an empty name.
    EXPECT_EQ(screen()->selectedCity(), u"__custom__"_qs);
    ASSERT_TRUE(shows(u"Add custom city"_qs));
    type(u"City name"_qs, u""_qs);
    press(u"Add"_qs);
    EXPECT_EQ(snack(), u"Enter name/lat/lon."_qs);
    type(u"City name"_qs, u"__custom__"_qs);
    press(u"Add"_qs);
    EXPECT_EQ(snack(), u"Enter name/lat/lon."_qs);
    // The custom card's fields are the first of their labels on the page.
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 0, u"Ankara"_qs));
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 1, u"95"_qs));
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 2, u"33"_qs));
    press(u"Add"_qs);
    EXPECT_EQ(snack(), u"Latitude/longitude out of range."_qs);
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 1, u"40,0"_qs));
    press(u"Add"_qs);
    EXPECT_EQ(snack(), u"City added."_qs);
    // Ankara is already a preset, so adding it replaces that entry: the count stays 9 and the new
    // coordinates, 40.0000 and 33.0000, are the ones filled in.
    EXPECT_EQ(screen()->cityNames().indexOf(u"Ankara"_qs), 1);
    EXPECT_EQ(screen()->cityNames().size(), 9);
    EXPECT_EQ(comboText(), u"Ankara"_qs);
    EXPECT_FALSE(shows(u"Add custom city"_qs));
    EXPECT_EQ(field(u"Latitude"_qs), u"40.0000"_qs);
    EXPECT_EQ(field(u"Longitude"_qs), u"33.0000"_qs);

    choose(u"Custom (add…)"_qs);
    EXPECT_EQ(field(u"City name"_qs), QString());
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 0, u"  Sivas  "_qs));
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 1, u"39.75"_qs));
    ASSERT_TRUE(testing_ui::setTextAt(m_screen.get(), 2, u"37.0167"_qs));
    press(u"Add"_qs);
    // A new name is trimmed and appended to the cities, while the drop-down keeps the custom entry
    // behind it in last place.
    EXPECT_EQ(screen()->cityNames().last(), u"Sivas"_qs);
    EXPECT_EQ(comboText(), u"Sivas"_qs);
    auto *combo = testing_ui::find<QComboBox>(m_screen.get(), u"City (Preset)"_qs);
    EXPECT_EQ(combo->itemText(combo->count() - 1), u"Custom (add…)"_qs);
    EXPECT_EQ(combo->itemText(combo->count() - 2), u"Sivas"_qs);
}

TEST_F(PvSolarPositionTest, PickersSetDateAndTimeKeepingTheSeconds)
{
    openAt(QDateTime(QDate(2025, 3, 1), QTime(8, 15, 42)));
    // The handlers are registered before the click that opens the first dialog. The time handler
    // is set up inside the date handler, since the time dialog follows once the date is confirmed.
    whenShown<QCalendarWidget>([this](QCalendarWidget *calendar) {
        calendar->setSelectedDate(QDate(2025, 6, 21));
        pressInDialog(u"OK"_qs);
        whenShown<QTimeEdit>([this](QTimeEdit *edit) {
            edit->setTime(QTime(12, 0));
            pressInDialog(u"OK"_qs);
        });
    });
    ASSERT_TRUE(dateTimeButton());
    dateTimeButton()->click();
    testing_ui::settle();
    // The time picked is 12:00 with zero seconds, yet the result keeps the 42 seconds from the
    // earlier value.
    EXPECT_EQ(screen()->dateTime(), QDateTime(QDate(2025, 6, 21), QTime(12, 0, 42)));
    EXPECT_EQ(dateTimeButton()->text(), u"Date/Time: 2025-06-21 12:00:42"_qs);

    // Cancelling the time drops the picked date too.
    whenShown<QCalendarWidget>([this](QCalendarWidget *calendar) {
        calendar->setSelectedDate(QDate(2030, 1, 1));
        pressInDialog(u"OK"_qs);
        whenShown<QTimeEdit>([this](QTimeEdit *) { pressInDialog(u"Cancel"_qs); });
    });
    dateTimeButton()->click();
    testing_ui::settle();
    EXPECT_EQ(screen()->dateTime(), QDateTime(QDate(2025, 6, 21), QTime(12, 0, 42)));
}

TEST_F(PvSolarPositionTest, FactorSliderShowsPercent)
{
    open<PvSolarPositionScreen>();
    setSwitch(u"Compute POA irradiance (optional)"_qs, true);
    // Either form is accepted, because the label may carry its bold markup or be plain text.
    EXPECT_TRUE(shows(u"Clearness / cloud factor: <b>85%</b>"_qs) || shows(u"Clearness / cloud factor: 85%"_qs));
    auto *slider = testing_ui::find<QSlider>(m_screen.get(), u"Clearness / cloud factor"_qs);
    ASSERT_TRUE(slider);
    // The slider's own limits are used, so the test fixes the factors at the two ends, 0.10 and
    // 1.0, without depending on the slider's integer scale.
    slider->setValue(slider->minimum());
    EXPECT_DOUBLE_EQ(screen()->clearnessFactor(), 0.10);
    EXPECT_EQ(slider->toolTip(), u"10%"_qs);
    slider->setValue(slider->maximum());
    EXPECT_DOUBLE_EQ(screen()->clearnessFactor(), 1.0);
    EXPECT_EQ(slider->toolTip(), u"100%"_qs);
}

TEST_F(PvSolarPositionTest, ReportLines)
{
    openAt(kJune);
    // The report repeats the latitude as typed, comma included, while the calculation reads it as
    // 41.0082 and gives the same figures as before.
    type(u"Latitude"_qs, u"41,0082"_qs);
    calc();
    const QString note = u"Note: NOAA method is fast and usually good enough for PV layout/shading work."_qs;
    EXPECT_EQ(screen()->reportText(),
              u"Solar Position (Azimuth / Zenith)\n—\nLatitude: 41,0082\nLongitude: 28.9784\nTimezone (UTC): 3\n"
              u"Date/Time: 2025-06-21 12:00:00\n—\nAzimuth (0=N, 90=E, 180=S): 137.0 °\nSun Altitude: 67.73 °\n"
              u"Zenith: 22.27 °\nDeclination: 23.452 °\nHour Angle: -16.35 °\nEquation of Time: -1.33 min\n"
              u"Solar Time: 10.91 h\n\n"_qs
                  + note + u"\n"_qs);

    // POA switched on after the calculation: dashes and no tag until the next Calculate.
    setSwitch(u"Compute POA irradiance (optional)"_qs, true);
    EXPECT_TRUE(screen()->reportText().contains(
        u"\n\nTilted Plane Irradiance\n—\nGHI (used): - W/m²\nTilt Angle: 30 °\nPanel azimuth (0=N,90=E,180=S): 180 °\n"
        u"Albedo (0..1): 0.20\n—\nDNI: - W/m²\nDHI: - W/m²\nPOA Beam: - W/m²\nPOA Diffuse: - W/m²\n"
        u"POA Ground: - W/m²\nPOA Total: - W/m²\n\n"_qs
        + note + u"\n"_qs));

    // At night every figure is 0 and the warning block follows.
    screen()->setDateTime(kJuneMidnight);
    calc();
    // One copy of the text is kept so that the clipboard and the shared text are compared with the
    // same report.
    const QString report = screen()->reportText();
    EXPECT_TRUE(report.contains(u"GHI (used): 0 W/m²\n"_qs));
    EXPECT_TRUE(report.contains(u"POA Total: 0 W/m²\n\nWarnings:\nSun is below the horizon; POA is not meaningful.\n\n"_qs
                                + note + u"\n"_qs))
        << report.toStdString();

    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"Solar Position (Azimuth / Zenith)"_qs);
    EXPECT_EQ(m_share.texts()[0].text, report);

    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    // The PDF is checked through its extracted text, so the assertions cover content and line
    // order but not layout.
    const QStringList lines = poppler::lines(m_print.jobs()[0].bytes);
    EXPECT_EQ(poppler::pageCount(m_print.jobs()[0].bytes), 1);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"Solar Position (Azimuth / Zenith)"_qs);
    EXPECT_EQ(lines[1], u"Velmora – Korvane Mekatronik"_qs);
    for (const QString &l : {u"Latitude: 41,0082"_qs, u"Date/Time: 2025-06-21 00:00:00"_qs, u"Solar Time: 22.91 h"_qs,
                             u"Sun is below the horizon; POA is not meaningful."_qs})
        EXPECT_TRUE(lines.contains(l)) << l.toStdString() << "\n" << lines.join(u'\n').toStdString();
}

TEST_F(PvSolarPositionTest, LanguageSwitchKeepsInputsAndResults)
{
    openAt(kJune, true);
    // An empty GHI guarantees a warning. With no warning text, the last check would hold for any
    // report, as every string contains the empty one.
    type(u"GHI"_qs, QString());
    calc();
    const QString warnings = screen()->warningsText();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    testing_ui::settle();
    // The warning keeps the wording it had when calculated, whereas the report title below follows
    // the new language.
    EXPECT_EQ(screen()->warningsText(), warnings);
    EXPECT_TRUE(shows(u"137.0 °"_qs));
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_solar_position_title() + u"\n"_qs));
    EXPECT_TRUE(screen()->reportText().contains(warnings));
}
