#include "screens/process/fraction_coeff.h"
#include "screens/process/fraction_coeff_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"

#include <QLineEdit>

using namespace fraction_coeff;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

Inputs splitter(const QString &fin, const QString &a1, const QString &a2, const QString &a3, const QString &a4)
{
    Inputs in;
    in.inStream = fin;
    in.fractions = {a1, a2, a3, a4};
    return in;
}

Inputs recycle(const QString &f, const QString &alpha)
{
    Inputs in;
    in.mode = Mode::Recycle;
    in.fresh = f;
    in.alpha = alpha;
    return in;
}

} // namespace

TEST(FractionCoeffModel, FormatDropsTrailingZerosAndKeepsTheSign)
{
    EXPECT_EQ(fmt(50.0), u"50");
    EXPECT_EQ(fmt(0.9, 6), u"0,9");
    EXPECT_EQ(fmt(21.428571), u"21,4286");
    EXPECT_EQ(fmt(0.00001), u"0");
    EXPECT_EQ(fmt(-0.00001), u"0"); // a zero never carries a sign
    EXPECT_EQ(fmt(std::nullopt), u"-");
    EXPECT_EQ(fmt(std::nan("")), u"-");
    EXPECT_EQ(fmt(HUGE_VAL), u"-");
    EXPECT_EQ(unitLabel(u"  "_qs), u"-");
    EXPECT_EQ(unitLabel(u" kg/h "_qs), u"kg/h");
}

TEST(FractionCoeffModel, SplitterLimitsFractionsAndChecksInOrder)
{
    Results r = calculate(splitter(u"100"_qs, u"0,50"_qs, u"0,30"_qs, u"0,10"_qs, u"0,00"_qs));
    EXPECT_EQ(r.error, Error::None);
    EXPECT_EQ(fmt(r.sumAlpha, 6), u"0,9");
    EXPECT_EQ(fmt(r.outs[0]), u"50");
    EXPECT_EQ(fmt(r.outs[1]), u"30");
    EXPECT_EQ(fmt(r.outs[2]), u"10");
    EXPECT_EQ(fmt(r.outs[3]), u"0");
    EXPECT_EQ(fmt(r.remaining), u"10");

    r = calculate(splitter(u"80"_qs, u"1.5"_qs, u"-0.2"_qs, u"0"_qs, u"0"_qs));
    EXPECT_EQ(fmt(r.sumAlpha, 6), u"1");
    EXPECT_EQ(fmt(r.outs[0]), u"80");
    EXPECT_EQ(fmt(r.outs[1]), u"0");
    EXPECT_EQ(fmt(r.remaining), u"0");

    // A sum just above 1 in floating point passes; the remaining flow is a tiny negative number.
    r = calculate(splitter(u"100"_qs, u"0.2"_qs, u"0.4"_qs, u"0.3"_qs, u"0.1"_qs));
    EXPECT_EQ(r.error, Error::None);
    EXPECT_EQ(fmt(r.sumAlpha, 6), u"1");
    EXPECT_EQ(fmt(r.remaining), u"0");

    // F_in of 0 is valid.
    EXPECT_EQ(fmt(calculate(splitter(u"0"_qs, u"0.5"_qs, u"0"_qs, u"0"_qs, u"0"_qs)).outs[0]), u"0");

    struct Case
    {
        Inputs in;
        Error error;
    };
    const Case cases[] = {
        {splitter(u"100"_qs, u"0.6"_qs, u"0.5"_qs, u"0"_qs, u"0"_qs), Error::SumAboveOne},
        {splitter(u"100"_qs, u"0.5"_qs, u"0.3"_qs, u"0.1"_qs, u""_qs), Error::Fractions},
        {splitter(u"100"_qs, u"abc"_qs, u"0.3"_qs, u"0.1"_qs, u"0"_qs), Error::Fractions},
        {splitter(u""_qs, u""_qs, u"2"_qs, u"2"_qs, u"2"_qs), Error::InStream},
        {splitter(u"-1"_qs, u"0.6"_qs, u"0.6"_qs, u"0"_qs, u"0"_qs), Error::InStream},
        {splitter(u"1.000,5"_qs, u"0"_qs, u"0"_qs, u"0"_qs, u"0"_qs), Error::InStream},
        // A value that is not finite is answered as unreadable text is.
        {splitter(u"NaN"_qs, u"0.5"_qs, u"0"_qs, u"0"_qs, u"0"_qs), Error::InStream},
        {splitter(u"1e400"_qs, u"0.5"_qs, u"0"_qs, u"0"_qs, u"0"_qs), Error::InStream},
        {splitter(u"100"_qs, u"0.5"_qs, u"NaN"_qs, u"0"_qs, u"0"_qs), Error::Fractions},
        {splitter(u"100"_qs, u"0.5"_qs, u"0"_qs, u"0"_qs, u"-Infinity"_qs), Error::Fractions},
        {splitter(u"100"_qs, u"Infinity"_qs, u"0"_qs, u"0"_qs, u"0"_qs), Error::Fractions},
    };
    for (const Case &c : cases) {
        r = calculate(c.in);
        EXPECT_EQ(r.error, c.error) << qPrintable(c.in.inStream + u'/' + c.in.fractions[0]);
        EXPECT_FALSE(r.sumAlpha || r.outs[0] || r.remaining);
    }
}

