/*
 * Tests the weight calculator from the bare computation up to the screen. The model tests pass
 * typed texts to recalc(), which parses them, checks the geometry and returns volume, mass and
 * mass per metre, or errors by field key. The screen tests type into the fields and read the
 * result rows, so parsing, unit, density and formatting are exercised together. Fields are found
 * by the keys the model uses, and a value typed under a key stays when another shape with that key
 * is chosen.
 */
#include "screens/metal/weight_calculator.h"
#include "screens/metal/weight_calculator_screen.h"

#include "support/screen_fixture.h"
#include "support/title_check.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/page/expansion_tile.h"
#include "ui/kernel/icon.h"
#include "ui/controls/segmented_button.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"

#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QLineEdit>
#include <QTest>
#include <QTextLayout>
#include <QPushButton>

#include <cmath>

using namespace weight;
using screen_test::rowValue;

namespace {

// One field's entry as text, not as a number, so that reading the text is tested along with the
// formula.
struct Typed
{
    const char16_t *key;
    const char16_t *text;
};

// Runs the model without a screen, in millimetres and at 7850 kg/m³ unless told otherwise. A field
// left out of the list is absent from the map, which differs from a field given as empty text.
Result run(ShapeType type, std::initializer_list<Typed> typed, UnitSystem unit = UnitSystem::mm,
           double densityKgM3 = 7850)
{
    std::map<QString, QString> texts;
    for (const Typed &t : typed)
        texts[QString::fromUtf16(t.key)] = QString::fromUtf16(t.text);
    return recalc(shape(type), texts, unit, densityKgM3);
}

// Writes a missing value as "-", so a comparison fails with readable text instead of reading an
// empty optional.
QString shown(const std::optional<double> &v)
{
    return v ? formatValue(*v) : u"-"_qs;
}

} // namespace

TEST(WeightModel, VolumesMassesAndMassPerMetre)
{
    struct Case
    {
        ShapeType type;
        std::initializer_list<Typed> typed;
        UnitSystem unit;
        double volume, mass;
        std::optional<double> perMetre;
    };
    // The first plate is 1 × 0.5 × 0.01 m = 0.005 m³, times 7850 = 39.25 kg, and over its length
    // of 1 m the mass per metre is the same. The I-beam's section is 2·100·8 + 6·(200 − 16) = 2704
    // mm², which over 6 m gives 0.016224 m³ and 127.3584 kg, or 21.2264 kg for each metre. Shapes
    // entered without a length L expect no mass per metre.
    const Case cases[] = {
        {ShapeType::plate, {{u"L", u"1000"}, {u"W", u"500"}, {u"t", u"10"}}, UnitSystem::mm, 0.005, 39.25, 39.25},
        {ShapeType::rodRoundBar, {{u"D", u"50"}, {u"L", u"1000"}}, UnitSystem::mm, 0.001963495, 15.4134, 15.4134},
        {ShapeType::plate, {{u"L", u"10"}, {u"W", u"10"}, {u"t", u"1"}}, UnitSystem::inch, 0.0016387064, 12.8638, 50.6451},
        {ShapeType::iBeamSection, {{u"H", u"200"}, {u"B", u"100"}, {u"Tw", u"6"}, {u"Tf", u"8"}, {u"L", u"6000"}},
         UnitSystem::mm, 0.016224, 127.3584, 21.2264},
        {ShapeType::ring, {{u"D", u"50"}, {u"d", u"42"}, {u"t", u"10"}}, UnitSystem::mm,
         M_PI / 4 * (0.05 * 0.05 - 0.042 * 0.042) * 0.01, M_PI / 4 * (0.05 * 0.05 - 0.042 * 0.042) * 0.01 * 7850, {}},
        {ShapeType::dishHemispherical, {{u"D", u"1000"}, {u"t", u"10"}}, UnitSystem::mm, 0.2617993877991494,
         0.2617993877991494 * 7850, {}},
        {ShapeType::roofCone, {{u"D", u"1000"}, {u"H", u"200"}}, UnitSystem::mm, M_PI / 12 * 0.2, M_PI / 12 * 0.2 * 7850, {}},
        {ShapeType::hexBar, {{u"S", u"20"}, {u"L", u"1000"}}, UnitSystem::mm, 3 * std::sqrt(3.0) / 2 * 0.0004,
         3 * std::sqrt(3.0) / 2 * 0.0004 * 7850, 3 * std::sqrt(3.0) / 2 * 0.0004 * 7850},
        {ShapeType::triangularBar, {{u"TriB", u"30"}, {u"TriH", u"25"}, {u"L", u"1000"}}, UnitSystem::mm, 0.000375,
         0.000375 * 7850, 0.000375 * 7850},
    };
    for (const Case &c : cases) {
        const Result r = run(c.type, c.typed, c.unit);
        // Asserted because the next lines read both values, and reading an empty optional is
        // undefined.
        ASSERT_TRUE(r.volumeM3 && r.massKg) << int(c.type);
        // The expected values are partly rounded by hand: 0.001963495 stands for 0.00196349541 m³,
        // so the tolerance must not be tighter than about 1e-9.
        EXPECT_NEAR(*r.volumeM3, c.volume, 1e-9) << int(c.type);
        EXPECT_NEAR(*r.massKg, c.mass, 1e-4) << int(c.type);
        // Both sides must agree on whether there is a mass per metre before either is read.
        ASSERT_EQ(r.kgPerM.has_value(), c.perMetre.has_value()) << int(c.type);
        if (c.perMetre) {
            EXPECT_NEAR(*r.kgPerM, *c.perMetre, 1e-4) << int(c.type);
        }
        EXPECT_TRUE(r.errors.empty());
    }
    // The same numbers in inch: every length × 25.4, the volume × 25.4³.
    const Result inch = run(ShapeType::plate, {{u"L", u"1000"}, {u"W", u"500"}, {u"t", u"10"}}, UnitSystem::inch);
    // 0.005 × 16387.064 = 81.935. Mass per metre grows by 25.4² alone, because the length it is
    // divided by grows too.
    EXPECT_EQ(shown(inch.volumeM3), u"81.935");
    EXPECT_EQ(shown(inch.massKg), u"643192.26");
    EXPECT_EQ(shown(inch.kgPerM), u"25322.53");
}

