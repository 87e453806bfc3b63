/*
 * Checks the mass flow sheet by typing into its fields, pressing the calculate button and reading
 * back the table, the summary lines and the error text. Device readings are corrected for zero
 * (and density when volumetric) and then fitted against the references, so most expected numbers
 * follow from the typed pairs. One test calls the fit and RMSE functions directly, and the last
 * two look at the help sheet and at the table's geometry. Field contents carry over between
 * calculations within a test, so the order of the steps matters.
 */
#include "screens/calibration/mass_flow_calibration.h"
#include "screens/calibration/mass_flow_calibration_screen.h"

#include "calibration_test_support.h"
#include "level_sheets_fixture.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/theme/theme.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

// Both sides pass through calibration_test::str first, so single strings and string lists can be
// compared with the same macro.
#define EXPECT_QEQ(a, b) EXPECT_EQ(calibration_test::str(a), calibration_test::str(b))

namespace {

using level_sheets::SheetTest;

class MassFlowTest : public SheetTest<MassFlowCalibrationScreen>
{
protected:
    // Field order: zero, density, then reference and device of rows 1 to 5.
    void at(int index, const QString &text) { ASSERT_TRUE(testing_ui::setTextAt(page(), index, text)); }
    // Row is counted from 1. The two leading fields shift the pairs, so row 1 fills indexes 2 and
    // 3, and row 5 fills 10 and 11. An empty string clears that half of the pair.
    void point(int row, const QString &ref, const QString &dev)
    {
        at(2 + 2 * (row - 1), ref);
        at(3 + 2 * (row - 1), dev);
    }
    // Works only while the page is in English; a test that switches language has to press the
    // translated label instead.
    void calc() { press(u"CALCULATE"_qs); }
};

} // namespace

// The errors of 2.00, 1.00 and 0.60 % average to 1.20 %. The fit takes the adjusted device value
// as x and the reference as y. RMSE is what remains after that line: residuals of about 0.045,
// -0.081 and 0.036 give sqrt(0.00983 / 3) = 0.0572, not the size of the raw errors.
TEST_F(MassFlowTest, TableAndSummary)
{
    point(1, u"10"_qs, u"10.2"_qs);
    point(2, u"50"_qs, u"50.5"_qs);
    point(3, u"100"_qs, u"100.6"_qs);
    calc();
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_QEQ(tables()[0]->header(),
               (QStringList{u"#"_qs, u"Reference"_qs, u"Device (adj)"_qs, u"Abs Error"_qs, u"% Error"_qs}));
    EXPECT_QEQ(tableRows()[0], (QStringList{u"1"_qs, u"10.000"_qs, u"10.200"_qs, u"0.200"_qs, u"2.00"_qs}));
    EXPECT_QEQ(tableRows()[2], (QStringList{u"3"_qs, u"100.000"_qs, u"100.600"_qs, u"0.600"_qs, u"0.60"_qs}));
    const QStringList lines = screen->statsLines();
    EXPECT_QEQ(lines, (QStringList{u"Summary / Correction Suggestion"_qs, u"Points used: 3"_qs,
                                   u"Average % error: 1.20 %"_qs, u"RMSE: 0.0572 (flow birimi)"_qs, u"R²: 1.0000"_qs,
                                   u"Linear correction (suggestion):"_qs, u"device_corrected = a + b × device_adjusted"_qs,
                                   u"a (offset) = -0.200638"_qs, u"b (span)   = 0.995672"_qs,
                                   u"Coriolis selected --> density factor not applied."_qs}));
}

TEST_F(MassFlowTest, FitRules)
{
    // Two points: an exact line.
    mass_flow::Fit f = mass_flow::linearFit({1, 3}, {2, 6});
    EXPECT_DOUBLE_EQ(f.b, 2);
    EXPECT_DOUBLE_EQ(f.a, 0);
    EXPECT_DOUBLE_EQ(f.r2, 1);
    // Equal x: no slope, the mean as intercept, R² 0.
    f = mass_flow::linearFit({5, 5, 5}, {1, 2, 3});
    EXPECT_EQ(f.b, 0);
    EXPECT_DOUBLE_EQ(f.a, 2);
    EXPECT_EQ(mass_flow::fixed(f.r2, 4), u"0.0000"_qs);
    // Equal y: R² 1.
    EXPECT_DOUBLE_EQ(mass_flow::linearFit({1, 2, 3}, {4, 4, 4}).r2, 1);
    // NaN never equals itself, so the empty case needs isnan rather than a comparison.
    EXPECT_TRUE(std::isnan(mass_flow::rmse({})));
    // The sum of squares is divided by the plain count: (9 + 16) / 2 = 12.5.
    EXPECT_DOUBLE_EQ(mass_flow::rmse({3, 4}), std::sqrt(12.5));
}

