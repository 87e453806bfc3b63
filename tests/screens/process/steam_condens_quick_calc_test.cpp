#include "screens/process/steam_condens_quick_calc.h"
#include "screens/process/steam_condens_quick_calc_screen.h"

#include "core/decimal_text.h"
#include "process_test_support.h"
#include "screens/process/process_page_parts.h"
#include "ui/controls/segmented_button.h"

#include <QLineEdit>

using namespace steam_calc;
using core::fixedOrDash;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

TEST(SteamCondensModel, NearestRowAndBothModes)
{
    const std::pair<double, double> rows[] = {{100, 50},  {100.5, 150}, {350, 150}, {775, 550},
                                              {5000, 1000}, {0.5, 50},  {550, 550}, {1000, 1000}};
    for (const auto &[p, row] : rows)
        EXPECT_EQ(steamPoint(p).psig, row) << p;

    struct Case
    {
        bool fromFlow;
        const char16_t *input;
        double preset;
        const char16_t *q, *m, *v;
    };
    const Case cases[] = {
        {true, u"1000", 150, u"555.56", u"1000.00", u"1.000"}, {false, u"700", 150, u"700.00", u"1260.00", u"1.260"},
        {true, u"1000", 50, u"587.22", u"1000.00", u"1.000"},  {true, u"1000", 550, u"472.22", u"1000.00", u"1.000"},
        {true, u"1000", 1000, u"416.67", u"1000.00", u"1.000"}, {true, u" 2 ", 150, u"1.11", u"2.00", u"0.002"},
        {true, u"1,5", 150, u"0.83", u"1.50", u"0.002"},
    };
    for (const Case &c : cases) {
        Inputs in;
        in.calcQFromFlow = c.fromFlow;
        in.input = QString::fromUtf16(c.input);
        in.presetPsig = c.preset;
        const Results r = calculate(in);
        EXPECT_EQ(r.error, Error::None);
        EXPECT_EQ(fixedOrDash(r.qKw, 2), QString::fromUtf16(c.q)) << qPrintable(in.input);
        EXPECT_EQ(fixedOrDash(r.steamKgH, 2), QString::fromUtf16(c.m)) << qPrintable(in.input);
        EXPECT_EQ(fixedOrDash(r.condensateM3H, 3), QString::fromUtf16(c.v)) << qPrintable(in.input);
    }

    Inputs own;
    own.useCustomPressure = true;
    own.input = u"1000"_qs;
    own.pressure = u"100"_qs;
    Results r = calculate(own);
    EXPECT_EQ(*r.tSatC, 150);
    EXPECT_EQ(*r.hfgKjKg, 2114);
    for (const char16_t *bad : {u"", u"0", u"-5", u"abc", u"1e400", u"NaN"}) {
        own.pressure = QString::fromUtf16(bad);
        EXPECT_EQ(calculate(own).error, Error::Pressure) << qPrintable(own.pressure);
        Inputs in = own;
        in.input = QString::fromUtf16(bad);
        r = calculate(in);
        EXPECT_EQ(r.error, Error::Input) << qPrintable(in.input);
        EXPECT_FALSE(r.qKw || r.tSatC);
    }
}

using SteamCondensScreenTest = process_test::ScreenTest<SteamCondensQuickCalcScreen>;

TEST_F(SteamCondensScreenTest, CalculatesOnlyOnTheButton)
{
    EXPECT_EQ(edit(u"Steam Flow [kg/h]"_qs)->text(), u"1000");
    EXPECT_FALSE(showsText(screen, u"Results"_qs));
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_EQ(rowValue(screen, u"Approx. Saturation Temp"_qs), u"190.00 °C");
    EXPECT_EQ(rowValue(screen, u"Latent Heat used (h_fg)"_qs), u"2000.00 kJ/kg");
    EXPECT_EQ(rowValue(screen, u"Heat Power (Q)"_qs), u"555.56 kW");
    EXPECT_EQ(rowValue(screen, u"Steam Flow"_qs), u"1000.00 kg/h");
    EXPECT_EQ(rowValue(screen, u"Condensate Flow"_qs), u"1000.00 kg/h  ≈  1.000 m³/h");

    // The mode switch replaces the input; the old results stay until Calculate.
    ASSERT_TRUE(press(screen, u"Calc Flow from Q"_qs));
    EXPECT_EQ(edit(u"Heat Power (load) [kW]"_qs)->text(), u"700");
    EXPECT_EQ(rowValue(screen, u"Heat Power (Q)"_qs), u"555.56 kW");
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(rowValue(screen, u"Steam Flow"_qs), u"1260.00 kg/h");

    // A preset and the user's own pressure.
    ASSERT_TRUE(testing_ui::choose(screen, u"Pressure (psi g)"_qs, u"1000 psi(g)"_qs));
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(rowValue(screen, u"Approx. Saturation Temp"_qs), u"285.00 °C");
    ASSERT_TRUE(press(screen, u"User Input"_qs));
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid pressure (psi, > 0).");
    EXPECT_TRUE(rowValue(screen, u"Heat Power (Q)"_qs).isEmpty());
    typeInto(screen, u"Heat Power (load) [kW]"_qs, u"0"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid value (number > 0).");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    typeInto(screen, u"Heat Power (load) [kW]"_qs, u"700"_qs);
    typeInto(screen, u"Pressure (psi g)"_qs, u"775"_qs);
    press(screen, u"CALCULATE"_qs);
    EXPECT_EQ(rowValue(screen, u"Approx. Saturation Temp"_qs), u"250.00 °C");
}

// Each choice of segments is named by the caption above it, in the page's language.
TEST_F(SteamCondensScreenTest, SegmentGroupsAreNamedByTheirCaptions)
{
    for (const QString &language : {u"en"_qs, u"ar"_qs}) {
        switchLanguage(language);
        QStringList names;
        for (ui::SegmentedButton *group : screen->findChildren<ui::SegmentedButton *>())
            names << testing_ui::screenReaderName(group);
        const AppLocalizations &l = AppLocalizations::of();
        QStringList captions{l.steam_msg_4(), l.steam_msg_11()};
        names.sort();
        captions.sort();
        EXPECT_EQ(names, captions) << language.toStdString();
    }
}
