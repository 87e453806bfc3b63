/*
 * Checks the speed, power, current and torque of a motor run at a variable frequency, then the
 * screen around that calculation. calculate takes the typed texts and gives either a set of
 * results or the first error it meets, so the order of its checks matters. Slip comes from the
 * load in automatic mode and from its own field in manual mode. The screen keeps its last results
 * until CALCULATE is pressed, and a failed calculation removes them. The last test covers the
 * margins of the page on wide windows.
 */
#include "screens/electric/vfd_motor_speed.h"
#include "screens/electric/vfd_motor_speed_screen.h"

#include "electric_screen_fixture.h"
#include "ui/controls/switch.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace vfd;

namespace {

// A valid starting point for the tests to change one field at a time. The pole count stays at its
// initial value, and the slip text is unused while slip is automatic.
Inputs defaults()
{
    Inputs in;
    in.ratedFrequency = u"50"_qs;
    in.operatingFrequency = u"50"_qs;
    in.slip = u"3.0"_qs;
    in.load = u"100"_qs;
    in.ratedPower = u"15"_qs;
    in.voltage = u"400"_qs;
    in.powerFactor = u"0.85"_qs;
    in.efficiency = u"90"_qs;
    return in;
}

// Returns an empty list when calculate fails, so a test that indexes the list needs valid input.
// The positions matter: 2 is the slip, 3 the shaft speed, 4 the power and 5 the current.
QStringList shown(const Inputs &in)
{
    const Outcome o = calculate(in);
    if (!o.results)
        return {};
    const Results &r = *o.results;
    return {fmt(r.syncRated), fmt(r.syncOperating), fmt(r.slip),  fmt(r.shaftSpeed),
            fmt(r.outputPower), fmt(r.current),     fmt(r.torque)};
}

} // namespace

TEST(Vfd, ThePartsExamples)
{
    // 1500 × 0.97 = 1455 rpm, and the torque is 9550 × 15 / 1455 = 98.5 Nm. The slip of 3,0 is
    // worked out from the full load, not read from the text that happens to match it.
    EXPECT_EQ(shown(defaults()), (QStringList{u"1500,0"_qs, u"1500,0"_qs, u"3,0"_qs, u"1455,0"_qs, u"15,0"_qs,
                                              u"28,3"_qs, u"98,5"_qs}));
    Inputs in = defaults();
    // Power falls with the frequency, 15 × 35 / 50 = 10.5 kW, and the shaft speed falls alike, so
    // the torque is unchanged.
    in.operatingFrequency = u"35"_qs;
    EXPECT_EQ(shown(in), (QStringList{u"1500,0"_qs, u"1050,0"_qs, u"3,0"_qs, u"1018,5"_qs, u"10,5"_qs, u"19,8"_qs,
                                      u"98,5"_qs}));
    in = defaults();
    in.load = u"0"_qs;
    // Without load a slip of 0.5 % remains: 1500 × 0.995 = 1492.5 rpm.
    EXPECT_EQ(shown(in).mid(2), (QStringList{u"0,5"_qs, u"1492,5"_qs, u"0,0"_qs, u"0,0"_qs, u"0,0"_qs}));
    in.load = u"40"_qs;
    EXPECT_EQ(shown(in)[2], u"1,5");
    in.load = u"150"_qs;
    EXPECT_EQ(shown(in)[2], u"5,0");
    in.load = u"300"_qs;
    EXPECT_EQ(shown(in)[2], u"5,0");
    EXPECT_EQ(shown(in)[4], u"30,0"); // 200 % of the rated power
    in = defaults();
    in.powerFactor = u" 0,85 "_qs;
    in.voltage = u"  400 "_qs;
    EXPECT_EQ(shown(in)[5], u"28,3");
    in.poles = 2;
    EXPECT_EQ(shown(in)[0], u"3000,0");

    EXPECT_EQ(fmt(std::nullopt), u"-");
    // Halves are rounded away from zero.
    EXPECT_EQ(fmt(-2.25), u"-2,3");
    EXPECT_EQ(fmt(std::numeric_limits<double>::infinity()), u"-");
}

