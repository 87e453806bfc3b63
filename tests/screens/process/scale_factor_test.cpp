#include "screens/process/scale_factor.h"
#include "screens/process/scale_factor_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"

#include <QLineEdit>

using namespace scale_factor;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

Inputs inputs(CapacityUnit unit, const QString &target, const QString &hours, const QString &base,
              const QString &other1 = u"50"_qs)
{
    Inputs in;
    in.unit = unit;
    in.target = target;
    in.hours = hours;
    in.base = base;
    in.others = {other1, {}, {}, {}, {}};
    return in;
}

} // namespace

TEST(ScaleFactorModel, ConvertsTheTargetAndScalesEveryStream)
{
    EXPECT_EQ(fmt(12500.0, 4), u"12500");
    EXPECT_EQ(fmt(114.155251, 6), u"114,155251");
    EXPECT_EQ(fmt(4166666.66667, 4), u"4166666,6667");
    EXPECT_EQ(fmt(0.125, 6), u"0,125");
    EXPECT_EQ(fmt(100.0, 0), u"100");

    struct Case
    {
        CapacityUnit unit;
        const char16_t *target, *hours, *base, *other;
        const char16_t *kgh, *factor, *scaledBase, *stream1;
    };
    const Case cases[] = {
        {CapacityUnit::TPerYear, u"100000", u"8000", u"100", u"50", u"12500", u"125", u"12500", u"6250"},
        {CapacityUnit::TPerYear, u"100000", u"8760", u"100", u"50", u"11415,5251", u"114,155251", u"11415,5251",
         u"5707,7626"},
        {CapacityUnit::TPerDay, u"100000", u"8000", u"100", u"50", u"4166666,6667", u"41666,666667", u"4166666,6667",
         u"2083333,3333"},
        {CapacityUnit::KgPerHour, u"5000", u"1", u"100", u"50", u"5000", u"50", u"5000", u"2500"},
        {CapacityUnit::TPerYear, u"100000", u"8000", u"-100", u"50", u"12500", u"-125", u"12500", u"-6250"},
        {CapacityUnit::TPerYear, u"100000", u"8000", u"100", u"12,5", u"12500", u"125", u"12500", u"1562,5"},
        {CapacityUnit::TPerYear, u"100000", u"8000", u"100", u"abc", u"12500", u"125", u"12500", u"-"},
        {CapacityUnit::TPerYear, u"NaN", u"8000", u"100", u"50", u"-", u"-", u"-", u"-"},
    };
    for (const Case &c : cases) {
        const Results r = calculate(inputs(c.unit, QString::fromUtf16(c.target), QString::fromUtf16(c.hours),
                                           QString::fromUtf16(c.base), QString::fromUtf16(c.other)));
        const QString what = QString::fromUtf16(c.target) + u'/' + QString::fromUtf16(c.hours) + u'/'
                             + QString::fromUtf16(c.base);
        EXPECT_EQ(r.error, Error::None) << qPrintable(what);
        EXPECT_EQ(fmt(r.targetKgh, 4), QString::fromUtf16(c.kgh)) << qPrintable(what);
        EXPECT_EQ(fmt(r.scaleFactor, 6), QString::fromUtf16(c.factor)) << qPrintable(what);
        EXPECT_EQ(fmt(r.scaledBase, 4), QString::fromUtf16(c.scaledBase)) << qPrintable(what);
        EXPECT_EQ(fmt(r.scaledOthers[0], 4), QString::fromUtf16(c.stream1)) << qPrintable(what);
        EXPECT_FALSE(r.scaledOthers[1].has_value());
    }
}