TEST(FractionCoeffModel, RecycleLoop)
{
    struct Case
    {
        const char16_t *f, *alpha;
        Error error;
        const char16_t *r, *mixer, *product;
    };
    const Case cases[] = {
        {u"100", u"0,50", Error::None, u"100", u"200", u"100"},
        {u"50", u"0.3", Error::None, u"21,4286", u"71,4286", u"50"},
        {u"100", u"0.9", Error::None, u"900", u"1000", u"100"},
        {u"100", u"-0.5", Error::None, u"0", u"100", u"100"},
        {u"0", u"0.5", Error::None, u"0", u"0", u"0"},
        {u"100", u"1", Error::AlphaIsOne, u"-", u"-", u"-"},
        {u"100", u"1.0", Error::AlphaIsOne, u"-", u"-", u"-"},
        {u"100", u"2", Error::AlphaIsOne, u"-", u"-", u"-"},
        {u"100", u"", Error::Alpha, u"-", u"-", u"-"},
        {u"", u"", Error::FreshFeed, u"-", u"-", u"-"},
        {u"-5", u"0.5", Error::FreshFeed, u"-", u"-", u"-"},
        {u"Infinity", u"0.5", Error::FreshFeed, u"-", u"-", u"-"},
        {u"100", u"NaN", Error::Alpha, u"-", u"-", u"-"},
        {u"100", u"-1e400", Error::Alpha, u"-", u"-", u"-"},
    };
    for (const Case &c : cases) {
        const Results r = calculate(recycle(QString::fromUtf16(c.f), QString::fromUtf16(c.alpha)));
        const QString what = QString::fromUtf16(c.f) + u'/' + QString::fromUtf16(c.alpha);
        EXPECT_EQ(r.error, c.error) << qPrintable(what);
        EXPECT_EQ(fmt(r.recycle), QString::fromUtf16(c.r)) << qPrintable(what);
        EXPECT_EQ(fmt(r.mixer), QString::fromUtf16(c.mixer)) << qPrintable(what);
        EXPECT_EQ(fmt(r.product), QString::fromUtf16(c.product)) << qPrintable(what);
        EXPECT_FALSE(r.sumAlpha) << qPrintable(what);
    }
}

using FractionCoeffScreenTest = process_test::ScreenTest<FractionCoeffScreen>;

