/*
 * Checks the air mass page by typing an angle and an altitude, pressing Calculate and comparing
 * the stored results with rounded figures. One angle field serves both modes, so its label, and
 * with it the lookup key, changes with the angle type. Results change on Calculate or Reset, not
 * on typing or a mode change, and several tests rely on old figures surviving. Bounds, messages,
 * the report text, the info dialog and the menu entry are covered as well.
 */
#include "screens/green_energy/pv_air_mass_screen.h"

#include "core/decimal_text.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/overlays/dialog.h"

#include <QLabel>

namespace {

// kElevation and kZenith name the angle field in its two modes; a lookup works only with the label
// of the current mode.
const QString kElevation = u"Elevation (°)"_qs;
const QString kZenith = u"Zenith angle (°)"_qs;
const QString kAltitude = u"Altitude (m) (optional)"_qs;

class PvAirMassTest : public pv_test::PvScreenTest
{
protected:
    PvAirMassScreen *screen() const { return static_cast<PvAirMassScreen *>(m_screen.get()); }
    void setMode(const QString &mode) { ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Angle type"_qs, mode)); }
    // Elevation, zenith, AM, pressure and corrected AM as the page writes them.
    QStringList figures() const
    {
        const auto &r = screen()->results();
        // A value the page did not compute becomes "-", so an absent air mass is distinguishable
        // from a zero one.
        const auto f = [](const std::optional<double> &v, int d) { return v ? core::toFixed(*v, d) : u"-"_qs; };
        return {f(r.elevation, 2), f(r.zenith, 2), f(r.airMass, 4), f(r.pressure, 1), f(r.airMassCorrected, 4)};
    }
};

} // namespace

TEST_F(PvAirMassTest, TheMenuOpensTheScreen)
{
    // The unique_ptr takes ownership of the page, which is made here without the fixture's open().
    // qobject_cast yields null if item 19 is any other screen.
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(19));
    EXPECT_TRUE(qobject_cast<PvAirMassScreen *>(page.get()));
}

TEST_F(PvAirMassTest, TheExamples)
{
    open<PvAirMassScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(figures(), (QStringList{u"45.00"_qs, u"45.00"_qs, u"1.4126"_qs, u"1013.3"_qs, u"1.4126"_qs}));
    EXPECT_TRUE(shows(u"1013.3 hPa"_qs));
    struct Case
    {
        const char16_t *altitude, *pressure, *corrected;
    };
    // Corrected air mass is the sea-level value scaled by pressure: at 900 m, 1.4126 × 909.7 /
    // 1013.3 = 1.2682. The rows 9000 and -500 sit exactly on the altitude bounds, which are
    // accepted.
    for (const Case &c : {Case{u"1500", u"845.6", u"1.1788"}, Case{u"900", u"909.7", u"1.2682"},
                          Case{u"9000", u"307.4", u"0.4286"}, Case{u"-500", u"1074.8", u"1.4984"}}) {
        type(kAltitude, QString::fromUtf16(c.altitude));
        press(u"Calculate"_qs);
        EXPECT_EQ(figures().mid(3), (QStringList{QString::fromUtf16(c.pressure), QString::fromUtf16(c.corrected)}));
    }
    // An empty altitude is allowed and counts as 0 m.
    type(kAltitude, QString());
    // std::tuple turns the literals into pointers, so rows with texts of different lengths share
    // one type. An elevation of 0.0005 prints as 0.00 but is above zero, so it still gets an air
    // mass, unlike exactly 0.
    for (const auto &[angle, elev, zen, am] : {std::tuple{u"90", u"90.00", u"0.00", u"0.9997"},
                                               std::tuple{u"0.0005", u"0.00", u"90.00", u"37.9047"}}) {
        type(kElevation, QString::fromUtf16(angle));
        press(u"Calculate"_qs);
        EXPECT_EQ(figures().mid(0, 3), (QStringList{QString::fromUtf16(elev), QString::fromUtf16(zen), QString::fromUtf16(am)}));
    }
    setMode(u"Zenith angle"_qs);
    // A mode change keeps the results; the field keeps its text.
    EXPECT_EQ(figures().value(2), u"37.9047"_qs);
    // Elevation is 90 minus zenith. 89.9 is the largest zenith accepted, and 0 gives the same air
    // mass as an elevation of 90.
    for (const auto &[angle, elev, am] : {std::tuple{u"60", u"30.00", u"1.9943"}, std::tuple{u"89.9", u"0.10", u"36.4668"},
                                          std::tuple{u"0", u"90.00", u"0.9997"}}) {
        type(kZenith, QString::fromUtf16(angle));
        press(u"Calculate"_qs);
        EXPECT_EQ(figures().value(0), QString::fromUtf16(elev));
        EXPECT_EQ(figures().value(2), QString::fromUtf16(am));
    }
}

