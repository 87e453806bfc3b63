/*
 * Checks the motor formulas and the screen that shows them as a list of expandable cards. The
 * formula tests pass numbers, or texts turned into numbers by read, to the functions and compare
 * what f writes, where a dash stands for no usable result. The screen tests type into a card and
 * read its result line, which follows each edit without a button. Fields are looked up by
 * accessible name, and that name includes the card's title because several cards repeat the same
 * field.
 */
#include "screens/electric/motor_calculators.h"
#include "screens/electric/motor_calculators_screen.h"

#include "electric_screen_fixture.h"
#include "ui/page/expansion_tile.h"
#include "ui/controls/switch.h"

#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace motor;

TEST(Motor, DefaultsAndSinglePhase)
{
    // Three-phase results carry a factor of √3: 7500 / (√3 × 400 × 0.85 × 0.9) = 14.151 A.
    EXPECT_EQ(f(motorCurrent(7.5, 400, 0.85, 0.9, true)), u"14.151");
    EXPECT_EQ(f(motorPowerKw(14, 400, 0.85, 0.9, true)), u"7.420");
    EXPECT_EQ(f(motorVoltage(7.5, 14, 0.85, 0.9, true)), u"404.307");
    EXPECT_EQ(f(powerFactor(7.5, 400, 14, 0.9, true)), u"0.859");
    EXPECT_EQ(f(efficiency(7.5, 400, 14, 0.85, true) * 100, 2), u"90.97");
    EXPECT_EQ(f(runCapacitorUf(1.5, 230), 1), u"105.0");
    EXPECT_EQ(f(syncSpeed(50, 4), 0), u"1500");
    EXPECT_EQ(f(rotorSpeed(syncSpeed(50, 4), 0.03), 0), u"1455");
    EXPECT_EQ(f(slip(1500, 1450) * 100, 2), u"3.33");
    EXPECT_EQ(f(maxTorque(40), 1), u"80.0");
    EXPECT_EQ(f(fullLoadCurrentNec(7.5), 2), u"14.15");

    // Without √3 the current is 7500 / 306 = 24.510 A.
    EXPECT_EQ(f(motorCurrent(7.5, 400, 0.85, 0.9, false)), u"24.510");
    EXPECT_EQ(f(motorPowerKw(14, 400, 0.85, 0.9, false)), u"4.284");
    EXPECT_EQ(f(motorVoltage(7.5, 14, 0.85, 0.9, false)), u"700.280");
    // The formula gives 7500 / (400 × 14 × 0.9) = 1.488, which is held at 1; the efficiency below
    // is capped the same way.
    EXPECT_EQ(f(powerFactor(7.5, 400, 14, 0.9, false)), u"1.000");
    EXPECT_EQ(f(efficiency(7.5, 400, 14, 0.85, false) * 100, 2), u"100.00");
}

TEST(Motor, EdgeInputs)
{
    EXPECT_EQ(f(motorCurrent(7.5, 400, 0.85, read(u""_qs), true)), u"1273.567"); // empty η counts as 0.01
    EXPECT_EQ(read(u"0,85"_qs), 0.85);
    EXPECT_EQ(read(u"1.000,5"_qs), 0);
    // Pole counts are held between 2 and 24 and rounded to whole numbers, though odd ones are
    // accepted. An empty field thus gives 6000 / 2 = 3000, and 30 poles give 6000 / 24 = 250.
    EXPECT_EQ(f(syncSpeed(50, read(u""_qs)), 0), u"3000");
    EXPECT_EQ(f(syncSpeed(50, 3), 0), u"2000");
    EXPECT_EQ(poleCount(2.5), 3);
    EXPECT_EQ(f(syncSpeed(50, 30), 0), u"250");
    EXPECT_EQ(f(rotorSpeed(1500, 0), 0), u"1500");
    // Slip is capped at 1, so the rotor stands still and a real 0 is written. A synchronous speed
    // without a frequency is a dash instead, and rotorSpeed passes that on.
    EXPECT_EQ(f(rotorSpeed(1500, 1.5), 0), u"0");
    EXPECT_EQ(f(syncSpeed(0, 4), 0), u"—");
    EXPECT_EQ(f(rotorSpeed(syncSpeed(0, 4), 0.03), 0), u"—");
    EXPECT_EQ(f(slip(1500, 1600) * 100, 2), u"0.00");
    EXPECT_EQ(f(slip(1500, 0) * 100, 2), u"—");
    EXPECT_EQ(f(maxTorque(-1), 1), u"—");
    EXPECT_EQ(f(maxTorque(1e21), 1), u"2e+21");
    // NaN: an unclamped input and any infinite result show the dash; a clamped one takes the top.
    EXPECT_EQ(f(motorCurrent(read(u"NaN"_qs), 400, 0.85, 0.9, true)), u"—");
    EXPECT_EQ(f(motorCurrent(read(u"Infinity"_qs), 400, 0.85, 0.9, true)), u"—");
    EXPECT_EQ(f(motorCurrent(7.5, 400, read(u"NaN"_qs), 1, false)), u"18.750");
    EXPECT_EQ(poleCount(read(u"NaN"_qs)), 24);
    EXPECT_EQ(f(rotorSpeed(1500, read(u"NaN"_qs)), 0), u"0");
}