TEST(Vfd, ChecksInTheirOrder)
{
    // Takes the change as a callable and applies it to fresh defaults, so no case affects the
    // next.
    const auto error = [](auto change) {
        Inputs in = defaults();
        change(in);
        return calculate(in).error;
    };
    EXPECT_EQ(error([](Inputs &in) { in.ratedFrequency = u""_qs; }), Error::RatedFrequency);
    // Frequency and slip are both wrong here; the frequency has to be the one reported.
    EXPECT_EQ(error([](Inputs &in) { in.ratedFrequency = u"0"_qs; in.manualSlip = true; in.slip = u"x"_qs; }),
              Error::RatedFrequency);
    EXPECT_EQ(error([](Inputs &in) { in.operatingFrequency = u"-1"_qs; }), Error::OperatingFrequency);
    EXPECT_EQ(error([](Inputs &in) { in.load = u"-1"_qs; }), Error::Load);
    EXPECT_EQ(error([](Inputs &in) { in.load = u"0"_qs; }), Error::None);
    EXPECT_EQ(error([](Inputs &in) { in.ratedPower = u"abc"_qs; }), Error::Power);
    EXPECT_EQ(error([](Inputs &in) { in.voltage = u"NaN"_qs; }), Error::Voltage);
    EXPECT_EQ(error([](Inputs &in) { in.powerFactor = u"1"_qs; }), Error::None);
    EXPECT_EQ(error([](Inputs &in) { in.powerFactor = u"1.01"_qs; }), Error::PowerFactor);
    EXPECT_EQ(error([](Inputs &in) { in.powerFactor = u"0"_qs; }), Error::PowerFactor);
    EXPECT_EQ(error([](Inputs &in) { in.efficiency = u"100"_qs; }), Error::None);
    EXPECT_EQ(error([](Inputs &in) { in.efficiency = u"100.5"_qs; }), Error::Efficiency);
    EXPECT_EQ(error([](Inputs &in) { in.manualSlip = true; in.slip = u"20"_qs; }), Error::None);
    EXPECT_EQ(error([](Inputs &in) { in.manualSlip = true; in.slip = u"20.5"_qs; }), Error::Slip);
    EXPECT_EQ(error([](Inputs &in) { in.manualSlip = true; in.slip = u"-1"_qs; }), Error::Slip);
    EXPECT_EQ(error([](Inputs &in) { in.manualSlip = true; in.slip = u""_qs; }), Error::Slip);
    EXPECT_EQ(error([](Inputs &in) { in.slip = u""_qs; }), Error::None); // ignored in automatic mode
    Inputs in = defaults();
    in.manualSlip = true;
    in.slip = u"0"_qs;
    // Manual slip may be 0, and then the shaft turns at synchronous speed.
    EXPECT_EQ(shown(in)[3], u"1500,0");
}

using VfdScreen = ElectricScreenTest<VfdMotorSpeedScreen>;

TEST_F(VfdScreen, ResultsWaitForCalculate)
{
    EXPECT_FALSE(screen->results());
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"1455,0 rpm"_qs));
    EXPECT_TRUE(shows(u"28,3 A"_qs));
    EXPECT_TRUE(shows(u"98,5 Nm"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"Pole Count:"_qs, u"2 poles"_qs));
    EXPECT_TRUE(shows(u"1455,0 rpm"_qs)); // unchanged until Calculate
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"3000,0 rpm"_qs));

    EXPECT_FALSE(edit(u"Slip [%]"_qs)->isEnabled());
    testing_ui::find<ui::Switch>(screen, u"Enter slip manually"_qs)->click();
    EXPECT_TRUE(edit(u"Slip [%]"_qs)->isEnabled());
    EXPECT_TRUE(shows(u"When slip is manual, load is used only for power/current calc."_qs));
    // 25 is above the limit of 20, so the message appears and the earlier results are dropped.
    type(u"Slip [%]"_qs, u"25"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"Slip must be in a reasonable range (0–20%)."_qs));
    EXPECT_FALSE(screen->results());

    setElectricLanguage(u"tr"_qs);
    screen->retranslate();
    EXPECT_TRUE(shows(u"Slip must be in a reasonable range (0–20%)."_qs)); // keeps its language
}

// Above 900 px the scroll area, its scroll bar included, stands 48 px inside each side of the
// window; up to 900 px it spans the window.
TEST_F(VfdScreen, WideWindowsFrameTheScrollArea)
{
    // 900 and 901 stand on either side of the limit; 1400 shows that the margin does not grow with
    // the window.
    const struct
    {
        int width;
        int side;
    } cases[] = {{360, 0}, {900, 0}, {901, 48}, {1000, 48}, {1400, 48}};
    for (const auto &c : cases) {
        screen->resize(c.width, 500);
        testing_ui::settle();
        auto *area = screen->findChild<QScrollArea *>();
        ASSERT_TRUE(area);
        const QRect placed(area->mapTo(screen, QPoint()), area->size());
        EXPECT_EQ(placed.left(), c.side) << c.width;
        // QRect::right() is the last pixel inside, one less than left plus width, so 1 is taken
        // off the screen width as well.
        EXPECT_EQ(screen->width() - 1 - placed.right(), c.side) << c.width;
        // The page is taller than 500 px: its scroll bar stands at the area's edge.
        QScrollBar *bar = area->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible()) << c.width;
        // Here x is the position just past the bar, so nothing is subtracted for the last pixel.
        EXPECT_EQ(bar->mapTo(screen, QPoint(bar->width(), 0)).x(), c.width - c.side) << c.width;
    }
}
