#include "screens/green_energy/pv_panel_efficiency_screen.h"

#include "core/decimal_text.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/controls/switch.h"

namespace {

const QString kNoteWh = u"Note: This is a “simple” efficiency calculation. Temperature, spectrum (AM), soiling/shading and "
                        u"inverter losses are ignored. (Area = width×height.)"_qs;
const QString kNoteDirect = u"Note: This is a “simple” efficiency calculation. Temperature, spectrum (AM), soiling/shading "
                            u"and inverter losses are ignored. (Area entered directly.)"_qs;

class PvPanelEfficiencyTest : public pv_test::PvScreenTest
{
protected:
    PvPanelEfficiencyScreen *screen() const { return static_cast<PvPanelEfficiencyScreen *>(m_screen.get()); }
    QStringList shown() const
    {
        const auto &r = screen()->result();
        if (!r)
            return {};
        return {core::toFixed(r->area, 4), core::toFixed(r->efficiency, 2), core::toFixed(r->power, 1)};
    }
    bool copyShown() const
    {
        auto *copy = testing_ui::find<QAbstractButton>(m_screen.get(), u"Copy"_qs);
        return copy && copy->isVisible();
    }
    void setDirect(bool on)
    {
        auto *toggle = testing_ui::find<ui::Switch>(m_screen.get(), u"Enter area directly"_qs);
        ASSERT_TRUE(toggle);
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
};

} // namespace

TEST_F(PvPanelEfficiencyTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(25));
    EXPECT_TRUE(qobject_cast<PvPanelEfficiencyScreen *>(page.get()));
}

TEST_F(PvPanelEfficiencyTest, TheExamplesInEveryUnit)
{
    open<PvPanelEfficiencyScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_FALSE(copyShown());
    press(u"Calculate"_qs);
    EXPECT_EQ(shown(), (QStringList{u"2.5844"_qs, u"21.28"_qs, u"550.0"_qs}));
    EXPECT_EQ(screen()->noteText(), kNoteWh);
    EXPECT_EQ(snack(), u"Calculated"_qs);
    EXPECT_TRUE(shows(u"21.28 %"_qs));
    EXPECT_TRUE(shows(u"2.5844 m²"_qs));

    struct Case
    {
        const char16_t *unit, *width, *height;
    };
    for (const Case &c : {Case{u"cm", u"113.4", u"227.9"}, Case{u"m", u"1.134", u"2.279"}, Case{u"mm", u"1134,0", u"2279"}}) {
        ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Dimension unit"_qs, QString::fromUtf16(c.unit)));
        const QString unit = u" ("_qs + QString::fromUtf16(c.unit) + u')';
        type(u"Width"_qs + unit, QString::fromUtf16(c.width));
        type(u"Height"_qs + unit, QString::fromUtf16(c.height));
        press(u"Calculate"_qs);
        EXPECT_EQ(shown(), (QStringList{u"2.5844"_qs, u"21.28"_qs, u"550.0"_qs})) << QString::fromUtf16(c.unit).toStdString();
    }
    type(u"Irradiance (G) (W/m²)  (STC=1000)"_qs, u"800"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(shown(), (QStringList{u"2.5844"_qs, u"26.60"_qs, u"550.0"_qs}));
    type(u"Irradiance (G) (W/m²)  (STC=1000)"_qs, u"1000"_qs);
    type(u"Panel count (N)"_qs, u"10"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(shown(), (QStringList{u"2.5844"_qs, u"21.28"_qs, u"5500.0"_qs}));
}

TEST_F(PvPanelEfficiencyTest, DirectAreaAndTheMessagesOfTheShownFields)
{
    open<PvPanelEfficiencyScreen>();
    press(u"Calculate"_qs);
    setDirect(true);
    // Flipping the switch keeps the result and its note.
    EXPECT_EQ(screen()->noteText(), kNoteWh);
    EXPECT_TRUE(shows(u"21.28 %"_qs));
    type(u"Width (mm)"_qs, u""_qs); // hidden: not validated
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Panel area A (m²)"_qs), u"Required"_qs);
    EXPECT_EQ(screen()->noteText(), kNoteWh);
    EXPECT_TRUE(copyShown());
    type(u"Panel area A (m²)"_qs, u"2.5844"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Panel area A (m²)"_qs), QString());
    EXPECT_EQ(shown(), (QStringList{u"2.5844"_qs, u"21.28"_qs, u"550.0"_qs}));
    EXPECT_EQ(screen()->noteText(), kNoteDirect);

    for (const char16_t *count : {u"", u"0"}) {
        type(u"Panel count (N)"_qs, QString::fromUtf16(count));
        type(u"Panel Pmax (W)"_qs, u"1.2.3"_qs);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(u"Panel count (N)"_qs), *count ? u"Must be > 0"_qs : u"Required"_qs);
        EXPECT_EQ(errorOf(u"Panel Pmax (W)"_qs), u"Required"_qs);
        EXPECT_EQ(screen()->noteText(), kNoteDirect);
    }
    // The count keeps what is typed and reads whole numbers only; a value beyond a double's range
    // shows "-".
    type(u"Panel count (N)"_qs, u"-2,5"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Panel count (N)"_qs)->text(), u"-2,5"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Panel count (N)"_qs), u"Required"_qs);
    type(u"Panel count (N)"_qs, u"25"_qs);
    type(u"Panel Pmax (W)"_qs, QString(400, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(shown().value(0), u"2.5844"_qs);
    EXPECT_TRUE(shows(u"- %"_qs));
    EXPECT_TRUE(shows(u"- W"_qs));
}

TEST_F(PvPanelEfficiencyTest, SummaryTakesTheTextsAsTheyStandAndResetClears)
{
    open<PvPanelEfficiencyScreen>();
    press(u"Calculate"_qs);
    type(u"Panel count (N)"_qs, u"7"_qs);
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), u"PV Panel Efficiency Report\n—\nPmax: 550 W\nIrradiance (G): 1000 W/m²\n"
                                  u"Area (A): 2.5844 m²\nEfficiency (η): 21.28 %\nPanel count: 7\n"
                                  u"Estimated power at this G (simple): 550.0 W\n—\n"_qs +
                                      kNoteWh +
                                      u"\n—\nη = Pmax / (G × A)\n• η: efficiency (0–1) or %\n• Pmax: max power (W)\n"
                                      u"• G: irradiance (W/m²)\n• A: panel area (m²)\n\nTypical STC: G = 1000 W/m²."_qs);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Panel Efficiency"_qs);
    EXPECT_EQ(m_share.texts()[0].text, m_clipboard.text());

    // The note keeps its language; the fixed lines follow the switch.
    pv_test::setLanguage(u"de"_qs);
    EXPECT_TRUE(screen()->summaryText().contains(kNoteWh));
    EXPECT_FALSE(screen()->summaryText().startsWith(u"PV Panel Efficiency Report\n"_qs));
    pv_test::setLanguage(u"en"_qs);

    setDirect(true);
    setDirect(false);
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Dimension unit"_qs, u"cm"_qs));
    setDirect(true);
    press(u"Reset"_qs);
    EXPECT_FALSE(screen()->result());
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    EXPECT_FALSE(copyShown());
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), u"Width (mm)"_qs));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Panel count (N)"_qs)->text(), u"1"_qs);
}