// Checks which field carries the message when the geometry is impossible, and that bad input of
// either kind, refused or unreadable, leaves no result at all.
TEST(WeightModel, FieldErrorsAndMalformedInput)
{
    using M = std::map<QString, CatalogueText>;
    using A = AppLocalizations;
    // The errors are held as members of the message catalogue, not as translated strings, so they
    // compare the same in whatever language is set.
    struct Case
    {
        ShapeType type;
        std::initializer_list<Typed> typed;
        M errors;
    };
    // The limits are strict: an inner size equal to the outer one is refused. For the I-beam both
    // flanges count, so Tf 5 fails at H 10 because 2·5 is not below 10. With a and b both too
    // large, a alone is reported. In the last case the volume is 1e314 mm³ = 1e305 m³, which a
    // double can hold, but times 7850 it cannot, and then the volume is withheld as well.
    const Case cases[] = {
        {ShapeType::ring, {{u"D", u"50"}, {u"d", u"50"}, {u"t", u"10"}}, {{u"d"_qs, &A::weight_msg_21}}},
        {ShapeType::hollowRoundPipe, {{u"D", u"40"}, {u"d", u"50"}, {u"L", u"10"}}, {{u"d"_qs, &A::weight_msg_21}}},
        {ShapeType::rectSquareHollow, {{u"A", u"50"}, {u"B", u"30"}, {u"a", u"60"}, {u"b", u"40"}, {u"L", u"100"}},
         {{u"a"_qs, &A::weight_msg_22}}},
        {ShapeType::rectSquareHollow, {{u"A", u"50"}, {u"B", u"30"}, {u"a", u"40"}, {u"b", u"30"}, {u"L", u"100"}},
         {{u"b"_qs, &A::weight_msg_22}}},
        {ShapeType::angleSection, {{u"A", u"50"}, {u"B", u"5"}, {u"t", u"5"}, {u"L", u"100"}}, {{u"t"_qs, &A::weight_msg_22}}},
        {ShapeType::iBeamSection, {{u"H", u"10"}, {u"B", u"6"}, {u"Tw", u"6"}, {u"Tf", u"5"}, {u"L", u"100"}},
         {{u"Tf"_qs, &A::weight_msg_25}, {u"Tw"_qs, &A::weight_msg_23}}},
        {ShapeType::channelSection, {{u"H", u"8"}, {u"B", u"6"}, {u"Tw", u"7"}, {u"Tf", u"8"}, {u"L", u"100"}},
         {{u"Tf"_qs, &A::weight_msg_24}, {u"Tw"_qs, &A::weight_msg_23}}},
        {ShapeType::teeSection, {{u"H", u"100"}, {u"B", u"80"}, {u"Tw", u"6"}, {u"Tf", u"100"}, {u"L", u"100"}},
         {{u"Tf"_qs, &A::weight_msg_24}}},
        // Zero and negative numbers; a missing field shows nothing of its own.
        {ShapeType::plate, {{u"L", u"0"}, {u"W", u"-5"}, {u"t", u""}}, {{u"L"_qs, &A::weight_msg_20}, {u"W"_qs, &A::weight_msg_20}}},
        {ShapeType::plate, {{u"L", u"abc"}, {u"W", u"1,2,3"}, {u"t", u"."}}, {}},
        // Not-a-number, infinities and overflow never give a result; only -Infinity is "> 0"'s fault.
        {ShapeType::plate, {{u"L", u"NaN"}, {u"W", u"1"}, {u"t", u"1"}}, {}},
        {ShapeType::plate, {{u"L", u"Infinity"}, {u"W", u"1"}, {u"t", u"1"}}, {}},
        {ShapeType::plate, {{u"L", u"1e400"}, {u"W", u"1"}, {u"t", u"1"}}, {}},
        {ShapeType::plate, {{u"L", u"1e200"}, {u"W", u"1e200"}, {u"t", u"1"}}, {}},
        {ShapeType::plate, {{u"L", u"-Infinity"}, {u"W", u"1"}, {u"t", u"1"}}, {{u"L"_qs, &A::weight_msg_20}}},
        // A mass beyond a double.
        {ShapeType::plate, {{u"L", u"1e150"}, {u"W", u"1e150"}, {u"t", u"1e14"}}, {}},
    };
    for (const Case &c : cases) {
        const Result r = run(c.type, c.typed);
        EXPECT_EQ(r.errors, c.errors) << int(c.type);
        // The three results come or go together here, so a partial answer never stands beside bad
        // input.
        EXPECT_FALSE(r.volumeM3 || r.massKg || r.kgPerM) << int(c.type);
    }
    // Edge of the geometric checks: just inside gives a result.
    EXPECT_TRUE(run(ShapeType::ring, {{u"D", u"50"}, {u"d", u"49.999"}, {u"t", u"1"}}).volumeM3);
    // A comma reads as a point.
    const Result comma = run(ShapeType::plate, {{u"L", u"12,5"}, {u"W", u"1000"}, {u"t", u" 1000 "}});
    // Spaces around a number are ignored too: 0.0125 m × 1 m × 1 m needs " 1000 " to read as 1000.
    ASSERT_TRUE(comma.volumeM3);
    EXPECT_DOUBLE_EQ(*comma.volumeM3, 0.0125);
}

