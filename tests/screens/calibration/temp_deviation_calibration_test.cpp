/*
 * Checks the temperature calibration from its arithmetic up to the printed report. The model tests
 * call expectedSensorOutput, makeRecord, verdict and statistics directly. The screen tests type a
 * reference and a reading, press Add Row and read the table, whose rows come from those same
 * functions. The report tests turn records into PDF bytes and read them back with poppler, with
 * fake print and font services in place of the real ones when the screen exports. The language is
 * global, so it is set to English or another at the start and put back to Turkish at the end.
 */
#include "calibration_test_support.h"
#include "core/decimal_text.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "screens/calibration/temp_deviation_calibration.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "ui/controls/floating_action_button.h"
#include "support/ui_driver.h"
#include "ui/page/data_table.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace temp_deviation;

namespace {

// Four decimals, the precision the table shows, keep the comparisons clear of the last bits of a
// double.
QString expected4(SensorType type, double t)
{
    return core::toFixed(expectedSensorOutput(type, t), 4);
}

} // namespace

TEST(TempDeviationModel, ExpectedOutputsFromTheReferenceFunctions)
{
    // For PT100 at 25 °C: 100 × (1 + 0.0977075 − 0.0003609) = 109.7347.
    EXPECT_EQ(expected4(SensorType::pt100, 25), u"109.7347"_qs);
    EXPECT_EQ(expected4(SensorType::pt100, 100), u"138.5055"_qs);
    // Below 0 °C the C term: a perfect sensor shows no deviation against the table value.
    EXPECT_EQ(expected4(SensorType::pt100, -50), u"80.3063"_qs);
    // PT1000 follows the same curve at ten times the resistance.
    EXPECT_EQ(expected4(SensorType::pt1000, 100), u"1385.0550"_qs);
    EXPECT_EQ(expected4(SensorType::tcK, 100), u"4.0962"_qs);
    EXPECT_EQ(expected4(SensorType::tcS, 25), u"0.1426"_qs);
    EXPECT_EQ(expected4(SensorType::tcK, 0), u"0.0000"_qs);
    // The custom type expects the reference temperature itself, with no curve behind it.
    EXPECT_EQ(expected4(SensorType::custom, 123.5), u"123.5000"_qs);
    // The published table value of type E at 500 °C.
    const CalDeviationRecord e = makeRecord(SensorType::tcE, 500, 37.005);
    // The deviation is measured minus expected, so −0.0004 means the function gives about 37.0054
    // mV.
    EXPECT_EQ(core::toFixed(e.deviation, 4), u"-0.0004"_qs);
    // A reading that is the function's own value.
    const double j = expectedSensorOutput(SensorType::tcJ, 300);
    // The texts run reference, measured, expected, deviation, percent; mid(3) leaves the last two.
    EXPECT_EQ(recordTexts(makeRecord(SensorType::tcJ, 300, j)).mid(3), QStringList({u"0.0000"_qs, u"0.00"_qs}));
    // Outside a type's range the function gives no value; within 1e-6 of a bound it does.
    EXPECT_TRUE(std::isnan(expectedSensorOutput(SensorType::tcK, 1400)));
    EXPECT_TRUE(std::isnan(expectedSensorOutput(SensorType::tcS, -60)));
    // The upper bound of type K is 1372 °C, and this value is 5e-7 above it, within the slack.
    EXPECT_FALSE(std::isnan(expectedSensorOutput(SensorType::tcK, 1372.0000005)));
}

