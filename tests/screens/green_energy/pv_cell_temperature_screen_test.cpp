/*
 * Drives the cell temperature page through its visible labels: tests type into fields, press
 * Calculate and read back the temperature, summary, warnings and field errors. The figures follow
 * Ta + (NOCT − 20) / 800 × G less a wind cooling, e.g. 30 + 25 / 800 × 1000 = 61.25, shown as
 * 61.3. Fields are found by the English texts in the constants below, so a reworded label breaks
 * lookups as well as comparisons. Refused input removes the earlier result, and several checks
 * depend on the field contents or switch position left by the step before.
 */
#include "screens/green_energy/pv_cell_temperature_screen.h"

#include "core/decimal_text.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/controls/switch.h"

namespace {

const QString kTa = u"Ambient temperature Ta (°C)"_qs;
const QString kG = u"Irradiance G (W/m²)"_qs;
const QString kNoct = u"NOCT (°C) (typ. 45)"_qs;
const QString kWind = u"Wind (m/s) (opt.)"_qs;
const QString kNoctWarn = u"⚠ NOCT is typically around 40–50°C. (Check your input.)"_qs;
const QString kLowG = u"⚠ At low G (e.g., <200 W/m²) uncertainty increases."_qs;
const QString kNote =
    u"Note: NOCT is a quick model; mounting, rear ventilation, wind, roof heat, and color can change results."_qs;

class PvCellTemperatureTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked, so it holds only once open<PvCellTemperatureScreen>() has put that
    // page in m_screen.
    PvCellTemperatureScreen *screen() const { return static_cast<PvCellTemperatureScreen *>(m_screen.get()); }
    // Clicks only when the state differs, since a click flips the switch. A failed ASSERT leaves
    // just this helper, and the calling test runs on.
    void setWind(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Wind adjustment"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
    }
    // With the switch off the wind field is disabled and skipped: its earlier text stays and the
    // wind argument has no effect.
    void fill(const QString &ta, const QString &g, const QString &noct, const QString &wind)
    {
        type(kTa, ta);
        type(kG, g);
        type(kNoct, noct);
        if (testing_ui::find<QLineEdit>(m_screen.get(), kWind)->isEnabled())
            type(kWind, wind);
    }
    // Rounds to the one decimal the page shows; "none" marks an absent result, so it cannot be
    // mistaken for 0.0.
    QString tcell() const
    {
        const std::optional<double> t = screen()->cellTemperature();
        return t ? core::toFixed(*t, 1) : u"none"_qs;
    }
};

} // namespace

TEST_F(PvCellTemperatureTest, TheMenuOpensTheScreen)
{
    // The unique_ptr owns the returned page, and qobject_cast gives null for another class, so a
    // shift in the menu's numbering fails here.
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(26));
    EXPECT_TRUE(qobject_cast<PvCellTemperatureScreen *>(page.get()));
}

TEST_F(PvCellTemperatureTest, DefaultsAndTheWindCorrection)
{
    open<PvCellTemperatureScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"Cell temperature (Tcell): 61.3 °C"_qs));
    EXPECT_EQ(snack(), u"Calculated"_qs);
    EXPECT_EQ(screen()->summaryText(), u"Model: NOCT-based quick estimate\nAmbient temperature (Ta): 30.0 °C\n"
                                       u"Irradiance (G): 1000 W/m²\nNOCT: 45 °C\nWind adjustment: ON (v): 1.0 m/s\n"_qs);
    EXPECT_EQ(screen()->warningsText(), QString());

    struct Case
    {
        const char16_t *wind;
        const char16_t *tcell;
    };
    // Without cooling these inputs give 25 + 25 / 800 × 800 = 50.0. Wind of 0 or 0.5 m/s leaves
    // that unchanged, 2 m/s takes off 1.5, and 10 and 25 m/s both take off 7.5, which shows that
    // the correction is capped.
    for (const Case &c : {Case{u"2", u"48.5"}, Case{u"10", u"42.5"}, Case{u"0.5", u"50.0"}, Case{u"0", u"50.0"},
                          Case{u"25", u"42.5"}}) {
        fill(u"25"_qs, u"800"_qs, u"45"_qs, QString::fromUtf16(c.wind));
        press(u"Calculate"_qs);
        EXPECT_EQ(tcell(), QString::fromUtf16(c.tcell)) << QString::fromUtf16(c.wind).toStdString();
    }
    fill(u"25"_qs, u"800"_qs, u"45"_qs, u"10"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->summaryText().endsWith(u"Wind adjustment: ON (v): 10.0 m/s\n"_qs));
    // Toggling keeps the result; an empty wind field counts only while the switch is on.
    setWind(false);
    EXPECT_EQ(tcell(), u"42.5"_qs);
    setWind(true);
    // With the switch on, the emptied field makes Calculate refuse the input and drop the 42.5
    // that toggling had kept.
    type(kWind, QString());
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kWind), u"Required"_qs);
    EXPECT_EQ(tcell(), u"none"_qs);
    // The field is still empty but no longer read: its error goes and the result is the uncooled
    // 50.0.
    setWind(false);
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kWind)->isEnabled());
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kWind), QString());
    EXPECT_EQ(tcell(), u"50.0"_qs);
    EXPECT_TRUE(screen()->summaryText().endsWith(u"Wind adjustment: OFF\n"_qs));
    // Nothing was typed meanwhile, so switching on brings the empty field back into the check and
    // the 50.0 is removed.
    setWind(true);
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}

