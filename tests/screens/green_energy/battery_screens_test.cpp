/*
 * Drives the battery menu, storage and tech screens through their widgets and compares the
 * displayed text, borders and geometry with worked values. The fixture tests open one screen, move
 * between its tabs, type or choose inputs, and look for whole lines of text, so both a wrong
 * result and a wrong format fail. The menu and tab strip tests build a full VelmoraApp instead,
 * since they need its navigator. After direct clicks, resizes and navigation the tests call
 * settle() before they read anything back. The language is shared by the whole process, so tests
 * that set it themselves put Turkish back at the end.
 */
#include "screens/green_energy/battery_menu_screen.h"
#include "screens/green_energy/battery_storage_screen.h"
#include "screens/green_energy/battery_tech_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/green_energy/pv_test_support.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/switch.h"
#include "support/contrast.h"
#include "support/layout_check.h"
#include "ui/frame/tab_bar.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <limits>
#include <map>

using pv_test::setLanguage;
using testing_ui::settle;
using Text = BatteryMenuScreen::Text;

namespace {

// The helpers search m_screen, so a test has to open a screen before it calls them. Names are the
// accessible, translated ones, which means that a test that changes the language must look widgets
// up by their new labels.
class BatteryScreenTest : public pv_test::PvScreenTest
{
protected:
    void tab(const QString &name) { press(name); }
    ui::Switch *switchNamed(const QString &name) { return testing_ui::find<ui::Switch>(m_screen.get(), name); }
    QString chosen(const QString &dropDown)
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), dropDown);
        return combo ? combo->currentText() : u"<none>"_qs;
    }
    // Each text gets its own non-fatal check with the text in the message, so one run lists every
    // missing line and not just the first.
    void expectShows(std::initializer_list<const char16_t *> texts)
    {
        for (const char16_t *t : texts)
            EXPECT_TRUE(shows(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    }
};

// Gives the first card whose accessible name matches exactly, or null. Names are translated, and
// the subscript in "LiFePO₄" is part of the match.
ui::Card *cardNamed(QWidget *root, const QString &name)
{
    for (auto *card : root->findChildren<ui::Card *>())
        if (card->accessibleName() == name)
            return card;
    return nullptr;
}

} // namespace

// The chosen chemistry is recognised by its border: 2 for the selected card, 1 for another. Both
// cards are checked before and after the tap, because a selection that only adds the thick border
// and never removes the old one would otherwise pass.
TEST_F(BatteryScreenTest, StorageOpensOnTheChemistryTabWithLfpChosen)
{
    auto *screen = open<BatteryStorageScreen>();
    EXPECT_EQ(screen->tabBar()->currentIndex(), 0);
    QStringList tabs;
    for (int i = 0; i < screen->tabBar()->count(); ++i)
        tabs << screen->tabBar()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{u"Chemistry"_qs, u"Pack"_qs, u"Runtime"_qs, u"Charge"_qs, u"BMS"_qs, u"Size"_qs}));
    ui::Card *lfp = cardNamed(screen, u"LiFePO₄ (LFP)"_qs);
    ui::Card *nmc = cardNamed(screen, u"Li-ion NMC"_qs);
    ASSERT_TRUE(lfp && nmc);
    EXPECT_EQ(lfp->borderWidth(), 2);
    EXPECT_EQ(nmc->borderWidth(), 1);
    expectShows({u"Chemistries (tap to select)", u"Cell: 3.20V Nom | 3.65V Full", u"Safety: High (stable)",
                 u"Energy density: Medium", u"Cycle life: High (2000–6000+)", u"3.20 V",
                 u"3.65 V", u"2.80 V"});
    EXPECT_FALSE(shows(u"Cell: 3.95V Full"_qs)); // a line is shown whole
    EXPECT_TRUE(shows(u"Cell: 3.00V Nom | 3.95V Full"_qs));

    // Tapping NMC chooses it everywhere.
    QTest::mouseClick(nmc, Qt::LeftButton, {}, nmc->rect().center());
    // The card pointers found earlier are used again after the tap, so this also relies on the
    // cards being updated in place and not rebuilt.
    settle();
    EXPECT_EQ(nmc->borderWidth(), 2);
    EXPECT_EQ(lfp->borderWidth(), 1);
    expectShows({u"3.70 V", u"4.20 V", u"3.00 V"});
    tab(u"Pack"_qs);
    EXPECT_EQ(chosen(u"Chemistry"_qs), u"Li-ion NMC");
    // The tap has to reach the pack calculation as well as the drop-down: 16 cells in series give
    // 16 × 3.7 = 59.2 V, 16 × 4.2 = 67.2 V and 16 × 3.0 = 48.0 V.
    expectShows({u"Nom: 59.2V | Full: 67.2V | Min: 48.0V", u"16S — Li-ion NMC"});
}