TEST_F(PvPanelEfficiencyTest, AnEfficiencyAboveAHundredPercentIsRefusedUnderPmax)
{
    const QString pmax = u"Panel Pmax (W)"_qs;
    const QString g = u"Irradiance (G) (W/m²)  (STC=1000)"_qs;
    const QString above = u"More power than the sunlight on this area gives (η above 100 %): check Pmax, irradiance and area."_qs;
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        bool direct;
    };
    const Case cases[] = {
        {{{g, u"1"_qs}}, false},             // 21281.65 % before
        {{{u"Width (mm)"_qs, u"1"_qs}}, false}, // 24133.39 %
        {{{g, u"1e-300"_qs}}, false},        // beyond a double's range
        {{{u"Panel area A (m²)"_qs, u"0.5"_qs}}, true},
        {{{pmax, u"1000.000001"_qs}, {u"Panel area A (m²)"_qs, u"1"_qs}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.typed[0].first + u' ' + c.typed[0].second).toStdString());
        open<PvPanelEfficiencyScreen>();
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->result());
        setDirect(c.direct);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(pmax), above);
        EXPECT_EQ(errorOf(g), QString());
        EXPECT_FALSE(screen()->result());
        EXPECT_TRUE(shows(u"No calculation yet."_qs));
        EXPECT_FALSE(copyShown());
        EXPECT_TRUE(screen()->summaryText().contains(u"Efficiency (η): - %\n"_qs)) << screen()->summaryText().toStdString();
    }
    // Exactly 100 % stands, and a good value clears the message.
    type(pmax, u"1000"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(pmax), QString());
    EXPECT_EQ(shown(), (QStringList{u"1.0000"_qs, u"100.00"_qs, u"1000.0"_qs}));

    // The message follows the language.
    type(pmax, u"2000"_qs);
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"es"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_eff_pmaxField()),
              u"Más potencia de la que da la luz solar sobre esta superficie (η mayor que 100 %): comprueba Pmax, "
              u"irradiancia y área."_qs);
}
