#include "screens/calibration/level_switch_calibration.h"
#include "screens/calibration/level_switch_calibration_screen.h"

#include "level_sheets_fixture.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"

using namespace level_switch;

namespace {

AdviceTexts english()
{
    level_sheets::useLanguage("en");
    return adviceTexts(AppLocalizations::of());
}

Result resultOf(Inputs in)
{
    const Outcome o = calculate(in);
    EXPECT_EQ(o.failure, Failure::None);
    return o.result;
}

} // namespace

TEST(LevelSwitchModel, StartValues)
{
    const Result r = resultOf({});
    EXPECT_EQ(fmtMm(r.errOnMm), u"-10,0"_qs);
    EXPECT_EQ(fmtPct(r.errOnPct), u"-0,50"_qs);
    EXPECT_EQ(fmtMm(r.errOffMm), u"-10,0"_qs);
    EXPECT_EQ(fmtPct(r.errOffPct), u"-0,50"_qs);
    EXPECT_EQ(fmtPct(r.maxAbsErrPct), u"0,50"_qs);
    EXPECT_EQ(fmtPct(r.meanAbsErrPct), u"0,50"_qs);
    EXPECT_EQ(fmtMm(r.hysteresisMm), u"100,0"_qs);
    EXPECT_EQ(fmtPct(r.hysteresisPct), u"5,00"_qs);
    const AdviceTexts a = english();
    EXPECT_EQ(feedback(r, LevelSwitchType::magneticFloat, a),
              a[2] + u'\n' + a[7] + u" (100,0 mm / 5,00 % span). "_qs + a[8] + u'\n' + a[9] + u'\n' + a[13] + u'\n');
    EXPECT_TRUE(feedback(r, LevelSwitchType::conductive, a).contains(a[12]));
}

TEST(LevelSwitchModel, MessagesAndReading)
{
    for (const QString &h : {u"0"_qs, u"-2"_qs, u""_qs, u"high"_qs, u"NaN"_qs, u"Infinity"_qs}) {
        Inputs in;
        in.tankHeight = h;
        EXPECT_EQ(calculate(in).failure, Failure::TankHeight) << h.toStdString();
    }
    Inputs in;
    in.measuredOff = u"low"_qs;
    EXPECT_EQ(calculate(in).failure, Failure::Levels);
    in.measuredOff = u"1e400"_qs;
    EXPECT_EQ(calculate(in).failure, Failure::Levels);
    in = Inputs();
    in.tankHeight = u""_qs;
    in.measuredOn = u""_qs;
    EXPECT_EQ(calculate(in).failure, Failure::TankHeight); // the height first
    in = Inputs();
    in.tankHeight = u"1e-320"_qs;
    EXPECT_EQ(calculate(in).failure, Failure::TankHeight); // percentages overflow

    Inputs comma;
    comma.measuredOn = u" 1,49 "_qs;
    EXPECT_EQ(resultOf(comma).errOnMm, resultOf({}).errOnMm);
    // Measured ON below OFF gives the same hysteresis.
    Inputs reversed;
    reversed.measuredOn = u"1.390"_qs;
    reversed.measuredOff = u"1.490"_qs;
    EXPECT_EQ(fmtMm(resultOf(reversed).hysteresisMm), u"100,0"_qs);
}

TEST(LevelSwitchModel, AdviceLimitsCountOnTheLimit)
{
    const AdviceTexts a = english();
    struct Case
    {
        QString height, expOn, measOn, expOff, measOff;
        QStringList lines; // advice keys by number
    };
    // (1.52 - 1.5) / 2 * 100 and (1.49 - 1.48) * 1000 lie just above 1 % and 10 mm in double.
    const Case cases[] = {
        {u"2"_qs, u"1.5"_qs, u"1.52"_qs, u"1.5"_qs, u"1.51"_qs, {u"1"_qs, u"2"_qs}},
        {u"2"_qs, u"1.5"_qs, u"1.49"_qs, u"1.5"_qs, u"1.48"_qs, {u"1"_qs, u"2"_qs}},
        {u"2"_qs, u"1.5"_qs, u"1.53"_qs, u"1.5"_qs, u"1.53"_qs, {u"3"_qs, u"4"_qs, u"10"_qs, u"14"_qs}},
        {u"1"_qs, u"1.5"_qs, u"1.53"_qs, u"1.5"_qs, u"1.53"_qs, {u"3"_qs, u"4"_qs, u"10"_qs, u"14"_qs}},
        {u"1"_qs, u"1.5"_qs, u"1.54"_qs, u"1.5"_qs, u"1.54"_qs, {u"3"_qs, u"6"_qs, u"10"_qs, u"14"_qs}},
        {u"2"_qs, u"1.5"_qs, u"1.5"_qs, u"1.4"_qs, u"1.4"_qs, {u"3"_qs, u"8"_qs, u"10"_qs, u"14"_qs}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.measOn + u' ' + c.measOff));
        const Result r = resultOf({c.height, c.expOn, c.expOff, c.measOn, c.measOff});
        const QStringList lines = feedback(r, LevelSwitchType::magneticFloat, a).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(a[size_t(c.lines[i].toInt() - 1)]));
    }
    EXPECT_EQ(formatNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7))), u"05.03.2026 09:07"_qs);
}

namespace {

class LevelSwitchScreenTest : public level_sheets::SheetTest<LevelSwitchCalibrationScreen>
{
protected:
    platform::FakePrintService printer;
    platform::ScopedPrintService scopedPrinter{printer};