// Walks the tabs with untouched inputs, so a changed default shows up here. The figures feed one
// another: 16 × 3.2 V = 51.2 V, times 100 Ah is 5.12 kWh, and the pack energy and voltage found on
// the Pack tab come back on Runtime and Charge.
TEST_F(BatteryScreenTest, StorageTabsWithTheInitialInputs)
{
    open<BatteryStorageScreen>();
    tab(u"Pack"_qs);
    expectShows({u"Inputs", u"Results", u"Nom: 51.2V | Full: 58.4V | Min: 44.8V", u"16S — LiFePO₄ (LFP)",
                 u"100.0 Ah (P=1)", u"5.12 kWh", u"100 A", u"5.12 kW", u"125 A"});
    tab(u"Runtime"_qs);
    // 72 % of the 5.12 kWh is usable, 3.69 kWh, and at 889 W on the DC side that lasts 4.15 h. The
    // current is 889 / 51.2, about 17 A.
    expectShows({u"Nominal energy", u"5.12 kWh", u"3.69 kWh", u"889 W", u"4.15 h", u"17 A @ 51.2V"});
    tab(u"Charge"_qs);
    // 70 % of 5.12 kWh is 3.58 kWh to put back; at 1.08 kW that takes 3.32 h, and the slower end
    // of the charge stretches it by 1.25 to 4.15 h. That this equals the runtime on the previous
    // tab is a coincidence of the defaults.
    expectShows({u"5.12 kWh | Vnom=51.2V", u"3.58 kWh", u"1.08 kW", u"21 A", u"3.32 h", u"4.15 h",
                 u"'CV' Constant Voltage slows it down"});
    tab(u"BMS"_qs);
    expectShows({u"10 / 15", u"Cell balancing", u"Balances cell voltages.", u"Logging / CAN-UART",
                 u"BMS is not a fuse. Use fuse/DC breaker + proper wire gauge."});
    tab(u"Size"_qs);
    // 16 cells of 19.01 cm³ make 0.304 L, and dividing by the packing factor 0.90 gives 0.338 L.
    // Six cells to a row need three rows, the last one only partly filled.
    expectShows({u"Count is derived from your Pack tab (S×P).", u"16", u"19.01 cm³", u"0.304 L", u"0.338 L",
                 u"Using pack factor: 0.90", u"150 × 60 × 50 mm", u"Arrangement: Hex (honeycomb) — 6/row, 3 rows",
                 u"X: 23.00 mm | Y: 19.92 mm"});
    EXPECT_TRUE(shows(AppLocalizations::of().battery_size_hex_note()));
    // The manual count field exists even while the count comes from S×P; it is hidden, not
    // removed. The lookup therefore has to find hidden widgets too.
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), u"Cell count"_qs)->isVisible());
}

