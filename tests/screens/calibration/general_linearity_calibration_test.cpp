/*
 * Covers the linearity calculation, the screen on top of it and the PDF report. The LinearityModel
 * tests hand text rows straight to linearity::calculate, which gives either a Result or a Failure,
 * and pass results on to generateDecision. The screen tests fill the point rows, press buttons and
 * read snack bar, summary and table; the report is read back as text through poppler. The language
 * and the current snack bar are shared between tests, so the fixture sets and clears them around
 * each one.
 */
#include "calibration_test_support.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"
#include "screens/calibration/general_linearity_calibration.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "support/layout_check.h"
#include "support/report_examples.h"
#include "support/ui_driver.h"
#include "ui/page/data_table.h"
#include "ui/fields/drop_down.h"
#include "ui/frame/snack_bar.h"
#include "ui/fields/text_field.h"

#include "core/decimal_text.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace linearity;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

// A row's control is named by its point's number and its label ("Point 3, Reference").
bool inRow(const QString &name, const QString &label)
{
    // For "Point 3, Reference" the part before the comma is "Point 3" and the part after its first
    // blank "3", which must read as a number above zero. toInt() gives 0 for other text, so such a
    // name is turned down. The word Point ties this to the English page.
    return name.endsWith(u", "_qs + label) && name.startsWith(u"Point "_qs)
           && name.section(u',', 0, 0).section(u' ', 1).toInt() > 0;
}

using Point = std::tuple<const char16_t *, const char16_t *, CalDirection>;

// Turns the short literals into the text rows the calculation takes; the numbers stay text so that
// parsing is tested as well.
std::vector<CalPointRow> rowsOf(std::initializer_list<Point> points)
{
    std::vector<CalPointRow> rows;
    for (const auto &[ref, meas, dir] : points)
        rows.push_back({QString::fromUtf16(ref), QString::fromUtf16(meas), dir});
    return rows;
}

// For inputs that must succeed. A Failure is recorded as a test failure and an empty Result goes
// back, so that std::get does not throw.
Result calc(std::initializer_list<Point> points, const QString &min = u"0"_qs, const QString &max = u"100"_qs)
{
    auto out = linearity::calculate(min, max, rowsOf(points));
    EXPECT_TRUE(std::holds_alternative<Result>(out));
    return std::holds_alternative<Result>(out) ? std::get<Result>(out) : Result{};
}

constexpr CalDirection Up = CalDirection::up;
constexpr CalDirection Dn = CalDirection::down;

// A run up to full scale and back down, with 0 and 50 met in both directions, which is what
// hysteresis needs.
const std::initializer_list<Point> kFirstExample = {
    {u"0", u"0.2", Up}, {u"50", u"50.6", Up}, {u"100", u"100.4", Up}, {u"50", u"49.8", Dn}, {u"0", u"-0.1", Dn}};

} // namespace

TEST(LinearityModel, FirstExample)
{
    // The span is 100, so error and percentage have the same figure. The mean is (0.2 + 0.6 + 0.4
    // + 0.2 + 0.1) / 5 = 0.30. Hysteresis is the largest gap between up and down at one reference:
    // 50.6 − 49.8 = 0.8 at 50, against 0.3 at 0.
    const Result r = calc(kFirstExample);
    ASSERT_EQ(r.results.size(), 5u);
    QStringList errors;
    for (const CalPointResult &p : r.results)
        errors << core::toFixed(p.error, 3) + u'/' + core::toFixed(p.errorPct, 2);
    EXPECT_EQ(errors, QStringList({u"0.200/0.20"_qs, u"0.600/0.60"_qs, u"0.400/0.40"_qs, u"-0.200/-0.20"_qs,
                                   u"-0.100/-0.10"_qs}));
    // The reference 0 occurs twice, with errors of 0.2 and −0.1; the zero error is that of the
    // first row. fmt writes a decimal comma, core::toFixed a point.
    EXPECT_EQ(fmt(r.zeroError, 3), u"0,200"_qs);
    EXPECT_EQ(fmt(r.spanError, 3), u"0,400"_qs);
    EXPECT_EQ(fmt(r.maxAbsErrPct), u"0,60"_qs);
    EXPECT_EQ(fmt(r.meanAbsErrPct), u"0,30"_qs);
    EXPECT_EQ(fmt(*r.hysteresis, 3), u"0,800"_qs);
    EXPECT_EQ(fmt(*r.hysteresisPct), u"0,80"_qs);
    EXPECT_EQ(core::toFixed(*r.r2, 4), u"0.9999"_qs);
    EXPECT_EQ(generateDecision(r), Decision::pass);
}

