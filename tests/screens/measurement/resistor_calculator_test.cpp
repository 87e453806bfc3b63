#include "screens/measurement/color_bands.h"
#include "screens/measurement/resistor_calculator.h"
#include "screens/measurement/resistor_calculator_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace resistor;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

Bands bands(const QString &d1, const QString &d2, const QString &d3, const QString &m)
{
    Bands b;
    b.digit1 = d1;
    b.digit2 = d2;
    b.digit3 = d3;
    b.multiplier = m;
    return b;
}

} // namespace

TEST(ResistorModel, ColourTableBothWays)
{
    // Every digit and multiplier maps to its colour and back.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(digitOf(*colorForDigit(d)), d);
    for (double m : kSearchMultipliers)
        EXPECT_EQ(multiplierOf(*colorForMultiplier(m)), m) << m;
    EXPECT_FALSE(colorForMultiplier(1e7));
    EXPECT_FALSE(digitOf(u"gold"_qs));
    EXPECT_FALSE(multiplierOf(u"violet"_qs));
    EXPECT_EQ(toleranceOf(u"grey"_qs), u"±0.05%");
    EXPECT_EQ(toleranceOf(u"black"_qs), QString());
    EXPECT_EQ(ppmOf(u"orange"_qs), u"15 ppm/°C");
    EXPECT_EQ(displayColor(u"brown"_qs), 0xFF8B4513u);
    EXPECT_EQ(displayColor(u"pink"_qs), 0u);
    EXPECT_EQ(multiplierCodes().size(), 9);
    EXPECT_EQ(toleranceCodes().size(), 8);
    EXPECT_EQ(ppmCodes(), (QStringList{u"brown"_qs, u"red"_qs, u"orange"_qs, u"yellow"_qs, u"blue"_qs, u"violet"_qs}));
}

// The colour table and value search the resistor shares with the capacitor.
TEST(ColourBands, DigitsAndColoursOfEveryCode)
{
    struct Case
    {
        const char16_t *code;
        int digit; // -1: none
        quint32 color;
    };
    const Case cases[] = {
        {u"black", 0, 0xFF000000},  {u"brown", 1, 0xFF8B4513}, {u"red", 2, 0xFFEF4444},
        {u"orange", 3, 0xFFF97316}, {u"yellow", 4, 0xFFFACC15}, {u"green", 5, 0xFF22C55E},
        {u"blue", 6, 0xFF3B82F6},   {u"violet", 7, 0xFF8B5CF6}, {u"grey", 8, 0xFF9CA3AF},
        {u"white", 9, 0xFFF9FAFB},  {u"gold", -1, 0xFFFBBF24},  {u"silver", -1, 0xFF9CA3AF},
        {u"none", -1, 0x00000000},  {u"pink", -1, 0x00000000},  {u"Black", -1, 0x00000000},
    };
    for (const Case &c : cases) {
        const QString code = QString::fromUtf16(c.code);
        EXPECT_EQ(colorband::digitOf(code), c.digit < 0 ? std::nullopt : std::optional<int>(c.digit)) << code.toStdString();
        EXPECT_EQ(colorband::displayColor(code), c.color) << code.toStdString();
    }
    EXPECT_EQ(colorband::digitCodes().size(), 10);
    EXPECT_FALSE(colorband::colorForDigit(-1));
}

