#include "screens/electric/grounding_multi.h"
#include "screens/electric/groundingmultiscreen.h"

#include "core/field_rule.h"
#include "electric_screen_fixture.h"
#include "support/screen_fixture.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QComboBox>

using namespace grounding;

TEST(Grounding, ElectrodesOfThePart)
{
    Results r = calculate(ElectrodeType::rod, 50, 50, 0.75, 1, 2.4, 16);
    EXPECT_EQ(fmt(r.r1), u"20.19");
    EXPECT_EQ(fmt(r.rn), u"26.92");
    EXPECT_EQ(fmt(r.touchCurrent), u"1.86");
    r = calculate(ElectrodeType::rod, 50, 50, 0.75, 4, 2.4, 16);
    EXPECT_EQ(fmt(r.rn), u"6.73");
    EXPECT_EQ(fmt(r.touchCurrent), u"7.43");
    r = calculate(ElectrodeType::rod, 50, 50, 1.0, 1, 2.4, 16);
    EXPECT_EQ(r.rn, r.r1);
    r = calculate(ElectrodeType::plate, 50, 50, 0.75, 1, 0.5, 5);
    EXPECT_EQ(fmt(r.r1), u"90.47");
    EXPECT_EQ(fmt(r.rn), u"120.6");
    r = calculate(ElectrodeType::strip, 50, 50, 0.75, 1, 30, 30);
    EXPECT_EQ(fmt(r.r1), u"4.40");
    EXPECT_EQ(fmt(r.rn), u"5.87");
    EXPECT_EQ(fmt(r.touchCurrent), u"8.52");
    EXPECT_EQ(fmt(calculate(ElectrodeType::rod, 1000, 50, 0.75, 1, 2.4, 16).r1), u"403.9");
    // η is limited to 0.3 ... 1.0.
    EXPECT_EQ(calculate(ElectrodeType::rod, 50, 50, 1.5, 1, 2.4, 16).rn, calculate(ElectrodeType::rod, 50, 50, 1, 1, 2.4, 16).rn);
    EXPECT_EQ(calculate(ElectrodeType::rod, 50, 50, 0.1, 1, 2.4, 16).rn, calculate(ElectrodeType::rod, 50, 50, 0.3, 1, 2.4, 16).rn);
    // A hidden second dimension of 0 would give infinite resistances, a negative one no number:
    // the screen brings such a field back with its message (below).
    r = calculate(ElectrodeType::rod, 50, 50, 0.75, 1, 2.4, 0);
    EXPECT_EQ(fmt(r.r1), u"—");
    EXPECT_EQ(fmt(calculate(ElectrodeType::rod, 50, 50, 0.75, 1, 2.4, -1).r1), u"—");
    // A rod short against its diameter: the resistance falls towards 0 as it shrinks (0.92 Ω
    // at 5.44 mm of 16 mm), then turns negative; the screen refuses a rod shorter than 2·d.
    EXPECT_LT(calculate(ElectrodeType::rod, 50, 50, 0.75, 1, 0.005, 16).r1, 0);
    EXPECT_LT(calculate(ElectrodeType::rod, 50, 50, 0.75, 1, 0.00544, 16).r1, 1);
    // From the least length on, a longer electrode has the lower resistance.
    for (ElectrodeType type : {ElectrodeType::rod, ElectrodeType::plate, ElectrodeType::strip}) {
        const double second = type == ElectrodeType::plate ? 5 : type == ElectrodeType::strip ? 30 : 16;
        double last = INFINITY;
        for (double length = minLength(type, second); length < 100; length *= 1.05) {
            const double r1 = calculate(type, 50, 50, 0.75, 1, length, second).r1;
            EXPECT_GT(r1, 0) << length;
            EXPECT_LT(r1, last) << length;
            last = r1;
        }
    }
}

TEST(Grounding, FormatsAndChecks)
{
    EXPECT_EQ(fmt(99.994), u"99.99");
    EXPECT_EQ(fmt(99.996), u"100.00");
    EXPECT_EQ(fmt(100), u"100.0");
    EXPECT_EQ(fmt(0.5), u"0.50");
    EXPECT_EQ(fmt(-3.14159), u"-3.14");
    EXPECT_EQ(fmt(std::nan("")), u"—");
    EXPECT_EQ(fmt(cardVoltage(u"50"_qs)), u"50.00");
    EXPECT_EQ(fmt(cardVoltage(u"230"_qs)), u"230.0");
    EXPECT_EQ(fmt(cardVoltage(u"abc"_qs)), u"50.00");
    EXPECT_EQ(reqPos(u"  "_qs), FieldError::Required);
    EXPECT_EQ(reqPos(u"0"_qs), FieldError::NotPositive);
    EXPECT_EQ(reqPos(u"-2"_qs), FieldError::NotPositive);
    EXPECT_EQ(reqPos(u"x"_qs), FieldError::NotPositive);
    EXPECT_EQ(reqPos(u"NaN"_qs), FieldError::NotPositive);
    EXPECT_EQ(reqPos(u"Infinity"_qs), FieldError::NotPositive);
    EXPECT_EQ(reqPos(u"1e400"_qs), FieldError::NotPositive);
    EXPECT_EQ(fmt(cardVoltage(u"1e400"_qs)), u"50.00");
    EXPECT_EQ(reqPos(u" 2,4 "_qs), FieldError::None);
    ASSERT_EQ(soilPresets().size(), 6u);
    EXPECT_EQ(soilPresets()[5].resistivity, 1000);
}