TEST(LinearityModel, SecondExampleAndHysteresisCases)
{
    // The errors are 1.5, −2, 2.5, −3 and 1, so the largest is 3 and the mean 10 / 5 = 2. Without
    // a downward point there is no hysteresis, and 3 % is past the limit for acceptable.
    const Result r = calc({{u"0", u"1.5", Up}, {u"25", u"23.0", Up}, {u"50", u"52.5", Up}, {u"75", u"72.0", Up},
                           {u"100", u"101.0", Up}});
    EXPECT_EQ(fmt(r.maxAbsErrPct), u"3,00"_qs);
    EXPECT_EQ(fmt(r.meanAbsErrPct), u"2,00"_qs);
    EXPECT_EQ(fmt(r.zeroError, 3), u"1,500"_qs);
    EXPECT_EQ(fmt(r.spanError, 3), u"1,000"_qs);
    EXPECT_FALSE(r.hysteresis);
    EXPECT_FALSE(r.hysteresisPct);
    EXPECT_EQ(core::toFixed(*r.r2, 4), u"0.9964"_qs);
    EXPECT_EQ(generateDecision(r), Decision::fail);

    // Up values averaged first; 50, 50.0 and 50,0 are one reference.
    const Result avg = calc({{u"50", u"50.2", Up}, {u"50.0", u"50.4", Up}, {u"50,0", u"49.9", Dn}});
    EXPECT_EQ(fmt(*avg.hysteresis, 3), u"0,400"_qs);
    const Result two = calc({{u"50", u"50.4", Up}, {u"50", u"49.8", Dn}});
    EXPECT_EQ(fmt(*two.hysteresis, 3), u"0,600"_qs);
    // Both points have the same reference, so there is no spread to fit a line over and R² is left
    // out.
    EXPECT_FALSE(two.r2);
    // A reference off by 0.001 is another point and does not pair.
    EXPECT_FALSE(calc({{u"50", u"50.4", Up}, {u"50.001", u"49.8", Dn}}).hysteresis);
}

TEST(LinearityModel, FailuresInOrder)
{
    // Gives the failure, or nullopt when the calculation succeeds, so that one helper serves for
    // both expectations.
    auto failure = [](const QString &min, const QString &max, std::initializer_list<Point> points) {
        auto out = linearity::calculate(min, max, rowsOf(points));
        return std::holds_alternative<Failure>(out) ? std::optional(std::get<Failure>(out)) : std::nullopt;
    };
    const std::initializer_list<Point> two = {{u"0", u"0", Up}, {u"100", u"100", Up}};
    EXPECT_EQ(failure(u"abc"_qs, u"100"_qs, two), Failure::spanUnreadable);
    EXPECT_EQ(failure(QString(), u"100"_qs, two), Failure::spanUnreadable);
    EXPECT_EQ(failure(u"5"_qs, u"5"_qs, two), Failure::spanNotPositive);
    EXPECT_EQ(failure(u"10"_qs, u"5"_qs, two), Failure::spanNotPositive);
    // Two complete rows would be enough, yet the half-filled one between them stops the
    // calculation instead of being dropped.
    EXPECT_EQ(failure(u"0"_qs, u"100"_qs, {{u"0", u"0", Up}, {u"10", u"", Up}, {u"100", u"100", Up}}),
              Failure::incompleteRow);
    // Unreadable and blank rows are skipped.
    EXPECT_EQ(failure(u"0"_qs, u"100"_qs, {{u"abc", u"", Up}, {u"  ", u"x", Up}, {u"0", u"0", Up}}),
              Failure::tooFewPoints);
    EXPECT_FALSE(failure(u" 2,5 "_qs, u"100"_qs, two));
    // Blanks are trimmed and the comma read as a point, so the span is 100 − 2.5 = 97.5.
    EXPECT_EQ(calc({{u"0", u"0", Up}, {u"100", u"100", Up}}, u" 2,5 "_qs).span, 97.5);
}