TEST(TempDeviationModel, RecordsVerdictsAndStatistics)
{
    const CalDeviationRecord r = makeRecord(SensorType::pt100, 100, 138.60);
    // 138.6000 − 138.5055 = 0.0945, and 0.0945 / 138.5055 = 0.068 %, shown as 0.07.
    EXPECT_EQ(recordTexts(r), QStringList({u"100.00"_qs, u"138.6000"_qs, u"138.5055"_qs, u"0.0945"_qs, u"0.07"_qs}));
    // 0 °C on a thermocouple: 0 %, not a division by zero.
    EXPECT_EQ(makeRecord(SensorType::tcK, 0, 0.5).deviationPercent, 0.0);
    EXPECT_EQ(makeRecord(SensorType::custom, 0, 0.5).deviationPercent, 0.0);

    // No value from the function: NaN throughout, FAIL while a tolerance is active.
    const CalDeviationRecord out = makeRecord(SensorType::tcK, 2000, 50);
    EXPECT_EQ(recordTexts(out).mid(2), QStringList({u"NaN"_qs, u"NaN"_qs, u"NaN"_qs}));
    // A comparison with NaN is false, so a record without an expected value has to come out as a
    // failure and not slip through as ungraded or passed.
    EXPECT_EQ(verdict(out, 0.1), Verdict::fail);
    EXPECT_EQ(verdict(out, std::nullopt), Verdict::none);

    EXPECT_EQ(verdict(r, 0.1), Verdict::pass);
    EXPECT_EQ(verdict(r, 0.09), Verdict::fail);
    // 109.8347 − 109.7347... lands on 0.1 in exact arithmetic.
    EXPECT_EQ(verdict(makeRecord(SensorType::custom, 25, 25.1), 0.1), Verdict::pass);
    // A tolerance of zero, a negative one, or text that gives no finite number switches grading
    // off instead of failing the record.
    for (std::optional<double> t : {std::optional<double>(0), std::optional<double>(-1), readNumber(u"x"_qs),
                                    readNumber(u"NaN"_qs), readNumber(u"1e400"_qs)})
        EXPECT_EQ(verdict(r, t), Verdict::none);
    // Spaces around the number are dropped and a comma serves as the decimal mark.
    EXPECT_EQ(*readNumber(u" 109,7347 "_qs), 109.7347);
    // A point and a comma together are refused, not guessed to be a thousands mark and a decimal
    // mark.
    EXPECT_FALSE(readNumber(u"1.000,5"_qs));

    std::vector<CalDeviationRecord> list;
    for (double d : {0.1, -0.05, 0.02})
        list.push_back(makeRecord(SensorType::custom, 10, 10 + d));
    const Statistics s = statistics(list);
    EXPECT_EQ(core::toFixed(s.maxAbs, 4), u"0.1000"_qs);
    // The average keeps the signs: (0.1 − 0.05 + 0.02) / 3 = 0.0233, while the maximum goes by
    // size.
    EXPECT_EQ(core::toFixed(s.average, 4), u"0.0233"_qs);
    // Sigma divides by n − 1: the squares sum to 0.011267, and √(0.011267 / 2) = 0.0751. Dividing
    // by 3 would give 0.0613.
    EXPECT_EQ(core::toFixed(s.sigma, 4), u"0.0751"_qs);
    // With one record n − 1 is zero, so sigma is set to 0 instead of dividing.
    EXPECT_EQ(statistics({list.front()}).sigma, 0.0);
}

TEST(TempDeviationModel, FileNameAndDateTime)
{
    EXPECT_EQ(reportFileName(u"PT100"_qs), u"calibration_PT100.pdf"_qs);
    EXPECT_EQ(reportFileName(u"Thermocouple K"_qs), u"calibration_Thermocouple_K.pdf"_qs);
    // The space, the slash and the second space become one underscore apiece; runs are not merged.
    EXPECT_EQ(reportFileName(u"Custom / Other"_qs), u"calibration_Custom___Other.pdf"_qs);
    const QDateTime t(QDate(2026, 3, 5), QTime(14, 7, 9, 120));
    // The second argument adds microseconds after the milliseconds: .120 and 45 make .120045. When
    // it is zero the three extra digits are left out.
    EXPECT_EQ(reportDateTime(t, 45), u"2026-03-05 14:07:09.120045"_qs);
    EXPECT_EQ(reportDateTime(t, 0), u"2026-03-05 14:07:09.120"_qs);
}

namespace {

// Opens a fresh English screen for each test, at 800 by 1600.
class DeviationScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        calibration_test::useLanguage("en");
        screen = std::make_unique<DeviationCalibrationScreen>();
        screen->resize(800, 1600);
        screen->show();
    }
    void TearDown() override
    {
        // The screen goes before the language is switched, so no live screen is left in the old
        // one.
        screen.reset();
        calibration_test::useLanguage("tr");
    }
    // The label of the reading contains the unit of the chosen sensor, so a lookup by label also
    // proves the unit. Null when no field has it.
    ui::NumberField *field(const QString &label)
    {
        for (ui::NumberField *f : screen->findChildren<ui::NumberField *>())
            if (f->label() == label)
                return f;
        return nullptr;
    }
    // A failed ASSERT leaves this helper but not the test that called it.
    void add(const QString &ref, const QString &out)
    {
        ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Ref. Temperature (°C)"_qs, ref));
        // Taken by position, because its label changes with the sensor: (Ω), (mV) or empty
        // brackets.
        screen->findChildren<ui::NumberField *>()[1]->edit()->setText(out);
        ASSERT_TRUE(testing_ui::press(screen.get(), u"Add Row"_qs));
    }
    ui::DataTable *table() { return screen->findChild<ui::DataTable *>(); }
    QPushButton *button(const QString &name) { return testing_ui::find<QPushButton>(screen.get(), name); }
    // Visible relative to the screen, so the answer doesn't depend on the window being on display.
    // A missing widget counts as not shown.
    bool shown(QWidget *w) { return w && w->isVisibleTo(screen.get()); }

    std::unique_ptr<DeviationCalibrationScreen> screen;
};

} // namespace

