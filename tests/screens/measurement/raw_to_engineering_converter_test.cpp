#include "screens/measurement/raw_to_engineering_converter.h"
#include "screens/measurement/raw_to_engineering_converter_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace raw_scaling;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

Ranges range(const QString &rawMin, const QString &rawMax)
{
    return {rawMin, rawMax, u"0"_qs, u"100"_qs};
}

} // namespace

TEST(RawScalingModel, ScalesBothWaysWithoutClamping)
{
    struct Case
    {
        Ranges ranges;
        QString raw;
        QString eng;
    };
    const auto eng = [](const std::optional<double> &v) { return v ? core::toFixed(*v, kEngDecimals) : QString(); };
    const Case cases[] = {
        {range(u"0"_qs, u"32767"_qs), u"16384"_qs, u"50.0015"_qs},
        {range(u"-32768"_qs, u"32767"_qs), u"0"_qs, u"50.0008"_qs},
        {range(u"0"_qs, u"4095"_qs), u"2048"_qs, u"50.0122"_qs},
        {range(u"0"_qs, u"32767"_qs), u"40000"_qs, u"122.0740"_qs},
        {{u"0,0"_qs, u" 32767 "_qs, u"0,0"_qs, u"100,0"_qs}, u"16384,0"_qs, u"50.0015"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eng(rawToEng(c.ranges, c.raw)), c.eng) << c.raw.toStdString();
    // A zero span divides by zero.
    for (const QString &raw : {u"200"_qs, u"0"_qs, u"100"_qs})
        EXPECT_FALSE(std::isfinite(*rawToEng(range(u"100"_qs, u"100"_qs), raw))) << raw.toStdString();

    EXPECT_EQ(core::toFixed(*engToRaw(range(u"0"_qs, u"32767"_qs), u"50"_qs), kRawDecimals), u"16383.50");
    EXPECT_EQ(core::toFixed(*engToRaw(range(u"0"_qs, u"32767"_qs), u"-10"_qs), kRawDecimals), u"-3276.70");
    // A zero raw span as multiplier gives the raw minimum.
    EXPECT_EQ(core::toFixed(*engToRaw(range(u"100"_qs, u"100"_qs), u"50"_qs), kRawDecimals), u"100.00");
    EXPECT_FALSE(std::isfinite(*engToRaw({u"0"_qs, u"10"_qs, u"5"_qs, u"5"_qs}, u"6"_qs)));
}

TEST(RawScalingModel, AnyMissingFieldGivesNothing)
{
    EXPECT_FALSE(rawToEng(range(u"0"_qs, u"32767"_qs), QString()));
    EXPECT_FALSE(rawToEng(range(u"x"_qs, u"32767"_qs), u"5"_qs));
    EXPECT_FALSE(engToRaw({u"0"_qs, u"1"_qs, u"0"_qs, u""_qs}, u"5"_qs));
    EXPECT_EQ(rawPresets().size(), 4u);
    EXPECT_EQ(rawPresets()[1].label, u"-32768-32767");
}

class RawScalingScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<RawToEngineeringConverterScreen>();
        screen = m_screen.get();
        screen->resize(600, 900);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    QString field(const QString &name) const { return testing_ui::find<QLineEdit>(screen, name)->text(); }

    std::unique_ptr<RawToEngineeringConverterScreen> m_screen;
    RawToEngineeringConverterScreen *screen = nullptr;
};

TEST_F(RawScalingScreenTest, ConvertsAndWritesTheOtherField)
{
    ASSERT_TRUE(typeInto(screen, u"Enter RAW Value"_qs, u"16384"_qs));
    ASSERT_TRUE(press(screen, u"Convert RAW --> Engineering"_qs));
    EXPECT_EQ(screen->result(), u"Engineering Value: 50.0015");
    EXPECT_EQ(field(u"Enter Engineering Value"_qs), u"50.0015");
    EXPECT_TRUE(testing_ui::showsText(screen, u"Engineering Value: 50.0015"_qs));

    typeInto(screen, u"Enter Engineering Value"_qs, u"50"_qs);
    press(screen, u"Convert Engineering --> RAW"_qs);
    EXPECT_EQ(screen->result(), u"RAW Value: 16383.50");
    EXPECT_EQ(field(u"Enter RAW Value"_qs), u"16383.50");
}

