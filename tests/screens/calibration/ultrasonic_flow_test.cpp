#include "screens/calibration/ultrasonic_flow.h"
#include "screens/calibration/ultrasonic_flow_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"

#define EXPECT_QEQ(a, b) EXPECT_EQ(calibration_test::str(a), calibration_test::str(b))

namespace {

using level_sheets::SheetTest;
using Rows = QList<std::pair<QString, QString>>;

class UltrasonicTest : public SheetTest<UltrasonicFlowScreen>
{
protected:
    void calc() { press(u"Calculate"_qs); }
    QString value(const QString &label)
    {
        for (const auto &[l, v] : screen->resultRows())
            if (l == label)
                return v;
        return {};
    }
};

} // namespace

TEST_F(UltrasonicTest, TransitTimeStartValues)
{
    EXPECT_TRUE(screen->resultRows().isEmpty());
    calc();
    EXPECT_EQ(screen->resultRows(), (Rows{{u"Velocity v"_qs, u"0.6136 m/s"_qs},
                                          {u"Flow Q"_qs, u"19.8988 m³/h"_qs},
                                          {u"Reynolds"_qs, u"65712"_qs}}));
    EXPECT_TRUE(shows(u"0.6136 m/s"_qs));
    type(u"Optional: Target Flow Q (m³/h) ⇒ expected Δt"_qs, u"20"_qs);
    calc();
    EXPECT_QEQ(value(u"Expected Δt"_qs), u"120.61 ns"_qs);

    // Switching keeps the transit-time results until Doppler is calculated.
    screen->setMode(UltrasonicFlowScreen::Mode::Doppler);
    EXPECT_QEQ(value(u"Expected Δt"_qs), u"120.61 ns"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"0.6660 m/s"_qs);
    EXPECT_QEQ(value(u"Flow Q"_qs), u"21.5996 m³/h"_qs);
    EXPECT_QEQ(value(u"Reynolds"_qs), u"71329"_qs);
    EXPECT_QEQ(value(u"Expected Δf"_qs), u"416.7 Hz"_qs);
    EXPECT_TRUE(value(u"Expected Δt"_qs).isEmpty());
}

TEST_F(UltrasonicTest, PathCountsAndGuards)
{
    ultrasonic::Pipe pipe{114.3, 3.6, 1000, 1, 1480, 0};
    const auto v = [&](double n) { return ultrasonic::transitTime(pipe, 45, n, 120)->velocity; };
    EXPECT_DOUBLE_EQ(v(0), v(1));
    EXPECT_DOUBLE_EQ(v(0.4), v(1));
    EXPECT_DOUBLE_EQ(v(2.5), v(3));
    EXPECT_DOUBLE_EQ(v(7), v(3));
    EXPECT_FALSE(ultrasonic::transitTime(pipe, 45, INFINITY, 120));
    EXPECT_DOUBLE_EQ(ultrasonic::read(u"x"_qs), 0);
    EXPECT_DOUBLE_EQ(ultrasonic::read(u" 114,3 "_qs), 114.3);
    EXPECT_DOUBLE_EQ(ultrasonic::read(u"1e6"_qs), 1e6);

    // Text in the path count counts as 1.
    type(u"Path Count (Z=1/V=2/W=3)"_qs, u"abc"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"1.2271 m/s"_qs);
    // No sound speed: the old results stay.
    type(u"Liquid Sound Speed c (m/s)"_qs, u"0"_qs);
    type(u"Δt (ns)"_qs, u"-120"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"1.2271 m/s"_qs);
    type(u"Liquid Sound Speed c (m/s)"_qs, u"1480"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"-1.2271 m/s"_qs);
    EXPECT_FALSE(value(u"Reynolds"_qs).startsWith(u'-'));
    type(u"Viscosity μ (mPa·s)"_qs, u"0"_qs);
    calc();
    EXPECT_QEQ(value(u"Reynolds"_qs), u"0"_qs);

    // A flat beam: no velocity, and an infinite expected difference.
    type(u"Δt (ns)"_qs, u"120"_qs);
    type(u"Angle θ (°)"_qs, u"0"_qs);
    type(u"Optional: Target Flow Q (m³/h) ⇒ expected Δt"_qs, u"20"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"0.0000 m/s"_qs);
    EXPECT_QEQ(value(u"Expected Δt"_qs), u"Infinity ns"_qs);

    // A wall of half the diameter: the smallest inner diameter.
    pipe.wallThickness = 60;
    EXPECT_DOUBLE_EQ(ultrasonic::innerDiameter(pipe), 1e-6);
    // No carrier frequency: Doppler does nothing.
    EXPECT_FALSE(ultrasonic::doppler(pipe, 0, 60, 450));
}
