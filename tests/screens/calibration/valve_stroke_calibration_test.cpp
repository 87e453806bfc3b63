#include "screens/calibration/valve_stroke_calibration.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"

#include "level_sheets_fixture.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/print_service.h"

#include "core/decimal_text.h"

#include <QDate>

using namespace valve_stroke;

namespace {

std::vector<RowText> startWithSixth(const QString &stroke)
{
    std::vector<RowText> rows = defaultRows();
    rows[5].stroke = stroke;
    return rows;
}

AdviceTexts englishAdvice()
{
    level_sheets::useLanguage("en");
    return ReportTexts::from(AppLocalizations::of()).advice;
}

QString two(double v)
{
    return core::toFixed(v, 2);
}

} // namespace

TEST(ValveStrokeModel, MessagesForUnreadableRowsAndTooFewPoints)
{
    EXPECT_EQ(calculate(defaultRows()).failure, Failure::NotNumeric);
    EXPECT_EQ(calculate({{u"50 %"_qs, u"50"_qs}, {u"0"_qs, u"0"_qs}}).failure, Failure::NotNumeric);
    EXPECT_EQ(calculate({{u"50"_qs, u"50"_qs}, {u" "_qs, u""_qs}}).failure, Failure::TooFewPoints);
    EXPECT_EQ(calculate({}).failure, Failure::TooFewPoints);
    // A value that is not finite gives no advice: it counts as not numeric.
    EXPECT_EQ(calculate({{u"50"_qs, u"NaN"_qs}, {u"0"_qs, u"0"_qs}}).failure, Failure::NotNumeric);
    EXPECT_EQ(calculate({{u"50"_qs, u"1e400"_qs}, {u"0"_qs, u"0"_qs}}).failure, Failure::NotNumeric);
    EXPECT_EQ(calculate({{u"-1e308"_qs, u"1e308"_qs}, {u"0"_qs, u"0"_qs}}).failure, Failure::NotNumeric);
}

TEST(ValveStrokeModel, ExamplesAndAdvice)
{
    const AdviceTexts adv = englishAdvice();
    {
        const Outcome o = calculate(startWithSixth(u"50,4"_qs));
        ASSERT_EQ(o.failure, Failure::None);
        EXPECT_EQ(two(o.result.maxAbsError), u"0.40"_qs);
        EXPECT_EQ(two(o.result.meanError), u"0.07"_qs);
        EXPECT_EQ(two(o.result.meanAbsError), u"0.07"_qs);
        EXPECT_EQ(two(*o.result.hysteresis), u"0.40"_qs);
        EXPECT_EQ(feedback(o.result, adv), adv[0] + u'\n' + adv[1] + u'\n');
    }
    {
        const Outcome o = calculate(startWithSixth(u"49"_qs));
        EXPECT_EQ(two(o.result.maxAbsError), u"1.00"_qs);
        EXPECT_EQ(two(o.result.meanError), u"-0.17"_qs);
        EXPECT_EQ(two(o.result.meanAbsError), u"0.17"_qs);
        EXPECT_EQ(two(*o.result.hysteresis), u"1.00"_qs);
        EXPECT_EQ(feedback(o.result, adv),
                  adv[2] + u"\n"_qs + adv[5] + u" (1.00%). "_qs + adv[6] + u' ' + adv[7] + u'\n' + adv[10] + u'\n'
                      + adv[11] + u'\n' + adv[12] + u'\n');
    }
    {
        std::vector<RowText> rows = startWithSixth(u""_qs);
        rows[5].command = u" "_qs;
        const Outcome o = calculate(rows);
        EXPECT_EQ(o.result.points.size(), 5u);
        EXPECT_EQ(o.result.maxAbsError, 0);
        EXPECT_FALSE(o.result.hysteresis);
        EXPECT_EQ(feedback(o.result, adv), adv[0] + u'\n' + adv[1] + u'\n');
    }
    {
        const Outcome o = calculate({{u"0"_qs, u"0.5"_qs}, {u"25"_qs, u"26.2"_qs}, {u"50"_qs, u"51.0"_qs},
                                     {u"75"_qs, u"75.8"_qs}, {u"100"_qs, u"100.4"_qs}, {u"50"_qs, u"50.3"_qs}});
        EXPECT_EQ(two(o.result.maxAbsError), u"1.20"_qs);
        EXPECT_EQ(two(o.result.meanError), u"0.70"_qs);
        EXPECT_EQ(two(o.result.meanAbsError), u"0.70"_qs);
        EXPECT_EQ(two(*o.result.hysteresis), u"0.70"_qs);
        const QString text = feedback(o.result, adv);
        EXPECT_TRUE(text.contains(adv[3] + u" (1.20%). "_qs + adv[4] + u'\n'));
        EXPECT_TRUE(text.contains(adv[5] + u" (0.70%). "_qs));
        EXPECT_TRUE(text.contains(adv[8] + u" (0.70%). "_qs + adv[9] + u'\n'));
    }
}