// Checks that typed text goes through the model's reading rules and that the result is carried to
// the other tabs. The steps build on each other: the series count must be put back to 16 before
// the lead-acid voltages further down can come out as 32.0, 38.4 and 30.4 V.
TEST_F(BatteryScreenTest, StoragePackFieldsReadAsTheModelSays)
{
    open<BatteryStorageScreen>();
    tab(u"Pack"_qs);
    // 3.65 V lies just below its half in binary and shows as 3.6.
    type(u"Series (S)"_qs, u"16.5"_qs);
    // A series count must be a whole number, so "16.5" is not rounded to 16 or 17 but falls back
    // to 1, and the pack reads as a single cell.
    expectShows({u"Nom: 3.2V | Full: 3.6V | Min: 2.8V", u"1S — LiFePO₄ (LFP)"});
    type(u"Series (S)"_qs, u"401"_qs);
    EXPECT_TRUE(shows(u"400S — LiFePO₄ (LFP)"_qs));
    type(u"Series (S)"_qs, u"16"_qs);
    // An infinite C-rate is readable as a decimal and is held to the upper bound of 20, so 100 Ah
    // gives 2000 A. The comma in the next entry is accepted as a decimal point: 0.5 × 100 = 50 A.
    type(u"Continuous C-rate"_qs, u"Infinity"_qs);
    EXPECT_TRUE(shows(u"2000 A"_qs));
    type(u"Continuous C-rate"_qs, u"0,5"_qs);
    EXPECT_TRUE(shows(u"50 A"_qs));
    // An emptied capacity counts as 0, not as the initial 100 Ah. The zero then runs through
    // energy and current to the runtime, which has to show 0.00 h.
    type(u"Cell capacity"_qs, QString());
    expectShows({u"0.0 Ah (P=1)", u"0.00 kWh", u"0 A"});
    tab(u"Runtime"_qs);
    EXPECT_TRUE(shows(u"0.00 h"_qs));

    // Lead-acid from the drop-down, back on the chemistry tab too.
    tab(u"Pack"_qs);
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Chemistry"_qs, u"Lead-Acid (AGM/GEL)"_qs));
    EXPECT_TRUE(shows(u"Nom: 32.0V | Full: 38.4V | Min: 30.4V"_qs));
    tab(u"Chemistry"_qs);
    expectShows({u"2.00 V", u"2.40 V", u"1.90 V"});
    EXPECT_EQ(cardNamed(m_screen.get(), u"Lead-Acid (AGM/GEL)"_qs)->borderWidth(), 2);
}

// A 10 A limit at 51.2 V lets through 512 W, so 3.58 kWh takes 7.00 h. The 1.08 kW the charger
// could deliver stays on display, because the limit changes the power used for charging and not
// the charger's own figure.
TEST_F(BatteryScreenTest, StorageChargeLimitSwitch)
{
    open<BatteryStorageScreen>();
    tab(u"Charge"_qs);
    type(u"'CC' constant current limit"_qs, u"10"_qs);
    expectShows({u"10 A", u"7.00 h", u"1.08 kW"});
    ui::Switch *limit = switchNamed(u"Apply 'CC' constant current limit"_qs);
    ASSERT_TRUE(limit);
    limit->click();
    settle();
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), u"'CC' constant current limit"_qs)->isVisible());
    expectShows({u"21 A", u"3.32 h"});
    limit->click();
    settle();
    // Switching the limit off hides its field and ignores its value, but the typed 10 has to be
    // there again when it is switched back on, and the 7.00 h with it.
    auto *field = testing_ui::find<QLineEdit>(m_screen.get(), u"'CC' constant current limit"_qs);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(field->text(), u"10");
    EXPECT_TRUE(shows(u"7.00 h"_qs));
    // A start above the target would make the energy to charge negative; it is held at 0, and the
    // time with it.
    type(u"From SoC"_qs, u"95"_qs);
    expectShows({u"0.00 kWh", u"0.00 h"});
}