TEST(ColourBands, TypedValues)
{
    const std::pair<const char16_t *, std::optional<double>> cases[] = {
        {u"4.7", 4.7}, {u"1,5", 1.5}, {u" 2 ", 2.0}, {u"0.001", 0.001},
        {u"", std::nullopt}, {u"  ", std::nullopt}, {u"abc", std::nullopt}, {u"0", std::nullopt},
        {u"-3", std::nullopt}, {u"1,5,0", std::nullopt}, {u"NaN", std::nullopt}, {u"-Infinity", std::nullopt},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(colorband::positiveValue(QString::fromUtf16(text)), value) << QString::fromUtf16(text).toStdString();
}

TEST(ColourBands, BestFitTakesTheClosestAndTheFirstOfEqualOnes)
{
    const double decades[] = {1, 10, 100};
    struct Case
    {
        double value, low, high;
        std::optional<int> significand, step;
    };
    const Case cases[] = {
        {123, 10, 100, 12, 1},   // 120 off by 2.4 %
        {125, 10, 100, 13, 1},   // a half rounds up
        {47, 10, 100, 47, 0},
        {4700, 10, 100, 47, 2},
        {100, 10, 1000, 100, 0}, // 100 x 1 and 10 x 10 are exact: the first
        {99.7, 10, 100, std::nullopt, std::nullopt}, // rounds to 100, out of two digits
        {5, 10, 100, std::nullopt, std::nullopt},
        {100000, 10, 100, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto fit = colorband::bestFit(c.value, decades, c.low, c.high);
        ASSERT_EQ(fit.has_value(), c.significand.has_value()) << c.value;
        if (fit) {
            EXPECT_EQ(fit->significand, *c.significand) << c.value;
            EXPECT_EQ(fit->step, *c.step) << c.value;
        }
    }
}

TEST(ResistorModel, ValueOfTheBands)
{
    EXPECT_EQ(resultFromBands(Bands(), 4), u"100.00 Ω ±1%");
    EXPECT_EQ(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"black"_qs, u"red"_qs), 6),
              u"10.00 k Ω ±1%  |  TK: 100 ppm/°C");
    EXPECT_EQ(resultFromBands(bands(u"white"_qs, u"white"_qs, u"white"_qs, u"black"_qs), 5), u"999.00 Ω ±1%");
    EXPECT_EQ(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"black"_qs, u"brown"_qs), 5), u"1.00 k Ω ±1%");
    EXPECT_EQ(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"black"_qs, u"yellow"_qs), 5), u"1.00 M Ω ±1%");
    EXPECT_EQ(resultFromBands(bands(u"yellow"_qs, u"violet"_qs, u"black"_qs, u"red"_qs), 4), u"4.70 k Ω ±1%");
    EXPECT_EQ(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"black"_qs, u"silver"_qs), 4), u"0.10 Ω ±1%");

    Bands noTolerance = Bands();
    noTolerance.tolerance = u"black"_qs; // no tolerance entry: nothing added
    EXPECT_EQ(resultFromBands(noTolerance, 4), u"100.00 Ω");
    EXPECT_TRUE(resultFromBands(bands(u"gold"_qs, u"black"_qs, u"black"_qs, u"brown"_qs), 4).isEmpty());
    EXPECT_TRUE(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"gold"_qs, u"brown"_qs), 5).isEmpty());
    EXPECT_FALSE(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"gold"_qs, u"brown"_qs), 4).isEmpty());
    EXPECT_TRUE(resultFromBands(bands(u"brown"_qs, u"black"_qs, u"black"_qs, u"violet"_qs), 4).isEmpty());
}

