/*
 * Drives the electronics pages as a user would: types into fields, picks units, flips modes, then
 * reads the report that the copy button puts on a fake clipboard. The fixture owns one open page
 * at a time, and open() replaces it. Reports quote the inputs as typed and then the computed
 * results, so one string checks field reading, unit scaling, formula and formatting together.
 * Expected texts are English, so the language is set before each test. A page that is open during
 * a language change needs retranslate() before its labels are checked.
 */
#include "screens/electronic/battery_runtime_screen.h"
#include "screens/electronic/capacitive_reactance_screen.h"
#include "screens/electronic/electronic_hub_screen.h"
#include "screens/electronic/freq_duty_screen.h"
#include "screens/electronic/inductive_reactance_screen.h"
#include "screens/electronic/lc_resonance_screen.h"
#include "screens/electronic/led_resistor_screen.h"
#include "screens/electronic/ohms_law_screen.h"
#include "screens/electronic/power_triangle_screen.h"
#include "screens/electronic/rc_rl_time_constant_screen.h"
#include "screens/electronic/rlc_q_bandwidth_screen.h"
#include "screens/electronic/timer555_screen.h"
#include "support/swipe_drag.h"
#include "screens/electronic/voltage_divider_screen.h"
#include "screens/electronic/zener_resistor_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/share_service.h"
#include "screens/green_energy/battery_menu_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/icon_button.h"
#include "ui/controls/segmented_button.h"
#include "ui/frame/snack_bar.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::press;
using testing_ui::settle;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

// Sets the controller's locale and installs the matching catalogue. The two belong together, so
// that the locale and the texts from AppLocalizations::of() agree.
void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

// Declaration order matters in the members: each scoped service refers to the fake declared before
// it, and members are destroyed in reverse, so the scope ends while its fake is still alive.
class ElectronicScreensTest : public ::testing::Test
{
protected:
    void SetUp() override { setLanguage(u"en"_qs); }
    // The page is destroyed before the language changes, so no open page sees the switch. Turkish
    // is what later tests in the same process will find.
    void TearDown() override
    {
        m_screen.reset();
        settle();
        setLanguage(u"tr"_qs);
    }

    // The fixture keeps ownership; the returned pointer is for use within the test and dangles
    // after the next open(), which deletes the previous page. The fixed size keeps the layout the
    // same from run to run.
    template<class Screen>
    Screen *open()
    {
        auto *screen = new Screen;
        m_screen.reset(screen);
        screen->resize(400, 900);
        screen->show();
        return screen;
    }

    // What the copy button puts on the clipboard.
    QString copied(QWidget *root = nullptr)
    {
        // A root narrows the search to one column, which the tabbed 555 page needs because its
        // columns have separate reports.
        QWidget *where = root ? root : m_screen.get();
        const QList<ui::IconButton *> buttons = where->findChildren<ui::IconButton *>();
        // The label is compared in the current language, so the helper also works after
        // setLanguage(). Buttons hidden within the page, such as one on another tab, are skipped.
        for (ui::IconButton *b : buttons)
            if (b->label() == AppLocalizations::of().common_copy() && b->isVisibleTo(m_screen.get())) {
                b->click();
                return m_clipboard.text();
            }
        // A text that matches no expected report, so a missing button fails the comparison with a
        // readable message instead of passing on an older clipboard text.
        return u"<no copy button>"_qs;
    }

    // Tests index this list, so they depend on the order in which a page creates its unit
    // drop-downs. Call it again after open(), since the pointers belong to the replaced page.
    QList<ui::DropDown *> units(QWidget *root = nullptr) const
    {
        return (root ? root : m_screen.get())->findChildren<ui::DropDown *>(u"unitDropDown"_qs);
    }

    // Types as a user would, replacing the text.
    void type(const QString &field, const QString &text) { ASSERT_TRUE(typeInto(m_screen.get(), field, text)) << field.toStdString(); }

    platform::FakeClipboard m_clipboard;
    platform::ScopedClipboard m_scopedClipboard{m_clipboard};
    platform::FakeShareService m_share;
    platform::ScopedShareService m_scopedShare{m_share};
    std::unique_ptr<ui::ToolScreen> m_screen;
};

} // namespace