TEST(WeightModel, DensityFormatsAndCatalogue)
{
    // A listed material keeps its own density and ignores the custom text, here "1".
    EXPECT_EQ(density(materials()[4], u"1"_qs), 8960);
    EXPECT_EQ(density(materials()[5], u"8960"_qs), 8960);
    // The custom entry at index 5 falls back to 7850 when its text is empty, zero or not a number.
    EXPECT_EQ(density(materials()[5], u""_qs), 7850);
    EXPECT_EQ(density(materials()[5], u"0"_qs), 7850);
    EXPECT_EQ(density(materials()[5], u"x"_qs), 7850);
    EXPECT_EQ(density(materials()[5], u"2,5"_qs), 2.5);
    // The number of decimals follows the size of the value: six below 10, three from 10, two from
    // 1000. It is chosen before rounding, so 9.9999 keeps six, and by magnitude, so -1234.5 gets
    // two.
    EXPECT_EQ(formatValue(9.9999), u"9.999900");
    EXPECT_EQ(formatValue(10), u"10.000");
    EXPECT_EQ(formatValue(1000), u"1000.00");
    EXPECT_EQ(formatValue(0), u"0.000000");
    EXPECT_EQ(formatValue(-1234.5), u"-1234.50");

    EXPECT_EQ(shapes().size(), 19u);
    // The categories add up to the whole list, 9 + 6 + 4 = 19. A new shape changes the total and
    // one of these counts.
    EXPECT_EQ(shapesByCategory(ShapeCategory::basic).size(), 9u);
    EXPECT_EQ(shapesByCategory(ShapeCategory::pipesBars).size(), 6u);
    EXPECT_EQ(shapesByCategory(ShapeCategory::profiles).size(), 4u);
    // A tab index beyond the three categories gives the profiles instead of failing.
    EXPECT_EQ(categoryOfTab(7), ShapeCategory::profiles);
    // The list must stand in the order of the enum, so that a type's number is also its index.
    // Inserting a shape in one place and not the other breaks this.
    for (std::size_t i = 0; i < shapes().size(); ++i)
        EXPECT_EQ(std::size_t(shapes()[i].type), i);
    // Symbol and key differ on purpose here: the field shows b, while its key is TriB. Values
    // carry over between shapes by key, so the triangle's base does not mix with the b of the
    // rectangular hollow section.
    EXPECT_EQ(shape(ShapeType::triangularBar).inputs[0].symbol, u"b");
    EXPECT_EQ(shape(ShapeType::triangularBar).inputs[1].key, u"TriH");

    // The icons: a 16:9 frame for the plate, a small donut for the ring, one pot for the five
    // dish heads, one icon shared by the frustum and the triangular bar; every one is drawable.
    EXPECT_EQ(shape(ShapeType::plate).icon, u"crop_16_9");
    EXPECT_EQ(shape(ShapeType::ring).icon, u"donut_small");
    for (ShapeType dish : {ShapeType::dishTori10, ShapeType::dishEllipsoidal2to1, ShapeType::dishFlat,
                           ShapeType::dishSemiElliptical, ShapeType::dishHemispherical})
        EXPECT_EQ(shape(dish).icon, u"soup_kitchen");
    EXPECT_EQ(shape(ShapeType::frustumCone).icon, shape(ShapeType::triangularBar).icon);
    for (const ShapeDef &s : shapes())
        EXPECT_NE(ui::Icon::codePoint(s.icon), 0u) << s.icon.toStdString();
}

