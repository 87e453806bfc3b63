#include "screens/process/dp_sqrt_scaling.h"
#include "screens/process/dp_sqrt_scaling_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"
#include "screens/process/process_initial_inputs.h"
#include "ui/frame/app_bar.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QGraphicsEffect>
#include <QLineEdit>

#include <cmath>

using namespace dp_sqrt;
using process_test::rowValue;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

Inputs defaults()
{
    const process::initial::DpSqrtScaling init;
    Inputs in;
    in.txSqrt = init.txSqrt;
    in.lowCutOn = init.lowCutOn;
    in.lowCut = init.lowCut;
    in.lrv = init.lrv;
    in.urv = init.urv;
    in.maxFlow = init.maxFlow;
    in.dpIn = init.dpIn;
    in.maIn = init.maIn;
    in.flowIn = init.flowIn;
    in.pctDpIn = init.pctDpIn;
    in.pctFlowIn = init.pctFlowIn;
    return in;
}

QString f3(std::optional<double> v)
{
    return formatResult(v, 3);
}

} // namespace

TEST(DpSqrtModel, DefaultsInBothTransmitterModes)
{
    Inputs in = defaults();
    Results r = calculateAll(in);
    EXPECT_EQ(r.error, Error::None);
    EXPECT_EQ(f3(r.flowFromDp), u"50,000");
    EXPECT_EQ(formatResult(r.flowFromMa, 4), u"70,7107");
    EXPECT_EQ(f3(r.maFromFlow), u"8,000");
    EXPECT_EQ(formatResult(r.pctFlowFromDp, 2), u"50,00");
    EXPECT_EQ(formatResult(r.pctDpFromFlow, 2), u"25,00");

    in.txSqrt = true;
    r = calculateAll(in);
    EXPECT_EQ(f3(r.flowFromDp), u"50,000");
    EXPECT_EQ(f3(r.flowFromMa), u"50,000");
    EXPECT_EQ(f3(r.maFromFlow), u"12,000");
}

TEST(DpSqrtModel, CutOffActsOnTheDpFractionOrTheFlowFraction)
{
    struct Case
    {
        const char16_t *what;
        bool txSqrt;
        bool cutOn;
        const char16_t *cut;
        const char16_t *dp, *ma, *flow;
        const char16_t *flowFromDp, *flowFromMa, *maFromFlow;
    };
    const Case cases[] = {
        {u"span 0.002 under 5 %", false, true, u"5", u"0.2", u"4", u"3", u"0,000", u"0,000", u"4,000"},
        {u"cut-off switched off", false, false, u"5", u"0.2", u"4", u"3", u"4,472", u"0,000", u"4,014"},
        {u"DP span 0.04 is cut though the flow is 20 %", false, true, u"5", u"4", u"12", u"5", u"0,000", u"70,711",
         u"4,040"},
        {u"square root on: flow fraction 0.03 cut, 0.05 not", true, true, u"5", u"4", u"4.48", u"5", u"0,000",
         u"0,000", u"4,800"},
        {u"4.8 mA lands on the 5 % cut-off and is not cut", true, true, u"5", u"5", u"4.8", u"3", u"22,361", u"5,000",
         u"4,000"},
        {u"below and above the ranges", false, true, u"5", u"-10", u"3", u"150", u"0,000", u"0,000", u"20,000"},
        {u"above URV and 20 mA", true, true, u"5", u"120", u"25", u"-5", u"100,000", u"100,000", u"4,000"},
        {u"cut-off 150 counts as 100 %", false, true, u"150", u"99", u"19.9", u"99", u"0,000", u"0,000",
         u"4,000"},
        {u"negative cut-off cuts nothing", false, true, u"-5", u"0.2", u"4.01", u"1", u"4,472", u"2,500", u"4,002"},
        {u"unreadable cut-off cuts nothing", false, true, u"abc", u"0.2", u"4.01", u"1", u"4,472", u"2,500",
         u"4,002"},
        {u"NaN cut-off cuts nothing", false, true, u"NaN", u"0.2", u"4.01", u"1", u"4,472", u"2,500", u"4,002"},
    };
    for (const Case &c : cases) {
        Inputs in = defaults();
        in.txSqrt = c.txSqrt;
        in.lowCutOn = c.cutOn;
        in.lowCut = QString::fromUtf16(c.cut);
        in.dpIn = QString::fromUtf16(c.dp);
        in.maIn = QString::fromUtf16(c.ma);
        in.flowIn = QString::fromUtf16(c.flow);
        const Results r = calculateAll(in);
        const QString what = QString::fromUtf16(c.what);
        EXPECT_EQ(f3(r.flowFromDp), QString::fromUtf16(c.flowFromDp)) << qPrintable(what);
        EXPECT_EQ(f3(r.flowFromMa), QString::fromUtf16(c.flowFromMa)) << qPrintable(what);
        EXPECT_EQ(f3(r.maFromFlow), QString::fromUtf16(c.maFromFlow)) << qPrintable(what);
    }
}