TEST(LinearityModel, SpanEndsAndVerdictBounds)
{
    // A reference counts as the span's end when it is less than 0.000001 away. At 0.0000005 the
    // error of 1 is taken; at exactly 0.000001 no point is at zero and the zero error stays 0.
    EXPECT_EQ(fmt(calc({{u"0.0000005", u"1", Up}, {u"100", u"100", Up}}).zeroError, 3), u"1,000"_qs);
    EXPECT_EQ(fmt(calc({{u"0.000001", u"1", Up}, {u"100", u"100", Up}}).zeroError, 3), u"0,000"_qs);
    // On a span of 100 the largest errors are 1, 2 and 2.01 %. Both limits belong to the better
    // verdict: up to 1 % passes, up to 2 % is acceptable.
    EXPECT_EQ(generateDecision(calc({{u"0", u"0", Up}, {u"50", u"51", Up}})), Decision::pass);
    EXPECT_EQ(generateDecision(calc({{u"0", u"0", Up}, {u"50", u"52", Up}})), Decision::acceptable);
    EXPECT_EQ(generateDecision(calc({{u"0", u"0", Up}, {u"50", u"52.01", Up}})), Decision::fail);
    // (5.1 − 5) / 10 × 100 is just above 1 in double: still on the boundary.
    EXPECT_EQ(generateDecision(calc({{u"0", u"0", Up}, {u"5", u"5.1", Up}}, u"0"_qs, u"10"_qs)), Decision::pass);
}