class WeightScreenTest : public screen_test::ScreenTest<WeightCalculatorScreen>
{
protected:
    // Replaces a field's text by key presses, so the screen recalculates as it would for a user.
    // The assertion ends this helper but not the test that called it; a missing field marks the
    // test failed and the test goes on.
    void type(const QString &key, const QString &text)
    {
        ui::NumberField *f = screen->field(key);
        ASSERT_TRUE(f) << key.toStdString();
        f->edit()->clear();
        QTest::keyClicks(f->edit(), text);
    }
    bool selectedTypeIs(ShapeType t) const { return screen->selectedShape().type == t; }
};

TEST_F(WeightScreenTest, PlateFromFirstPageToResultsInBothUnits)
{
    EXPECT_EQ(screen->tabBar()->currentIndex(), 0);
    EXPECT_TRUE(screen->isTileMarked(0));
    EXPECT_TRUE(testing_ui::showsText(screen, u"Enter all required dimensions to calculate."_qs));
    EXPECT_EQ(screen->field(u"L"_qs)->hint(), u"e.g. 1000");
    EXPECT_EQ(screen->field(u"W"_qs)->hint(), u"e.g. 500");
    EXPECT_EQ(screen->field(u"t"_qs)->label(), u"Thickness (t)");
    EXPECT_EQ(screen->field(u"t"_qs)->suffix(), u"mm");
    EXPECT_TRUE(testing_ui::typeInto(screen, u"Length (L)"_qs, u"1000"_qs));
    type(u"W"_qs, u"500"_qs);
    type(u"t"_qs, u"10"_qs);
    EXPECT_EQ(rowValue(screen, u"Volume"_qs), u"0.005000 m³");
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"39.250 kg");
    EXPECT_EQ(rowValue(screen, u"Weight per meter"_qs), u"39.250 kg/m");

    // The unit switch leaves the typed numbers alone and reads them as inches, so 1000 × 500 × 10
    // now gives 81.935 m³ instead of 0.005.
    QTest::mouseClick(screen->findChild<ui::SegmentedButton *>()->segment(1), Qt::LeftButton);
    EXPECT_EQ(screen->field(u"t"_qs)->suffix(), u"inch");
    EXPECT_EQ(rowValue(screen, u"Volume"_qs), u"81.935 m³");
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"643192.26 kg");
    EXPECT_EQ(rowValue(screen, u"Weight per meter"_qs), u"25322.53 kg/m");

    // Zero shows its message and hides the results; the message keeps its language until the next change.
    type(u"W"_qs, u"0"_qs);
    EXPECT_EQ(screen->field(u"W"_qs)->errorText(), u"Must be > 0");
    EXPECT_TRUE(rowValue(screen, u"Volume"_qs).isEmpty());
    switchLanguage(u"tr"_qs);
    EXPECT_EQ(screen->field(u"W"_qs)->errorText(), u"Must be > 0");
    EXPECT_TRUE(testing_ui::showsText(screen, AppLocalizations::of().weight_msg_15()));
    // Any change recalculates the whole form. Editing L therefore writes the message of W anew,
    // now in Turkish, though W itself was not touched.
    type(u"L"_qs, u"0"_qs);
    EXPECT_EQ(screen->field(u"W"_qs)->errorText(), AppLocalizations::of().weight_msg_20());
}

