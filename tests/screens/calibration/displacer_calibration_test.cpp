/*
 * Drives the displacer calibration screen as a user would: texts go into labelled fields, the
 * create button is pressed, and the table, message or footnote that follows is read back. The two
 * input helpers of the fixture cover the single liquid and the interface form, and the lookups
 * they rest on come from SheetTest. One test also calls displacer::calculate directly to check its
 * message codes. Expected weights are fixed numbers that follow from the displacer's volume and
 * the densities.
 */
#include "screens/calibration/displacer_calibration.h"
#include "screens/calibration/displacer_calibration_screen.h"

#include "level_sheets_fixture.h"

namespace {

using level_sheets::SheetTest;

class DisplacerTest : public SheetTest<DisplacerCalibrationScreen>
{
protected:
    // Leaves the calibration type as it is, so the page must already show the single density
    // field; after interface() the caller has to choose the level type first.
    void level(const QString &length, const QString &diameter, const QString &density)
    {
        type(u"Displacer Length (mm)"_qs, length);
        type(u"Displacer Diameter (mm)"_qs, diameter);
        type(u"Liquid Density (kg/m³)"_qs, density);
        press(u"CREATE CALIBRATION TABLE"_qs);
    }
    // Chooses the type before typing, because the two density fields belong to the interface form
    // and are not shown for the level type.
    void interface(const QString &length, const QString &diameter, const QString &upper, const QString &lower)
    {
        choose(u"Calibration Type"_qs, u"Dual Liquid (Interface)"_qs);
        type(u"Displacer Length (mm)"_qs, length);
        type(u"Displacer Diameter (mm)"_qs, diameter);
        type(u"Upper Liquid Density (kg/m³)"_qs, upper);
        type(u"Lower Liquid Density (kg/m³)"_qs, lower);
        press(u"CREATE CALIBRATION TABLE"_qs);
    }
};

// The answer to a length or diameter that is zero, negative, unreadable or not finite. It is also
// what an untouched form gives, so the dimensions are judged before the density.
const QString kEnterAll = u"Enter all values correctly!"_qs;

} // namespace

TEST_F(DisplacerTest, StartsEmptyWithTypeLevel)
{
    EXPECT_TRUE(fieldShown(u"Liquid Density (kg/m³)"_qs));
    EXPECT_FALSE(fieldShown(u"Upper Liquid Density (kg/m³)"_qs));
    EXPECT_TRUE(tables().empty());
    EXPECT_TRUE(shows(u"1000 for Water, diesel ~850, glycerin 1260 etc."_qs));
    press(u"CREATE CALIBRATION TABLE"_qs);
    EXPECT_TRUE(shows(kEnterAll));
    EXPECT_TRUE(tables().empty());
}

TEST_F(DisplacerTest, LevelTables)
{
    // The volume is π/4 × 0.1² × 1 m³ = 0.007854 m³, which at 1000 kg/m³ holds 7854.0 g. The rows
    // take 0, 25, 50, 75 and 100 % of the length and of that weight, so 25 % gives 250.0 mm and
    // 1963.5 g.
    level(u"1000"_qs, u"100"_qs, u"1000"_qs);
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(tables()[0]->header(), (QStringList{u"%"_qs, u"Height (mm)"_qs, u"Weight (g)"_qs}));
    const std::vector<QStringList> expected{{u"0"_qs, u"0.0"_qs, u"0.0"_qs},
                                            {u"25"_qs, u"250.0"_qs, u"1963.5"_qs},
                                            {u"50"_qs, u"500.0"_qs, u"3927.0"_qs},
                                            {u"75"_qs, u"750.0"_qs, u"5890.5"_qs},
                                            {u"100"_qs, u"1000.0"_qs, u"7854.0"_qs}};
    EXPECT_EQ(tableRows(), expected);
    EXPECT_TRUE(shows(u"You can find the weight to hang for each percentage and related height in the table above."_qs));

    // Blanks around a number are ignored. Here π/4 × 0.06² × 0.35 m³ × 850 kg/m³ comes to 841.2 g
    // at the full 350 mm.
    level(u" 350 "_qs, u"60"_qs, u"850"_qs);
    EXPECT_EQ(column(1), (QStringList{u"0.0"_qs, u"87.5"_qs, u"175.0"_qs, u"262.5"_qs, u"350.0"_qs}));
    EXPECT_EQ(column(2), (QStringList{u"0.0"_qs, u"210.3"_qs, u"420.6"_qs, u"630.9"_qs, u"841.2"_qs}));

    // A decimal comma reads as a point.
    level(u"1000"_qs, u"100"_qs, u"1000,0"_qs);
    EXPECT_EQ(column(2).last(), u"7854.0"_qs);
}

TEST_F(DisplacerTest, InterfaceTable)
{
    // The heights run from 850 to 1000 mm in four steps of 37.5. Over the height h the displacer
    // stands in the 850 kg/m³ liquid and over the rest in the 1000 one: at 850 mm the mean density
    // is 0.85 × 850 + 0.15 × 1000 = 872.5, times 0.007854 m³ gives 6852.6 g. At 1000 mm the
    // lighter liquid alone is left, 6675.9 g.
    interface(u"1000"_qs, u"100"_qs, u"1000"_qs, u"850"_qs);
    EXPECT_EQ(column(1), (QStringList{u"850.0"_qs, u"887.5"_qs, u"925.0"_qs, u"962.5"_qs, u"1000.0"_qs}));
    EXPECT_EQ(column(2), (QStringList{u"6852.6"_qs, u"6808.4"_qs, u"6764.2"_qs, u"6720.1"_qs, u"6675.9"_qs}));
}