TEST_F(DeviationScreenTest, OpensEmptyAndAddsPoints)
{
    EXPECT_EQ(testing_ui::find<QComboBox>(screen.get(), u"Select Sensor"_qs)->currentText(), u"PT100"_qs);
    EXPECT_TRUE(field(u"Sensor Output (Ω)"_qs));
    EXPECT_EQ(field(u"Sensor Output (Ω)"_qs)->hint(), u"109.73"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Row count: 0"_qs));
    EXPECT_FALSE(button(u"Delete All Rows"_qs)->isEnabled());
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Fill in the fields above and press \"Add Row\"."_qs));
    EXPECT_FALSE(shown(button(u"PDF / Share"_qs)));
    EXPECT_TRUE(testing_ui::showsText(screen.get(), AppLocalizations::of().temp_msg_28()));

    add(u"100"_qs, u"1.000,5"_qs);
    EXPECT_EQ(screen->errorText(), u"Enter valid numbers for reference temperature and measured value."_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), screen->errorText()));
    // A refused row leaves what was typed, so it can be corrected; an accepted one clears the
    // reference field and the message.
    EXPECT_EQ(field(u"Ref. Temperature (°C)"_qs)->text(), u"100"_qs);

    add(u"100"_qs, u"138.60"_qs);
    add(u"25"_qs, u"109,7347"_qs);
    EXPECT_EQ(screen->errorText(), QString());
    EXPECT_EQ(field(u"Ref. Temperature (°C)"_qs)->text(), QString());
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Row count: 2"_qs));
    EXPECT_TRUE(button(u"Delete All Rows"_qs)->isEnabled());
    EXPECT_TRUE(shown(button(u"PDF / Share"_qs)));
    // The report button floats over the page's lower end corner, its whole label shown.
    const auto *fab = qobject_cast<ui::FloatingActionButton *>(button(u"PDF / Share"_qs));
    ASSERT_TRUE(fab);
    EXPECT_EQ(fab->size(), fab->sizeHint());
    // Measured from the button's surface and not its widget rectangle. The 1 is there because
    // QRect::bottom() is the last row inside.
    EXPECT_EQ(screen->height() - 1 - fab->surfaceRect().translated(fab->pos()).bottom(), ui::FloatingActionButton::kMargin);
    EXPECT_EQ(table()->headerText(1), u"Measured\n(Ω)"_qs);
    QStringList first;
    for (int c = 0; c < 6; ++c)
        first << table()->cellText(0, c);
    // The last column is a dash while no tolerance is set.
    EXPECT_EQ(first, QStringList({u"100.00"_qs, u"138.6000"_qs, u"138.5055"_qs, u"0.0945"_qs, u"0.07"_qs, u"—"_qs}));
    EXPECT_EQ(table()->cellText(1, 3), u"0.0000"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"• Max absolute deviation: 0.0945 Ω"_qs));
}