// The unit is one Tab stop before the dimensions: the arrow keys choose inch, and Tab goes on to
// the first dimension and back to the chosen unit.
TEST_F(WeightScreenTest, TheUnitIsATabStopChosenByArrows)
{
    // Keys are sent to the application's focus widget, which is null while no window is active, so
    // the window has to be activated first.
    screen->activateWindow();
    QApplication::setActiveWindow(screen);
    auto *unit = screen->findChild<ui::SegmentedButton *>();
    QLineEdit *first = screen->field(u"L"_qs)->edit();
    // Sends the key to whatever holds the focus and returns the widget that holds it afterwards,
    // so each line below checks one step of the path.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return QApplication::focusWidget();
    };
    first->setFocus(Qt::TabFocusReason);
    // Asserted because each later step starts from where the focus was left.
    ASSERT_EQ(press(Qt::Key_Backtab), unit->segment(0));
    EXPECT_EQ(press(Qt::Key_Right), unit->segment(1));
    EXPECT_EQ(screen->field(u"t"_qs)->suffix(), u"inch");
    // From the second segment Tab goes straight to the first dimension, and Back-Tab returns to
    // the chosen segment, not to the first one. The group therefore counts as a single stop.
    EXPECT_EQ(press(Qt::Key_Tab), first);
    EXPECT_EQ(press(Qt::Key_Backtab), unit->segment(1));
    EXPECT_EQ(press(Qt::Key_Left), unit->segment(0));
    EXPECT_EQ(screen->field(u"t"_qs)->suffix(), u"mm");
}