// The counter has to follow both directions: cell balancing starts on, so a click lowers it from
// 10 to 9, while venting starts off and brings it back to 10.
TEST_F(BatteryScreenTest, StorageChecklistAndSize)
{
    auto *screen = open<BatteryStorageScreen>();
    tab(u"BMS"_qs);
    ui::Switch *balancing = switchNamed(u"Cell balancing"_qs);
    ASSERT_TRUE(balancing);
    balancing->click();
    settle();
    EXPECT_TRUE(shows(u"9 / 15"_qs));
    // Ties the first entry of bmsChecks() to the cell balancing switch, so reordering that list
    // breaks this line even when the screen still looks right.
    EXPECT_FALSE(screen->bmsChecks().front().second);
    switchNamed(u"Venting / thermal"_qs)->click();
    settle();
    EXPECT_TRUE(shows(u"10 / 15"_qs));
    // An unknown key comes back as its own label, so an entry without a text still shows something
    // on the list.
    EXPECT_EQ(BatteryStorageScreen::bmsLabel(u"no_such_key"_qs), u"no_such_key");
    EXPECT_EQ(BatteryStorageScreen::bmsDesc(u"no_such_key"_qs), u"");
    EXPECT_EQ(BatteryStorageScreen::bmsLabel(u"proper_wiring_gauge"_qs), u"Proper wire gauge");

    tab(u"Size"_qs);
    ASSERT_TRUE(testing_ui::choose(screen, u"Layout"_qs, u"Grid"_qs));
    // The grid puts rows a full 23 mm apart, so three rows are 69 mm deep; hex rows nest at 19.92
    // mm and come to 60 mm. Hex is wider, 150 against 138 mm, because every other row is shifted
    // by half a pitch.
    expectShows({u"138 × 69 × 50 mm", u"X: 23.00 mm | Y: 23.00 mm", u"Arrangement: Grid — 6/row, 3 rows"});
    EXPECT_FALSE(shows(AppLocalizations::of().battery_size_hex_note()));
    ASSERT_TRUE(testing_ui::choose(screen, u"Layout"_qs, u"Hex (honeycomb)"_qs));
    ui::Switch *useSp = switchNamed(u"Use cell count from S×P"_qs);
    ASSERT_TRUE(useSp);
    useSp->click();
    settle();
    auto *count = testing_ui::find<QLineEdit>(screen, u"Cell count"_qs);
    ASSERT_TRUE(count && count->isVisible());
    EXPECT_EQ(count->text(), u"6");
    expectShows({u"Enter cell count manually.", u"150 × 20 × 50 mm", u"Arrangement: Hex (honeycomb) — 6/row, 1 rows"});
    // An unreadable manual count falls back to S×P, here 16 cells, so the depth returns from 20 mm
    // for one row to 60 mm for three.
    type(u"Cell count"_qs, u"abc"_qs);
    EXPECT_TRUE(shows(u"150 × 60 × 50 mm"_qs));
    type(u"Packing factor"_qs, u"0.3"_qs);
    EXPECT_TRUE(shows(u"Using pack factor: 0.50"_qs));
    useSp->click();
    settle();
    EXPECT_FALSE(count->isVisible());
    // Going back to the derived count hides the field but keeps its text in the inputs, even text
    // that cannot be read as a number.
    EXPECT_EQ(screen->inputs().cellCount, u"abc");
}