TEST_F(ElectronicScreensTest, HubListsItsFourteenToolsAndOpensEachFresh)
{
    auto *hub = open<ElectronicHubScreen>();
    EXPECT_EQ(hub->appBar()->title(), u"Electronics Calculators");
    QStringList labels;
    // Collected in display order; the expected labels here and the class names below are matched
    // to the buttons by position.
    for (ui::HubButton *b : hub->buttons())
        labels << b->label();
    EXPECT_EQ(labels, (QStringList{u"RC / RL Time Constant"_qs, u"Ohm's Law"_qs, u"Capacitive Reactance (Xc) + Current"_qs,
                                   u"Inductive Reactance (Xl) + Current"_qs, u"LC Resonance (f0)"_qs,
                                   u"RLC Q & Bandwidth"_qs, u"Voltage Divider + Load Effect"_qs,
                                   u"Zener Series Resistor"_qs, u"LED Series Resistor"_qs,
                                   u"Watt–VA–var (Power Triangle)"_qs, u"555 Timer"_qs, u"Battery Runtime (approx.)"_qs,
                                   u"Battery / Storage"_qs, u"Frequency–Period–Duty"_qs}));
    ASSERT_TRUE(hub->footer());
    EXPECT_EQ(hub->footer()->text(), AppLocalizations::of().elec_footer_note());

    // The entry at index 12 is the battery menu from the green energy screens, which the hub opens
    // like its own tools.
    const char *classes[] = {"RcRlTimeConstantScreen", "OhmsLawScreen", "CapacitiveReactanceScreen",
                             "InductiveReactanceScreen", "LcResonanceScreen", "RlcQBandwidthScreen",
                             "VoltageDividerScreen", "ZenerResistorScreen", "LedResistorScreen",
                             "PowerTriangleScreen", "Timer555Screen", "BatteryRuntimeScreen",
                             "BatteryMenuScreen", "FreqDutyScreen"};
    std::vector<std::unique_ptr<ui::ToolScreen>> pushed;
    // The signal hands over a raw pointer and the receiver must own the page; here the vector
    // does, and it deletes the pages when the test ends.
    QObject::connect(hub, &ui::ToolScreen::pushRequested, hub, [&](ui::ToolScreen *page) { pushed.emplace_back(page); });
    for (int i = 0; i < 14; ++i) {
        QTest::mouseClick(hub->buttons()[i], Qt::LeftButton);
        // Stops the test when a click pushed nothing, because back() on an empty vector is
        // undefined and later indexes would be off.
        ASSERT_EQ(pushed.size(), std::size_t(i + 1));
        EXPECT_STREQ(pushed.back()->metaObject()->className(), classes[i]) << i;
    }
    EXPECT_EQ(static_cast<BatteryMenuScreen *>(pushed[12].get())->appBar()->title(), u"Battery / Storage");
    // A second tap gives a new page with its defaults.
    auto *ohm = static_cast<OhmsLawScreen *>(pushed[1].get());
    // Marks the first Ohm's law page, so that an empty Voltage field after the second tap proves
    // the hub built another page instead of reusing this one.
    ASSERT_TRUE(typeInto(ohm, u"Voltage"_qs, u"5"_qs));
    QTest::mouseClick(hub->buttons()[1], Qt::LeftButton);
    EXPECT_EQ(testing_ui::find<QLineEdit>(pushed.back().get(), u"Voltage"_qs)->text(), u"");

    // Expected texts come from the catalogue here, so this checks that retranslate() refreshes the
    // labels without fixing the German wording.
    setLanguage(u"de"_qs);
    hub->retranslate();
    EXPECT_EQ(hub->appBar()->title(), AppLocalizations::of().elec_title());
    EXPECT_EQ(hub->buttons()[1]->label(), AppLocalizations::of().elec_ohms_law());
}