// No result, and so no verdict, rests on a value that is not finite: typed ("NaN", "Infinity",
// "1e400") or an overflow of what finite values give.
TEST(LinearityModel, ValuesThatAreNotFiniteGiveNoResult)
{
    struct Case
    {
        const char *name;
        QString min, max;
        std::initializer_list<Point> points;
        Failure failure;
        int row = 0; // the row named, from 1 among all rows; 0: none
    };
    // The largest double is about 1.8e308. The span from −1e308 to 1e308 would be 2e308, and 1e10
    // over a span of 1e-300 gives 1e310 even before the factor of 100. In the mean case each point
    // is finite at 1e308 %, but their sum is not; in the hysteresis case it is the sum of the two
    // upward values, 3.4e308, that passes the limit.
    const Case cases[] = {
        {"span min NaN", u"NaN"_qs, u"100"_qs, {{u"0", u"0", Up}, {u"100", u"100", Up}}, Failure::spanUnreadable},
        {"span max Infinity", u"0"_qs, u"Infinity"_qs, {{u"0", u"0", Up}, {u"100", u"100", Up}}, Failure::spanUnreadable},
        {"span overflows", u"-1e308"_qs, u"1e308"_qs, {{u"0", u"0", Up}, {u"100", u"100", Up}}, Failure::spanUnreadable},
        {"measured Infinity", u"0"_qs, u"100"_qs, {{u"0", u"0", Up}, {u"100", u"Infinity", Up}}, Failure::pointNotFinite, 2},
        {"measured 1e400", u"0"_qs, u"100"_qs, {{u"0", u"0", Up}, {u"100", u"1e400", Up}}, Failure::pointNotFinite, 2},
        {"reference NaN among good points", u"0"_qs, u"100"_qs,
         {{u"0", u"0", Up}, {u"50", u"50", Up}, {u"NaN", u"3", Dn}, {u"100", u"100", Up}}, Failure::pointNotFinite, 3},
        {"after a blank row", u"0"_qs, u"100"_qs,
         {{u"0", u"0", Up}, {u"", u"", Up}, {u"50", u"50", Up}, {u"75", u"-Infinity", Up}}, Failure::pointNotFinite, 4},
        {"error overflows", u"0"_qs, u"100"_qs, {{u"1e308", u"-1e308", Up}, {u"100", u"100", Up}}, Failure::pointNotFinite, 1},
        {"% of a tiny span overflows", u"0"_qs, u"1e-300"_qs, {{u"0", u"1e10", Up}, {u"0", u"0", Dn}},
         Failure::pointNotFinite, 1},
        // What the points give together: no one point is named.
        {"mean overflows", u"0"_qs, u"1"_qs, {{u"0", u"1e306", Up}, {u"0", u"-1e306", Dn}, {u"1", u"1e306", Up}},
         Failure::pointNotFinite},
        {"hysteresis overflows", u"0"_qs, u"1e308"_qs, {{u"0", u"1.7e308", Up}, {u"0", u"1.7e308", Up}, {u"0", u"-1e300", Dn}},
         Failure::pointNotFinite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so the check below proves that calculate writes the
        // row itself, with 0 where no single point is to blame.
        int row = -1;
        auto out = linearity::calculate(c.min, c.max, rowsOf(c.points), &row);
        ASSERT_TRUE(std::holds_alternative<Failure>(out));
        EXPECT_EQ(std::get<Failure>(out), c.failure);
        EXPECT_EQ(row, c.row);
    }
    // Only one value missing is still the incomplete row, ahead of a point that is not finite.
    auto out = linearity::calculate(u"0"_qs, u"100"_qs, rowsOf({{u"0", u"Infinity", Up}, {u"10", u"", Up}}));
    EXPECT_EQ(std::get<Failure>(out), Failure::incompleteRow);
    // A blank unit is replaced by the word "unit", which keeps texts such as "Zero error: 0,200
    // unit" readable.
    EXPECT_EQ(unitText(u"  "_qs), u"unit"_qs);
    EXPECT_EQ(unitText(u" bar "_qs), u"bar"_qs);
}

namespace {

// Builds a fresh screen per test and finds its controls by accessible name and visibility. The
// lookups search again on each call, because adding rows, resizing and changing the language alter
// what is on the page.
class LinearityScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the screen is built, since the lookups below depend on English names.
        calibration_test::useLanguage("en");
        screen = std::make_unique<GeneralLinearityCalibrationScreen>();
        // Wide enough for the layout that is not compact; the tests of narrow layouts resize on
        // their own.
        screen->resize(800, 1600);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        // The current bar is reached through a static call and not through the screen, so one left
        // open could be read by the next test as its own message.
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
        screen.reset();
        // The language is global, so it is set back for the tests that follow.
        calibration_test::useLanguage("tr");
    }

    // Gives the visible fields of one column, and the other helpers take the position in this list
    // as the row, counted from 0.
    QList<QLineEdit *> edits(const QString &name)
    {
        QList<QLineEdit *> out;
        for (QLineEdit *e : screen->findChildren<QLineEdit *>())
            if (e->isVisibleTo(screen.get()) && inRow(testing_ui::accessibleName(e), name))
                out << e;
        return out;
    }
    // Takes every visible drop-down as a row's direction, so position i belongs to row i as long
    // as the page shows no other drop-down.
    QList<ui::DropDown *> directions()
    {
        QList<ui::DropDown *> out;
        for (ui::DropDown *d : screen->findChildren<ui::DropDown *>())
            if (d->isVisibleTo(screen.get()))
                out << d;
        return out;
    }
    // Types the points into the rows from the first on, adding rows as needed.
    void enter(std::initializer_list<Point> points)
    {
        int i = 0;
        for (const auto &[ref, meas, dir] : points) {
            // Asks for the list again after each added row. The assertion also ends the loop if
            // the button cannot be pressed, as the count would never grow.
            while (edits(u"Reference"_qs).size() <= i)
                ASSERT_TRUE(press(screen.get(), u"Add row"_qs));
            QLineEdit *r = edits(u"Reference"_qs)[i];
            r->setText(QString::fromUtf16(ref));
            edits(u"Measured"_qs)[i]->setText(QString::fromUtf16(meas));
            // Index 0 is up and 1 is down. The position is used because the item texts change with
            // width and language.
            directions()[i]->setCurrentIndex(dir == Up ? 0 : 1);
            ++i;
        }
    }
    QString snack() { return ui::SnackBar::current() ? ui::SnackBar::current()->text() : QString(); }
    QStringList summary()
    {
        QStringList out;
        // The result lines are told from other labels by their text being selectable with the
        // mouse.
        for (QLabel *l : screen->findChildren<QLabel *>())
            if (l->isVisibleTo(screen.get()) && l->textInteractionFlags() & Qt::TextSelectableByMouse)
                out << l->text();
        return out;
    }
    QStringList tableRow(int r)
    {
        // Needs a table on the page: the pointer is used unchecked, so call this after a
        // successful calculation.
        ui::DataTable *t = screen->findChild<ui::DataTable *>();
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << t->cellText(r, c);
        return cells;
    }

    std::unique_ptr<GeneralLinearityCalibrationScreen> screen;
};

} // namespace