TEST_F(BatteryScreenTest, StorageKeepsItsInputsAcrossALanguageSwitch)
{
    auto *screen = open<BatteryStorageScreen>();
    tab(u"Pack"_qs);
    type(u"Parallel (P)"_qs, u"2"_qs);
    ASSERT_TRUE(testing_ui::choose(screen, u"Chemistry"_qs, u"Li-ion NCA"_qs));
    setLanguage(u"de"_qs);
    // The screen stands here without the app around it, so the test asks for the new texts itself.
    // The localizations are fetched after the switch so that the expected labels are the German
    // ones.
    screen->retranslate();
    settle();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen->tabBar()->tabText(1), l.battery_tab_pack());
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen, l.battery_parallel_p())->text(), u"2");
    EXPECT_EQ(chosen(l.battery_label_chemistry()), l.battery_chem_nca_name());
    EXPECT_TRUE(shows(u"200.0 Ah (P=2)"_qs));
    EXPECT_TRUE(shows(u"16S — "_qs + l.battery_chem_nca_name()));
    // Retranslating must keep the reader on the Pack tab as well as keep the inputs; a bar that is
    // refilled could easily fall back to index 0.
    EXPECT_EQ(screen->tabBar()->currentIndex(), 1);
}

// Same defaults and figures as the storage screen, but with its own wording: the voltage line has
// two spaces on each side of the bars and the capacity has two before the bracket. As lines are
// matched whole, the texts of the two screens are not interchangeable.
TEST_F(BatteryScreenTest, TechTabsWithTheInitialInputs)
{
    auto *screen = open<BatteryTechScreen>();
    EXPECT_EQ(screen->tabBar()->count(), 3);
    EXPECT_FALSE(screen->tabBar()->isScrollable());
    expectShows({u"Choose chemistry", u"Nominal cell voltage", u"3.20 V", u"3.65 V", u"2.80 V",
                 u"Chargers typically target this", u"High (stable)", u"Generalized; pack design matters",
                 u"Medium", u"High (2000–6000+)", u"DoD, temperature, and C-rate dominate"});
    EXPECT_EQ(chosen(u"Battery type"_qs), u"LiFePO₄ (LFP)");
    tab(u"Pack"_qs);
    expectShows({u"Pack inputs", u"Nom: 51.2V  |  Full: 58.4V  |  Min: 44.8V", u"16S — LiFePO₄ (LFP)",
                 u"100.0 Ah  (P=1)", u"Ah adds in parallel", u"5.12 kWh", u"100 A", u"5.12 kW", u"125 A",
                 u"P = Vnom × I", u"e.g., 0.5C, 1C, 2C"});
    tab(u"Runtime"_qs);
    expectShows({u"Pack nominal energy", u"5.12 kWh", u"3.69 kWh", u"889 W", u"4.15 h", u"17 A @ 51.2V", u"AC/η",
                 u"Safety margin"});
}

// Chemistry and Pack each have a drop-down under a different name, "Battery type" and "Chemistry",
// for one shared value. The choice is therefore made once from each side and read back through the
// other tab or the results.
TEST_F(BatteryScreenTest, TechChemistryIsOneChoiceOnBothTabs)
{
    open<BatteryTechScreen>();
    tab(u"Pack"_qs);
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Chemistry"_qs, u"Lead-Acid (AGM/GEL)"_qs));
    EXPECT_TRUE(shows(u"Nom: 32.0V  |  Full: 38.4V  |  Min: 30.4V"_qs));
    type(u"Series (S)"_qs, u"16.0"_qs);
    EXPECT_TRUE(shows(u"1S — Lead-Acid (AGM/GEL)"_qs));
    type(u"BMS margin"_qs, u"0.5"_qs);
    EXPECT_TRUE(shows(u"100 A"_qs));
    tab(u"Chemistry"_qs);
    EXPECT_EQ(chosen(u"Battery type"_qs), u"Lead-Acid (AGM/GEL)");
    expectShows({u"2.00 V", u"2.40 V", u"1.90 V", u"Low", u"High (but heavy)"});
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Battery type"_qs, u"Sodium-ion (Na-ion)"_qs));
    tab(u"Runtime"_qs);
    type(u"AC load"_qs, u"0"_qs);
    // The series count was left at 1 by "16.0", so the pack voltage is that of one sodium-ion
    // cell, 3.0 V. No load gives 0 h, not an endless runtime.
    expectShows({u"0 W", u"0.00 h", u"0 A @ 3.0V"});
    // Not-a-number takes the efficiency's upper bound and 1e400 overflows to infinity, which takes
    // the load's upper bound. With nothing lost in the inverter, the DC power shown equals that
    // largest load.
    type(u"Inverter efficiency"_qs, u"NaN"_qs);
    type(u"AC load"_qs, u"1e400"_qs);
    EXPECT_TRUE(shows(u"1000000000 W"_qs));
}