TEST_F(ElectronicScreensTest, CopyAndShareHandOnTheReportAndConfirm)
{
    open<OhmsLawScreen>();
    // Copying works with empty fields too: the report has dashes in place of numbers.
    EXPECT_EQ(copied(), u"Voltage: - V\nCurrent: - A\nResistance: - Ω\nPower: - W\n");
    EXPECT_TRUE(showsText(m_screen.get(), u"Enter at least two values."_qs));
    // Checked first because the next line dereferences the pointer.
    ASSERT_TRUE(ui::SnackBar::current());
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Copied");

    // The missing voltage is 2 × 4.7 = 9.4 V and the power 9.4 × 2 = 18.8 W. This report prints
    // solved values with four decimals, not the typed texts, so "4,7" appears as 4.7000.
    type(u"Current"_qs, u"2"_qs);
    type(u"Resistance"_qs, u"4,7"_qs);
    const QString expected = u"Voltage: 9.4000 V\nCurrent: 2.0000 A\nResistance: 4.7000 Ω\nPower: 18.8000 W\n"_qs;
    EXPECT_EQ(copied(), expected);
    EXPECT_TRUE(showsText(m_screen.get(), u"Auto solve: the missing (V/A/Ω) is derived from the other two."_qs));
    EXPECT_TRUE(press(m_screen.get(), u"Share"_qs));
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].text, expected);
    EXPECT_EQ(m_share.texts()[0].subject, u"");
    // The field still reads what was typed; a malformed text counts as empty.
    type(u"Voltage"_qs, u"1,000.5"_qs);
    EXPECT_EQ(copied(), expected);
    type(u"Voltage"_qs, u"0"_qs);
    EXPECT_EQ(copied(), expected);
    // The derived 9.4 V is not written back into the field.
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Voltage"_qs)->text(), u"0");
}

TEST_F(ElectronicScreensTest, VoltageDividerSharesOneResistanceUnit)
{
    open<VoltageDividerScreen>();
    // The defaults of 10000 kΩ are the 1e7 Ω of the model test, and the empty load leaves the last
    // two lines as dashes.
    EXPECT_EQ(copied(), u"Vin: 12 V\nR1: 10000 kΩ\nR2: 10000 kΩ\nRL (load): -\n\nVout (ideal): 6.0000 V\n"
                        u"Vout (loaded): - V\nDrop (%): - %");
    type(u"RL (load)"_qs, u"10000"_qs);
    EXPECT_TRUE(copied().endsWith(u"Vout (loaded): 4.0000 V\nDrop (%): 33.33 %"_qs));
    const QList<ui::DropDown *> drops = units();
    ASSERT_EQ(drops.size(), 3);
    // Changing the middle drop-down must move all three. The divider depends on resistance ratios
    // alone, so 6 V and 4 V stay the same with every resistor a thousand times larger.
    drops[1]->setCurrentIndex(2);
    for (ui::DropDown *d : drops)
        EXPECT_EQ(d->currentText(), u"MΩ");
    EXPECT_EQ(copied(), u"Vin: 12 V\nR1: 10000 MΩ\nR2: 10000 MΩ\nRL (load): 10000 MΩ\n\nVout (ideal): 6.0000 V\n"
                        u"Vout (loaded): 4.0000 V\nDrop (%): 33.33 %");
    // A negative load is still quoted as typed, while the results that need a load above zero turn
    // to dashes.
    type(u"RL (load)"_qs, u"-5"_qs);
    EXPECT_TRUE(copied().contains(u"RL (load): -5 MΩ\n"_qs));
    EXPECT_TRUE(copied().endsWith(u"Vout (loaded): - V\nDrop (%): - %"_qs));
    // The report keeps the typed text with its leading space and comma, hence two spaces after
    // "Vin:". The calculation reads 12.5, and half of it is 6.25.
    type(u"Vin"_qs, u" 12,5"_qs);
    EXPECT_TRUE(copied().startsWith(u"Vin:  12,5 V\n"_qs));
    EXPECT_TRUE(copied().contains(u"Vout (ideal): 6.2500 V"_qs));
}