TEST_F(WeightScreenTest, ShapesKeepSharedValuesAndTabsKeepTheShape)
{
    type(u"L"_qs, u"1000"_qs);
    type(u"W"_qs, u"500"_qs);
    type(u"t"_qs, u"10"_qs);
    // The selected tile shows itself by a border of 2 px against 1 px for the others.
    EXPECT_EQ(screen->tiles()[0]->borderWidth(), 2);
    EXPECT_EQ(screen->tiles()[1]->borderWidth(), 1);
    QTest::mouseClick(screen->tiles()[1], Qt::LeftButton);
    EXPECT_EQ(selectedTypeIs(ShapeType::ring), true);
    EXPECT_EQ(screen->tiles()[1]->borderWidth(), 2);
    EXPECT_EQ(screen->tiles()[0]->borderWidth(), 1);
    // The ring's fields fade in over 220 ms, then draw plainly.
    auto *fade = screen->fieldsColumn()->findChild<QPropertyAnimation *>();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration(), 220);
    // The effect has to be removed once the fade ends, not merely left at full opacity. Waiting
    // for it avoids a fixed delay.
    EXPECT_TRUE(testing_ui::waitUntil([&] { return screen->fieldsColumn()->graphicsEffect() == nullptr; }));
    // The ring has no L, so its field is gone. It shares t with the plate and takes over 10, while
    // D has not been typed yet and starts empty.
    EXPECT_FALSE(screen->field(u"L"_qs));
    EXPECT_EQ(screen->field(u"t"_qs)->text(), u"10");
    EXPECT_TRUE(screen->field(u"D"_qs)->text().isEmpty());
    type(u"D"_qs, u"50"_qs);
    type(u"d"_qs, u"50"_qs);
    EXPECT_EQ(screen->field(u"d"_qs)->errorText(), u"Inner Ø must be < Outer Ø");
    type(u"d"_qs, u"42"_qs);
    EXPECT_FALSE(rowValue(screen, u"Volume"_qs).isEmpty());
    // The ring has no length, so its row for mass per metre stays empty even with a valid volume.
    EXPECT_TRUE(rowValue(screen, u"Weight per meter"_qs).isEmpty());

    // Another tab marks nothing and keeps the ring.
    screen->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(screen->tiles().size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(screen->isTileMarked(i));
    EXPECT_EQ(selectedTypeIs(ShapeType::ring), true);
    // Tiles are counted within the open tab, so tile 0 is now the round bar and no longer the
    // plate.
    QTest::mouseClick(screen->tiles()[0], Qt::LeftButton);
    EXPECT_EQ(selectedTypeIs(ShapeType::rodRoundBar), true);
    EXPECT_TRUE(screen->isTileMarked(0));
    // D was typed for the ring and is taken over by its key. With L at 1000 the bar gives 0.001963
    // m³ × 7850 = 15.413 kg.
    EXPECT_EQ(screen->field(u"D"_qs)->text(), u"50");
    type(u"L"_qs, u"1000"_qs);
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"15.413 kg");
    EXPECT_EQ(screen->findChild<ui::ExpansionTile *>()->content()->findChild<QLabel *>()->text(), u"V = (π/4) · D² · L");
}

TEST_F(WeightScreenTest, MaterialsSetTheDensityAndCustomKeepsIt)
{
    // These sizes make 0.001 m³, so the weight in kg is the density divided by 1000 and each step
    // below can be read off directly: 2700 gives 2.7, 7850 gives 7.85.
    type(u"L"_qs, u"1000"_qs);
    type(u"W"_qs, u"1000"_qs);
    type(u"t"_qs, u"1"_qs);
    auto *drop = screen->findChild<ui::DropDown *>();
    auto *density = testing_ui::find<QLineEdit>(screen, u"Density (kg/m³)"_qs);
    ASSERT_TRUE(density);
    EXPECT_EQ(drop->currentText(), u"Steel (7850 kg/m³)");
    EXPECT_FALSE(density->isEnabled());
    EXPECT_TRUE(testing_ui::showsText(screen, u"Fixed for selected material"_qs));
    drop->setCurrentIndex(2);
    EXPECT_EQ(density->text(), u"2700");
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"2.700000 kg");
    // Switching to the custom entry starts from the density last in use, so the weight does not
    // jump until the user edits it.
    drop->setCurrentIndex(5);
    EXPECT_EQ(density->text(), u"2700");
    EXPECT_TRUE(density->isEnabled());
    EXPECT_TRUE(testing_ui::showsText(screen, u"Enter custom density"_qs));
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"2.700000 kg");
    // An empty custom density counts as 7850, not as zero or as the 2700 that stood there before.
    density->clear();
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"7.850000 kg");
    QTest::keyClicks(density, u"1000"_qs);
    EXPECT_EQ(rowValue(screen, u"Weight"_qs), u"1.000000 kg");
}