TEST_F(LinearityScreenTest, OpensWithFiveDefaultRowsAndNeedsTwoPoints)
{
    EXPECT_EQ(screen->rowCount(), 5);
    QStringList refs;
    for (QLineEdit *e : edits(u"Reference"_qs))
        refs << e->text();
    EXPECT_EQ(refs, QStringList({u"0.0"_qs, u"25.0"_qs, u"50.0"_qs, u"75.0"_qs, u"100.0"_qs}));
    // The export button exists from the start but stays hidden until there is a result.
    EXPECT_FALSE(testing_ui::find<QPushButton>(screen.get(), u"EXPORT PDF"_qs)->isVisibleTo(screen.get()));
    // The default rows hold a reference without a measured value.
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Ref and Measured must be entered together in filled rows."_qs);
    for (QLineEdit *e : edits(u"Reference"_qs))
        e->setText(QString());
    // Row 2 has an unreadable reference and is skipped, row 3 is complete, and the rest are blank:
    // one valid point, one short of the minimum.
    edits(u"Reference"_qs)[1]->setText(u"abc"_qs);
    edits(u"Reference"_qs)[2]->setText(u"50"_qs);
    edits(u"Measured"_qs)[2]->setText(u"50"_qs);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Enter at least 2 valid calibration points."_qs);
    // There is still only one valid point, yet the message is about the span, so the span is
    // checked first.
    ASSERT_TRUE(typeInto(screen.get(), u"Span Min"_qs, u"abc"_qs));
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Enter span min and max as valid numbers."_qs);
    // Equal to the maximum of 100, which makes the span zero and not positive.
    ASSERT_TRUE(typeInto(screen.get(), u"Span Min"_qs, u"100"_qs));
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Span max must be greater than min."_qs);
    ASSERT_TRUE(typeInto(screen.get(), u"Span Min"_qs, u"0"_qs));
    // The first row now has a reference without a measured value. This is reported ahead of the
    // count of points, which is also too low.
    edits(u"Reference"_qs)[0]->setText(u"10"_qs);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Ref and Measured must be entered together in filled rows."_qs);
    EXPECT_FALSE(screen->hasResult());
}

TEST_F(LinearityScreenTest, ShowsResultsWithDecimalCommaAndKeepsThemOnEdits)
{
    // Five default rows: the first example fills them.
    enter(kFirstExample);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    ASSERT_TRUE(screen->hasResult());
    // Row index 3 is the fourth point, 50 on the way down: 49.8 − 50 = −0.2. The table writes
    // commas and the short direction name.
    EXPECT_EQ(tableRow(3), QStringList({u"4"_qs, u"50,000"_qs, u"49,800"_qs, u"Dn"_qs, u"-0,200"_qs, u"-0,20"_qs,
                                        u"0,20"_qs}));
    EXPECT_EQ(screen->findChild<ui::DataTable *>()->headerText(4), u"Error\n(%)"_qs);
    const QStringList expected{u"Zero error:  0,200 %"_qs,        u"Span error:  0,400 %"_qs,
                               u"Max |error|:  0,60 % FS"_qs,     u"Average |error|:  0,30 % FS"_qs,
                               u"Max hysteresis:  0,800 % (0,80 % FS)"_qs, u"R² (Ref-->Measured):  0.9999"_qs};
    EXPECT_EQ(summary(), expected);
    EXPECT_TRUE(testing_ui::find<QPushButton>(screen.get(), u"EXPORT PDF"_qs)->isVisibleTo(screen.get()));

    // The results are numbers: a new language writes them again.
    calibration_test::useLanguage("de");
    screen->retranslate();
    // The figure stays as it was and the words around it come from the new language, so the
    // expected text is put together from the localization.
    EXPECT_EQ(summary().at(0), AppLocalizations::of().gen_msg_28() + u":  0,200 %"_qs);
    EXPECT_EQ(tableRow(3).at(3), AppLocalizations::of().gen_msg_52());
    calibration_test::useLanguage("en");
    screen->retranslate();

    // A failed Calculate and edits leave the result; a rebuild brings a new unit.
    ASSERT_TRUE(typeInto(screen.get(), u"Span Min"_qs, u"x"_qs));
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    ASSERT_TRUE(typeInto(screen.get(), u"Unit"_qs, QString()));
    EXPECT_EQ(summary(), expected);
    ASSERT_TRUE(press(screen.get(), u"0-25-50-75-100"_qs));
    testing_ui::settle();
    EXPECT_EQ(summary().at(0), u"Zero error:  0,200 unit"_qs);
    EXPECT_EQ(edits(u"Measured"_qs).at(0)->text(), QString());
    EXPECT_EQ(screen->rowCount(), 5);
}