TEST(ScaleFactorModel, FailuresLeaveEveryResultEmpty)
{
    struct Case
    {
        CapacityUnit unit;
        const char16_t *target, *hours, *base;
        Error error;
    };
    const Case cases[] = {
        {CapacityUnit::TPerYear, u"0", u"", u"0", Error::Target},
        {CapacityUnit::TPerDay, u"", u"8000", u"100", Error::Target},
        {CapacityUnit::KgPerHour, u"5000", u"0", u"100", Error::Hours},
        {CapacityUnit::TPerDay, u"5000", u"", u"100", Error::Hours},
        {CapacityUnit::TPerYear, u"100000", u"8000", u"0", Error::Base},
        {CapacityUnit::TPerYear, u"100000", u"8000", u"", Error::Base},
        // The conversion underflows to zero.
        {CapacityUnit::TPerYear, u"1e-320", u"1e300", u"100", Error::Conversion},
    };
    for (const Case &c : cases) {
        const Results r = calculate(
            inputs(c.unit, QString::fromUtf16(c.target), QString::fromUtf16(c.hours), QString::fromUtf16(c.base)));
        EXPECT_EQ(r.error, c.error) << qPrintable(QString::fromUtf16(c.target) + u'/' + QString::fromUtf16(c.hours));
        EXPECT_FALSE(r.targetKgh || r.scaleFactor || r.scaledBase || r.scaledOthers[0]);
    }
}

using ScaleFactorScreenTest = process_test::ScreenTest<ScaleFactorScreen>;

TEST_F(ScaleFactorScreenTest, OpensComputedAndChipsRecalculate)
{
    EXPECT_EQ(rowValue(screen, u"Target (kg/h)"_qs), u"12500 kg/h");
    EXPECT_EQ(rowValue(screen, u"Scale Factor"_qs), u"125");
    EXPECT_EQ(rowValue(screen, u"Scaled Base Stream"_qs), u"12500 kmol/h");
    EXPECT_EQ(rowValue(screen, u"Stream 1"_qs), u"6250 kmol/h");
    EXPECT_TRUE(rowValue(screen, u"Stream 2"_qs).isEmpty());

    ASSERT_TRUE(press(screen, u"kg/h"_qs));
    EXPECT_EQ(rowValue(screen, u"Target (kg/h)"_qs), u"100000 kg/h");

    // A row filled after the calculation shows "-" until the next one; a blank base unit shows nothing.
    testing_ui::setTextAt(screen, 6, u"20"_qs); // Stream 2
    EXPECT_EQ(rowValue(screen, u"Stream 2"_qs), u"- ");
    typeInto(screen, u"Annual Operating Hours"_qs, QString());
    press(screen, u"Calculate"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Enter valid annual hours (e.g., 8000).");
    EXPECT_TRUE(showsText(screen, screen->errorMessage()));
    EXPECT_EQ(rowValue(screen, u"Scale Factor"_qs), u"-");
}

TEST_F(ScaleFactorScreenTest, ReportQuotesTheTypedTexts)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(clipboard.text(), u"Capacity Scaling Factor\n"
                                "------------------------------\n"
                                "Target Capacity: 100000 t/y (ton/year)\n"
                                "Annual Operating Hours: 8000 h/y\n"
                                "Base Stream (Reference): 100 kmol/h\n"
                                "\n"
                                "Target (kg/h): 12500 kg/h\n"
                                "Scale Factor: 125\n"
                                "Scaled Base Stream: 12500 kmol/h\n"
                                "\n"
                                "Scaled Other Streams\n"
                                "• Stream 1: 50 kmol/h  →  6250 kmol/h\n"
                                "\n"
                                "Note: This screen scales for initial design / rough equivalence. Detailed design "
                                "requires equipment and thermodynamic checks.\n"_qs);
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // A blank base unit reads "-"; a stream with letters is listed with "-", its unit blanks kept.
    typeInto(screen, u"Target Capacity"_qs, u"1,5"_qs);
    testing_ui::setTextAt(screen, 3, u" "_qs); // base unit
    testing_ui::setTextAt(screen, 6, u"abc"_qs); // Stream 2 value
    press(screen, u"Copy Report"_qs);
    const QString text = clipboard.text();
    EXPECT_TRUE(text.contains(u"\nTarget Capacity: 1,5 t/y (ton/year)\n"_qs)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"\nBase Stream (Reference): 100 -\n"_qs));
    EXPECT_TRUE(text.contains(u"\nScaled Base Stream: 0,1875 -\n"_qs));
    EXPECT_TRUE(text.contains(u"\n• Stream 2: abc   →  - \n"_qs));
    EXPECT_EQ(rowValue(screen, u"Scaled Base Stream"_qs), u"0,1875");
}