TEST_F(ElectronicScreensTest, PowerTriangleReport)
{
    open<PowerTriangleScreen>();
    EXPECT_EQ(copied(), u"Voltage (V): 230 V\nCurrent (I): 5 A\nPower factor (PF): 0.9\n\nS = 1150.00 VA\n"
                        u"P = 1035.00 W\nQ = 501.27 var");
    // The report quotes 1.5 as typed, but the calculation holds the factor at 1, so P equals S and
    // Q is zero.
    type(u"Power factor (PF)"_qs, u"1.5"_qs);
    EXPECT_TRUE(copied().contains(u"Power factor (PF): 1.5\n\nS = 1150.00 VA\nP = 1150.00 W\nQ = 0.00 var"_qs));
    // An empty current empties S, P and Q alike; the units remain beside the dashes.
    type(u"Current (I)"_qs, u""_qs);
    EXPECT_TRUE(copied().endsWith(u"S = - VA\nP = - W\nQ = - var"_qs));
    EXPECT_TRUE(showsText(m_screen.get(), u"- var"_qs));
}

TEST_F(ElectronicScreensTest, Timer555TabsDiodeModeAndSharedUnit)
{
    auto *screen = open<Timer555Screen>();
    // 0.693 × (10 kΩ + 10 kΩ) × 100 nF = 1.386 ms on and half of that off, so the duty is 2/3.
    EXPECT_EQ(copied(screen->astableColumn()),
              u"Mode: Classic\nRA: 10 kΩ\nRB: 10 kΩ\nCapacitance (C): 100 nF\n\nTon = 1.386 ms\nToff = 0.693 ms\n"
              u"T = 2.079 ms\nf ≈ 481.000 Hz\nDuty ≈ 66.7 %");
    EXPECT_TRUE(showsText(screen, u"481.000 Hz"_qs));
    EXPECT_TRUE(showsText(screen, u"66.7 %"_qs));
    // The page adds microseconds with two decimals. The spacing is part of the expected text: two
    // spaces before the bracket on the Ton line, one on the Toff line.
    EXPECT_TRUE(showsText(screen, u"Ton: 1.386 ms  (1386.00 µs)"_qs));
    EXPECT_TRUE(showsText(screen, u"Toff: 0.693 ms (693.00 µs)"_qs));

    // Diode mode: RA alone sets the on time, so both halves last 0.693 ms.
    screen->findChild<ui::Switch *>()->click();
    EXPECT_EQ(copied(screen->astableColumn()),
              u"Mode: Diode\nRA: 10 kΩ\nRB: 10 kΩ\nCapacitance (C): 100 nF\n\nTon = 0.693 ms\nToff = 0.693 ms\n"
              u"T = 1.386 ms\nf ≈ 721.501 Hz\nDuty ≈ 50.0 %");
    // Two zero resistors separate the modes: diode mode reports zero times without a frequency or
    // duty, and classic mode, switched back below, reports dashes throughout.
    type(u"RA"_qs, u"0"_qs);
    type(u"RB"_qs, u"0"_qs);
    EXPECT_TRUE(copied(screen->astableColumn()).endsWith(u"Ton = 0.000 ms\nToff = 0.000 ms\nT = 0.000 ms\nf ≈ - Hz\nDuty ≈ - %"_qs));
    screen->findChild<ui::Switch *>()->click();
    EXPECT_TRUE(copied(screen->astableColumn()).endsWith(u"Ton = - ms\nToff = - ms\nT = - ms\nf ≈ - Hz\nDuty ≈ - %"_qs));

    // RA and RB share their unit.
    type(u"RA"_qs, u"10"_qs);
    type(u"RB"_qs, u"10"_qs);
    const QList<ui::DropDown *> drops = units(screen->astableColumn());
    // RA, RB and C, in that order.
    ASSERT_EQ(drops.size(), 3);
    // Index 2 is MΩ. RA must follow RB's drop-down, and the on time grows a thousandfold to 1386
    // ms.
    drops[1]->setCurrentIndex(2);
    EXPECT_EQ(drops[0]->currentText(), u"MΩ");
    EXPECT_TRUE(copied(screen->astableColumn()).contains(u"RA: 10 MΩ\nRB: 10 MΩ\n"_qs));
    EXPECT_TRUE(copied(screen->astableColumn()).contains(u"Ton = 1386.000 ms"_qs));

    // The monostable tab must be current first, because copied() skips buttons that are hidden
    // within the page.
    screen->setCurrentTab(1);
    // 1.1 × 100 kΩ × 1 µF = 110 ms.
    EXPECT_EQ(copied(screen->monostableColumn()),
              u"Resistance (R): 100 kΩ\nCapacitance (C): 1 µF\n\nPulse Width: 110.000 ms");
    EXPECT_TRUE(showsText(screen, u"(t ≈ 1.1·R·C)"_qs));
    type(u"Resistance (R)"_qs, u"x"_qs);
    EXPECT_TRUE(copied(screen->monostableColumn()).endsWith(u"Pulse Width: - ms"_qs));

    setLanguage(u"de"_qs);
    screen->retranslate();
    // After the language change both the tab titles and the report text must follow. The report is
    // read directly from the column here, without the clipboard.
    EXPECT_EQ(screen->findChild<ui::TabBar *>()->tabText(1), AppLocalizations::of().elec_555_monostable());
    EXPECT_TRUE(screen->monostableColumn()->reportText().startsWith(AppLocalizations::of().elec_r()));
}