TEST_F(LinearityScreenTest, RowsAddDeleteAndSwitchLayoutByWidth)
{
    for (int i = 0; i < 5; ++i) {
        // Collected anew in each round, since a deleted row takes its button with it.
        QList<QAbstractButton *> bins;
        for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
            if (inRow(testing_ui::accessibleName(b), u"Delete row"_qs) && b->isVisibleTo(screen.get()))
                bins << b;
        ASSERT_FALSE(bins.isEmpty());
        bins.first()->click();
        testing_ui::settle();
    }
    // Five clicks on five rows leave one: the last row cannot be deleted, so there is always one
    // to type into.
    EXPECT_EQ(screen->rowCount(), 1);
    ASSERT_TRUE(press(screen.get(), u"Add row"_qs));
    EXPECT_EQ(screen->rowCount(), 2);
    EXPECT_EQ(directions().at(1)->currentText(), u"Up"_qs);

    edits(u"Reference"_qs)[0]->setText(u"42"_qs);
    // The compact layout holds below a width of 420, so 419 and 420 are the two sides of the
    // switch. The typed 42 has to survive it, and the direction names change between "Dn" and
    // "Down".
    screen->resize(419, 1600);
    testing_ui::settle();
    EXPECT_TRUE(screen->compactRows());
    EXPECT_EQ(directions().at(0)->combo()->itemText(1), u"Dn"_qs);
    EXPECT_EQ(edits(u"Reference"_qs)[0]->text(), u"42"_qs);
    screen->resize(420, 1600);
    testing_ui::settle();
    EXPECT_FALSE(screen->compactRows());
    EXPECT_EQ(directions().at(0)->combo()->itemText(1), u"Down"_qs);
}

// At every width, in the language of the longest direction words, the point rows lay out
// without a field, drop-down or button under its minimum: on one line where that fits, the
// direction and the button below the fields where it does not, two lines each when compact.
TEST_F(LinearityScreenTest, PointRowsKeepTheirMinimumAtEveryWidth)
{
    calibration_test::useLanguage("de");
    screen->retranslate();
    const ui::NumberField *reference = nullptr;
    // Keeps the first field labelled as reference. The same pointer serves for all widths below,
    // so the field must live through each change of layout.
    for (const ui::NumberField *f : screen->findChildren<ui::NumberField *>())
        if (!reference && f->label() == u"Referenz")
            reference = f;
    ASSERT_NE(reference, nullptr);
    QStringList problems;
    // Whether the first direction stood below the first reference field, at some width and at
    // another not.
    QSet<bool> directionBelow;
    // Steps of 10 from 360 to 1400 cross the compact limit of 420 as well as the width where a row
    // fits on one line.
    for (int width = 360; width <= 1400; width += 10) {
        screen->resize(width, 1600);
        testing_ui::settle();
        for (const QString &p : testing_ui::layoutProblems(screen.get()))
            problems << u"%1 px: %2"_qs.arg(width).arg(p);
        // Both positions are mapped to the screen's coordinates, because the field and the
        // drop-down may sit in different parents.
        const int fieldBottom = reference->edit()->mapTo(screen.get(), QPoint(0, reference->edit()->height())).y();
        directionBelow.insert(directions().at(0)->mapTo(screen.get(), QPoint()).y() >= fieldBottom);
    }
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(u'\n'));
    // Both arrangements must have occurred; otherwise the loop would have checked one layout alone
    // and its clean list would say little.
    EXPECT_EQ(directionBelow, QSet<bool>({false, true}));
}

// The report example picks each point's direction by its value, which holds at every width and
// in every language: a narrow sheet lists the short names ("Aufw.").
TEST_F(LinearityScreenTest, ExampleFillsTheSheetAtAPhonesWidthInEveryLanguage)
{
    for (const char *language : {"de", "ru", "en"}) {
        SCOPED_TRACE(language);
        calibration_test::useLanguage(language);
        screen->retranslate();
        // One width on each side of the compact limit, so both the short and the long direction
        // names are in the lists.
        for (const int width : {360, 1400}) {
            screen->resize(width, 1600);
            testing_ui::settle();
            // The helper returns its problem as text, and an empty text means the sheet was
            // filled.
            EXPECT_EQ(testing_ui::linearityExample(screen.get()).toStdString(), "") << width;
        }
    }
}