TEST(DpSqrtModel, PercentagesClampAndIgnoreTheCutOff)
{
    EXPECT_EQ(dpPctToFlowPct(-5), 0);
    EXPECT_EQ(dpPctToFlowPct(150), 100);
    EXPECT_EQ(dpPctToFlowPct(1), 10);
    EXPECT_EQ(flowPctToDpPct(-5), 0);
    EXPECT_EQ(flowPctToDpPct(150), 100);
    EXPECT_DOUBLE_EQ(flowPctToDpPct(3), 0.09);
    EXPECT_EQ(lowCut01(u"150"_qs), 1);
    EXPECT_EQ(lowCut01(u" 5,5 "_qs), 0.055);
    EXPECT_EQ(lowCut01(QString()), 0);
}

TEST(DpSqrtModel, ValidationInOrderAndUnreadableInputsLeaveOnlyTheirResult)
{
    Inputs in = defaults();
    in.lrv.clear();
    in.urv = u"-1"_qs;
    EXPECT_EQ(calculateAll(in).error, Error::MissingRange);
    in = defaults();
    in.urv = u"0"_qs;
    EXPECT_EQ(calculateAll(in).error, Error::UrvNotAboveLrv);
    in = defaults();
    in.maxFlow = u"0"_qs;
    Results r = calculateAll(in);
    EXPECT_EQ(r.error, Error::MaxFlowNotPositive);
    EXPECT_FALSE(r.flowFromDp || r.flowFromMa || r.maFromFlow || r.pctFlowFromDp || r.pctDpFromFlow);

    in = defaults();
    in.maIn = u"12 mA"_qs;
    in.pctDpIn.clear();
    r = calculateAll(in);
    EXPECT_EQ(r.error, Error::None);
    EXPECT_FALSE(r.flowFromMa);
    EXPECT_FALSE(r.pctFlowFromDp);
    EXPECT_TRUE(r.flowFromDp && r.maFromFlow && r.pctDpFromFlow);

    // A range that reads as NaN passes the checks; what depends on it is not a number and shows "-".
    in = defaults();
    in.urv = u"NaN"_qs;
    r = calculateAll(in);
    EXPECT_EQ(r.error, Error::None);
    EXPECT_TRUE(std::isnan(*r.flowFromDp));
    EXPECT_EQ(f3(r.flowFromDp), u"-");
    EXPECT_EQ(f3(r.flowFromMa), u"70,711");
    in = defaults();
    in.maxFlow = u"1e400"_qs;
    EXPECT_EQ(f3(calculateAll(in).flowFromDp), u"-");
}

TEST(DpSqrtModel, ResultsHaveADecimalCommaAndNoGrouping)
{
    EXPECT_EQ(formatResult(1234.5678, 3), u"1234,568");
    EXPECT_EQ(formatResult(std::nullopt, 3), u"-");
    EXPECT_EQ(formatResult(INFINITY, 2), u"-");
}

using DpSqrtScreenTest = process_test::ScreenTest<DPSqrtScalingScreen>;