TEST(ResistorModel, ValueToColours)
{
    struct Case
    {
        QString text;
        QString unit;
        int bandCount;
        ValueOutcome outcome;
        QString d1, d2, d3, m, result;
    };
    const QString any;
    const Case cases[] = {
        {u"4.7"_qs, u"kΩ"_qs, 4, ValueOutcome::Found, u"yellow"_qs, u"violet"_qs, u"black"_qs, u"red"_qs, u"4.70 k Ω ±1%"_qs},
        {u"4,7"_qs, u"kΩ"_qs, 4, ValueOutcome::Found, u"yellow"_qs, u"violet"_qs, u"black"_qs, u"red"_qs, u"4.70 k Ω ±1%"_qs},
        {u" 4.7 "_qs, u"kΩ"_qs, 6, ValueOutcome::Found, u"yellow"_qs, u"violet"_qs, u"black"_qs, u"brown"_qs,
         u"4.70 k Ω ±1%  |  TK: 100 ppm/°C"_qs},
        {u"1234"_qs, u"Ω"_qs, 4, ValueOutcome::Found, u"brown"_qs, u"red"_qs, u"black"_qs, u"red"_qs, u"1.20 k Ω ±1%"_qs},
        {u"1234"_qs, u"Ω"_qs, 5, ValueOutcome::Found, u"brown"_qs, u"red"_qs, u"orange"_qs, u"brown"_qs, u"1.23 k Ω ±1%"_qs},
        {u"1235"_qs, u"Ω"_qs, 5, ValueOutcome::Found, u"brown"_qs, u"red"_qs, u"yellow"_qs, u"brown"_qs, u"1.24 k Ω ±1%"_qs},
        {u"0.1"_qs, u"Ω"_qs, 4, ValueOutcome::Found, u"brown"_qs, u"black"_qs, u"black"_qs, u"silver"_qs, u"0.10 Ω ±1%"_qs},
        {u"99"_qs, u"MΩ"_qs, 4, ValueOutcome::Found, u"white"_qs, u"white"_qs, u"black"_qs, u"blue"_qs, u"99.00 M Ω ±1%"_qs},
        {u"1e3"_qs, u"Ω"_qs, 4, ValueOutcome::Found, u"brown"_qs, u"black"_qs, u"black"_qs, u"red"_qs, u"1.00 k Ω ±1%"_qs},
        {u"99.7"_qs, u"Ω"_qs, 4, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"999.7"_qs, u"Ω"_qs, 5, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"0.05"_qs, u"Ω"_qs, 4, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"0.5"_qs, u"Ω"_qs, 5, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"100"_qs, u"MΩ"_qs, 4, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"1000"_qs, u"MΩ"_qs, 5, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"Infinity"_qs, u"Ω"_qs, 4, ValueOutcome::NotRepresentable, any, any, any, any, any},
        {u"0"_qs, u"Ω"_qs, 4, ValueOutcome::Cleared, any, any, any, any, any},
        {u"-5"_qs, u"Ω"_qs, 4, ValueOutcome::Cleared, any, any, any, any, any},
        {u"abc"_qs, u"Ω"_qs, 4, ValueOutcome::Cleared, any, any, any, any, any},
        {u"NaN"_qs, u"Ω"_qs, 4, ValueOutcome::Cleared, any, any, any, any, any},
        {u""_qs, u"Ω"_qs, 4, ValueOutcome::Cleared, any, any, any, any, any},
    };
    for (const Case &c : cases) {
        const ValueResult r = fromValue(c.text, c.unit, c.bandCount, Bands());
        EXPECT_EQ(r.outcome, c.outcome) << c.text.toStdString() << " " << c.bandCount;
        if (c.outcome != ValueOutcome::Found) {
            EXPECT_EQ(r.bands, Bands()); // the bands keep their colours
            continue;
        }
        EXPECT_EQ((QStringList{r.bands.digit1, r.bands.digit2, r.bands.digit3, r.bands.multiplier}),
                  (QStringList{c.d1, c.d2, c.d3, c.m}))
            << c.text.toStdString();
        EXPECT_EQ(r.text, c.result);
    }
    // A unit outside the table counts as ohms.
    EXPECT_EQ(fromValue(u"47"_qs, u"?"_qs, 4, Bands()).text, u"47.00 Ω ±1%");
}

class ResistorScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<ResistorColorCodeScreen>();
        screen = m_screen.get();
        screen->resize(600, 1400);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    QComboBox *combo(const QString &name) const { return testing_ui::find<QComboBox>(screen, name); }
    // The drop-down next to the value field.
    QComboBox *unitCombo() const
    {
        for (QComboBox *c : screen->findChildren<QComboBox *>())
            if (c->findText(u"kΩ"_qs) >= 0)
                return c;
        return nullptr;
    }

    std::unique_ptr<ResistorColorCodeScreen> m_screen;
    ResistorColorCodeScreen *screen = nullptr;
};

TEST_F(ResistorScreenTest, OpensWithTheValueOfTheInitialBands)
{
    EXPECT_EQ(screen->result(), u"100.00 Ω ±1%");
    EXPECT_TRUE(testing_ui::showsText(screen, u"100.00 Ω ±1%"_qs));
    EXPECT_FALSE(combo(u"3rd Band"_qs)->isVisibleTo(screen));
    ASSERT_TRUE(testing_ui::choose(screen, u"Multiplier"_qs, u"Red"_qs));
    EXPECT_EQ(screen->result(), u"1.00 k Ω ±1%");
    ASSERT_TRUE(testing_ui::choose(screen, u"Band count"_qs, u"6 bands"_qs));
    EXPECT_TRUE(combo(u"3rd Band"_qs)->isVisibleTo(screen));
    EXPECT_TRUE(combo(u"6th Band (PPM)"_qs)->isVisibleTo(screen));
    EXPECT_EQ(screen->result(), u"10.00 k Ω ±1%  |  TK: 100 ppm/°C");
}