TEST_F(ElectronicScreensTest, FreqDutyBothModes)
{
    auto *screen = open<FreqDutyScreen>();
    // The frequency appears twice: first as typed, then as a result with three decimals.
    EXPECT_EQ(copied(), u"Frequency (f): 1000 Hz\nDuty: 50 %\n\nFrequency (f): 1000.000 Hz\nPeriod (T): 1.000 ms\n"
                        u"Ton: 0.500 ms (500.000 µs)\nToff: 0.500 ms (500.000 µs)");
    auto *mode = screen->findChild<ui::SegmentedButton *>();
    mode->segment(1)->click();
    // The frequency field is hidden in period mode, not removed: find() still returns it, and it
    // keeps its 1000.
    EXPECT_FALSE(testing_ui::find<QLineEdit>(screen, u"Frequency (f)"_qs)->isVisibleTo(screen));
    // The period field starts empty, and the hidden frequency is not used in its place, so the
    // results are dashes.
    EXPECT_TRUE(copied().endsWith(u"Period (T): - ms\nTon: - ms (- µs)\nToff: - ms (- µs)"_qs));
    // 20 ms is 50 Hz; 25 % of it is 5 ms on, leaving 15 ms off.
    type(u"Period (T)"_qs, u"20"_qs);
    type(u"Duty"_qs, u"25"_qs);
    EXPECT_EQ(copied(), u"Period (T): 20 ms\nDuty: 25 %\n\nFrequency (f): 50.000 Hz\nPeriod (T): 20.000 ms\n"
                        u"Ton: 5.000 ms (5000.000 µs)\nToff: 15.000 ms (15000.000 µs)");
    // Back in frequency mode the earlier 1000 Hz applies again, so the period is 1 ms. The duty is
    // quoted as 150 % but counts as 100 %.
    mode->segment(0)->click();
    type(u"Duty"_qs, u"150"_qs);
    EXPECT_TRUE(copied().contains(u"Duty: 150 %\n"_qs));
    EXPECT_TRUE(copied().endsWith(u"Ton: 1.000 ms (1000.000 µs)\nToff: 0.000 ms (0.000 µs)"_qs));
}

TEST_F(ElectronicScreensTest, BatteryRuntimeReport)
{
    open<BatteryRuntimeScreen>();
    EXPECT_EQ(copied(), u"Battery V: 12 V\nBattery Ah: 7 Ah\nLoad Power: 10 W\nEfficiency (0..1): 0.85\n\n"
                        u"Wh = 84.00 Wh\nUsable energy: 71.40 Wh\nRuntime: 7h 8m");
    EXPECT_TRUE(showsText(m_screen.get(), u"7h 8m"_qs));
    // 84 × 0.9 = 75.6 Wh, at 10 W 7.56 h; 0.56 h is 33.6 minutes, shown as 34.
    type(u"Efficiency (0..1)"_qs, u"0,9"_qs);
    EXPECT_TRUE(copied().endsWith(u"Usable energy: 75.60 Wh\nRuntime: 7h 34m"_qs));
    // Without a load just the runtime is lost; the energy lines remain.
    type(u"Load Power"_qs, u"0"_qs);
    EXPECT_TRUE(copied().endsWith(u"Wh = 84.00 Wh\nUsable energy: 75.60 Wh\nRuntime: -"_qs));
}