// Some languages answer to two codes, "ua" and "uk" or "ch" and "zh", and upper case is accepted,
// as "TR" shows. A language without texts of its own, such as "pt", gets the English ones.
TEST(BatteryMenuTexts, PickedByTheLanguageCodesPrefix)
{
    const struct
    {
        const char16_t *code;
        Text text;
        const char16_t *expected;
    } cases[] = {
        {u"ua", Text::PageTitle, u"Акумулятор / Зберігання"},
        {u"uk", Text::Open, u"Відкрити"},
        {u"ch", Text::StorageTitle, u"电池组 / 选型"},
        {u"zh", Text::TechSubtitle, u"LFP/NMC/NCA, 比较"},
        {u"pt", Text::TechTitle, u"Battery Technologies"},
        {u"", Text::StorageSubtitle, u"S/P, kWh, runtime, charge, BMS"},
        {u"TR", Text::StorageTitle, u"Batarya Paket / Boyutlandırma"},
        {u"ar", Text::StorageSubtitle, u"S/P، كيلوواط ساعة، وقت التشغيل، الشحن، BMS"},
        {u"ru", Text::StorageSubtitle, u"S/P, кВт·ч, время работы, заряд, BMS"},
        {u"de", Text::TechTitle, u"Akkutechnologien"},
        {u"hi", Text::PageTitle, u"बैटरी / भंडारण"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BatteryMenuScreen::text(c.text, QString::fromUtf16(c.code)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.code).toStdString();
    // The Azerbaijani title is spelt with Cyrillic middle letters.
    EXPECT_EQ(BatteryMenuScreen::text(Text::TechTitle, u"az"_qs),
              u"Batareya tex"_qs + QString::fromUtf16(u"\u043d\u043e\u043b\u043e\u0433\u0456\u044f") + u"ları"_qs);
}

TEST(BatteryMenu, OpensBothToolsAndFollowsTheLanguage)
{
    setLanguage(u"tr"_qs);
    auto app = std::make_unique<VelmoraApp>();
    app->resize(500, 900);
    app->show();
    auto *menu = new BatteryMenuScreen;
    app->navigator()->push(menu);
    settle();
    EXPECT_EQ(menu->appBar()->title(), u"Batarya / Depolama");
    ASSERT_EQ(menu->cards().size(), 2);
    EXPECT_EQ(menu->cards()[0]->accessibleName(), u"Batarya Paket / Boyutlandırma");
    EXPECT_TRUE(testing_ui::showsText(menu, u"Aç"_qs));
    // Narrow: two columns side by side; from 900 up the first two of four.
    EXPECT_EQ(menu->columnCount(), 2);
    EXPECT_EQ(menu->cards()[0]->y(), menu->cards()[1]->y());
    app->resize(1000, 900);
    settle();
    EXPECT_EQ(menu->columnCount(), 4);
    // At 1000 px the right edge of the second card must stay left of 520, which is half the width
    // plus some room for margins. Two cards stretched over the full width would have the right
    // column count but fail here.
    EXPECT_LT(menu->cards()[1]->geometry().right(), 1000 / 2 + 20);

    Navigator *nav = app->navigator();
    // Taken with the menu on top. After one tool is opened and closed and the other opened, the
    // depth must be exactly one more, which shows that neither a tap nor a pop leaves an extra
    // screen behind.
    const int depth = nav->depth();
    QTest::mouseClick(menu->cards()[0], Qt::LeftButton, {}, menu->cards()[0]->rect().center());
    settle();
    EXPECT_TRUE(qobject_cast<BatteryStorageScreen *>(nav->top()));
    nav->pop();
    settle();
    EXPECT_EQ(nav->top(), menu);
    QTest::mouseClick(menu->cards()[1], Qt::LeftButton, {}, menu->cards()[1]->rect().center());
    settle();
    EXPECT_TRUE(qobject_cast<BatteryTechScreen *>(nav->top()));
    EXPECT_EQ(nav->depth(), depth + 1);

    // The language changes while the menu is covered by the tech screen. The menu has to show
    // French once it is uncovered, so it must not miss changes made while it is not on top.
    localizationController().setLocale(Locale(u"fr"_qs));
    nav->pop();
    settle();
    EXPECT_EQ(menu->appBar()->title(), u"Batterie / Stockage");
    EXPECT_EQ(menu->cards()[1]->accessibleName(), u"Technologies de Batteries");
    app.reset();
    setLanguage(u"tr"_qs);
}

// Storage has six tabs and tech three, so five languages and three widths give 5 × 9 × 3 = 135
// layouts. Problems are collected and not asserted one by one, so a single run shows how far a
// fault spreads; the message is cut at 40 entries.
TEST(BatteryLayout, EveryTabFitsEveryWidth)
{
    QStringList problems;
    for (const char16_t *code : {u"ar", u"de", u"ru", u"zh", u"hi"}) {
        setLanguage(QString::fromUtf16(code));
        for (bool tech : {false, true}) {
            std::unique_ptr<ui::ToolScreen> screen(tech ? static_cast<ui::ToolScreen *>(new BatteryTechScreen)
                                                        : new BatteryStorageScreen);
            // These screens are shown on their own, so the direction has to be set by hand for
            // Arabic to be laid out from right to left.
            screen->setLayoutDirection(QString::fromUtf16(code) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
            screen->show();
            ui::TabBar *bar = tech ? static_cast<BatteryTechScreen *>(screen.get())->tabBar()
                                   : static_cast<BatteryStorageScreen *>(screen.get())->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                bar->setCurrentIndex(i);
                for (int width : {360, 800, 1400}) {
                    screen->resize(width, 800);
                    settle();
                    for (const QString &p : testing_ui::layoutProblems(screen.get()))
                        problems << u"%1 %2 tab %3 %4px: %5"_qs.arg(QString::fromUtf16(code))
                                        .arg(tech ? u"tech"_qs : u"storage"_qs)
                                        .arg(i)
                                        .arg(width)
                                        .arg(p);
                }
            }
        }
    }
    setLanguage(u"tr"_qs);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.mid(0, 40).join(u'\n'));
}

namespace {

using testing_ui::contrast;
using testing_ui::kLeastContrast;

// The strip at each edge past which a scrolling bar has more tabs, over which its labels fade.
constexpr int kFadedStrip = 40;

// The least contrast of the bar's arrows with what they are drawn over, from their solid pixels;
// 0 where an edge past which more tabs follow draws no arrow.
qreal arrowContrast(ui::TabBar *bar, QWidget *page)
{
    auto *edges = bar->findChild<QWidget *>(u"tabEdges"_qs, Qt::FindDirectChildrenOnly);
    if (!edges || !edges->isVisible())
        return 0;
    // The strip is drawn alone on a transparent image, without the window background. The alpha of
    // a pixel then tells whether it belongs to an arrow or to the fade.
    QImage arrows(edges->size(), QImage::Format_ARGB32);
    arrows.fill(Qt::transparent);
    edges->render(&arrows, QPoint(), QRegion(), QWidget::DrawChildren);
    // The strip is hidden while the page is grabbed, otherwise the arrows would be compared with
    // themselves. It must be shown again before returning, since the next call treats a hidden
    // strip as a missing arrow.
    edges->hide();
    const QImage under = page->grab(QRect(bar->mapTo(page, QPoint()), bar->size())).toImage();
    edges->show();
    qreal least = std::numeric_limits<qreal>::max();
    int solid = 0;
    for (int y = 0; y < arrows.height(); ++y)
        for (int x = 0; x < arrows.width(); ++x)
            if (const QColor drawn = arrows.pixelColor(x, y); drawn.alphaF() > 0.95) {
                ++solid;
                least = qMin(least, contrast(drawn, under.pixelColor(x, y)));
            }
    // Without a solid pixel the starting maximum would be returned and pass as perfect contrast,
    // so that case gives 0, which the callers report as a problem.
    return solid > 0 ? least : 0;
}

} // namespace

// At a phone's width, a tab chosen beside an edge past which more tabs follow scrolls clear of
// the strip its label would fade over, and the arrow over each such edge stands out from what it
// is drawn over, the chosen tab's pill as well while the bar is scrolled by hand.
TEST(BatteryStorageTabs, TheChosenTabStandsClearOfTheStripsAndTheArrowsShow)
{
    QStringList problems;
    for (const QString &code : {u"de"_qs, u"zh"_qs, u"ar"_qs}) {
        setLanguage(code);
        VelmoraApp root;
        root.resize(360, 800);
        root.show();
        root.navigator()->push(new BatteryStorageScreen);
        settle();
        auto *screen = static_cast<BatteryStorageScreen *>(root.navigator()->top());
        ui::TabBar *bar = screen->tabBar();
        // The rest is meaningful only if the tabs overflow. If they all fitted in 360 px there
        // would be no strips or arrows to measure.
        ASSERT_TRUE(bar->isScrollable()) << qPrintable(code);
        for (int i = 0; i < bar->count(); ++i) {
            bar->tab(i)->click();
            settle();
            ASSERT_EQ(bar->currentIndex(), i);
            const QString where = u"%1 tab %2 \"%3\""_qs.arg(code).arg(i + 1).arg(bar->tabText(i));
            // Notes whether tabs run past the left or the right edge, as only such an edge has a
            // strip. With a bar 360 px wide and more tabs to the right, the chosen tab has to end
            // before x = 320. The first and last tabs may touch an edge that hides nothing.
            bool before = false, after = false;
            for (int k = 0; k < bar->count(); ++k) {
                before = before || bar->tabRect(k).left() < 0;
                after = after || bar->tabRect(k).right() >= bar->width();
            }
            const QRect r = bar->tabRect(i);
            if ((before && r.left() < kFadedStrip) || (after && r.right() >= bar->width() - kFadedStrip))
                problems << where + u": under the faded strip (x %1..%2 of %3 px)"_qs.arg(r.left()).arg(r.right()).arg(bar->width());
            if (const qreal c = arrowContrast(bar, screen); c < kLeastContrast)
                problems << where + u": an arrow of contrast %1"_qs.arg(c, 0, 'f', 2);
        }
        // Scrolled by hand across its whole width, the chosen pill passing under the arrows.
        for (int i = 0; i < bar->count(); ++i) {
            bar->setCurrentIndex(i);
            const QString where = u"%1 tab %2 \"%3\""_qs.arg(code).arg(i + 1).arg(bar->tabText(i));
            // Twenty small wheel steps one way and twenty back, measured after each one, so that
            // the pill is caught at positions where no click would leave it. The first bad
            // position ends the run for that tab, which keeps the report to one line per tab.
            for (int step = 0; step < 40; ++step) {
                const QPoint at = bar->rect().center();
                QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, step < 20 ? -30 : 30), Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &wheel);
                settle();
                if (const qreal c = arrowContrast(bar, screen); c < kLeastContrast) {
                    problems << where + u", scrolled to x %1: an arrow of contrast %2"_qs.arg(bar->tabRect(0).left()).arg(c, 0, 'f', 2);
                    break;
                }
            }
        }
    }
    setLanguage(u"tr"_qs);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
}