TEST_F(PvCellTemperatureTest, WarningsOnTheirBoundaries)
{
    struct Case
    {
        const char16_t *g, *noct;
        QStringList warnings;
    };
    // NOCT 40 and 50 still count as typical and 200 W/m² as enough, so the warnings begin at 39.9,
    // 50.1 and 199. The last row trips both and fixes their order, NOCT first; the checks after
    // the loop read its result, so it must stay last.
    const Case cases[] = {
        {u"1000", u"39.9", {kNoctWarn}}, {u"1000", u"50.1", {kNoctWarn}}, {u"1000", u"40", {}},
        {u"1000", u"50", {}},            {u"199", u"45", {kLowG}},         {u"200", u"45", {}},
        {u"0", u"30", {kNoctWarn, kLowG}},
    };
    open<PvCellTemperatureScreen>();
    for (const Case &c : cases) {
        fill(u"30"_qs, QString::fromUtf16(c.g), QString::fromUtf16(c.noct), u"1"_qs);
        press(u"Calculate"_qs);
        EXPECT_EQ(screen()->warningsText(), c.warnings.join(u'\n')) << QString::fromUtf16(c.noct).toStdString();
    }
    // G 0: the ambient temperature less the wind cooling.
    EXPECT_EQ(tcell(), u"30.0"_qs);
    EXPECT_TRUE(shows(kNoctWarn + u'\n' + kLowG));
}

TEST_F(PvCellTemperatureTest, RangesAndMalformedInput)
{
    open<PvCellTemperatureScreen>();
    // The ends of the ranges are inclusive: -50, 1500, 20 and 25 are accepted together.
    fill(u"-50"_qs, u"1500"_qs, u"20"_qs, u"25"_qs);
    press(u"Calculate"_qs);
    EXPECT_NE(tcell(), u"none"_qs);
    // A blank inside a number is dropped and a comma read as a decimal point: 1 000 passes as
    // 1000, while 25,5 is 25.5, above the wind limit of 25, and that one field is enough to remove
    // the result.
    fill(u"80"_qs, u"1 000"_qs, u"80"_qs, u"25,5"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kWind), u"Wind is very high — check"_qs);
    EXPECT_EQ(errorOf(kG), QString());
    EXPECT_EQ(tcell(), u"none"_qs);

    struct Case
    {
        QString field;
        const char16_t *text;
        QString message;
    };
    // Text that is not a complete number, such as 1-2, 4.5. or 1e1x, counts as missing, whereas
    // 1e1 is read as 10 and fails the range 20 to 80. The last row leaves abc in the Ta field for
    // the check after the loop.
    const Case cases[] = {
        {kTa, u"-50.1", u"Must be between -50 and +80"_qs}, {kTa, u"80.1", u"Must be between -50 and +80"_qs},
        {kNoct, u"19.9", u"NOCT must be 20..80"_qs},         {kG, u"1500.1", u"G is very high (>1500) — check"_qs},
        {kG, u"-1", u"G cannot be negative"_qs},             {kWind, u"25.1", u"Wind is very high — check"_qs},
        {kWind, u"-1", u"Wind cannot be negative"_qs},       {kTa, u"-", u"Required"_qs},
        {kG, u"1-2", u"Required"_qs},                        {kNoct, u"4.5.", u"Required"_qs},
        {kTa, u"1e1x", u"Required"_qs},                      {kNoct, u"1e1", u"NOCT must be 20..80"_qs},
        {kTa, u"abc", u"Required"_qs},
    };
    for (const Case &c : cases) {
        // A valid calculation comes first, so the later "none" proves that the bad field removed a
        // result.
        fill(u"30"_qs, u"1000"_qs, u"45"_qs, u"1"_qs);
        press(u"Calculate"_qs);
        ASSERT_NE(tcell(), u"none"_qs);
        type(c.field, QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(c.field), c.message) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(tcell(), u"none"_qs);
    }
    // Letters stay as typed; a number beyond a double's range is invalid.
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kTa)->text(), u"abc"_qs);
    // Four hundred nines exceed the largest double, about 1.8e308, and get a message of their own
    // instead of the range one.
    type(kTa, QString(400, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(kTa), u"Invalid"_qs);
}

TEST_F(PvCellTemperatureTest, ReportsAndReset)
{
    open<PvCellTemperatureScreen>();
    // Copying works before a calculation; the report then has a dash for the temperature and no
    // warnings section.
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), u"PV – Cell Temperature (Tcell) Report\n—\nNo calculation yet.\n—\n"
                                  u"Cell temperature (Tcell): - °C\n—\n"_qs +
                                      kNote + u'\n');
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    // 25 + 35 / 800 × 150 = 31.5625, shown as 31.6; NOCT 55 and G 150 bring both warnings into the
    // report.
    fill(u"25"_qs, u"150"_qs, u"55"_qs, u"1"_qs);
    press(u"Calculate"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Cell Temperature"_qs);
    EXPECT_EQ(m_share.texts()[0].text, u"PV – Cell Temperature (Tcell) Report\n—\n"_qs + screen()->summaryText() +
                                           u"\n—\nCell temperature (Tcell): 31.6 °C\n—\n"_qs + kNote +
                                           u"\n—\nWarnings\n"_qs + kNoctWarn + u'\n' + kLowG + u'\n');
    // The summary inside the report keeps the wording of its calculation, while the result line
    // follows the current language.
    pv_test::setLanguage(u"tr"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"Model: NOCT-based quick estimate\n"_qs));
    EXPECT_FALSE(screen()->reportText().contains(u"Cell temperature (Tcell): 31.6 °C"_qs));
    pv_test::setLanguage(u"en"_qs);
    // Switched off first, so that the check below shows Reset turning it back on.
    setWind(false);
    press(u"Reset"_qs);
    EXPECT_TRUE(testing_ui::find<ui::Switch>(m_screen.get(), u"Wind adjustment"_qs)->isChecked());
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kWind)->text(), u"1.0"_qs);
    EXPECT_EQ(tcell(), u"none"_qs);
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}