TEST_F(RawScalingScreenTest, PresetsSetTheRawRangeOnly)
{
    typeInto(screen, u"Enter RAW Value"_qs, u"0"_qs);
    press(screen, u"Convert RAW --> Engineering"_qs);
    ASSERT_TRUE(press(screen, u"-32768-32767"_qs));
    EXPECT_EQ(field(u"RAW Min"_qs), u"-32768");
    EXPECT_EQ(field(u"RAW Max"_qs), u"32767");
    EXPECT_EQ(screen->result(), u"Engineering Value: 0.0000");
    press(screen, u"Convert RAW --> Engineering"_qs);
    EXPECT_EQ(screen->result(), u"Engineering Value: 50.0008");
}

TEST_F(RawScalingScreenTest, AnEmptyFieldStopsOnlyItsOwnDirection)
{
    press(screen, u"Convert RAW --> Engineering"_qs);
    EXPECT_EQ(screen->result(), u"Fill in all fields!");
    EXPECT_TRUE(field(u"Enter Engineering Value"_qs).isEmpty());
    typeInto(screen, u"Enter Engineering Value"_qs, u"25"_qs);
    press(screen, u"Convert Engineering --> RAW"_qs);
    EXPECT_EQ(screen->result(), u"RAW Value: 8191.75");

    // A zero span divides by zero: the dash with its word, the other field kept.
    typeInto(screen, u"RAW Min"_qs, u"100"_qs);
    typeInto(screen, u"RAW Max"_qs, u"100"_qs);
    for (const QString &raw : {u"200"_qs, u"100"_qs}) {
        typeInto(screen, u"Enter RAW Value"_qs, raw);
        press(screen, u"Convert RAW --> Engineering"_qs);
        EXPECT_EQ(screen->result(), u"Engineering Value: — (too large to compute)");
        EXPECT_EQ(field(u"Enter Engineering Value"_qs), u"25");
    }
}

TEST_F(RawScalingScreenTest, AValueNotFiniteIsRefusedUnderItsField)
{
    typeInto(screen, u"Enter RAW Value"_qs, u"16384"_qs);
    typeInto(screen, u"Enter Engineering Value"_qs, u"NaN"_qs);
    for (const QString &name : {u"RAW Min"_qs, u"RAW Max"_qs, u"Engineering Min"_qs, u"Engineering Max"_qs,
                                u"Enter RAW Value"_qs})
        for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs}) {
            const QString start = field(name);
            typeInto(screen, name, bad);
            press(screen, u"Convert RAW --> Engineering"_qs);
            EXPECT_TRUE(screen->result().isEmpty()) << name.toStdString() << bad.toStdString();
            EXPECT_TRUE(testing_ui::showsText(screen, u"Must be a valid number."_qs)) << name.toStdString();
            // The engineering field is not read this way.
            EXPECT_EQ(field(u"Enter Engineering Value"_qs), u"NaN");
            typeInto(screen, name, start);
        }
    press(screen, u"Convert RAW --> Engineering"_qs);
    EXPECT_EQ(screen->result(), u"Engineering Value: 50.0015");
    EXPECT_FALSE(testing_ui::showsText(screen, u"Must be a valid number."_qs));

    // Huge ranges whose product passes the largest number.
    typeInto(screen, u"Engineering Max"_qs, u"1e300"_qs);
    typeInto(screen, u"Enter RAW Value"_qs, u"1e300"_qs);
    press(screen, u"Convert RAW --> Engineering"_qs);
    EXPECT_EQ(screen->result(), u"Engineering Value: — (too large to compute)");
}