using MotorScreen = ElectricScreenTest<MotorCalculatorsScreen>;

TEST_F(MotorScreen, ResultsFollowEachKeystrokeAndTheSwitch)
{
    EXPECT_TRUE(screen->tile(0)->isExpanded());
    EXPECT_FALSE(screen->tile(1)->isExpanded());
    EXPECT_EQ(screen->resultText(0), u"I = 14.151 A");
    EXPECT_EQ(screen->resultText(6), u"n_sync = 1500 rpm   |   n = 1455 rpm");
    EXPECT_EQ(screen->resultText(9), u"FLA = 14.15 A @ 400 V / 50 Hz");

    QLineEdit *power = edit(u"Output Power: Motor Current"_qs);
    ASSERT_NE(power, nullptr);
    power->setFocus();
    // Removes the last character of 7.5, so this relies on the cursor standing at the end of the
    // text.
    QTest::keyClick(power, Qt::Key_Backspace);
    EXPECT_EQ(screen->resultText(0), u"I = 13.207 A"); // "7." reads 7
    power->selectAll();
    QTest::keyClick(power, Qt::Key_Delete);
    EXPECT_EQ(screen->resultText(0), u"I = — A");
    // Puts the power back, because the single-phase current expected below is that of 7.5 kW.
    QTest::keyClicks(power, u"7.5"_qs);

    auto *threePhase = testing_ui::find<ui::Switch>(screen, u"Three-phase: Motor Current"_qs);
    ASSERT_NE(threePhase, nullptr);
    // The voltage field is renamed with the switch, so its old name is checked before the click
    // and its new one after.
    EXPECT_NE(edit(u"Line Voltage (L-L): Motor Current"_qs), nullptr);
    threePhase->click();
    EXPECT_EQ(screen->resultText(0), u"I = 24.510 A");
    EXPECT_NE(edit(u"Voltage: Motor Current"_qs), nullptr);
    EXPECT_EQ(screen->resultText(1), u"P_out = 7.420 kW"); // the other cards keep their own flag

    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_NE(screen->tile(0)->title(), u"Motor Current");
    EXPECT_EQ(screen->resultText(0), u"I = 24.510 A"); // the typed texts and flags stay
}

// With several cards open, the fields and switches they repeat say which card they belong to.
TEST_F(MotorScreen, RepeatedFieldsNameTheirCard)
{
    screen->tile(2)->setExpanded(true);
    testing_ui::settle();
    QStringList names;
    // Cards that are closed keep their widgets, so the visibility test limits the names to the
    // open ones.
    for (QWidget *w : screen->findChildren<QWidget *>())
        if ((qobject_cast<QLineEdit *>(w) || qobject_cast<ui::Switch *>(w)) && w->isVisibleTo(screen))
            names << testing_ui::accessibleName(w);
    EXPECT_TRUE(names.contains(u"Output Power: Motor Current"_qs));
    EXPECT_TRUE(names.contains(u"Output Power: Motor Voltage"_qs));
    EXPECT_TRUE(names.contains(u"Three-phase: Motor Voltage"_qs));
    // A set drops duplicates; equal sizes mean that no two visible controls share a name.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), names.size()) << names.join(u" | "_qs).toStdString();
}