// The painted resistor reads out the bands it shows, by the rows' names, in the page's language.
TEST_F(ResistorScreenTest, ThePaintedBandsAreReadOut)
{
    QWidget *bands = screen->findChild<QWidget *>(u"resistorBands"_qs);
    ASSERT_TRUE(bands);
    EXPECT_EQ(testing_ui::screenReaderName(bands), u"Resistor Color Code Calculator");
    EXPECT_EQ(bands->accessibleDescription(), u"1st Band: Brown, 2nd Band: Black, Multiplier: Brown, Tolerance: Brown");
    ASSERT_TRUE(testing_ui::choose(screen, u"Band count"_qs, u"6 bands"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"3rd Band"_qs, u"Red"_qs));
    EXPECT_EQ(bands->accessibleDescription(), u"1st Band: Brown, 2nd Band: Black, 3rd Band: Red, Multiplier: Brown, "
                                              u"Tolerance: Brown, 6th Band (PPM): Brown");
    setLanguage(u"ar"_qs);
    screen->retranslate();
    EXPECT_TRUE(bands->accessibleDescription().startsWith(AppLocalizations::of().res_msg_13() + u": "_qs
                                                          + AppLocalizations::of().res_msg_24()));
}

TEST_F(ResistorScreenTest, ValueToColoursSetsTheBandsAndLocksThem)
{
    ASSERT_TRUE(press(screen, u"Value --> Colors"_qs));
    EXPECT_EQ(screen->mode(), ResistorColorCodeScreen::ResistorMode::valueToColors);
    EXPECT_EQ(screen->result(), u"1.00 Ω ±1%");
    EXPECT_FALSE(combo(u"1st Band"_qs)->isEnabled());
    EXPECT_TRUE(combo(u"Tolerance"_qs)->isEnabled());

    ASSERT_TRUE(typeInto(screen, u"Resistance"_qs, u"4.7"_qs));
    unitCombo()->setCurrentIndex(1);
    EXPECT_EQ(screen->result(), u"4.70 k Ω ±1%");
    EXPECT_EQ(combo(u"1st Band"_qs)->currentText(), u"Yellow");
    EXPECT_EQ(combo(u"2nd Band"_qs)->currentText(), u"Violet");
    EXPECT_EQ(combo(u"Multiplier"_qs)->currentText(), u"Red");

    testing_ui::choose(screen, u"Tolerance"_qs, u"Gold"_qs);
    EXPECT_EQ(screen->result(), u"4.70 k Ω ±5%");

    typeInto(screen, u"Resistance"_qs, u"abc"_qs);
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_FALSE(testing_ui::showsText(screen, u"4.70 k Ω ±5%"_qs));
}

TEST_F(ResistorScreenTest, AFailedSearchKeepsTheBandsAndTheToleranceShowsThem)
{
    press(screen, u"Value --> Colors"_qs);
    QLineEdit *value = testing_ui::find<QLineEdit>(screen, u"Resistance"_qs);
    value->setText(u"4.7"_qs);
    value->setText(u"99.7"_qs);
    EXPECT_EQ(screen->result(), u"This value cannot be represented with the selected band count.");
    EXPECT_EQ(combo(u"1st Band"_qs)->currentText(), u"Yellow");
    testing_ui::choose(screen, u"Tolerance"_qs, u"Red"_qs);
    EXPECT_EQ(screen->result(), u"4.70 Ω ±2%");

    // The message keeps its language until the next computation.
    value->clear();
    value->setText(u"99.7"_qs);
    setLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_EQ(screen->result(), u"This value cannot be represented with the selected band count.");
}

TEST_F(ResistorScreenTest, FourBandsResetTheThirdAndSixthBands)
{
    testing_ui::choose(screen, u"Band count"_qs, u"6 bands"_qs);
    testing_ui::choose(screen, u"3rd Band"_qs, u"Red"_qs);
    testing_ui::choose(screen, u"6th Band (PPM)"_qs, u"Blue"_qs);
    EXPECT_EQ(screen->result(), u"1.02 k Ω ±1%  |  TK: 10 ppm/°C");
    testing_ui::choose(screen, u"Band count"_qs, u"4 bands"_qs);
    EXPECT_EQ(screen->bands().digit3, u"black");
    EXPECT_EQ(screen->bands().ppm, u"brown");
    testing_ui::choose(screen, u"Band count"_qs, u"6 bands"_qs);
    EXPECT_EQ(combo(u"3rd Band"_qs)->currentText(), u"Black");
    EXPECT_EQ(combo(u"6th Band (PPM)"_qs)->currentText(), u"Brown");
}
