#include "core/decimal_text.h"
#include "l10n/loader.h"
#include "screens/measurement/pt100.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/pt100_table.h"
#include "support/line_height_check.h"
#include "support/qstring_printer.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using testing_ui::press;
using testing_ui::typeInto;

TEST(Pt100Table, RowsFollowTheRuleAndItsRounding)
{
    const std::vector<Pt100Row> &table = pt100Table();
    ASSERT_EQ(table.size(), 9001u);
    EXPECT_EQ(&table, &pt100Table());
    // Each value is exactly the double of the decimal shown (read as its text).
    const std::tuple<int, const char16_t *, const char16_t *> rows[] = {
        {0, u"-50.0", u"80.3063"},    {1, u"-49.9", u"80.346"},     {250, u"-25.0", u"90.1923"},
        {499, u"-0.1", u"99.9609"},   {500, u"0.0", u"100.0"},      {501, u"0.1", u"100.0391"},
        {1000, u"50.0", u"119.3971"}, {1500, u"100.0", u"138.5055"}, {2500, u"200.0", u"175.856"},
        {2527, u"202.7", u"176.8485"}, {3500, u"300.0", u"212.0515"}, {4500, u"400.0", u"247.092"},
        {5500, u"500.0", u"280.9775"}, {6500, u"600.0", u"313.708"},  {7500, u"700.0", u"345.2835"},
        {8500, u"800.0", u"375.704"},  {8999, u"849.9", u"390.4519"}, {9000, u"850.0", u"390.4811"},
    };
    for (const auto &[k, temp, res] : rows) {
        EXPECT_EQ(table[std::size_t(k)].temp, *core::parseDecimal(QString::fromUtf16(temp))) << k;
        EXPECT_EQ(table[std::size_t(k)].res, *core::parseDecimal(QString::fromUtf16(res))) << k;
    }
    EXPECT_EQ(table.back().temp, 850.0);
    for (std::size_t k = 0; k < table.size(); ++k) {
        // Temperatures are the one-decimal doubles, never sums of 0.1.
        ASSERT_EQ(table[k].temp, double(int(k) - 500) / 10) << k;
        if (k == 0)
            continue;
        ASSERT_LT(table[k - 1].res, table[k].res) << k;
        const long long step = std::llround((table[k].res - table[k - 1].res) * 10000);
        ASSERT_GE(step, 292) << k;
        ASSERT_LE(step, 397) << k;
    }
    EXPECT_EQ(std::llround((table[1].res - table[0].res) * 10000), 397);
    EXPECT_EQ(std::llround((table[9000].res - table[8999].res) * 10000), 292);
}

TEST(Pt100Converter, CallendarVanDusenGivesTheTable)
{
    for (const Pt100Row &row : pt100Table())
        ASSERT_EQ(core::toFixed(Pt100Converter::callendarVanDusen(row.temp), 4), core::toFixed(row.res, 4)) << row.temp;
    EXPECT_EQ(core::toFixed(Pt100Converter::callendarVanDusen(-100, 1000), 4), u"602.5584"_qs);
    EXPECT_EQ(core::toFixed(Pt100Converter::callendarVanDusen(100, 1000), 4), u"1385.0550"_qs);
}

TEST(Pt100Converter, InterpolatesInBothDirections)
{
    const auto r = [](double t) { return Pt100Converter::temperatureToResistance(t); };
    const auto t = [](double ohm) { return Pt100Converter::resistanceToTemperature(ohm); };
    EXPECT_EQ(*r(0), 100.0);
    EXPECT_EQ(core::toFixed(*r(100), 2), u"138.51"_qs);
    EXPECT_EQ(core::toFixed(*r(25.05), 2), u"109.75"_qs);
    EXPECT_NEAR(*r(25.05), (pt100Table()[750].res + pt100Table()[751].res) / 2, 1e-9);
    EXPECT_EQ(*r(-50), 80.3063);
    EXPECT_EQ(*r(850), 390.4811);
    EXPECT_FALSE(r(-50.0001));
    EXPECT_FALSE(r(850.0001));
    EXPECT_FALSE(r(NAN));
    EXPECT_FALSE(r(INFINITY));
    EXPECT_EQ(*t(100), 0.0);
    EXPECT_EQ(core::toFixed(*t(138.5), 4), u"99.9855"_qs);
    EXPECT_EQ(*t(80.3063), -50.0);
    EXPECT_EQ(*t(390.4811), 850.0);
    EXPECT_FALSE(t(80.3));
    EXPECT_FALSE(t(390.5));
    EXPECT_FALSE(t(NAN));
    EXPECT_DOUBLE_EQ(Pt100Converter::toleranceClassA(-40), 0.23);
    EXPECT_DOUBLE_EQ(Pt100Converter::toleranceClassB(-40), 0.5);
}

