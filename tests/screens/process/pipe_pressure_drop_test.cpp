/*
 * Checks the Darcy-Weisbach pressure drop first as a calculation on typed text and then on its
 * page. The calculation goes from diameter and flow to velocity, Reynolds number, friction factor
 * and pressure drop, and stops at the first check that fails. The page tests rely on results being
 * a snapshot: they change on Calculate, not when the fluid or the language does.
 */
#include "screens/process/pipe_pressure_drop.h"
#include "screens/process/pipe_pressure_drop_screen.h"

#include "process_test_support.h"
#include "ui/fields/text_field.h"

#include <QLineEdit>

#include <cmath>

using namespace pipe_drop;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

TEST(PipePressureDropModel, DarcyWeisbachInEachRegime)
{
    struct Case
    {
        // Index into fluids(), which makes the order of that list part of what these cases depend
        // on.
        int fluid;
        const char16_t *d, *l, *q;
        Regime regime;
        // Expected values are the formatted texts, so the decimal comma and the rounding are
        // checked together with the arithmetic.
        const char16_t *v, *re, *pa, *bar, *head;
    };
    // First row: 50 m³/h through 100 mm gives 0.01389 / 0.007854 = 1.768 m/s and Re 998 × 1.768 ×
    // 0.1 / 0.001, about 176485. Blasius then gives f = 0.3164 / Re^0.25, about 0.01544, and f ×
    // 500 × ρv²/2 is about 12044 Pa. The head divides by the fluid's own density, which is why air
    // shows 2,420 for only 28 Pa. The last row reads a diameter with a decimal comma.
    const Case cases[] = {
        {0, u"100", u"50", u"50", Regime::Turbulent, u"1,768", u"176485", u"12044,402", u"0,1204", u"1,230"},
        {1, u"100", u"50", u"50", Regime::Turbulent, u"1,768", u"7516", u"22581,824", u"0,2258", u"2,708"},
        {2, u"100", u"50", u"50", Regime::Turbulent, u"1,768", u"11789", u"28,487", u"0,0003", u"2,420"},
        {0, u"100", u"50", u"0.85", Regime::Transition, u"0,030", u"3000", u"8,094", u"0,0001", u"0,001"},
        {1, u"50", u"100", u"1", Regime::Laminar, u"0,141", u"301", u"3621,659", u"0,0362", u"0,434"},
        {0, u"100,5", u"50", u"50", Regime::Turbulent, u"1,751", u"175607", u"11762,413", u"0,1176", u"1,201"},
    };
    for (const Case &c : cases) {
        const Fluid &f = fluids()[std::size_t(c.fluid)];
        const Results r = calculate(QString::fromUtf16(c.d), QString::fromUtf16(c.l), QString::fromUtf16(c.q), f.rho,
                                    f.mu);
        const QString what = QString::number(c.fluid) + u'/' + QString::fromUtf16(c.q);
        EXPECT_EQ(r.error, Error::None) << qPrintable(what);
        EXPECT_EQ(r.regime, c.regime) << qPrintable(what);
        EXPECT_EQ(fmt(r.velocity, 3), QString::fromUtf16(c.v)) << qPrintable(what);
        EXPECT_EQ(fmt(r.reynolds, 0), QString::fromUtf16(c.re)) << qPrintable(what);
        EXPECT_EQ(fmt(r.dpPa, 3), QString::fromUtf16(c.pa)) << qPrintable(what);
        EXPECT_EQ(fmt(r.dpBar, 4), QString::fromUtf16(c.bar)) << qPrintable(what);
        EXPECT_EQ(fmt(r.dpHead, 3), QString::fromUtf16(c.head)) << qPrintable(what);
    }
    const Fluid &water = fluids()[0];
    // Re is about 3000, halfway between 2000 and 4000, so f lies about halfway between 0.032 and
    // 0.0397852.
    EXPECT_NEAR(*calculate(u"100"_qs, u"50"_qs, u"0.85"_qs, water.rho, water.mu).friction, 0.035894, 5e-7);

    // Re of exactly 2000 and 4000 lie in the transition zone, where f joins both formulas.
    EXPECT_EQ(friction(2000).regime, Regime::Transition);
    // At the lower end the transition meets the laminar formula: 64 / 2000 = 0.032.
    EXPECT_DOUBLE_EQ(friction(2000).f, 0.032);
    EXPECT_EQ(friction(1999.999).regime, Regime::Laminar);
    EXPECT_EQ(friction(4000).regime, Regime::Transition);
    EXPECT_NEAR(friction(4000).f, 0.0397852, 1e-7);
    // The friction factor must not jump where the Blasius formula takes over.
    EXPECT_NEAR(friction(4000.001).f, friction(4000).f, 1e-8);
    EXPECT_EQ(friction(4000.001).regime, Regime::Turbulent);
}