using GroundingScreen = ElectricScreenTest<GroundingMultiScreen>;

TEST_F(GroundingScreen, ValidatesComputesAndKeepsResults)
{
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"Required field"_qs));
    EXPECT_FALSE(screen->results());
    type(u"Rod Length L"_qs, u"2.4"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_FALSE(shows(u"Required field"_qs));
    EXPECT_TRUE(shows(u"20.19 Ω"_qs));
    EXPECT_TRUE(shows(u"26.92 Ω"_qs));
    EXPECT_TRUE(shows(u"1.86 A"_qs));
    EXPECT_TRUE(shows(u"Touch current for Ue=50.00 V"_qs));
    // Typing changes nothing else on the page; the label takes the field's text with the page's
    // next redraw (here a press of +), the current only with Calculate.
    type(u"Safety Voltage (Ue)"_qs, u"2"_qs);
    EXPECT_TRUE(shows(u"Touch current for Ue=50.00 V"_qs));
    type(u"Safety Voltage (Ue)"_qs, u"230"_qs);
    EXPECT_TRUE(shows(u"Touch current for Ue=50.00 V"_qs));
    press(u"Quantity (pcs) +"_qs);
    press(u"Quantity (pcs) −"_qs);
    EXPECT_TRUE(shows(u"Touch current for Ue=230.0 V"_qs));
    EXPECT_TRUE(shows(u"1.86 A"_qs));

    ASSERT_TRUE(testing_ui::choose(screen, u"Soil Type"_qs, u"Rocky, dry"_qs));
    EXPECT_EQ(edit(u"Resistivity (ρ)"_qs)->text(), u"1000");
    // Choosing the soil already selected writes its preset over a typed value again.
    type(u"Resistivity (ρ)"_qs, u"777"_qs);
    auto *soil = testing_ui::find<QComboBox>(screen, u"Soil Type"_qs);
    ASSERT_TRUE(soil);
    emit soil->activated(soil->currentIndex());
    EXPECT_EQ(edit(u"Resistivity (ρ)"_qs)->text(), u"1000");
    type(u"Safety Voltage (Ue)"_qs, u"50"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"403.9 Ω"_qs));

    for (int i = 0; i < 3; ++i)
        press(u"Quantity (pcs) +"_qs);
    EXPECT_EQ(screen->count(), 4);
    press(u"Quantity (pcs) −"_qs);
    EXPECT_EQ(screen->count(), 3);
}

TEST_F(GroundingScreen, AdvancedFieldsAndTypes)
{
    ASSERT_TRUE(testing_ui::choose(screen, u"Electrode Type"_qs, u"Ring / Strip"_qs));
    type(u"Ring/Strip Perimeter L"_qs, u"30"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"4.40 Ω"_qs));
    EXPECT_TRUE(shows(u"8.52 A"_qs));

    testing_ui::find<ui::Switch>(screen, u"Advanced (geometry & efficiency)"_qs)->click();
    type(u"Efficiency factor η (multi-electrode)"_qs, u""_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"Required field"_qs));
    EXPECT_TRUE(shows(u"8.52 A"_qs)); // a failed check leaves the results
    type(u"Efficiency factor η (multi-electrode)"_qs, u"abc"_qs);
    testing_ui::find<ui::Switch>(screen, u"Advanced (geometry & efficiency)"_qs)->click();
    press(u"CALCULATE"_qs);
    // The hidden η holds no number: the fields come back with their message.
    EXPECT_TRUE(testing_ui::find<ui::Switch>(screen, u"Advanced (geometry & efficiency)"_qs)->isChecked());
    EXPECT_TRUE(shows(u"Enter positive number"_qs));
    EXPECT_TRUE(shows(u"8.52 A"_qs));
}