TEST_F(DeviationScreenTest, ToleranceRegradesAndTypeChoiceEmptiesTheList)
{
    add(u"100"_qs, u"138.60"_qs);
    add(u"25"_qs, u"109.9347"_qs);
    // Entering a tolerance regrades the rows already in the table: 0.0945 passes, while 109.9347 −
    // 109.7347 = 0.2 fails.
    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Allowed |Δ| (Ω)"_qs, u"0.1"_qs));
    EXPECT_EQ(table()->cellText(0, 5), u"PASS"_qs);
    EXPECT_EQ(table()->cellText(1, 5), u"FAIL"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"• Tolerance: ±0.1000 Ω  (|Δ| ≤ tol → PASS)"_qs));
    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Allowed |Δ| (Ω)"_qs, QString()));
    EXPECT_EQ(table()->cellText(1, 5), u"—"_qs);
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"• Tolerance: ±0.1000 Ω  (|Δ| ≤ tol → PASS)"_qs));

    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Allowed |Δ| (Ω)"_qs, u"0,2"_qs));
    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Ref. Temperature (°C)"_qs, u"50"_qs));
    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Select Sensor"_qs, u"Thermocouple K"_qs));
    // The rows held expected values of the former sensor, so a new type drops them. The half-typed
    // reference and the tolerance stay.
    EXPECT_TRUE(screen->records().empty());
    EXPECT_FALSE(table()->isVisibleTo(screen.get()));
    EXPECT_TRUE(field(u"Sensor Output (mV)"_qs));
    EXPECT_EQ(field(u"Sensor Output (mV)"_qs)->hint(), u"2.345"_qs);
    EXPECT_EQ(field(u"Ref. Temperature (°C)"_qs)->text(), u"50"_qs);
    EXPECT_EQ(*screen->tolerance(), 0.2);

    add(u"100"_qs, u"4.0962"_qs);
    EXPECT_EQ(table()->cellText(0, 2), u"4.0962"_qs);
    EXPECT_EQ(table()->cellText(0, 5), u"PASS"_qs);
    // 1500 °C is above the 1372 °C limit of type K, so the row is kept but has no expected value
    // and fails.
    add(u"1500"_qs, u"60"_qs);
    EXPECT_EQ(table()->cellText(1, 2), u"NaN"_qs);
    EXPECT_EQ(table()->cellText(1, 5), u"FAIL"_qs);
    ASSERT_TRUE(testing_ui::choose(screen.get(), u"Select Sensor"_qs, u"Custom / Other"_qs));
    EXPECT_TRUE(field(u"Sensor Output ()"_qs));
    add(u"0"_qs, u"0.5"_qs);
    EXPECT_EQ(table()->cellText(0, 4), u"0.00"_qs);
    // The same type chosen again also empties the list.
    ui::DropDown *types = screen->findChild<ui::DropDown *>();
    // The index sent is the current one, so it is the act of choosing that empties the list, not a
    // change of type.
    emit types->activated(types->currentIndex());
    EXPECT_TRUE(screen->records().empty());
}

TEST_F(DeviationScreenTest, MessageKeepsItsLanguage)
{
    add(QString(), QString());
    const QString english = screen->errorText();
    calibration_test::useLanguage("de");
    screen->retranslate();
    // The message stays as the finished English text it was when raised; the sensor names do
    // follow the new language.
    EXPECT_EQ(screen->errorText(), english);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), english));
    EXPECT_EQ(testing_ui::find<QComboBox>(screen.get(), AppLocalizations::of().temp_msg_3())->currentText(),
              AppLocalizations::of().temp_sens_pt100());
}

TEST_F(DeviationScreenTest, ReportIsSharedAsAFileAndReadsBack)
{
    platform::FakePrintService print;
    // The scope objects put the fakes in place, so they have to live through the exports, and the
    // fakes are declared first so that they outlive them.
    platform::ScopedPrintService printScope(print);
    platform::FakeFontSource fonts;
    platform::ScopedFontSource fontScope(fonts);
    screen->exportPdf();
    EXPECT_EQ(screen->errorText(), u"Add a few calibration rows first for PDF."_qs);
    EXPECT_TRUE(print.shared().isEmpty());
    // The empty list is caught before any font is asked for.
    EXPECT_TRUE(fonts.requested().isEmpty());

    add(u"100"_qs, u"138.60"_qs);
    ASSERT_TRUE(testing_ui::press(screen.get(), u"PDF / Share"_qs));
    ASSERT_EQ(print.shared().size(), 1);
    EXPECT_EQ(print.shared().at(0).fileName, u"calibration_PT100.pdf"_qs);
    EXPECT_EQ(fonts.requested(),
              QList<platform::WebFont>({platform::WebFont::NotoSansRegular, platform::WebFont::NotoSansBold}));
    const QString text = poppler::lines(print.shared().at(0).bytes).join(u'\n');
    for (const QString &line :
         {u"Temperature Calibration Report"_qs, u"Sensor Type: PT100"_qs, u"Unit: Ω"_qs, u"Date / Time: "_qs,
          u"• Standard deviation (σ): 0.0000 Ω"_qs, u"100.00 138.6000 138.5055 0.0945 0.07 —"_qs,
          u"• ITS-90 reference functions (IEC 60584-1) used for K/J/E/S thermocouple."_qs})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    // The tolerance line is printed only once a tolerance is set.
    EXPECT_FALSE(text.contains(u"Tolerance:"_qs));

    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Allowed |Δ| (Ω)"_qs, u"0.1"_qs));
    calibration_test::useLanguage("de");
    screen->retranslate();
    ASSERT_TRUE(testing_ui::press(screen.get(), u"PDF / Share"_qs));
    const QString german = poppler::lines(print.shared().at(1).bytes).join(u'\n');
    const AppLocalizations &de = AppLocalizations::of();
    EXPECT_TRUE(german.contains(de.temp_msg_26() + u": ±0.1000 Ω (|Δ| ≤ tol → PASS)"_qs)) << german.toStdString();
    // The unit caption stays in English in the German report.
    EXPECT_TRUE(german.contains(u"Unit: Ω"_qs));
    EXPECT_TRUE(german.contains(de.temp_msg_20()));
}