TEST(PipePressureDropModel, ChecksRunInFieldOrder)
{
    const Fluid &w = fluids()[0];
    struct Case
    {
        const char16_t *d, *l, *q;
        Error error;
    };
    // With all three fields at zero the diameter is reported, and with an empty length and a zero
    // flow the length is. NaN passes the field checks and is stopped at the Reynolds number. A
    // diameter of 1e-200 is positive, but its square underflows to zero, hence the area error; a
    // flow of 1e400 is too large for a double and also ends at the Reynolds number.
    const Case cases[] = {
        {u"0", u"0", u"0", Error::Diameter},     {u"", u"50", u"50", Error::Diameter},
        {u"abc", u"50", u"50", Error::Diameter}, {u"-1", u"50", u"50", Error::Diameter},
        {u"100", u"", u"0", Error::Length},      {u"100", u"50", u"-2", Error::FlowRate},
        {u"NaN", u"50", u"50", Error::Reynolds}, {u"100", u"50", u"NaN", Error::Reynolds},
        {u"1e-200", u"50", u"50", Error::Area},  {u"100", u"50", u"1e400", Error::Reynolds},
    };
    for (const Case &c : cases) {
        const Results r = calculate(QString::fromUtf16(c.d), QString::fromUtf16(c.l), QString::fromUtf16(c.q), w.rho,
                                    w.mu);
        EXPECT_EQ(r.error, c.error) << qPrintable(QString::fromUtf16(c.d) + u'/' + QString::fromUtf16(c.q));
        // A failed calculation carries no pressure drop, so a caller cannot show a figure beside
        // the error.
        EXPECT_FALSE(r.dpPa.has_value());
    }
    // A NaN length passes; the pressure drops then show "-".
    const Results r = calculate(u"100"_qs, u"NaN"_qs, u"50"_qs, w.rho, w.mu);
    // The length enters only the pressure drop, so velocity and Reynolds number stay valid without
    // it.
    EXPECT_EQ(r.error, Error::None);
    EXPECT_EQ(fmt(r.dpPa, 3), u"-");
    EXPECT_EQ(fmt(r.velocity, 3), u"1,768");
}

using PipePressureDropScreenTest = process_test::ScreenTest<PipePressureDropScreen>;

TEST_F(PipePressureDropScreenTest, ResultsHoldUntilTheNextCalculate)
{
    EXPECT_EQ(edit(u"Inner Diameter [mm]"_qs)->text(), u"100");
    EXPECT_TRUE(showsText(screen, u"ρ = 998,0 kg/m³, μ = 1,000 mPa·s (approx)"_qs));
    EXPECT_FALSE(showsText(screen, u"Results"_qs));

    // The page opens with values already filled in, and calculating them as they stand must give
    // the first case of the model test.
    ASSERT_TRUE(press(screen, u"CALCULATE"_qs));
    EXPECT_EQ(rowValue(screen, u"Velocity v"_qs), u"1,768 m/s");
    EXPECT_EQ(rowValue(screen, u"Reynolds number Re"_qs), u"176485");
    EXPECT_EQ(rowValue(screen, u"Flow regime"_qs), u"Turbulent flow");
    EXPECT_EQ(rowValue(screen, u"Pressure Drop ΔP"_qs), u"12044,402 Pa");
    // Two rows carry the same label, so the last argument picks between them: 0 is the bar row and
    // 1 the head row.
    EXPECT_EQ(rowValue(screen, u"Pressure Drop"_qs, 0), u"0,1204 bar");
    EXPECT_EQ(rowValue(screen, u"Pressure Drop"_qs, 1), u"1,230 mSS");

    // Another fluid shows its properties at once but keeps the old results.
    ASSERT_TRUE(testing_ui::choose(screen, u"Fluid (preset)"_qs, u"Air (~20 °C, 1 bar)"_qs));
    EXPECT_TRUE(showsText(screen, u"ρ = 1,2 kg/m³, μ = 0,018 mPa·s (approx)"_qs));
    EXPECT_EQ(rowValue(screen, u"Reynolds number Re"_qs), u"176485");
    press(screen, u"CALCULATE"_qs);
    // Same pipe and flow, but 1.2 kg/m³ and 0.018 mPa·s bring Re down from 176485 to 11789.
    EXPECT_EQ(rowValue(screen, u"Reynolds number Re"_qs), u"11789");

    // The regime keeps the language it was set in until the next Calculate.
    switchLanguage(u"de"_qs);
    // The row label is looked up in German while its value is still the English text stored by the
    // last press.
    EXPECT_EQ(rowValue(screen, AppLocalizations::of().pipe_msg_22()), u"Turbulent flow");

    typeInto(screen, AppLocalizations::of().pipe_msg_7(), u"0"_qs);
    press(screen, AppLocalizations::of().pipe_msg_10());
    EXPECT_EQ(screen->errorMessage(), AppLocalizations::of().pipe_msg_11());
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    // An error also removes the earlier results, so the row can no longer be found.
    EXPECT_TRUE(rowValue(screen, AppLocalizations::of().pipe_msg_21()).isEmpty());
}

TEST_F(PipePressureDropScreenTest, ExampleHintsInThePagesLanguage)
{
    for (const auto &[lang, example] : {std::pair(u"tr", u"Örn: 100"), std::pair(u"en", u"e.g. 100"), std::pair(u"ar", u"مثال: 100")}) {
        switchLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        // Ties the translation to a literal text. The loop below compares the page with the same
        // translations and could not notice a wrong one by itself.
        EXPECT_EQ(l.pipe_hint_diameter(), QString::fromUtf16(example));
        const std::pair<QString, QString> fields[] = {
            {l.pipe_msg_7(), l.pipe_hint_diameter()}, {l.pipe_msg_8(), l.pipe_hint_length()}, {l.pipe_msg_9(), l.pipe_hint_flow()}};
        for (const auto &[label, hint] : fields) {
            // The lookup by label yields the inner line edit, while the hint belongs to the field
            // around it, so the loop climbs the parents until it meets that type. If the label is
            // not found, the pointer stays null and the assertion reports it.
            ui::TextField *field = nullptr;
            for (QWidget *w = edit(label); w && !field; w = w->parentWidget())
                field = qobject_cast<ui::TextField *>(w);
            ASSERT_TRUE(field) << label.toStdString();
            EXPECT_EQ(field->hint(), hint) << label.toStdString();
        }
    }
}