TEST_F(LinearityScreenTest, ReportReadsBackWithTheLatestFieldsAndEarlierResults)
{
    platform::FakePrintService print;
    // Declared after the fake service and so destroyed before it; the replacement never outlives
    // the object it refers to.
    platform::ScopedPrintService scope(print);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    // Called directly because the button is hidden without a result; the calculation just above
    // failed on the half-filled default rows.
    screen->exportPdf();
    EXPECT_EQ(snack(), u"You must CALCULATE first."_qs);
    EXPECT_TRUE(print.dialogs().isEmpty());

    enter(kFirstExample);
    ASSERT_TRUE(typeInto(screen.get(), u"Span Min"_qs, u"0,0"_qs));
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    // Tag and unit change after the calculation. The report takes these fields as they are at
    // export, but the figures from the stored result.
    ASSERT_TRUE(typeInto(screen.get(), u"Tag (optional)"_qs, u"PT-101"_qs));
    ASSERT_TRUE(typeInto(screen.get(), u"Unit"_qs, QString()));
    ASSERT_TRUE(press(screen.get(), u"EXPORT PDF"_qs));
    ASSERT_EQ(print.jobs().size(), 1);
    EXPECT_EQ(print.dialogs().at(0), QString());
    const QByteArray bytes = print.jobs().at(0).bytes;
    EXPECT_EQ(poppler::pageSize(bytes), u"595 x 842"_qs);
    const QStringList lines = poppler::lines(bytes);
    const QString all = lines.join(u'\n');
    // The span is printed as typed, "0,0 .. 100.0", while calculated figures have a decimal point
    // here and a comma on the page. The direction is written out as "Down" where the page table
    // has "Dn".
    for (const QString &expected :
         {u"GENERAL DEVICE CALIBRATION / LINEARITY REPORT"_qs, u"Tag: PT-101"_qs, u"Location:"_qs,
          u"Span: 0,0 .. 100.0 unit"_qs, u"No Ref Meas. Direction Error (unit) Error (%FS) |Error| (%FS)"_qs,
          u"4 50.000 49.800 Down -0.200 -0.20 0.20"_qs, u"• Zero error: 0.200 unit"_qs,
          u"• Max hysteresis: 0.800 unit (0.80 % FS)"_qs, u"• R² (Ref-->Measured): 0.9999"_qs,
          u"General Assessment"_qs, u"Not: Bu rapor genel referans amaclidir."_qs})
        EXPECT_TRUE(all.contains(expected)) << expected.toStdString() << "\n" << all.toStdString();
    EXPECT_TRUE(all.contains(u"PASS"_qs) && all.contains(u"within 1% FS"_qs));
    EXPECT_TRUE(lines.at(1).startsWith(u"Date: "_qs));
}

// A point that is not a finite number is named and gives no result, so the page and its report
// never differ on it; the last result stays and is what exports.
TEST_F(LinearityScreenTest, APointThatIsNotFiniteGivesTheMessageAndLeavesTheLastResult)
{
    platform::FakePrintService print;
    platform::ScopedPrintService scope(print);
    // Clears the default references first, so that what the rows hold comes from the points
    // entered next.
    for (QLineEdit *e : edits(u"Reference"_qs))
        e->setText(QString());
    // Four valid points and one infinite.
    enter({{u"0", u"0", Up}, {u"25", u"25.1", Up}, {u"50", u"50", Up}, {u"75", u"75.2", Up}, {u"100", u"Infinity", Up}});
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Calibration point 5 is not a finite number."_qs);
    EXPECT_FALSE(screen->hasResult());
    EXPECT_FALSE(testing_ui::showsText(screen.get(), u"Max |error|:  Infinity % FS"_qs));
    EXPECT_FALSE(testing_ui::find<QPushButton>(screen.get(), u"EXPORT PDF"_qs)->isVisibleTo(screen.get()));

    // The largest error becomes 101 − 100 = 1, which is 1.00 % of the span and just still a pass.
    // This is the result the later failures must leave alone.
    edits(u"Measured"_qs)[4]->setText(u"101"_qs);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    ASSERT_TRUE(screen->hasResult());
    edits(u"Measured"_qs)[1]->setText(u"1e400"_qs);
    ASSERT_TRUE(press(screen.get(), u"CALCULATE"_qs));
    EXPECT_EQ(snack(), u"Calibration point 2 is not a finite number."_qs);
    // In another language, in its words.
    calibration_test::useLanguage("de");
    screen->retranslate();
    ASSERT_TRUE(press(screen.get(), u"BERECHNEN"_qs));
    EXPECT_EQ(snack(), u"Kalibrierpunkt 2 ist keine endliche Zahl."_qs);
    calibration_test::useLanguage("en");
    screen->retranslate();
    // The value is from the calculation with 101, after two failed attempts and two changes of
    // language.
    EXPECT_TRUE(summary().contains(u"Max |error|:  1,00 % FS"_qs)) << summary().join(u'|').toStdString();
    ASSERT_TRUE(press(screen.get(), u"EXPORT PDF"_qs));
    ASSERT_EQ(print.jobs().size(), 1);
    // The report is built from the kept result, although the row on the page still holds 1e400,
    // and the refusal message must not find its way into it.
    const QString all = poppler::lines(print.jobs().at(0).bytes).join(u'\n');
    EXPECT_TRUE(all.contains(u"• Max |error|: 1.00 % FS"_qs)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"PASS – Device linearity"_qs)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"Calibration point 2"_qs));
}