TEST(ValveStrokeModel, LimitsCountOnTheLimit)
{
    // 2.2 - 1.2 is 1.0000000000000002 in double: on the limit, not above it.
    const Outcome o = calculate({{u"1.2"_qs, u"2.2"_qs}, {u"0"_qs, u"0"_qs}});
    EXPECT_FALSE(isPoor(o.result));
    EXPECT_TRUE(isPoor(calculate({{u"1.2"_qs, u"2.21"_qs}, {u"0"_qs, u"0"_qs}}).result));
}

TEST(ValveStrokeModel, HysteresisGroupsByTheTenth)
{
    const Outcome same = calculate({{u"50"_qs, u"50"_qs}, {u"50.04"_qs, u"50.3"_qs}});
    EXPECT_EQ(two(*same.result.hysteresis), u"0.30"_qs);
    EXPECT_FALSE(calculate({{u"50"_qs, u"50"_qs}, {u"51"_qs, u"51.3"_qs}}).result.hysteresis);
    // Three readings at one command count by their extremes; the widest group wins.
    const Outcome three = calculate({{u"50"_qs, u"50.2"_qs}, {u"50"_qs, u"49.9"_qs}, {u"50"_qs, u"50"_qs},
                                     {u"25"_qs, u"25"_qs}, {u"25"_qs, u"25.1"_qs}});
    EXPECT_EQ(two(*three.result.hysteresis), u"0.30"_qs);
}

TEST(ValveStrokeModel, DateWithoutLeadingZeros)
{
    EXPECT_EQ(formatDate(QDate(2026, 3, 5)), u"5.3.2026"_qs);
    EXPECT_EQ(formatDate(QDate(2026, 12, 14)), u"14.12.2026"_qs);
}

namespace {

class ValveStrokeScreenTest : public level_sheets::SheetTest<ValveStrokeCalibrationScreen>
{
protected:
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};

    QList<QLineEdit *> edits(const QString &name)
    {
        QList<QLineEdit *> out;
        for (QLineEdit *e : page()->findChildren<QLineEdit *>())
            // Each row's fields are named by the row's point: "Point 3, Command %".
            if (testing_ui::accessibleName(e).startsWith(u"Point "_qs) && testing_ui::accessibleName(e).endsWith(u", "_qs + name)
                && e->isVisibleTo(page()))
                out << e;
        return out;
    }
    void setStroke(int row, const QString &text)
    {
        QLineEdit *e = edits(u"Stroke Feedback %"_qs).at(row);
        e->clear();
        QTest::keyClicks(e, text);
    }
    QStringList reportLines()
    {
        return printer.jobs().isEmpty() ? QStringList() : poppler::lines(printer.jobs().last().bytes);
    }
};

} // namespace

TEST_F(ValveStrokeScreenTest, OpensWithSixRowsAndNoResult)
{
    EXPECT_EQ(edits(u"Command %"_qs).size(), 6);
    for (const QString &n : {u"1."_qs, u"6."_qs})
        EXPECT_TRUE(shows(n));
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(page(), u"EXPORT PDF"_qs)->isVisibleTo(page()));
    EXPECT_TRUE(screen->summaryLines().isEmpty());
    press(u"CALCULATE"_qs);
    EXPECT_EQ(snack(), u"Command and Stroke values in filled rows must be numeric."_qs);
    EXPECT_FALSE(screen->hasResult());
}