// The formulas take the electrode for a line source, which holds for a length of at least four
// radii: twice the diameter of a rod, twice the thickness of a plate, the width of a strip (four
// times its equivalent radius w/4). A shorter length is refused under its field, the bound named,
// in the page's language (again at once after a switch), and no result stands.
TEST_F(GroundingScreen, ALengthTooShortForTheFormulaIsRefused)
{
    EXPECT_DOUBLE_EQ(minLength(ElectrodeType::rod, 16), 0.032);
    EXPECT_DOUBLE_EQ(minLength(ElectrodeType::plate, 5), 0.01);
    EXPECT_DOUBLE_EQ(minLength(ElectrodeType::strip, 30), 0.03);
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen, field); };
    const QString rod = u"Must be at least 0.032 m: twice the rod diameter, the shortest rod the formula holds for."_qs;
    type(u"Rod Length L"_qs, u"2.4"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"20.19 Ω"_qs));
    for (const QString &length : {u"0.005"_qs, u"0,00544"_qs, u"0.01"_qs, u"1e-12"_qs, u"0,0319999"_qs}) {
        type(u"Rod Length L"_qs, length);
        press(u"CALCULATE"_qs);
        EXPECT_EQ(errorOf(u"Rod Length L"_qs), rod) << length.toStdString();
        EXPECT_FALSE(screen->results());
        EXPECT_FALSE(shows(u"20.19 Ω"_qs));
        EXPECT_FALSE(shows(u"0.92 Ω"_qs));
    }
    // The message follows a language switch at once.
    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    {
        const AppLocalizations &de = AppLocalizations::of();
        EXPECT_EQ(errorOf(de.ground_msg_18()), de.ground_rule_rod_length(u"0.032 m"_qs));
        EXPECT_NE(errorOf(de.ground_msg_18()), rod);
    }
    setElectricLanguage(u"en"_qs);
    screen->retranslate();
    EXPECT_EQ(errorOf(u"Rod Length L"_qs), rod);
    // On the bound it computes.
    type(u"Rod Length L"_qs, u"0.032"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(errorOf(u"Rod Length L"_qs), QString());
    ASSERT_TRUE(screen->results());
    EXPECT_GT(screen->results()->r1, 0);
    EXPECT_GT(screen->results()->touchCurrent, 0);

    // The plate by its thickness, the strip by its width, on the boundary itself too.
    ASSERT_TRUE(testing_ui::choose(screen, u"Electrode Type"_qs, u"Plate (square)"_qs));
    type(u"Plate Edge a"_qs, u"0.009"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(errorOf(u"Plate Edge a"_qs),
              u"Must be at least 0.01 m: twice the plate thickness, the smallest plate the formula holds for.");
    EXPECT_FALSE(screen->results());
    ASSERT_TRUE(testing_ui::choose(screen, u"Electrode Type"_qs, u"Ring / Strip"_qs));
    type(u"Ring/Strip Perimeter L"_qs, u"0.0299"_qs);
    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    const AppLocalizations &de = AppLocalizations::of();
    press(de.ground_msg_29());
    EXPECT_EQ(errorOf(de.ground_msg_24()), de.ground_rule_strip_length(u"0.03 m"_qs));
    EXPECT_FALSE(screen->results());
    type(de.ground_msg_24(), u"0.03"_qs);
    press(de.ground_msg_29());
    EXPECT_EQ(errorOf(de.ground_msg_24()), QString());
    ASSERT_TRUE(screen->results());
    type(de.ground_msg_24(), u"30"_qs);
    press(de.ground_msg_29());
    EXPECT_TRUE(shows(u"4.40 Ω"_qs));
}

// A hidden second dimension or efficiency that fails its check (0, negative, not a number) is
// not computed from: the advanced fields come back with its message. A result too large to hold
// reads as the dash with its word, and no current is drawn from it.
TEST_F(GroundingScreen, HiddenFieldsAndHugeValues)
{
    const auto errorOf = [this](const QString &field) { return screen_test::errorUnder(screen, field); };
    type(u"Rod Length L"_qs, u"2.4"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"1.86 A"_qs));
    for (const QString &diameter : {u"0"_qs, u"-1"_qs, u"Infinity"_qs}) {
        auto *advanced = testing_ui::find<ui::Switch>(screen, u"Advanced (geometry & efficiency)"_qs);
        if (!advanced->isChecked())
            advanced->click();
        type(u"Rod Diameter d"_qs, diameter);
        advanced->click();
        press(u"CALCULATE"_qs);
        EXPECT_TRUE(advanced->isChecked()) << diameter.toStdString();
        EXPECT_EQ(errorOf(u"Rod Diameter d"_qs), u"Enter positive number") << diameter.toStdString();
        EXPECT_TRUE(shows(u"1.86 A"_qs)); // the last results stay
        EXPECT_FALSE(shows(u"0.00 A"_qs));
    }
    type(u"Rod Diameter d"_qs, u"16"_qs);
    type(u"Resistivity (ρ)"_qs, u"1e308"_qs);
    type(u"Rod Length L"_qs, u"0.032"_qs);
    press(u"CALCULATE"_qs);
    ASSERT_TRUE(screen->results());
    const QString tooLarge = u"— (too large to compute)"_qs;
    EXPECT_EQ(screen_test::rowValue(screen, u"Single electrode resistance R₁"_qs), tooLarge);
    EXPECT_EQ(screen_test::rowValue(screen, u"Total resistance Rₙ (parallel)"_qs), tooLarge);
    EXPECT_EQ(screen_test::rowValue(screen, u"Touch current for Ue=50.00 V"_qs), tooLarge);
    EXPECT_FALSE(shows(u"0.00 A"_qs));
}
