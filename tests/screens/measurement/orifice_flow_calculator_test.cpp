/*
 * Checks the orifice flow calculation, its input limits and the diagram beside it. Most tests type
 * into the screen, press CALCULATE and compare the whole result line, while one calls the model
 * directly to show what the bare formula gives for inputs the screen refuses. Nothing is
 * recomputed until the button is pressed, so a test that changes a field or unit has to calculate
 * again before it reads the result. Fields and messages are matched by their English text, which
 * is why the catalogue is installed before the screen is built.
 */
#include "l10n/loader.h"
#include "screens/measurement/orifice_flow_calculator.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "support/qstring_printer.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <memory>

using testing_ui::press;
using testing_ui::typeInto;

namespace {

class OrificeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        screen = std::make_unique<OrificeFlowCalculatorScreen>();
        screen->resize(420, 900);
        screen->show();
    }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    // Fills three fields and leaves density, coefficient and units at their starting values, which
    // the expected numbers rely on.
    void typeExample()
    {
        typeInto(screen.get(), u"ΔP (P1-P2)"_qs, u"2500"_qs);
        typeInto(screen.get(), u"Pipe Diameter D1 (mm)"_qs, u"100"_qs);
        typeInto(screen.get(), u"Orifice Diameter d2 (mm)"_qs, u"50"_qs);
    }
    QString calculate()
    {
        EXPECT_TRUE(press(screen.get(), u"CALCULATE"_qs));
        return screen->resultText();
    }
    void chooseResultUnit(const QString &unit)
    {
        // A failure here leaves the helper but not the test that called it.
        ASSERT_TRUE(testing_ui::choose(screen.get(), u"Result Unit:"_qs, unit));
    }

    std::unique_ptr<OrificeFlowCalculatorScreen> screen;
};

} // namespace

TEST_F(OrificeScreenTest, ExampleInEveryResultUnit)
{
    EXPECT_EQ(screen->resultText(), u"-"_qs);
    typeExample();
    // By the formula, β = 0.5 and 1 - β⁴ = 0.9375. With 2500 taken as 250000 Pa, density 1000 and
    // C 0.6, the root is √(500000 / 937.5) = 23.094 m/s. Times 0.6 and the bore area of 0.0019635
    // m² that is 0.027207 m³/s, or 97.945 m³/h.
    EXPECT_EQ(calculate(), u"Instant Flow Rate: 97.945 m³/h"_qs);
    // Days multiply the hourly value by 24, and the mass units go through the density: at 1000
    // kg/m³ the kg/h figure equals the one in L/h. The conversions start from the unrounded flow,
    // since 97.945 * 1000 would not give 97945.166.
    const std::pair<const char16_t *, const char16_t *> units[] = {
        {u"m³/d", u"2350.684"}, {u"L/h", u"97945.166"},  {u"L/d", u"2350683.976"},
        {u"kg/h", u"97945.166"}, {u"ton/h", u"97.945"}, {u"ton/d", u"2350.684"},
    };
    for (const auto &[unit, value] : units) {
        chooseResultUnit(QString::fromUtf16(unit));
        EXPECT_EQ(calculate(), u"Instant Flow Rate: %1 %2"_qs.arg(QString::fromUtf16(value), QString::fromUtf16(unit)));
    }
    // A new unit alone leaves the shown result as it was.
    chooseResultUnit(u"m³/h"_qs);
    EXPECT_EQ(screen->resultText(), u"Instant Flow Rate: 2350.684 ton/d"_qs);
}