TEST_F(ElectronicScreensTest, ReactancesWithUnits)
{
    open<CapacitiveReactanceScreen>();
    // The bracketed Turkish word is part of the expected report even with English set.
    EXPECT_EQ(copied(), u"Frequency (f): 50 Hz\nCapacitance (C): 1 µF\nVoltage (V): 230 V\n\nXc = 3183.099 Ω\n"
                        u"I = 0.072 A (yaklaşık)");
    EXPECT_TRUE(showsText(m_screen.get(), u"3183.099 Ω"_qs));
    // Index 3 of the full capacitance list is nF. The reactance grows a thousandfold and passes
    // 1e6, so it switches to exponent form.
    units()[1]->setCurrentIndex(3);
    EXPECT_TRUE(copied().endsWith(u"Xc = 3.183e+6 Ω\nI = 7.226e-5 A (yaklaşık)"_qs));
    type(u"Voltage (V)"_qs, u""_qs);
    // An empty field leaves its place empty, so two spaces stand between the colon and the unit.
    EXPECT_TRUE(copied().contains(u"Voltage (V):  V\n"_qs));
    EXPECT_TRUE(copied().endsWith(u"I = - A (yaklaşık)"_qs));

    open<InductiveReactanceScreen>();
    EXPECT_EQ(copied(), u"Frequency (f): 50 Hz\nInductance (L): 10 mH\nVoltage (V): 230 V\n\nXl = 3.142 Ω\n"
                        u"I = 73.211 A (yaklaşık)");
    // kHz: the reactance becomes 2π × 50000 × 0.01 = 3141.593 Ω, and the current falls to 0.073 A.
    units()[0]->setCurrentIndex(1);
    EXPECT_TRUE(copied().endsWith(u"Xl = 3141.593 Ω\nI = 0.073 A (yaklaşık)"_qs));
    // The closing words stay the same in every language, the page's current label follows it.
    for (const char16_t *lang : {u"ar", u"tr", u"en"}) {
        setLanguage(QString::fromUtf16(lang));
        // An open page does not pick up the new language in this test until it is told to, so this
        // must come before the checks.
        m_screen->retranslate();
        EXPECT_TRUE(copied().startsWith(AppLocalizations::of().elec_f() + u": 50 kHz"_qs));
        EXPECT_TRUE(copied().endsWith(u"\nI = 0.073 A (yaklaşık)"_qs)) << copied().toStdString();
        EXPECT_TRUE(showsText(m_screen.get(), AppLocalizations::of().elec_current_approx()));
    }
}