TEST_F(MassFlowTest, RowsAndMessages)
{
    // Only rows 2 and 4.
    point(2, u"10"_qs, u"11"_qs);
    point(4, u"20"_qs, u"21"_qs);
    calc();
    // The first column numbers the points that were used, not the input rows: the pair typed in
    // row 4 is shown as 2.
    EXPECT_QEQ(tableRows()[1][0], u"2"_qs);
    EXPECT_EQ(tableRows().size(), 2u);
    EXPECT_QEQ(screen->statsLines()[1], u"Points used: 2"_qs);
    EXPECT_QEQ(screen->statsLines()[3], u"RMSE: 0.0000 (flow birimi)"_qs);
    EXPECT_QEQ(screen->statsLines()[4], u"R²: 1.0000"_qs);

    // A lone reference is no pair.
    point(4, u"20"_qs, QString());
    // Row 2 still holds 10 and 11, so one whole pair is left beside two lone references, one short
    // of the minimum. The refusal also takes down the table and summary of the calculation before.
    point(1, u"5"_qs, QString());
    calc();
    EXPECT_QEQ(screen->errorText(), u"You must fill at least two calibration points."_qs);
    EXPECT_TRUE(tables().empty());
    EXPECT_FALSE(screen->hasStats());

    // Completes the second pair again, so that the messages below can come only from the zero and
    // density fields.
    point(4, u"20"_qs, u"21"_qs);
    at(1, u"0"_qs);
    calc();
    EXPECT_QEQ(screen->errorText(), u"Check Zero offset and Density values."_qs);
    at(1, u"1.000"_qs);
    at(0, QString());
    calc();
    EXPECT_QEQ(screen->errorText(), u"Check Zero offset and Density values."_qs);
    at(0, u"0"_qs);
    calc();
    EXPECT_TRUE(screen->errorText().isEmpty());
}

TEST_F(MassFlowTest, VolumetricAndZeroReferences)
{
    choose(u"Meter Type"_qs, u"Volumetric"_qs);
    // A decimal comma is read on the English page too. Row 1 becomes (10.2 - 0.2) × 0.85 = 8.500.
    at(0, u"0,2"_qs);
    at(1, u"0.85"_qs);
    point(1, u"8"_qs, u"10.2"_qs);
    point(2, u"0"_qs, u"1"_qs);
    point(3, u"1e-13"_qs, u"2"_qs);
    calc();
    EXPECT_QEQ(tableRows()[0][2], u"8.500"_qs);
    EXPECT_QEQ(tableRows()[1][4], u"—"_qs);
    // The table shows the dash for a reference of exactly 0, while 1e-13 still gets a % error. The
    // mean is stricter and leaves out both rows.
    EXPECT_NE(tableRows()[2][4], u"—"_qs);
    // Only row 1 counts in the mean: (8.5 - 8) / 8.
    EXPECT_QEQ(screen->statsLines()[2], u"Average % error: 6.25 %"_qs);
    EXPECT_QEQ(screen->statsLines()[9], u"Volumetric selected --> device values converted to mass flow via density."_qs);

    // The meter type alone changes nothing shown.
    choose(u"Meter Type"_qs, u"Coriolis (Mass)"_qs);
    EXPECT_QEQ(tableRows()[0][2], u"8.500"_qs);
    calc();
    // Without the density factor only the zero is taken off: 10.2 - 0.2 = 10.000.
    EXPECT_QEQ(tableRows()[0][2], u"10.000"_qs);

    // With each of the three references at 0 the mean has nothing to count, so it shows the dash
    // instead of dividing by zero.
    point(1, u"0"_qs, u"1"_qs);
    point(3, u"0"_qs, u"3"_qs);
    calc();
    EXPECT_QEQ(screen->statsLines()[2], u"Average % error: — %"_qs);
}