TEST_F(PvAirMassTest, SunOnTheHorizonAndTheBounds)
{
    open<PvAirMassScreen>();
    // Zero passes the field's lower bound, yet only elevation, zenith and pressure are stored.
    type(kElevation, u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(snack(), u"Sun is below the horizon (elev ≤ 0°). AM is not meaningful for PV."_qs);
    EXPECT_EQ(figures(), (QStringList{u"0.00"_qs, u"90.00"_qs, u"-"_qs, u"1013.3"_qs, u"-"_qs}));
    // Without an air mass the page keeps its empty-state text, although part of the result exists.
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"—\nElevation: 0.00 °\nZenith: 90.00 °\nPressure (approx.): 1013.3 hPa\n—\n"_qs));

    struct Case
    {
        QString field;
        const char16_t *text;
        QString message;
    };
    const Case cases[] = {
        {kElevation, u"91", u"Max: 90.0"_qs},       {kElevation, u"-1", u"Min: 0.0"_qs},
        {kElevation, u"", u"Enter a number"_qs},    {kElevation, u"4-5", u"Enter a number"_qs},
        {kAltitude, u"9500", u"Max: 9000.0"_qs},    {kAltitude, u"-600", u"Min: -500.0"_qs},
        {kAltitude, u"1.2.3", u"Enter a number"_qs},
    };
    // This calculation leaves 45.00 as the marker for the loop.
    type(kElevation, u"45"_qs);
    press(u"Calculate"_qs);
    for (const Case &c : cases) {
        // Both fields are made valid before one is spoiled, so the error can come only from that
        // field. The angle is 30 rather than 45 so that a calculation wrongly carried out would
        // show as 30.00.
        type(kElevation, u"30"_qs);
        type(kAltitude, u"0"_qs);
        type(c.field, QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.message) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(figures().value(0), u"45.00"_qs); // the earlier results stay
    }
    setMode(u"Zenith angle"_qs);
    type(kZenith, u"90"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kZenith), u"Max: 89.9"_qs);
    // Letters stay as typed and read as no number; a number too long for a double is out of
    // bounds.
    type(kZenith, u"a1b"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kZenith)->text(), u"a1b"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kZenith), u"Enter a number"_qs);
    type(kZenith, QString(400, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kZenith), u"Max: 89.9"_qs);
}

TEST_F(PvAirMassTest, ReportInfoAndReset)
{
    open<PvAirMassScreen>();
    type(kAltitude, QString());
    type(kElevation, u"1,5"_qs);
    // Copying before any calculation is allowed: the result part is empty, which leaves two
    // dividers in a row. The comma in "1,5" is read as a decimal point.
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), u"Air Mass (AM) Calculation\n—\nInput mode: Elevation (sun height)\nAngle: 1.5 °\n"
                                  u"Altitude: 0.0 m\n—\n—\nNote: Uses the Kasten & Young (1989) approximation (z<90°).\n"_qs);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    type(kElevation, u"45"_qs);
    press(u"Calculate"_qs);
    // Switching after the calculation changes the report's input mode line but not its results;
    // the field's 45 is now listed as a zenith angle.
    setMode(u"Zenith angle"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"Air Mass (AM) Calculation"_qs);
    EXPECT_EQ(m_share.texts()[0].text,
              u"Air Mass (AM) Calculation\n—\nInput mode: Zenith angle\nAngle: 45.0 °\nAltitude: 0.0 m\n—\n"
              u"Elevation: 45.00 °\nZenith: 45.00 °\nAM (Sea level): 1.4126\nPressure (approx.): 1013.3 hPa\n"
              u"AM (Pressure-corrected): 1.4126\n—\nNote: Uses the Kasten & Young (1989) approximation (z<90°).\n"_qs);

    press(u"What is Air Mass?"_qs);
    // The dialog is searched for from the window, not from inside the screen.
    auto *dialog = m_screen->window()->findChild<ui::Dialog *>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->headline()->text(), u"What is Air Mass?"_qs);
    dialog->answer(0);
    testing_ui::settle();

    press(u"Reset"_qs);
    EXPECT_EQ(screen()->results().elevation, std::nullopt);
    // Finding the field under its elevation label proves that Reset also restored the angle type.
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), kElevation));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kAltitude)->text(), u"0"_qs);
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}