namespace {

class Pt100ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        screen = std::make_unique<Pt100UI>();
        screen->resize(420, 800);
        screen->show();
    }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    QString calculate(const QString &field, const QString &input)
    {
        EXPECT_TRUE(typeInto(screen.get(), field, input));
        EXPECT_TRUE(press(screen.get(), u"Calculate"_qs));
        return screen->result();
    }
    QString temperature(const QString &input) { return calculate(u"Temperature (°C)"_qs, input); }
    QString resistance(const QString &input) { return calculate(u"Resistance (Ω)"_qs, input); }
    void chooseMode(const QString &item) { ASSERT_TRUE(testing_ui::choose(screen.get(), u"Conversion Type"_qs, item)); }
    bool resultShown() { return screen->findChild<QLabel *>(u"pt100Result"_qs)->isVisibleTo(screen.get()); }

    std::unique_ptr<Pt100UI> screen;
};

} // namespace

TEST_F(Pt100ScreenTest, TemperatureToResistance)
{
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(temperature(u"0"_qs), u"0.0 °C --> 100.00 Ω\n🔹 Class A: ±0.15 °C --> -0.15 - 0.15 °C\n"
                                     u"🔸 Class B: ±0.30 °C --> -0.30 - 0.30 °C"_qs);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(temperature(u"100"_qs), u"100.0 °C --> 138.51 Ω\n🔹 Class A: ±0.35 °C --> 99.65 - 100.35 °C\n"
                                       u"🔸 Class B: ±0.80 °C --> 99.20 - 100.80 °C"_qs);
    EXPECT_EQ(temperature(u"-40"_qs), u"-40.0 °C --> 84.27 Ω\n🔹 Class A: ±0.23 °C --> -40.23 - -39.77 °C\n"
                                       u"🔸 Class B: ±0.50 °C --> -40.50 - -39.50 °C"_qs);
    EXPECT_TRUE(temperature(u"100,5"_qs).startsWith(u"100.5 °C --> 138.70 Ω"_qs));
    EXPECT_TRUE(temperature(u"-50"_qs).startsWith(u"-50.0 °C --> 80.31 Ω"_qs));
    EXPECT_TRUE(temperature(u"850"_qs).startsWith(u"850.0 °C --> 390.48 Ω"_qs));
    EXPECT_EQ(temperature(u"-50.0001"_qs), u"⚠️ Temperature out of range!"_qs);
    EXPECT_EQ(temperature(u"850.0001"_qs), u"⚠️ Temperature out of range!"_qs);
    // A value that is not finite reads as unreadable text.
    for (const QString &text : {u"NaN"_qs, u"Infinity"_qs, u"-Infinity"_qs, u"1e400"_qs, u"-1e400"_qs})
        EXPECT_EQ(temperature(text), u"⚠️ Invalid temperature!"_qs) << qPrintable(text);
    EXPECT_EQ(temperature(u"   "_qs), u"⚠️ Please enter a value."_qs);
    EXPECT_EQ(temperature(u"abc"_qs), u"⚠️ Invalid temperature!"_qs);
}

TEST_F(Pt100ScreenTest, ResistanceToTemperatureAndModeChange)
{
    EXPECT_TRUE(temperature(u"abc"_qs).size() > 0);
    chooseMode(u"Resistance (Ω) --> Temperature"_qs);
    EXPECT_EQ(screen->result(), QString());
    EXPECT_FALSE(resultShown());
    // The input keeps its text under the new label.
    EXPECT_EQ(testing_ui::find<QLineEdit>(screen.get(), u"Resistance (Ω)"_qs)->text(), u"abc"_qs);
    EXPECT_EQ(resistance(u"100"_qs), u"100.00 Ω --> 0.0 °C\n🔹 Class A: ±0.15 °C --> -0.15 - 0.15 °C\n"
                                      u"🔸 Class B: ±0.30 °C --> -0.30 - 0.30 °C"_qs);
    // The bands come from the full-precision 99.9855 °C.
    EXPECT_EQ(resistance(u"138.5"_qs), u"138.50 Ω --> 100.0 °C\n🔹 Class A: ±0.35 °C --> 99.64 - 100.34 °C\n"
                                        u"🔸 Class B: ±0.80 °C --> 99.19 - 100.79 °C"_qs);
    EXPECT_EQ(resistance(u"80.3"_qs), u"⚠️ Resistance out of range!"_qs);
    EXPECT_EQ(resistance(u"390.5"_qs), u"⚠️ Resistance out of range!"_qs);
    EXPECT_EQ(resistance(u"abc"_qs), u"⚠️ Invalid resistance!"_qs);
    EXPECT_EQ(resistance(u"Infinity"_qs), u"⚠️ Invalid resistance!"_qs);
    EXPECT_EQ(resistance(u"NaN"_qs), u"⚠️ Invalid resistance!"_qs);
    EXPECT_EQ(resistance(QString()), u"⚠️ Please enter a value."_qs);
}

TEST_F(Pt100ScreenTest, ResultLinesStandAtTheirLineHeight)
{
    temperature(u"100"_qs);
    testing_ui::expectLineHeight(screen->findChild<QLabel *>(u"pt100Result"_qs), 1.4);
}
