/*
 * Checks the alarm switch calculation twice: directly on row texts through calculate(), and
 * through the screen that feeds it. The model tests pin the numbers, the failure codes and the
 * rows that are skipped. The screen tests add rows from a template, press the calculate button and
 * compare the table, the summary and the text read back from the exported PDF. Printing and font
 * loading go to fakes held by the fixture, so a report can be inspected as bytes. Both halves use
 * the same two alarms, so their expected figures agree.
 */
#include "screens/calibration/alarm_switch_calibration.h"
#include "screens/calibration/alarm_switch_calibration_screen.h"

#include "level_sheets_fixture.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/print_service.h"

using namespace alarm_switch;

namespace {

// Field order is name, SET, ON, OFF. The first row has an OFF value and so yields a hysteresis;
// the second leaves it blank to cover the case without one.
const std::vector<RowText> kExample{{u"LAL"_qs, u"20"_qs, u"20.5"_qs, u"22"_qs}, {u"LAH"_qs, u"80"_qs, u"79.6"_qs, u""_qs}};

} // namespace

TEST(AlarmSwitchModel, TemplatesAndExample)
{
    EXPECT_EQ(templateAlarms(u"ALL"_qs),
              (QStringList{u"LAL"_qs, u"LAH"_qs, u"LALL"_qs, u"LAHH"_qs, u"PAL"_qs, u"PAH"_qs}));
    EXPECT_EQ(templateAlarms(u"PAL / PAH"_qs), (QStringList{u"PAL"_qs, u"PAH"_qs}));
    EXPECT_TRUE(templateAlarms(u"other"_qs).isEmpty());

    const Outcome o = calculate(u"0.0"_qs, u"100.0"_qs, kExample);
    ASSERT_EQ(o.failure, Failure::None);
    ASSERT_EQ(o.results.size(), 2u);
    // Error is ON minus SET, 20.5 - 20 = 0.5, and hysteresis is the distance from ON to OFF, 22 -
    // 20.5 = 1.5. With a span of 100 the percentages equal the plain values.
    const AlarmResult &lal = o.results[0];
    EXPECT_EQ(fmt2(lal.error), u"0,50"_qs);
    EXPECT_EQ(fmt2(lal.errorPct), u"0,50"_qs);
    EXPECT_EQ(fmt2(*lal.hys), u"1,50"_qs);
    EXPECT_EQ(fmt2(*lal.hysPct), u"1,50"_qs);
    const AlarmResult &lah = o.results[1];
    EXPECT_EQ(fmt2(lah.error), u"-0,40"_qs);
    EXPECT_EQ(fmt2(lah.errorPct), u"-0,40"_qs);
    // A blank OFF leaves both optionals empty instead of zero, so they must be tested before being
    // dereferenced.
    EXPECT_FALSE(lah.offValue);
    EXPECT_FALSE(lah.hys);
    EXPECT_EQ(fmt2(o.summary.maxAbsErrPct), u"0,50"_qs);
    // The mean is taken over magnitudes: (0.5 + 0.4) / 2 = 0.45. Signed errors would partly cancel
    // and give 0.05.
    EXPECT_EQ(fmt2(o.summary.meanAbsErrPct), u"0,45"_qs);
    EXPECT_EQ(fmt2(o.summary.maxHysteresis), u"1,50"_qs);
    EXPECT_EQ(fmt2(o.summary.maxHysteresisPct), u"1,50"_qs);
}

TEST(AlarmSwitchModel, MessagesAndSkippedRows)
{
    EXPECT_EQ(calculate(u"0"_qs, u"100"_qs, {}).failure, Failure::NoAlarm);
    EXPECT_EQ(calculate(u"100"_qs, u"0"_qs, kExample).failure, Failure::SpanNotIncreasing);
    // Equal ends are refused along with reversed ones, since a zero span can't serve as the
    // divisor of the percentages.
    EXPECT_EQ(calculate(u"5"_qs, u"5"_qs, kExample).failure, Failure::SpanNotIncreasing);
    EXPECT_EQ(calculate(u""_qs, u"100"_qs, kExample).failure, Failure::SpanMissing);
    EXPECT_EQ(calculate(u"0"_qs, u"max"_qs, kExample).failure, Failure::SpanMissing);
    // No name, or no SET or ON: left out.
    const std::vector<RowText> skipped{{u"  "_qs, u"20"_qs, u"21"_qs, u""_qs}, {u"LAH"_qs, u"20"_qs, u""_qs, u"21"_qs}};
    EXPECT_EQ(calculate(u"0"_qs, u"100"_qs, skipped).failure, Failure::NoAlarm);
    // OFF equal to ON is no hysteresis; a decimal comma reads as a point.
    const Outcome o = calculate(u"0"_qs, u"100"_qs, {{u" PAL "_qs, u"20"_qs, u"20,5"_qs, u"20.5"_qs}});
    EXPECT_EQ(o.results[0].name, u"PAL"_qs);
    EXPECT_FALSE(o.results[0].hys);
    EXPECT_EQ(o.summary.maxHysteresis, 0);
    EXPECT_EQ(o.summary.maxHysteresisPct, 0);
}