TEST_F(LinearityScreenTest, LongReportFlowsOntoAnotherPageWithItsHeader)
{
    ReportData data;
    data.unit = u"bar"_qs;
    std::vector<CalPointRow> rows;
    // 61 points, too many for one page. They all go upward, so the report has to say that there is
    // no hysteresis to give.
    for (int i = 0; i <= 60; ++i)
        rows.push_back({QString::number(i), QString::number(i + 0.1), Up});
    data.result = std::get<Result>(linearity::calculate(u"0"_qs, u"60"_qs, rows));
    const QByteArray bytes = buildReport(data).save();
    const int pages = poppler::pageCount(bytes);
    ASSERT_GE(pages, 2);
    // A column heading found on the second page shows that the table's header is repeated there.
    EXPECT_TRUE(poppler::text(bytes, 2).contains(u"Direction"_qs));
    // Looked for on the last page, as the summary comes after the whole table.
    EXPECT_TRUE(poppler::text(bytes, pages).contains(u"Hysteresis: no up/down data for same reference."_qs));
}

TEST_F(LinearityScreenTest, ReportOfARightToLeftPageStartsAtTheRightMargin)
{
    ReportData data;
    data.unit = u"bar"_qs;
    data.tag = u"PT-101"_qs;
    std::vector<CalPointRow> rows{{u"0"_qs, u"0.1"_qs, Up}, {u"50"_qs, u"50.2"_qs, Up}};
    data.result = std::get<Result>(linearity::calculate(u"0"_qs, u"100"_qs, rows));
    // Changes the direction in the shared data and builds the report again, so the two layouts
    // differ in nothing else.
    const auto layOut = [&](Qt::LayoutDirection direction) {
        data.direction = direction;
        return poppler::words(buildReport(data).save());
    };
    const std::vector<poppler::Word> ltr = layOut(Qt::LeftToRight);
    const std::vector<poppler::Word> rtl = layOut(Qt::RightToLeft);
    const poppler::Word *tagLtr = poppler::find(ltr, u"PT-101"_qs);
    const poppler::Word *tagRtl = poppler::find(rtl, u"PT-101"_qs);
    ASSERT_TRUE(tagLtr && tagRtl);
    // A4 is 595 points wide with margins of 24: the lines start at the left, or at the right.
    EXPECT_LT(poppler::find(ltr, u"Tag:"_qs)->xMin, 40);
    // The title is centred on the page in either direction.
    for (const std::vector<poppler::Word> *words : {&ltr, &rtl}) {
        const poppler::Word *first = poppler::find(*words, u"GENERAL"_qs);
        const poppler::Word *last = poppler::find(*words, u"REPORT"_qs);
        ASSERT_TRUE(first && last);
        // The middle between the title's outer edges must lie within 2 points of 297.64, half the
        // page width.
        EXPECT_NEAR((first->xMin + last->xMax) / 2, 595.28 / 2, 2);
    }
    EXPECT_GT(tagRtl->xMax, 595 - 40);
    // The table's columns run from right to left: the point number at the right end.
    const poppler::Word *no = poppler::find(rtl, u"No"_qs);
    const poppler::Word *abs = poppler::find(rtl, u"|Error|"_qs);
    ASSERT_TRUE(no && abs);
    // The left edge of the number column's heading lies beyond the right edge of the last
    // column's, so the order is reversed and the two do not overlap.
    EXPECT_GT(no->xMin, abs->xMax);
}