TEST_F(DisplacerTest, MessagesInCheckOrder)
{
    struct Case
    {
        // Picks the helper. For a level case a is the one density and b stays unused; for an
        // interface case a is the upper and b the lower density.
        bool interface;
        QString length, diameter, a, b, message;
    };
    const Case cases[] = {
        {false, u"0"_qs, u"100"_qs, u"1000"_qs, {}, kEnterAll},
        {false, u"1000"_qs, u"-1"_qs, u"1000"_qs, {}, kEnterAll},
        {false, u"12.5 mm"_qs, u"100"_qs, u"1000"_qs, {}, kEnterAll},
        {false, u"1000"_qs, u"100"_qs, u""_qs, {}, u"Enter liquid density!"_qs},
        {false, u"1000"_qs, u"100"_qs, u"0"_qs, {}, u"Enter liquid density!"_qs},
        {true, u"1000"_qs, u"100"_qs, u"1000"_qs, u""_qs, u"Enter both densities correctly!"_qs},
        {true, u"1000"_qs, u"100"_qs, u"-5"_qs, u"850"_qs, u"Enter both densities correctly!"_qs},
        {true, u"1000"_qs, u"100"_qs, u"850"_qs, u"850"_qs, u"Warning: Upper density must be greater than lower!"_qs},
        {true, u"1000"_qs, u"100"_qs, u"800"_qs, u"850"_qs, u"Warning: Upper density must be greater than lower!"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.message + u' ' + c.length + u' ' + c.a));
        if (c.interface)
            interface(c.length, c.diameter, c.a, c.b);
        else
            level(c.length, c.diameter, c.a);
        EXPECT_TRUE(shows(c.message));
        // From the second case on, a table from the previous round was on the page, so this also
        // shows that a refused input takes the old table away.
        EXPECT_TRUE(tables().empty());
        // A success next replaces the message by the table.
        choose(u"Calibration Type"_qs, u"Single Liquid (Level)"_qs);
        level(u"1000"_qs, u"100"_qs, u"1000"_qs);
        EXPECT_FALSE(shows(c.message));
        EXPECT_EQ(tables().size(), 1u);
    }
}

TEST_F(DisplacerTest, TypeSwitchKeepsTextsAndTable)
{
    level(u"1000"_qs, u"100"_qs, u"1000"_qs);
    choose(u"Calibration Type"_qs, u"Dual Liquid (Interface)"_qs);
    EXPECT_FALSE(fieldShown(u"Liquid Density (kg/m³)"_qs));
    EXPECT_TRUE(fieldShown(u"Lower Liquid Density (kg/m³)"_qs));
    EXPECT_TRUE(shows(u"Upper > Lower! (e.g. Water > Diesel)"_qs));
    EXPECT_EQ(column(2).last(), u"7854.0"_qs); // not recomputed
    // Interface ignores the hidden density field.
    press(u"CREATE CALIBRATION TABLE"_qs);
    EXPECT_TRUE(shows(u"Enter both densities correctly!"_qs));
    choose(u"Calibration Type"_qs, u"Single Liquid (Level)"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Liquid Density (kg/m³)"_qs)->text(), u"1000"_qs);
}

TEST_F(DisplacerTest, AValueNotFiniteAsksForItAndAnOverflowShowsTheDash)
{
    // As unreadable text: the tool's own message, no table.
    for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"1e400"_qs}) {
        level(bad, u"100"_qs, u"1000"_qs);
        EXPECT_TRUE(shows(kEnterAll)) << qPrintable(bad);
        EXPECT_TRUE(tableRows().empty()) << qPrintable(bad);
    }
    // The densities are tested on the calculation itself, one bad value at a time with the other
    // one good, so either alone must bring the message.
    displacer::Inputs in;
    in.calibrationType = QString::fromUtf16(displacer::kInterface);
    in.length = u"1000"_qs;
    in.diameter = u"100"_qs;
    in.upperDensity = u"NaN"_qs;
    in.lowerDensity = u"850"_qs;
    EXPECT_EQ(displacer::calculate(in).message, displacer::Message::EnterBothDensities);
    in.upperDensity = u"1000"_qs;
    in.lowerDensity = u"Infinity"_qs;
    EXPECT_EQ(displacer::calculate(in).message, displacer::Message::EnterBothDensities);

    // Finite values whose products pass the largest number.
    level(u"1e300"_qs, u"1e300"_qs, u"1000"_qs);
    EXPECT_EQ(column(2).last(), u"—"_qs);
    EXPECT_TRUE(shows(u"— (too large to compute)"_qs));
    level(u"1000"_qs, u"100"_qs, u"1000"_qs);
    EXPECT_FALSE(shows(u"— (too large to compute)"_qs));
}

TEST_F(DisplacerTest, MessageKeepsItsLanguage)
{
    press(u"CREATE CALIBRATION TABLE"_qs);
    level_sheets::useLanguage("de");
    // The labels change to the new language while the message already on the page keeps the words
    // it was given in.
    screen->retranslate();
    EXPECT_TRUE(shows(kEnterAll));
    EXPECT_FALSE(fieldShown(u"Displacer Length (mm)"_qs));
}