TEST_F(OrificeScreenTest, WaterColumnCommaAndMissingInput)
{
    typeExample();
    // The unit list is found by its object name. Flow follows the root of the pressure, so a unit
    // about 10.2 times smaller lowers the result by about 3.19, from 97.945 to 30.672.
    screen->findChild<ui::DropDown *>(u"dpUnitDropDown"_qs)->setCurrentIndex(1);
    EXPECT_EQ(calculate(), u"Instant Flow Rate: 30.672 m³/h"_qs);

    screen->findChild<ui::DropDown *>(u"dpUnitDropDown"_qs)->setCurrentIndex(0);
    typeInto(screen.get(), u"Flow Coefficient C"_qs, u"0,62"_qs);
    // The flow is proportional to C, so 97.945 * 0.62 / 0.6 = 101.210.
    EXPECT_EQ(calculate(), u"Instant Flow Rate: 101.210 m³/h"_qs);

    typeInto(screen.get(), u"ΔP (P1-P2)"_qs, QString());
    EXPECT_EQ(calculate(), u"Missing or invalid input!"_qs);
    typeInto(screen.get(), u"ΔP (P1-P2)"_qs, u"2500"_qs);
    // A pipe of zero counts as missing input, with a message in the result line. A negative one is
    // refused under its field, and then the result line stays empty.
    typeInto(screen.get(), u"Pipe Diameter D1 (mm)"_qs, u"0"_qs);
    EXPECT_EQ(calculate(), u"Missing or invalid input!"_qs);
    // The text holds two letters O, so it is no number.
    typeInto(screen.get(), u"Pipe Diameter D1 (mm)"_qs, u"1OO"_qs);
    EXPECT_EQ(calculate(), u"Missing or invalid input!"_qs);
}

TEST(OrificeModel, OutOfRangeInputsFollowTheNumbers)
{
    orifice::Inputs in;
    in.dp = u"2500"_qs;
    in.pipeDiameter = u"100"_qs;
    in.density = u"1000"_qs;
    in.coefficient = u"0.6"_qs;
    in.orificeDiameter = u"0"_qs;
    // The model returns a value whenever the texts can be read, and leaves limits to its caller. A
    // bore of zero has no area, hence no flow.
    EXPECT_EQ(*orifice::flow(in), 0.0);
    in.orificeDiameter = u"100"_qs;
    // Bore and pipe are equal, so β is 1 and the divisor 1 - β⁴ is zero.
    EXPECT_TRUE(std::isinf(*orifice::flow(in)));
    in.orificeDiameter = u"120"_qs;
    // β is 1.2 and 1 - β⁴ is about -1.07, which puts a negative number under the root.
    EXPECT_TRUE(std::isnan(*orifice::flow(in)));
    in.orificeDiameter = u"50"_qs;
    in.dp = u"-1"_qs;
    EXPECT_TRUE(std::isnan(*orifice::flow(in)));
    in.dp = u"2500"_qs;
    in.density = u"0"_qs;
    EXPECT_TRUE(std::isinf(*orifice::flow(in)));
}

TEST_F(OrificeScreenTest, ValuesTheFormulaCannotTakeAreRefusedUnderTheirField)
{
    typeExample();
    struct Case
    {
        const char16_t *field, *text, *error;
    };
    // The bore inside the pipe (β below 1), no negative difference under the root, a density to
    // divide by; every value finite.
    const Case cases[] = {
        {u"Orifice Diameter d2 (mm)", u"100", u"Must be less than 100 mm."},
        {u"Orifice Diameter d2 (mm)", u"150", u"Must be less than 100 mm."},
        {u"Orifice Diameter d2 (mm)", u"-1", u"Must not be negative."},
        {u"ΔP (P1-P2)", u"-1", u"Must not be negative."},
        {u"Fluid Density p (kg/m³)", u"0", u"Must be greater than zero."},
        {u"Fluid Density p (kg/m³)", u"-1000", u"Must be greater than zero."},
        {u"Pipe Diameter D1 (mm)", u"-100", u"Must not be negative."},
        {u"Flow Coefficient C", u"-0.6", u"Must not be negative."},
        {u"Flow Coefficient C", u"NaN", u"Must be a valid number."},
        {u"ΔP (P1-P2)", u"1e400", u"Must be a valid number."},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        // The field's text is kept and typed back after the check, so each case has a single bad
        // value. The calculation after the loop confirms that nothing bad was left behind.
        const QString start = testing_ui::find<QLineEdit>(screen.get(), field)->text();
        typeInto(screen.get(), field, QString::fromUtf16(c.text));
        EXPECT_EQ(calculate(), QString()) << field.toStdString() << " = " << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen_test::errorUnder(screen.get(), field), QString::fromUtf16(c.error)) << field.toStdString();
        typeInto(screen.get(), field, start);
    }
    EXPECT_EQ(calculate(), u"Instant Flow Rate: 97.945 m³/h"_qs);
    typeInto(screen.get(), u"Orifice Diameter d2 (mm)"_qs, u"0"_qs);
    // Zero is inside the limits for the bore and is computed, unlike zero for the pipe or the
    // density.
    EXPECT_EQ(calculate(), u"Instant Flow Rate: 0.000 m³/h"_qs);
    // Finite values whose product passes the largest number.
    typeInto(screen.get(), u"Orifice Diameter d2 (mm)"_qs, u"50"_qs);
    // The example gives about 163 m³/h for each unit of C, so the product would be near 1.6e310,
    // past the largest double of about 1.8e308.
    typeInto(screen.get(), u"Flow Coefficient C"_qs, u"1e308"_qs);
    EXPECT_EQ(calculate(), u"Instant Flow Rate: — (too large to compute)"_qs);
}