    QStringList report()
    {
        screen->exportPdf();
        return printer.jobs().isEmpty() ? QStringList() : poppler::lines(printer.jobs().last().bytes);
    }
};

} // namespace

TEST_F(LevelSwitchScreenTest, CalculatesAndShowsTheResults)
{
    EXPECT_FALSE(testing_ui::find<QAbstractButton>(page(), u"EXPORT PDF"_qs)->isVisibleTo(page()));
    EXPECT_TRUE(tables().empty());
    press(u"CALCULATE"_qs);
    ASSERT_TRUE(screen->hasResult());
    EXPECT_TRUE(shows(u"Results"_qs));
    EXPECT_EQ(tables()[0]->header(), (QStringList{u"Point"_qs, u"Exp. (m)"_qs, u"Meas. (m)"_qs, u"Error (mm)"_qs,
                                                 u"Error (%sp)"_qs}));
    EXPECT_EQ(tableRows(), (std::vector<QStringList>{{u"ON"_qs, u"1.500"_qs, u"1.490"_qs, u"-10,0"_qs, u"-0,50"_qs},
                                                     {u"OFF"_qs, u"1.400"_qs, u"1.390"_qs, u"-10,0"_qs, u"-0,50"_qs}}));
    EXPECT_EQ(screen->summaryLines(), (QStringList{u"Max |error|:  0,50 % span"_qs, u"Average |error|:  0,50 % span"_qs,
                                                   u"Hysteresis:  100,0 mm (5,00 % span)"_qs}));

    // The level columns show the texts as typed, next to the stored errors.
    type(u"ON Level (m): Expected Trip Points (Data Sheet / Project)"_qs, u"1,49"_qs);
    EXPECT_EQ(tableRows()[0][1], u"1,49"_qs);
    EXPECT_EQ(tableRows()[0][3], u"-10,0"_qs);
    choose(u"Level Switch Type"_qs, u"Tuning Fork"_qs);
    EXPECT_EQ(tableRows()[1][3], u"-10,0"_qs);
}

TEST_F(LevelSwitchScreenTest, MessagesKeepTheEarlierResult)
{
    press(u"CALCULATE"_qs);
    type(u"Tank Height (m)"_qs, u"0"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(snack(), u"Tank height (m) must be greater than zero."_qs);
    type(u"Tank Height (m)"_qs, u"2"_qs);
    QLineEdit *off = testing_ui::find<QLineEdit>(page(), u"OFF Level (m): Expected Trip Points (Data Sheet / Project)"_qs);
    off->setText(u"word"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(snack(), u"Enter valid numeric values for all level fields."_qs);
    EXPECT_EQ(screen->summaryLines().value(2), u"Hysteresis:  100,0 mm (5,00 % span)"_qs);
}

TEST_F(LevelSwitchScreenTest, ReportReadsBack)
{
    screen->exportPdf();
    EXPECT_EQ(snack(), u"Calculate first."_qs);
    EXPECT_TRUE(printer.jobs().isEmpty());

    press(u"CALCULATE"_qs);
    choose(u"Level Switch Type"_qs, u"Capacitive Level Switch"_qs);
    const QStringList lines = report();
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(printer.jobs()[0].name.isEmpty());
    EXPECT_EQ(lines.value(0), u"LEVEL SWITCH"_qs);
    EXPECT_EQ(lines.value(1), u"CALIBRATION REPORT"_qs);
    EXPECT_TRUE(lines.value(2).startsWith(u"Date: "_qs));
    EXPECT_EQ(lines.value(3), u"Plant: "_qs + QString(33, u'_'));
    EXPECT_EQ(lines.value(4), u"Tag No: "_qs + QString(32, u'_'));
    EXPECT_EQ(lines.value(5), u"Device Type: Capacitive Level Switch"_qs);
    EXPECT_EQ(lines.value(6), u"Technician: "_qs + QString(30, u'_'));
    EXPECT_TRUE(lines.contains(u"Point Exp. (m) Meas. (m) Error (mm) Error (%sp)"_qs));
    EXPECT_TRUE(lines.contains(u"ON 1.500 1.490 -10.0 -0.50"_qs));
    EXPECT_TRUE(lines.contains(u"OFF 1.400 1.390 -10.0 -0.50"_qs));
    EXPECT_TRUE(lines.contains(u"• Max |error|: 0.50 % span"_qs));
    EXPECT_TRUE(lines.contains(u"• Average |error|: 0.50 % span"_qs));
    EXPECT_TRUE(lines.contains(u"• Hysteresis: 100.0 mm (5.00 % span)"_qs));
    EXPECT_TRUE(lines.contains(u"General Comments and Suggestions"_qs));
    const QString all = lines.join(u' ');
    EXPECT_TRUE(all.contains(u"- ON/OFF range (hysteresis) is wide (100,0 mm / 5,00 % span)."_qs));
    EXPECT_TRUE(all.contains(u"- For capacitive switches:"_qs));
    EXPECT_TRUE(all.contains(u"Note: This report is for reference only;"_qs));

    // A field edited after the calculation stands in the report with its new text.
    type(u"ON Level (m): Expected Trip Points (Data Sheet / Project)"_qs, u"1.6"_qs);
    EXPECT_TRUE(report().contains(u"ON 1.6 1.490 -10.0 -0.50"_qs));
}