TEST_F(ElectronicScreensTest, LcLedZenerRcRlAndRlcReports)
{
    open<LcResonanceScreen>();
    EXPECT_EQ(copied(), u"Inductance (L): 10 mH\nCapacitance (C): 100 nF\n\nf0 = 5032.921 Hz\nω0 = 31622.777 rad/s");
    ASSERT_EQ(units()[1]->count(), 4); // no mF
    // Resonance needs an inductance above zero, so both results turn to dashes.
    type(u"Inductance (L)"_qs, u"0"_qs);
    EXPECT_TRUE(copied().endsWith(u"f0 = - Hz\nω0 = - rad/s"_qs));

    open<LedResistorScreen>();
    // The default "2.0" is quoted with its decimal, which shows that the report takes the field's
    // text and not a reformatted number.
    EXPECT_EQ(copied(), u"Vin: 12 V\nVf (LED): 2.0 V\nCurrent (I): 0.02 A\n\nR = 500.0 Ω\nPR = 0.200 W\nPLED = 0.040 W");
    // Equal voltages leave nothing across the resistor, and the model gives no result for that,
    // not 0 Ω.
    type(u"Vf (LED)"_qs, u"12"_qs);
    EXPECT_TRUE(copied().endsWith(u"R = - Ω\nPR = - W\nPLED = - W"_qs));

    open<ZenerResistorScreen>();
    EXPECT_EQ(copied(), u"Vin: 12 V\nVz (Zener): 5.1 V\nIload: 0.02 A\nIz (target): 0.005 A\n\nRs = 276.00 Ω\n"
                        u"PRs = 0.173 W\nPz = 0.025 W");
    // An empty load current is not taken as 0, although Iz alone could still give a resistance.
    type(u"Iload"_qs, u""_qs);
    EXPECT_TRUE(copied().contains(u"Iload:  A\n"_qs));
    EXPECT_TRUE(copied().endsWith(u"Rs = - Ω\nPRs = - W\nPz = - W"_qs));

    open<RcRlTimeConstantScreen>();
    // 1000 kΩ × 10 µF = 10 s and 10 mH / 1000 kΩ = 1e-8 s, small enough for exponent form.
    EXPECT_EQ(copied(), u"Resistance (R): 1000 kΩ\nCapacitance (C): 10 µF\nInductance (L): 10 mH\n\n"
                        u"RC τ = 10.000000 s\nRC 5τ ≈ 50.000000 s\nRC f_c = 0.016 Hz\n\n"
                        u"RL τ = 1.000000e-8 s\nRL 5τ ≈ 5.000000e-8 s");
    // Index 3 is nF on this page, so τ = 1e6 × 10e-9 = 0.01 s.
    units()[1]->setCurrentIndex(3);
    EXPECT_TRUE(copied().contains(u"RC τ = 0.010000 s\n"_qs));
    type(u"Capacitance (C)"_qs, u""_qs);
    EXPECT_TRUE(copied().contains(u"Capacitance (C):  nF\n"_qs));
    // A missing capacitance empties the RC block and leaves the RL block untouched.
    EXPECT_TRUE(copied().contains(u"RC f_c = - Hz\n\nRL τ = 1.000000e-8 s"_qs));

    auto *rlc = open<RlcQBandwidthScreen>();
    // Q = 316.23 / 10 = 31.623, and the bandwidth is 5032.921 / 31.623 = 159.155 Hz.
    EXPECT_EQ(copied(), u"Topology: Series\nResistance (R): 10 Ω\nInductance (L): 10 mH\nCapacitance (C): 100 nF\n\n"
                        u"f0 = 5032.921 Hz\nω0 = 31622.777 rad/s\nQ = 31.623\nBW ≈ 159.155 Hz\nζ ≈ 0.0158");
    EXPECT_TRUE(showsText(rlc, u"ζ (approx.)"_qs));
    // The "approx." beside ζ is translated on the page, unlike the fixed word in the reactance
    // reports.
    setLanguage(u"ar"_qs);
    rlc->retranslate();
    EXPECT_TRUE(showsText(rlc, u"ζ (تقريبي)"_qs));
    setLanguage(u"en"_qs);
    rlc->retranslate();
    // The second segment is Parallel. It inverts Q, so the bandwidth widens to 159154.943 Hz and ζ
    // rises to 15.8114.
    rlc->findChild<ui::SegmentedButton *>()->segment(1)->click();
    EXPECT_TRUE(copied().startsWith(u"Topology: Parallel\n"_qs));
    EXPECT_TRUE(copied().endsWith(u"Q = 0.032\nBW ≈ 159154.943 Hz\nζ ≈ 15.8114"_qs));
    // Index 3 is pF here, because this page offers the short list without mF.
    units()[2]->setCurrentIndex(3);
    EXPECT_TRUE(copied().contains(u"Capacitance (C): 100 pF\n"_qs));
    // A negative resistance removes Q, bandwidth and ζ; the report then ends in dashes, with Hz
    // still printed after the bandwidth.
    type(u"Resistance (R)"_qs, u"-1"_qs);
    EXPECT_TRUE(copied().endsWith(u"Q = -\nBW ≈ - Hz\nζ ≈ -"_qs));
}

TEST_F(ElectronicScreensTest, NonFiniteInputsShowDashes)
{
    open<CapacitiveReactanceScreen>();
    // Too large for a double, the text reads as infinity, so Xc = 1 / ∞ = 0. That prints as 0.000,
    // and the current is a dash because it needs a reactance above zero.
    type(u"Frequency (f)"_qs, u"1e400"_qs);
    EXPECT_TRUE(copied().endsWith(u"Xc = 0.000 Ω\nI = - A (yaklaşık)"_qs));
    // Both lines must be dashes, whether the text counts as a NaN or as no number.
    type(u"Frequency (f)"_qs, u"NaN"_qs);
    EXPECT_TRUE(copied().endsWith(u"Xc = - Ω\nI = - A (yaklaşık)"_qs));

    open<BatteryRuntimeScreen>();
    // Infinite volts carry through energy and runtime, and each prints a dash.
    type(u"Battery V"_qs, u"1e400"_qs);
    EXPECT_TRUE(copied().endsWith(u"Wh = - Wh\nUsable energy: - Wh\nRuntime: -"_qs));
}