TEST_F(OrificeScreenTest, DiagramAndItsStandIn)
{
    EXPECT_TRUE(screen->hasDiagram());
    // The picture keeps its 280 pixels of height where the card is wide enough; on a phone it is
    // shown whole, scaled down to the card's width.
    auto *picture = screen->findChild<QWidget *>(u"orificeDiagram"_qs);
    // The size hint is the picture at full size and serves as the reference for its proportions
    // below.
    const QSize full = picture->sizeHint();
    EXPECT_EQ(full.height(), 280);
    for (const int width : {360, 800, 1200}) {
        SCOPED_TRACE(width);
        screen->resize(width, 900);
        screen->show();
        testing_ui::settle();
        // The right edge is mapped into the screen's coordinates, so the margins around the card
        // count too and the picture may not run off the page.
        EXPECT_LE(picture->mapTo(screen.get(), QPoint(picture->width(), 0)).x(), width);
        if (picture->width() < full.width()) {
            EXPECT_LT(picture->height(), 280);
            // Height has to shrink in step with width; one pixel is allowed for rounding to whole
            // sizes.
            EXPECT_NEAR(picture->height(), qreal(picture->width()) * full.height() / full.width(), 1);
        } else {
            EXPECT_EQ(picture->height(), 280);
        }
    }
    OrificeFlowCalculatorScreen missing(u":/assets/images/no_such_diagram.png"_qs);
    EXPECT_FALSE(missing.hasDiagram());
    EXPECT_EQ(missing.findChild<QWidget *>(u"orificeDiagram"_qs)->height(), 50);
    missing.resize(360, 800);
    missing.show();
    testing_ui::settle();
    EXPECT_FALSE(missing.grab().isNull());
}

// The picture is named by its heading in the page's language and read out as the formula it draws.
TEST_F(OrificeScreenTest, DiagramIsReadAsItsFormula)
{
    auto *picture = screen->findChild<QWidget *>(u"orificeDiagram"_qs);
    ASSERT_TRUE(picture);
    EXPECT_EQ(testing_ui::screenReaderName(picture), u"Measurement Parameters Diagram");
    // The description is compared before the language changes; after the switch the name alone is
    // checked.
    EXPECT_EQ(picture->accessibleDescription(), u"ΔP = P1 − P2; Q = C · A · √(2·ΔP / ((1 − β⁴)·ρ)), β = d2 / D1");
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"ar"_qs)));
    screen->retranslate();
    EXPECT_EQ(testing_ui::screenReaderName(picture), AppLocalizations::of().orifice_msg_16());
    // Guards the check above it, which would also pass if both sides were still in English.
    EXPECT_NE(testing_ui::screenReaderName(picture), u"Measurement Parameters Diagram");
}
