#include "screens/calibration/ultrasonic_flow.h"
#include "screens/calibration/ultrasonic_flow_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "l10n/localization_controller.h"
#include "support/number_field.h"
#include "ui/fields/text_field.h"

#define EXPECT_QEQ(a, b) EXPECT_EQ(calibration_test::str(a), calibration_test::str(b))

namespace {

using level_sheets::SheetTest;
using Rows = QList<std::pair<QString, QString>>;

class UltrasonicTest : public SheetTest<UltrasonicFlowScreen>
{
protected:
    void calc() { press(u"Calculate"_qs); }
    ui::NumberField *field(const QString &name) { return testing_ui::numberField(page(), name); }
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

    // A flat beam is refused: no velocity and no infinite expected difference.
    type(u"Δt (ns)"_qs, u"120"_qs);
    type(u"Angle θ (°)"_qs, u"0"_qs);
    type(u"Optional: Target Flow Q (m³/h) ⇒ expected Δt"_qs, u"20"_qs);
    calc();
    EXPECT_TRUE(screen->resultRows().isEmpty());
    EXPECT_FALSE(shows(u"Infinity ns"_qs));
    EXPECT_QEQ(field(u"Angle θ (°)"_qs)->errorText(), u"Must be greater than 0 °."_qs);

    // A wall of half the diameter: the smallest inner diameter.
    pipe.wallThickness = 60;
    EXPECT_DOUBLE_EQ(ultrasonic::innerDiameter(pipe), 1e-6);
    // No carrier frequency: Doppler does nothing.
    EXPECT_FALSE(ultrasonic::doppler(pipe, 0, 60, 450));
}

TEST_F(UltrasonicTest, AnAngleOutsideTheBeamsRangeIsRefusedUnderItsField)
{
    using Mode = UltrasonicFlowScreen::Mode;
    struct Case
    {
        Mode mode;
        const char16_t *angle;
        const char16_t *error; // empty: taken
        const char16_t *velocity;
    };
    // Transit time: sin θ and cos θ positive; Doppler: cos θ positive, a beam along the axis taken.
    const Case cases[] = {
        {Mode::TransitTime, u"45", u"", u"0.6136 m/s"},
        {Mode::TransitTime, u"0", u"Must be greater than 0 °.", nullptr},
        {Mode::TransitTime, u"-1", u"Must be greater than 0 °.", nullptr},
        {Mode::TransitTime, u"-1e300", u"Must be greater than 0 °.", nullptr},
        {Mode::TransitTime, u"89.9", u"", u"351.5422 m/s"},
        {Mode::TransitTime, u"90", u"Must be less than 90 °.", nullptr},
        {Mode::TransitTime, u"100.5", u"Must be less than 90 °.", nullptr},
        {Mode::TransitTime, u"1e12", u"Must be less than 90 °.", nullptr},
        {Mode::Doppler, u"60", u"", u"0.6660 m/s"},
        {Mode::Doppler, u"0", u"", u"0.3330 m/s"},
        {Mode::Doppler, u"-1", u"Must be at least 0 °.", nullptr},
        {Mode::Doppler, u"90", u"Must be less than 90 °.", nullptr},
        {Mode::Doppler, u"120", u"Must be less than 90 °.", nullptr},
    };
    for (const Case &c : cases) {
        const QString where = QString::fromUtf16(c.angle) + (c.mode == Mode::Doppler ? u" Doppler"_qs : QString());
        screen->setMode(c.mode);
        // A good result first: a refusal must take it off the page.
        type(u"Angle θ (°)"_qs, c.mode == Mode::Doppler ? u"60"_qs : u"45"_qs);
        calc();
        ASSERT_FALSE(screen->resultRows().isEmpty()) << qPrintable(where);
        type(u"Angle θ (°)"_qs, QString::fromUtf16(c.angle));
        calc();
        EXPECT_QEQ(field(u"Angle θ (°)"_qs)->errorText(), QString::fromUtf16(c.error)) << qPrintable(where);
        if (c.velocity) {
            EXPECT_QEQ(value(u"Velocity v"_qs), QString::fromUtf16(c.velocity)) << qPrintable(where);
            EXPECT_FALSE(value(u"Flow Q"_qs).startsWith(u'-')) << qPrintable(where);
        } else {
            EXPECT_TRUE(screen->resultRows().isEmpty()) << qPrintable(where);
            EXPECT_FALSE(shows(u"m³/h"_qs)) << qPrintable(where);
        }
    }

    // The message follows the language, and a good angle clears it.
    screen->setMode(Mode::TransitTime);
    type(u"Angle θ (°)"_qs, u"100.5"_qs);
    calc();
    ui::NumberField *angle = field(u"Angle θ (°)"_qs);
    localizationController().setLocale(Locale(u"de"_qs));
    level_sheets::useLanguage("de");
    screen->retranslate();
    EXPECT_QEQ(angle->errorText(), u"Muss kleiner als 90 ° sein."_qs);
    EXPECT_TRUE(screen->resultRows().isEmpty());
    localizationController().setLocale(Locale(u"en"_qs));
    level_sheets::useLanguage("en");
    screen->retranslate();
    type(u"Angle θ (°)"_qs, u"45"_qs);
    calc();
    EXPECT_TRUE(angle->errorText().isEmpty());
    EXPECT_QEQ(value(u"Velocity v"_qs), u"0.6136 m/s"_qs);
    // The language the other tests start from.
    localizationController().setLocale(Locale(u"tr"_qs));
}

TEST_F(UltrasonicTest, AValueNotFiniteIsRefusedUnderItsFieldAndAnOverflowReadsAsTheDash)
{
    using Mode = UltrasonicFlowScreen::Mode;
    struct Case
    {
        Mode mode;
        const char16_t *field;
    };
    // The pipe and the liquid count for both principles, each principle's own fields for it.
    const Case cases[] = {
        {Mode::TransitTime, u"Outer Diameter (OD, mm)"}, {Mode::TransitTime, u"Density ρ (kg/m³)"},
        {Mode::TransitTime, u"Liquid Sound Speed c (m/s)"}, {Mode::TransitTime, u"Δt (ns)"},
        {Mode::TransitTime, u"Path Count (Z=1/V=2/W=3)"}, {Mode::Doppler, u"Δf (Hz)"},
        {Mode::Doppler, u"Viscosity μ (mPa·s)"},
    };
    for (const Case &c : cases)
        for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs}) {
            const QString name = QString::fromUtf16(c.field);
            const QString where = name + u" = "_qs + bad;
            screen->setMode(c.mode);
            calc();
            ASSERT_FALSE(screen->resultRows().isEmpty()) << qPrintable(where);
            ui::NumberField *f = field(name);
            ASSERT_TRUE(f) << qPrintable(where);
            const QString start = f->text();
            type(name, bad);
            calc();
            EXPECT_QEQ(f->errorText(), u"Must be a valid number."_qs) << qPrintable(where);
            EXPECT_TRUE(screen->resultRows().isEmpty()) << qPrintable(where);
            type(name, start);
            calc();
            EXPECT_TRUE(f->errorText().isEmpty()) << qPrintable(where);
        }
    // The other principle's fields are not read.
    screen->setMode(Mode::TransitTime);
    type(u"Δf (Hz)"_qs, u"NaN"_qs);
    calc();
    EXPECT_FALSE(screen->resultRows().isEmpty());

    // Finite values whose square passes the largest number.
    type(u"Liquid Sound Speed c (m/s)"_qs, u"1e300"_qs);
    calc();
    EXPECT_QEQ(value(u"Velocity v"_qs), u"— (too large to compute)"_qs);
    EXPECT_QEQ(value(u"Flow Q"_qs), u"— (too large to compute)"_qs);
    EXPECT_FALSE(shows(u"Infinity"_qs));
}