TEST_F(MassFlowTest, ValuesNotFiniteReadAsMissingAndAnOverflowAsTheDash)
{
    // Two valid pairs stay in place, so a refusal in the loop below is due to the zero or density
    // and not to too few points.
    point(1, u"10"_qs, u"11"_qs);
    point(2, u"20"_qs, u"21"_qs);
    // The zero and the density: as unreadable text, their message.
    for (int field : {0, 1})
        for (const QString &text : {u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs}) {
            const QString start = field == 0 ? u"0"_qs : u"1.000"_qs;
            at(field, text);
            calc();
            EXPECT_QEQ(screen->errorText(), u"Check Zero offset and Density values."_qs);
            EXPECT_FALSE(screen->hasStats()) << field << qPrintable(text);
            // Puts the valid value back, or the next field would be tested with this one still
            // refused.
            at(field, start);
        }
    // A point with a value not finite is no pair.
    point(3, u"1e400"_qs, u"30"_qs);
    calc();
    EXPECT_EQ(tableRows().size(), 2u);
    EXPECT_TRUE(screen->errorText().isEmpty());
    point(3, QString(), QString());

    // Huge readings whose squares pass the largest number.
    point(1, u"1e300"_qs, u"1e300"_qs);
    point(2, u"-1e300"_qs, u"2e300"_qs);
    calc();
    EXPECT_QEQ(screen->errorText(), u"— (too large to compute)"_qs);
    for (const QString &line : screen->statsLines())
        EXPECT_FALSE(line.contains(u"Infinity") || line.contains(u"NaN")) << qPrintable(line);
    // The absolute error needs no squares, so it stays finite: 2e300 - (-1e300) = 3e300.
    EXPECT_QEQ(tableRows()[1][3], u"3e+300"_qs);

    // A reference so small that its % error overflows: the dash, and the word once.
    point(1, u"1e-320"_qs, u"1"_qs);
    // Row 1 gives about 1 / 1e-320 × 100 = 1e322, past the largest double of about 1.8e308. Row 2
    // must keep its own 5.00 %, since one overflow does not spoil the other rows.
    point(2, u"20"_qs, u"21"_qs);
    calc();
    EXPECT_QEQ(screen->errorText(), u"— (too large to compute)"_qs);
    EXPECT_QEQ(tableRows()[0][4], u"—"_qs);
    EXPECT_QEQ(tableRows()[1][4], u"5.00"_qs);
}

TEST_F(MassFlowTest, HelpSheet)
{
    screen->showHelp();
    testing_ui::settle();
    auto *sheet = screen->window()->findChild<ui::BottomSheet *>();
    ASSERT_TRUE(sheet);
    const QStringList texts = testing_ui::visibleTexts(sheet);
    EXPECT_QEQ(texts.value(0), u"How to Use"_qs);
    EXPECT_TRUE(texts.contains(u"Outputs"_qs));
    EXPECT_QEQ(texts.value(texts.size() - 1), u"• 4–5 points like 0%, 25%, 50%, 75%, 100% is ideal for field calibration."_qs);
    // deleteLater leaves the sheet alive until its delete event is handled, hence the second
    // settling.
    sheet->deleteLater();
    testing_ui::settle();
}

// The table keeps its columns' widths; in less room than they take it scrolls sideways rather
// than draw its cells or their unit line under the smallest type.
TEST_F(MassFlowTest, TableKeepsItsColumnWidthsAndScrollsSidewaysBelowTheSmallestType)
{
    level_sheets::useLanguage("zh");
    screen->retranslate();
    point(1, u"10"_qs, u"10.2"_qs);
    point(2, u"-12345.5"_qs, u"-12346.75"_qs);
    press(AppLocalizations::of().flow_msg_14());
    ASSERT_EQ(tables().size(), 1u);
    calibration::CalibrationTable *table = tables()[0];
    // Column widths in pixels at scale 1, 356 together. The checks below multiply them by the
    // table's current scale and allow one pixel for rounding.
    const QList<int> widths{26, 88, 88, 88, 66};
    for (int width : {1400, 360}) {
        SCOPED_TRACE(width);
        screen->resize(width, 1400);
        testing_ui::settle();
        auto *grid = static_cast<QGridLayout *>(table->widget()->layout());
        const qreal scale = table->scale();
        for (int c = 0; c < widths.size(); ++c)
            EXPECT_NEAR(grid->cellRect(0, c).width(), widths[c] * scale, 1) << c;
        EXPECT_EQ(grid->cellRect(0, 0).left(), 0);
        for (const QLabel *cell : table->widget()->findChildren<QLabel *>())
            EXPECT_GE(QFontInfo(cell->font()).pixelSize(), theme::metrics::smallestTextSize) << qPrintable(cell->text());
        if (width == 1400) {
            // Room enough: nothing scrolls.
            EXPECT_EQ(scale, 1.0);
            EXPECT_FALSE(table->scrollsSideways());
            EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
            EXPECT_LE(grid->cellRect(0, 4).right(), table->viewport()->width());
        } else {
            // The last column lies past the card's edge, in reach of the scroll bar, which the
            // table's height makes room for.
            EXPECT_TRUE(table->scrollsSideways());
            EXPECT_TRUE(table->horizontalScrollBar()->isVisible());
            EXPECT_GT(table->widget()->width(), table->viewport()->width());
            // QRect::right() is the last pixel inside the cell, so + 1 gives the true edge; the
            // final - 1 is tolerance. The scroll range must reach far enough to bring that edge
            // into view.
            EXPECT_GE(table->horizontalScrollBar()->maximum(), grid->cellRect(0, 4).right() + 1 - table->viewport()->width() - 1);
            EXPECT_GE(table->height(), table->widget()->height() + table->horizontalScrollBar()->height() - 1);
        }
    }
}