TEST_F(DpSqrtScreenTest, OpensWithoutResultsAndCalculatesTheDefaults)
{
    EXPECT_EQ(edit(u"Cut-off (%)"_qs)->text(), u"5");
    EXPECT_EQ(edit(u"DP Unit"_qs)->text(), u"kPa");
    EXPECT_EQ(edit(u"Input % Flow"_qs)->text(), u"50");
    for (const QString &label : {u"DP --> Flow"_qs, u"mA --> Flow"_qs})
        EXPECT_EQ(rowValue(screen, label), u"- m3/h");
    EXPECT_EQ(rowValue(screen, u"Flow --> mA"_qs), u"- mA");
    EXPECT_EQ(rowValue(screen, u"%DP --> %Flow"_qs), u"- %");
    EXPECT_EQ(rowValue(screen, u"%Low cut"_qs), u"5,0 %");

    ASSERT_TRUE(press(screen, u"Calculate"_qs));
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"50,000 m3/h");
    EXPECT_EQ(rowValue(screen, u"mA --> Flow"_qs), u"70,711 m3/h");
    EXPECT_EQ(rowValue(screen, u"Flow --> mA"_qs), u"8,000 mA");
    EXPECT_EQ(rowValue(screen, u"%DP --> %Flow"_qs), u"50,00 %");
    EXPECT_EQ(rowValue(screen, u"%Low cut"_qs), u"5,0 %");
    EXPECT_EQ(rowValue(screen, u"%Flow --> %DP"_qs), u"25,00 %");
    EXPECT_EQ(screen->buildReport(),
              u"Diff Pressure / Sqrt Scaling\n"
              "------------------------------\n"
              "Sqrt Extraction Mode: OFF\n"
              "Low cut: 5 %\n"
              "DP LRV (0%): 0 kPa\n"
              "DP URV (100%): 100 kPa\n"
              "Max Flow (@ DP URV): 100 m3/h\n"
              "\n"
              "Quick Convert:\n"
              "DP → Flow: 25 kPa  =>  50,000 m3/h\n"
              "mA → Flow: 12 mA  =>  70,711 m3/h\n"
              "Flow → mA: 50 m3/h  =>  8,000 mA\n"
              "\n"
              "Percentage Convert:\n"
              "%DP → %Flow: 25  =>  50,00 %\n"
              "%Flow → %DP: 50  =>  25,00 %\n"
              "\n"
              "Formulas:\n%Flow = 100 × √(%DP/100)\n%DP = 100 × (%Flow/100)²\n"_qs);
}

TEST_F(DpSqrtScreenTest, OnlyCalculateSwitchesCutOffAndCopyRecompute)
{
    press(screen, u"Calculate"_qs);
    ASSERT_TRUE(typeInto(screen, u"Input DP"_qs, u"100"_qs));
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"50,000 m3/h");
    ASSERT_TRUE(typeInto(screen, u"Cut-off (%)"_qs, u"5,5"_qs));
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"100,000 m3/h");
    EXPECT_EQ(rowValue(screen, u"%Low cut"_qs), u"5,5 %");
    EXPECT_TRUE(screen->buildReport().contains(u"\nLow cut: 5,5 %\n"));

    typeInto(screen, u"Input mA"_qs, u"20"_qs);
    auto *sqrt = testing_ui::find<ui::Switch>(screen, u"Sqrt Extraction Mode"_qs);
    ASSERT_TRUE(sqrt);
    sqrt->click();
    EXPECT_EQ(rowValue(screen, u"mA --> Flow"_qs), u"100,000 m3/h");
    EXPECT_TRUE(testing_ui::showsText(screen, u"ON: 4–20 mA is linear to Flow (Tx has Sqrt)"_qs));
    EXPECT_TRUE(screen->buildReport().contains(u"\nSqrt Extraction Mode: ON\n"));

    ASSERT_TRUE(typeInto(screen, u"Cut-off (%)"_qs, u"abc"_qs));
    EXPECT_EQ(rowValue(screen, u"%Low cut"_qs), u"0,0 %");
    EXPECT_TRUE(screen->buildReport().contains(u"\nLow cut: abc %\n"));
}

TEST_F(DpSqrtScreenTest, CutOffSwitchedOffDimsTheFieldAndReadsOff)
{
    typeInto(screen, u"Input DP"_qs, u"0.2"_qs);
    press(screen, u"Calculate"_qs);
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"0,000 m3/h");
    auto *cut = testing_ui::find<ui::Switch>(screen, u"Low-flow cut-off"_qs);
    ASSERT_TRUE(cut && cut->isChecked());
    cut->click();
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"4,472 m3/h");
    EXPECT_EQ(rowValue(screen, u"%Low cut"_qs), u"OFF");
    QLineEdit *field = edit(u"Cut-off (%)"_qs);
    EXPECT_FALSE(field->isEnabled());
    ASSERT_TRUE(field->parentWidget()->graphicsEffect());
    EXPECT_TRUE(field->parentWidget()->graphicsEffect()->isEnabled());
    EXPECT_TRUE(screen->buildReport().contains(u"\nLow cut: OFF\n"));
}