TEST_F(FractionCoeffScreenTest, OpensWithTheSplitterResultsAndSwitchesTemplates)
{
    EXPECT_EQ(edit(u"a1"_qs)->text(), u"0,50");
    EXPECT_EQ(edit(u"a4"_qs)->text(), u"0,00");
    EXPECT_EQ(rowValue(screen, u"Σα (Sum)"_qs), u"0,9");
    EXPECT_EQ(rowValue(screen, u"F1"_qs), u"50 kmol/h");
    EXPECT_EQ(rowValue(screen, u"F4"_qs), u"0 kmol/h");
    EXPECT_EQ(rowValue(screen, u"Remaining"_qs), u"10 kmol/h");

    ASSERT_TRUE(press(screen, u"Recycle"_qs));
    EXPECT_EQ(rowValue(screen, u"α"_qs), u"0,5");
    EXPECT_EQ(rowValue(screen, u"Recycle (R)"_qs), u"100 kmol/h");
    EXPECT_EQ(rowValue(screen, u"Mixer (F+R)"_qs), u"200 kmol/h");
    EXPECT_EQ(rowValue(screen, u"Product (P)"_qs), u"100 kmol/h");
    EXPECT_TRUE(rowValue(screen, u"F1"_qs).isEmpty());
    EXPECT_FALSE(edit(u"a1"_qs)->isVisible());

    // Typing does not compute; the unit label follows at once, "-" when blank.
    typeInto(screen, u"Recycle fraction (α)"_qs, u"1"_qs);
    typeInto(screen, u"Unit (label)"_qs, u"  "_qs);
    EXPECT_EQ(rowValue(screen, u"Recycle (R)"_qs), u"100 -");
    press(screen, u"Calculate"_qs);
    EXPECT_EQ(screen->errorMessage(), u"α cannot be 1. (Must be α < 1, otherwise infinite recycle occurs.)");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    EXPECT_EQ(rowValue(screen, u"Recycle (R)"_qs), u"- -");

    // The error keeps its language until the next calculation.
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(showsText(screen, u"α cannot be 1. (Must be α < 1, otherwise infinite recycle occurs.)"_qs));
    press(screen, AppLocalizations::of().frac_msg_3());
    EXPECT_TRUE(screen->errorMessage().isEmpty());
    EXPECT_EQ(rowValue(screen, u"F1"_qs), u"50 -");
}

TEST_F(FractionCoeffScreenTest, CopiedReportMatchesTheCurrentInputs)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    typeInto(screen, u"a2"_qs, u"0.25"_qs);
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(clipboard.text(), u"Fraction Coefficient\n"
                                "------------------------------\n"
                                "Template: Splitter\n"
                                "Unit (label): kmol/h\n"
                                "\n"
                                "Input Stream (F_in): 100 kmol/h\n"
                                "Fractions: a1=0,50  a2=0.25  a3=0,10  a4=0,00\n"
                                "Σα (Sum): 0,85\n"
                                "\n"
                                "Outputs\n"
                                "F1 = 50 kmol/h\n"
                                "F2 = 25 kmol/h\n"
                                "F3 = 10 kmol/h\n"
                                "F4 = 0 kmol/h\n"
                                "Remaining = 15 kmol/h\n"
                                "\n"
                                "Note: For Splitter, Remaining = F_in × (1-Σα). If distributing the entire stream, "
                                "set Σα=1.\n"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // A failing input: the report's results read "-" and never hold the message.
    press(screen, u"Recycle"_qs);
    typeInto(screen, u"Fresh Feed (F)"_qs, QString());
    press(screen, u"Copy Report"_qs);
    const QString text = clipboard.text();
    EXPECT_TRUE(text.contains(u"\nFresh Feed (F):  kmol/h\nRecycle fraction (α): α=0,50\n"_qs)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\nR = αF/(1-α) = - kmol/h\nMixer (F+R) = - kmol/h\nProduct = (1-α)(F+R) = - kmol/h\n"_qs));
    EXPECT_FALSE(text.contains(screen->errorMessage()));
    EXPECT_EQ(screen->errorMessage(), u"Enter a valid fresh feed.");
}