TEST_F(ValveStrokeScreenTest, SummaryAndReport)
{
    setStroke(5, u"50.4"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(screen->summaryLines(), (QStringList{u"Max absolute error: 0,40 %"_qs, u"Average error (signed): 0,07 %"_qs,
                                                   u"Hysteresis (max): 0,40 %"_qs}));
    press(u"EXPORT PDF"_qs);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(printer.jobs()[0].name.isEmpty());
    EXPECT_EQ(poppler::pageSize(printer.jobs()[0].bytes), u"595 x 842"_qs);
    EXPECT_EQ(fonts.requested(), (QList<platform::WebFont>{platform::WebFont::RobotoRegular, platform::WebFont::RobotoBold}));
    const QStringList lines = reportLines();
    EXPECT_EQ(lines.value(0), u"CONTROL VALVE STROKE CALIBRATION REPORT"_qs);
    EXPECT_EQ(lines.value(1), u"Date: "_qs + formatDate(QDate::currentDate()));
    EXPECT_TRUE(lines.contains(u"No Cmd % Stroke % Err % |Err| %"_qs));
    EXPECT_TRUE(lines.contains(u"1 0.0 0.0 0.00 0.00"_qs));
    EXPECT_TRUE(lines.contains(u"6 50.0 50.4 0.40 0.40"_qs));
    EXPECT_TRUE(lines.contains(u"Summary Statistics:"_qs));
    EXPECT_TRUE(lines.contains(u"• Max absolute error: 0.40 %"_qs));
    EXPECT_TRUE(lines.contains(u"• Average error (signed): 0.07 %"_qs));
    EXPECT_TRUE(lines.contains(u"• Average |error|: 0.07 %"_qs));
    EXPECT_TRUE(lines.contains(u"• Hysteresis (max): 0,40 %"_qs));
    EXPECT_TRUE(lines.contains(u"General Comments and Suggestions:"_qs));
    EXPECT_TRUE(lines.contains(u"- Only routine check recommended in periodic maintenance plan."_qs));
}

TEST_F(ValveStrokeScreenTest, RowsEditedAfterACalculationDoNotChangeTheResult)
{
    press(u"Add row"_qs);
    EXPECT_EQ(edits(u"Command %"_qs).size(), 7);
    QLineEdit *command = edits(u"Command %"_qs).at(6);
    QTest::keyClicks(command, u"60"_qs);
    setStroke(6, u"61,5"_qs);
    setStroke(5, u""_qs);
    QTest::keyClicks(edits(u"Command %"_qs).at(5), u"x"_qs); // row 6 is not empty now
    edits(u"Command %"_qs).at(5)->clear();
    press(u"CALCULATE"_qs);
    ASSERT_TRUE(screen->hasResult());
    EXPECT_EQ(screen->result().points.size(), 6u);
    EXPECT_EQ(screen->summaryLines().size(), 2); // no repeated command: no hysteresis line

    // Deleting rows leaves the summary and the report until the next calculation.
    QList<QAbstractButton *> deletes;
    for (QAbstractButton *b : page()->findChildren<QAbstractButton *>())
        if (testing_ui::accessibleName(b).startsWith(u"Point "_qs) && testing_ui::accessibleName(b).endsWith(u", Delete"_qs)
            && b->isVisibleTo(page()))
            deletes << b;
    ASSERT_EQ(deletes.size(), 7);
    deletes[0]->click();
    testing_ui::settle();
    EXPECT_EQ(screen->rowCount(), 6);
    EXPECT_TRUE(shows(u"6."_qs));
    EXPECT_FALSE(shows(u"7."_qs));
    press(u"EXPORT PDF"_qs);
    const QStringList lines = reportLines();
    EXPECT_TRUE(lines.contains(u"1 0.0 0.0 0.00 0.00"_qs));
    EXPECT_TRUE(lines.contains(u"6 60.0 61.5 1.50 1.50"_qs));
    EXPECT_TRUE(lines.contains(u"• Hysteresis: Not enough points (enter at least 2 points for the same command)."_qs));
    EXPECT_TRUE(lines.join(u' ').contains(u"- Maximum stroke error is high (1.50%). Feedback arm"_qs));

    // A failed calculation keeps the result.
    setStroke(0, u"abc"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(screen->result().points.size(), 6u);
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(page(), u"EXPORT PDF"_qs)->isVisibleTo(page()));
}

TEST_F(ValveStrokeScreenTest, TwoRowsStay)
{
    while (screen->rowCount() > 2)
        screen->removeRow(0);
    screen->removeRow(0);
    EXPECT_EQ(screen->rowCount(), 2);
    screen->exportPdf();
    EXPECT_EQ(snack(), u"Calculate first."_qs);
    EXPECT_TRUE(printer.jobs().isEmpty());
}

TEST_F(ValveStrokeScreenTest, ReportFollowsTheLanguage)
{
    setStroke(5, u"49"_qs);
    press(u"CALCULATE"_qs);
    level_sheets::useLanguage("tr");
    screen->retranslate();
    screen->exportPdf();
    const AppLocalizations &tr = AppLocalizations::of();
    const QString all = reportLines().join(u' ');
    EXPECT_TRUE(all.contains(tr.valve_msg_21()));
    EXPECT_TRUE(all.contains(tr.valve_msg_18() + u": 1,00 %"_qs));
}