TEST(AlarmSwitchModel, NotANumberSpan)
{
    // "NaN" is read as a number, unlike "max" above, and is not caught as a span that fails to
    // increase, because ordered comparisons with NaN are false. The percentages then become NaN:
    // the maxima stay at 0 while the mean carries the NaN through. The hysteresis in units does
    // not involve the span and stays 1.5.
    const Outcome o = calculate(u"0"_qs, u"NaN"_qs, kExample);
    ASSERT_EQ(o.failure, Failure::None);
    EXPECT_EQ(o.summary.maxAbsErrPct, 0);
    EXPECT_EQ(fmt2(o.summary.meanAbsErrPct), u"NaN"_qs);
    EXPECT_EQ(o.summary.maxHysteresisPct, 0);
    EXPECT_EQ(fmt2(o.summary.maxHysteresis), u"1,50"_qs);
}

namespace {

class AlarmSwitchScreenTest : public level_sheets::SheetTest<AlarmSwitchCalibrationScreen>
{
protected:
    platform::FakePrintService printer;
    // Each scoped object is declared after the fake it is given; members are destroyed in reverse
    // order, so the fake outlives it.
    platform::ScopedPrintService scopedPrinter{printer};
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};

    // Enters the same values as kExample. The template must be added first, because setRow
    // addresses rows by zero-based index: 0 is LAL and 1 is LAH.
    void addExample()
    {
        choose(u"Alarm Template"_qs, u"LAL / LAH"_qs);
        press(u"Add selected alarm"_qs);
        screen->setRow(0, u"20"_qs, u"20.5"_qs, u"22"_qs);
        screen->setRow(1, u"80"_qs, u"79.6"_qs, u""_qs);
    }
    // Reads the text of the newest print job, or gives an empty list when nothing was ever
    // printed. After an earlier export, a refused one would return the earlier job's lines.
    QStringList report()
    {
        screen->exportPdf();
        return printer.jobs().isEmpty() ? QStringList() : poppler::lines(printer.jobs().last().bytes);
    }
};

} // namespace

TEST_F(AlarmSwitchScreenTest, TemplatesAddRows)
{
    press(u"Add selected alarm"_qs);
    EXPECT_EQ(snack(), u"Please select an alarm template."_qs);
    EXPECT_EQ(screen->rowCount(), 0);
    press(u"CALCULATE / UPDATE"_qs);
    EXPECT_EQ(snack(), u"Enter SET + ON for at least one alarm."_qs);

    choose(u"Alarm Template"_qs, u"All (common set)"_qs);
    press(u"Add selected alarm"_qs);
    QStringList names;
    for (const RowText &r : screen->rowTexts())
        names << r.name;
    EXPECT_EQ(names, (QStringList{u"LAL"_qs, u"LAH"_qs, u"LALL"_qs, u"LAHH"_qs, u"PAL"_qs, u"PAH"_qs}));
    // The index counts from zero, so 1 takes out LAH, the second row, and the others keep their
    // order.
    screen->removeRow(1);
    names.clear();
    for (const RowText &r : screen->rowTexts())
        names << r.name;
    EXPECT_EQ(names, (QStringList{u"LAL"_qs, u"LALL"_qs, u"LAHH"_qs, u"PAL"_qs, u"PAH"_qs}));
}

// The rows' fields and delete buttons are named by their row's number, which follows a removal.
TEST_F(AlarmSwitchScreenTest, RowsNameTheirControlsByNumber)
{
    addExample();
    for (const QString &name : {u"1. SET"_qs, u"2. SET"_qs, u"1. ON"_qs, u"2. OFF (reset)"_qs, u"2. Alarm"_qs})
        EXPECT_TRUE(testing_ui::find<QLineEdit>(page(), name)) << name.toStdString();
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"2. SET"_qs)->text(), u"80"_qs);
    ASSERT_TRUE(testing_ui::find<QAbstractButton>(page(), u"1. Delete"_qs));
    press(u"1. Delete"_qs);
    testing_ui::settle();
    EXPECT_EQ(screen->rowCount(), 1);
    // The field is looked up again by name, because the row with SET 80 was number 2 before the
    // removal and is number 1 now.
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"1. SET"_qs)->text(), u"80"_qs);
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(page(), u"2. Delete"_qs));
}