// Where the reactance comes out infinite, the page and its report show it as "-" and the current
// it drives as 0.000 A.
TEST_F(ElectronicScreensTest, AnInfiniteReactanceDrivesNoCurrent)
{
    // The page-level counterpart of the model's infinite cases. The products 1e-200 × 1e-200 and
    // 1e200 × 1e200 leave the range of a double, while 1e400 is already infinite when read.
    const struct
    {
        bool capacitive;
        const char16_t *frequency;
        const char16_t *part; // capacitance in F or inductance in H
        const char16_t *voltage;
        // The closing two lines of the report, reactance then current.
        const char16_t *lines;
    } cases[] = {
        {true, u"1e-200", u"1e-200", u"230", u"Xc = - Ω\nI = 0.000 A (yaklaşık)"},
        {true, u"1e-200", u"1e-200", u"0", u"Xc = - Ω\nI = 0.000 A (yaklaşık)"},
        {true, u"1e-200", u"1e-200", u"1e400", u"Xc = - Ω\nI = - A (yaklaşık)"},
        {true, u"1e-200", u"1e-200", u"", u"Xc = - Ω\nI = - A (yaklaşık)"},
        {false, u"1e200", u"1e200", u"230", u"Xl = - Ω\nI = 0.000 A (yaklaşık)"},
        {false, u"50", u"1e400", u"230", u"Xl = - Ω\nI = 0.000 A (yaklaşık)"},
        {false, u"50", u"-1e400", u"230", u"Xl = - Ω\nI = - A (yaklaşık)"},
        {false, u"1e400", u"0", u"230", u"Xl = - Ω\nI = - A (yaklaşık)"},
    };
    for (const auto &c : cases) {
        // Names the failing row by its frequency and part value, since the rows share the same
        // assertions.
        SCOPED_TRACE(QString::fromUtf16(c.frequency).toStdString() + " " + QString::fromUtf16(c.part).toStdString());
        // A fresh page per row, so units and texts from the previous row cannot leak in.
        if (c.capacitive)
            open<CapacitiveReactanceScreen>();
        else
            open<InductiveReactanceScreen>();
        // The part's drop-down starts at µF or mH; without this step the typed value would be
        // scaled and the rows would not test the stated product.
        units()[1]->setCurrentIndex(0); // F or H
        type(u"Frequency (f)"_qs, QString::fromUtf16(c.frequency));
        type(c.capacitive ? u"Capacitance (C)"_qs : u"Inductance (L)"_qs, QString::fromUtf16(c.part));
        type(u"Voltage (V)"_qs, QString::fromUtf16(c.voltage));
        const QString lines = QString::fromUtf16(c.lines);
        // The leading blank line ties the match to the start of the results block, so an extra
        // result line in between would fail.
        EXPECT_TRUE(copied().endsWith(u"\n\n"_qs + lines)) << copied().toStdString();
        // Cuts the current out of the expected lines: what follows "I = " and precedes " (yak",
        // for example "0.000 A". The page is then searched for that text as well.
        const QString current = lines.section(u"I = "_qs, 1).section(u" (yak"_qs, 0, 0);
        EXPECT_TRUE(showsText(m_screen.get(), u"- Ω"_qs));
        EXPECT_TRUE(showsText(m_screen.get(), current)) << current.toStdString();
    }
}

// The gestures and their checks are in the helper from swipe_drag.h; this test supplies a shown
// page and calls settle() before the first swipe.
TEST_F(ElectronicScreensTest, Timer555SwipingOrTappingChangesTheTab)
{
    auto *screen = open<Timer555Screen>();
    settle();
    testing_ui::expectSwipesBetweenTabs(screen);
}