// A field never turns one number into another: typed or pasted, what came stays as it came, a
// negative shows its message, an entry that is not a number shows no result, and an exponent
// reads as the number it writes.
TEST_F(WeightScreenTest, FieldsKeepWhatIsTypedOrPastedAndComputeOnlyFromIt)
{
    // Each case changes one value of a plate of 1000 × 500 × 10 mm, which weighs 39.25 kg. A
    // thickness of 3 gives 0.0015 m³ × 7850 = 11.775 kg, and a density of 2.7e3 gives 0.005 × 2700
    // = 13.5 kg. "1e1" and "1e3" equal the starting values, so they must leave the weight as it
    // was.
    const struct
    {
        const char16_t *key; // a dimension, or "density" for the custom density
        const char16_t *text;
        const char16_t *error;
        const char16_t *weight; // empty: no result
    } cases[] = {
        {u"t", u"-3", u"Must be > 0", u""},
        {u"t", u"1e1", u"", u"39.250 kg"},
        {u"t", u"12abc", u"", u""},
        {u"t", u"3", u"", u"11.775 kg"},
        {u"W", u"-500", u"Must be > 0", u""},
        {u"L", u"1e3", u"", u"39.250 kg"},
        // A custom density that is not above zero falls back to 7850 without a message.
        {u"density", u"-2700", u"", u"39.250 kg"},
        {u"density", u"2.7e3", u"", u"13.500 kg"},
        {u"density", u"27x00", u"", u"39.250 kg"},
    };
    auto *drop = screen->findChild<ui::DropDown *>();
    ASSERT_TRUE(drop);
    for (const bool pasted : {false, true}) {
        for (const auto &c : cases) {
            const QString key = QString::fromUtf16(c.key);
            const QString text = QString::fromUtf16(c.text);
            SCOPED_TRACE((key + u' ' + text + (pasted ? u" pasted"_qs : u" typed"_qs)).toStdString());
            // Entry 5 opens the density field for editing. Entry 0 goes back to 7850, so a density
            // from the round before cannot affect the dimension cases.
            drop->setCurrentIndex(key == u"density" ? 5 : 0);
            // All three dimensions are typed again for each case, because the case before may have
            // left one of them invalid.
            type(u"L"_qs, u"1000"_qs);
            type(u"W"_qs, u"500"_qs);
            type(u"t"_qs, u"10"_qs);
            const bool density = key == u"density";
            QLineEdit *edit = density ? testing_ui::find<QLineEdit>(screen, u"Density (kg/m³)"_qs) : screen->field(key)->edit();
            ASSERT_TRUE(edit);
            testing_ui::replaceText(edit, text, pasted);
            // The text must stay exactly as entered, even where it is no number: "12abc" is
            // neither cut to 12 nor emptied.
            EXPECT_EQ(edit->text(), text);
            if (!density) {
                EXPECT_EQ(screen->field(key)->errorText(), QString::fromUtf16(c.error));
            }
            EXPECT_EQ(rowValue(screen, u"Weight"_qs), QString::fromUtf16(c.weight));
        }
    }
}

TEST_F(WeightScreenTest, TitleStaysOneLineAndShrinksAtTheStart)
{
    switchLanguage(u"ru"_qs);
    testing_ui::expectOneLineTitle(screen, testing_ui::TitleAt::Start);
}

TEST_F(WeightScreenTest, ShapeNamesShowWholeInArabicAtAPhonesWidth)
{
    // Arabic glyphs stand taller than Latin ones: each tile's name, laid out with the fonts its
    // glyphs take, fits its label, on as many lines as it needs.
    switchLanguage(u"ar"_qs);
    screen->resize(360, 1000);
    testing_ui::settle();
    // Counts the labels measured, so the test cannot pass by finding no tiles.
    int names = 0;
    for (ui::Card *tile : screen->findChildren<ui::Card *>()) {
        // Other cards on the screen lack the "marked" property, which tells the shape tiles apart.
        // Hidden tiles are skipped because their layout may not be up to date.
        if (!tile->property("marked").isValid() || !tile->isVisible())
            continue;
        for (QLabel *label : tile->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const int width = label->contentsRect().width();
            QTextLayout layout(label->text(), label->font());
            QTextOption option;
            // Lets a word longer than the line break inside itself, so excess width turns into
            // extra lines and shows up in the height.
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            qreal height = 0;
            // createLine returns an invalid line once the text is used up. The width has to be set
            // before the height is read, as that is what lays out the line.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                height += line.height();
            }
            layout.endLayout();
            // Line heights are fractional and the label's height is in whole pixels, hence the
            // allowance of 1.
            EXPECT_LE(height, label->contentsRect().height() + 1) << label->text().toStdString();
            // A label can be tall enough for its text and still hang out of the tile, so its lower
            // edge is checked against the tile as well.
            EXPECT_LE(label->mapTo(tile, label->contentsRect().bottomLeft()).y(), tile->height()) << label->text().toStdString();
            ++names;
        }
    }
    // The first tab is open and holds the nine basic shapes, each with a name to measure.
    EXPECT_GE(names, 9);
}