TEST_F(AlarmSwitchScreenTest, ResultsSummaryAndReport)
{
    addExample();
    press(u"CALCULATE / UPDATE"_qs);
    ASSERT_TRUE(screen->hasResult());
    EXPECT_EQ(tables()[0]->header(), (QStringList{u"Alarm"_qs, u"SET"_qs, u"ON"_qs, u"OFF (reset)"_qs, u"Error"_qs,
                                                 u"Error %"_qs, u"Hys"_qs, u"Hys %"_qs}));
    EXPECT_EQ(tableRows(),
              (std::vector<QStringList>{
                  {u"LAL"_qs, u"20,00"_qs, u"20,50"_qs, u"22,00"_qs, u"0,50"_qs, u"0,50"_qs, u"1,50"_qs, u"1,50"_qs},
                  {u"LAH"_qs, u"80,00"_qs, u"79,60"_qs, u"-"_qs, u"-0,40"_qs, u"-0,40"_qs, u"-"_qs, u"-"_qs}}));
    EXPECT_EQ(screen->summaryLines(), (QStringList{u"Max |error|: 0,50 %"_qs, u"Average |error|: 0,45 %"_qs,
                                                   u"Max hysteresis: 1,50 % (1,50 %)"_qs}));

    const QStringList lines = report();
    ASSERT_EQ(printer.jobs().size(), 1);
    // One export asks for the regular and the bold face, once each and in this order.
    EXPECT_EQ(fonts.requested(), (QList<platform::WebFont>{platform::WebFont::RobotoRegular, platform::WebFont::RobotoBold}));
    EXPECT_EQ(lines.value(0), u"Alarm Switch Calibration Report"_qs);
    EXPECT_EQ(lines.value(1), u"Device / Tag: (Unspecified)"_qs);
    // Neither span nor unit was typed here, so these are the texts the screen opens with.
    EXPECT_EQ(lines.value(2), u"Span: 0.0 – 100.0 %"_qs);
    // The report formats differently from the page: a decimal point instead of a comma, and three
    // decimals for values but two for percentages.
    EXPECT_TRUE(lines.contains(u"LAL 20.000 20.500 22.000 0.500 0.50 1.500 1.50"_qs)) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(u"LAH 80.000 79.600 - -0.400 -0.40 - -"_qs));
    EXPECT_TRUE(lines.contains(u"Summary:"_qs));
    EXPECT_TRUE(lines.contains(u"• Max |error|: 0.50 %"_qs));
    EXPECT_TRUE(lines.contains(u"• Average |error|: 0.45 %"_qs));
    EXPECT_TRUE(lines.contains(u"• Max hysteresis: 1.500 % (1.50 %)"_qs));
}

TEST_F(AlarmSwitchScreenTest, TextsAtTheExportAndRowsOfTheCalculation)
{
    addExample();
    press(u"CALCULATE / UPDATE"_qs);
    // Everything from here to the export changes inputs after the calculation. The table must
    // still hold both alarms, while the report's header takes the fields as they stand at the
    // export.
    screen->removeRow(0);
    type(u"Unit"_qs, u""_qs);
    type(u"Span Min"_qs, u"0,5"_qs);
    type(u"Custom alarm tag"_qs, u" LSHH-101 "_qs);
    // The emptied unit leaves two spaces on the page, while the report puts "unit" in its place.
    // The percentage also shows that nothing is recomputed: with a minimum of 0.5 it would be 1.5
    // / 99.5, or 1.51 %.
    EXPECT_EQ(screen->summaryLines().value(2), u"Max hysteresis: 1,50  (1,50 %)"_qs);
    EXPECT_EQ(tableRows().size(), 2u);
    const QStringList lines = report();
    EXPECT_EQ(lines.value(1), u"Device / Tag: LSHH-101"_qs);
    // The span is printed as typed, so the comma in "0,5" survives.
    EXPECT_EQ(lines.value(2), u"Span: 0,5 – 100.0 unit"_qs);
    EXPECT_TRUE(lines.contains(u"• Max hysteresis: 1.500 unit (1.50 %)"_qs));
    EXPECT_TRUE(lines.join(u' ').contains(u"LAL 20.000"_qs));

    // A failed calculation keeps the result.
    type(u"Span Max"_qs, u"0"_qs);
    press(u"CALCULATE / UPDATE"_qs);
    EXPECT_EQ(snack(), u"Span max must be > min."_qs);
    EXPECT_EQ(screen->results().size(), 2u);
}

TEST_F(AlarmSwitchScreenTest, ExportWithoutResult)
{
    // Called directly because the PDF button is hidden until there is a result.
    screen->exportPdf();
    EXPECT_EQ(snack(), u"Calculate first."_qs);
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(page(), u"PDF"_qs)->isVisibleTo(page()));
}