TEST_F(DpSqrtScreenTest, AnEmptyFlowUnitDropsFromRowsAndReadsFlowAndDash)
{
    press(screen, u"Calculate"_qs);
    ASSERT_TRUE(typeInto(screen, u"Flow Unit"_qs, QString()));
    ASSERT_TRUE(typeInto(screen, u"DP Unit"_qs, u"  "_qs));
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"50,000");
    EXPECT_EQ(rowValue(screen, u"mA --> Flow"_qs), u"70,711");
    auto *flowField = qobject_cast<ui::TextField *>(edit(u"Input Flow"_qs)->parentWidget());
    auto *dpField = qobject_cast<ui::TextField *>(edit(u"Input DP"_qs)->parentWidget());
    ASSERT_TRUE(flowField && dpField);
    EXPECT_EQ(flowField->suffix(), u"Flow");
    EXPECT_EQ(dpField->suffix(), u"DP");
    const QString report = screen->buildReport();
    EXPECT_TRUE(report.contains(u"\nMax Flow (@ DP URV): 100 -\n"));
    EXPECT_TRUE(report.contains(u"\nDP → Flow: 25 -  =>  50,000 -\n"));
}

TEST_F(DpSqrtScreenTest, CopyWithAnEmptyLrvShowsTheErrorAndCopiesDashes)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    press(screen, u"Calculate"_qs);
    ASSERT_TRUE(typeInto(screen, u"DP LRV (0%)"_qs, QString()));
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(screen->errorMessage(), u"Please fill in LRV, URV and Max Flow.");
    EXPECT_TRUE(testing_ui::showsText(screen, screen->errorMessage()));
    EXPECT_EQ(clipboard.writes(), 1);
    EXPECT_TRUE(clipboard.text().contains(u"\nDP LRV (0%):  kPa\n"));
    EXPECT_TRUE(clipboard.text().contains(u"\nmA → Flow: 12 mA  =>  - m3/h\n"));
    EXPECT_TRUE(clipboard.text().contains(u"\n%Flow → %DP: 50  =>  - %\n"));
    EXPECT_EQ(process_test::takeSnack(), u"Report copied to clipboard.");

    // The message keeps its language until the next calculation.
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen->errorMessage(), u"Please fill in LRV, URV and Max Flow.");
    EXPECT_EQ(rowValue(screen, AppLocalizations::of().dp_sqr_lowcut_short()), u"5,0 %");
    typeInto(screen, AppLocalizations::of().dp_sqr_9(), u"0"_qs);
    typeInto(screen, AppLocalizations::of().dp_sqr_10(), u"0"_qs);
    press(screen, AppLocalizations::of().dp_sqr_29());
    EXPECT_EQ(screen->errorMessage(), AppLocalizations::of().dp_sqr_31());
}

// The bar's actions compute and copy as the page's buttons do; their tooltips are the buttons'
// texts, and screen readers hear the page's title with them, so that no two buttons read alike.
TEST_F(DpSqrtScreenTest, AppBarActionsCalculateAndCopy)
{
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    ASSERT_TRUE(screen->findChild<ui::AppBar *>());
    const QString title = screen->findChild<ui::AppBar *>()->title();
    auto *calc = testing_ui::find<QAbstractButton>(screen, u"Calculate: "_qs + title);
    auto *copy = testing_ui::find<QAbstractButton>(screen, u"Copy Report: "_qs + title);
    ASSERT_TRUE(calc && copy);
    EXPECT_TRUE(calc->inherits("QToolButton") && copy->inherits("QToolButton"));
    EXPECT_EQ(calc->toolTip(), u"Calculate");
    EXPECT_EQ(copy->toolTip(), u"Copy Report");
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(screen, u"Calculate"_qs)->inherits("QToolButton"));
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(screen, u"Copy Report"_qs)->inherits("QToolButton"));
    calc->click();
    EXPECT_EQ(rowValue(screen, u"DP --> Flow"_qs), u"50,000 m3/h");
    copy->click();
    EXPECT_TRUE(clipboard.text().startsWith(u"Diff Pressure / Sqrt Scaling\n"));
}