TEST_F(DeviationScreenTest, LongListFlowsOverPages)
{
    ReportData data;
    // 80 rows are more than one page holds; the references run from 0 to 79, so 79.00 marks the
    // last row.
    for (int i = 0; i < 80; ++i)
        data.records.push_back(makeRecord(SensorType::pt100, i, 100 + 0.39 * i));
    data.sensorName = u"PT100"_qs;
    const QByteArray bytes =
        buildReport(data, AppLocalizations::of(), pdf::Font::helvetica(), pdf::Font::helveticaBold()).save();
    const int pages = poppler::pageCount(bytes);
    ASSERT_GE(pages, 2);
    // The column heads have to be repeated on the second page.
    EXPECT_TRUE(poppler::text(bytes, 2).contains(u"Status"_qs));
    EXPECT_TRUE(poppler::text(bytes, pages).contains(u"79.00"_qs)) << poppler::text(bytes, pages).toStdString();
}

TEST_F(DeviationScreenTest, ReportOfARightToLeftPageRunsFromTheRightMargin)
{
    ReportData data;
    data.records.push_back(makeRecord(SensorType::pt100, 100, 138.6));
    data.sensorName = u"PT100"_qs;
    data.direction = Qt::RightToLeft;
    const std::vector<poppler::Word> words = poppler::words(
        buildReport(data, AppLocalizations::of(), pdf::Font::helvetica(), pdf::Font::helveticaBold()).save());
    const poppler::Word *unit = poppler::find(words, u"Unit:"_qs);
    ASSERT_TRUE(unit);
    // "Unit: Ω" ends at the right margin of the A4 page (595 points wide, margins of 24).
    const poppler::Word *omega = poppler::find(words, u"Ω"_qs);
    ASSERT_TRUE(omega);
    // The margin stands at 595 − 24 = 571, so 555 leaves 16 points of slack. The larger of the two
    // ends counts, whichever word is drawn last.
    EXPECT_GT(qMax(unit->xMax, omega->xMax), 595 - 40);
    // The reference column stands at the right end of the table, the status at the left.
    const poppler::Word *reference = poppler::find(words, u"100.00"_qs);
    const poppler::Word *status = poppler::find(words, u"Status"_qs);
    ASSERT_TRUE(reference && status);
    EXPECT_GT(reference->xMin, status->xMax);
}

// The sensor row: the caption at its own width, never over half the row, and the drop-down
// filling the rest, in short and long captions, narrow and wide.
TEST(DeviationSensorRow, CaptionAtItsOwnWidthDropDownFillsTheRest)
{
    for (const char *language : {"en", "de", "ru", "ar"}) {
        calibration_test::useLanguage(language);
        for (int width : {360, 800, 1400}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width));
            DeviationCalibrationScreen screen;
            screen.resize(width, 1200);
            screen.show();
            testing_ui::settle();
            auto *drop = screen.findChild<ui::DropDown *>();
            ASSERT_TRUE(drop);
            QLabel *caption = nullptr;
            for (QLabel *l : screen.findChildren<QLabel *>())
                if (l->text() == AppLocalizations::of().temp_msg_2())
                    caption = l;
            ASSERT_TRUE(caption);
            // The 32 is the padding of both sides together and the 12 below is the gap. A parent
            // 360 wide leaves 328, so the caption may take (328 − 12) / 2 = 158.
            const int row = caption->parentWidget()->width() - 32;
            const int textWidth = caption->fontMetrics().horizontalAdvance(caption->text());
            EXPECT_LE(caption->width(), (row - 12) / 2);
            EXPECT_LE(caption->width(), textWidth + 6); // a few pixels of rounding
            if (textWidth + 4 <= (row - 12) / 2) { // one line where it fits in half the row
                EXPECT_GE(caption->width(), textWidth);
            }
            EXPECT_GT(drop->width(), row / 2);
            // Caption, gap and drop-down must add up to the row; two pixels allow for rounding.
            // Widths alone are compared, so this holds in Arabic as well.
            EXPECT_NEAR(caption->width() + 12 + drop->width(), row, 2);
        }
    }
    calibration_test::useLanguage("tr");
}
