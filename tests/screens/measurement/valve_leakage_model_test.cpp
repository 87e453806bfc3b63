/*
 * Checks the leakage calculation without a screen: tables of typed texts go through calculate(),
 * and the limit, verdict and invalid flag that come back are compared with fixed numbers. The
 * rounded criterion judges against roundedLimit(), the exact one against the limit itself, and a
 * measured value equal to the limit passes. Further tables pin the number parsing and formatting,
 * the fields and units for a choice, the highlighted row and the document name. The tests share no
 * state, so their order does not matter.
 */
#include "screens/measurement/valve_leakage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace valve_leakage;

namespace {

Choices choices(const QString &standard, const QString &leakClass, const QString &criterion = kCriterionRounded)
{
    Choices c;
    c.standard = standard;
    c.leakClass = leakClass;
    c.criterion = criterion;
    return c;
}

} // namespace

TEST(ValveLeakageModel, LimitsAndVerdicts)
{
    struct Case
    {
        QString standard, leakClass, criterion;
        // The order inside the braces is Cv, size, seat, pressure, measured. An empty measurement
        // leaves pass without a value, which is not the same as false.
        Readings in;
        double limit;
        double rounded;
        std::optional<bool> pass;
    };
    const QString R = kCriterionRounded, E = kCriterionExact;
    // Worked limits: class IV is 10 x 0.09048 = 0.9048, IEC is 50 x 6 x 0.001 = 0.3, class V is
    // 0.0005 x 2 x 6 x 14.5038 = 0.0870228. A class VI size between two rows takes the larger one
    // (5 gives 4.0), a size past the table takes the last (20 gives 28.4) and an empty size the
    // first (0.15).
    const Case cases[] = {
        // Defaults: FCI 70-2, class IV, Cv 10.
        {u"fci702"_qs, u"IV"_qs, R, {u"10"_qs, {}, {}, {}, u"0.9"_qs}, 0.9048, 0.9, true},
        {u"fci702"_qs, u"IV"_qs, R, {u"10"_qs, {}, {}, {}, u"0.902"_qs}, 0.9048, 0.9, false},
        {u"fci702"_qs, u"IV"_qs, E, {u"10"_qs, {}, {}, {}, u"0.902"_qs}, 0.9048, 0.9, true},
        {u"fci702"_qs, u"IV"_qs, E, {u"10"_qs, {}, {}, {}, u"0.95"_qs}, 0.9048, 0.9, false},
        // Class VI from the table; 0.15 is held below the half and rounds down.
        {u"fci702"_qs, u"VI"_qs, R, {{}, u"1"_qs, {}, {}, u"0.15"_qs}, 0.15, 0.1, false},
        {u"fci702"_qs, u"VI"_qs, E, {{}, u"1"_qs, {}, {}, u"0.15"_qs}, 0.15, 0.1, true},
        {u"fci702"_qs, u"VI"_qs, R, {{}, u"2"_qs, {}, {}, u"0.48"_qs}, 0.45, 0.5, true},
        {u"fci702"_qs, u"VI"_qs, E, {{}, u"2"_qs, {}, {}, u"0.48"_qs}, 0.45, 0.5, false},
        {u"fci702"_qs, u"VI"_qs, R, {{}, u"8"_qs, {}, {}, {}}, 6.75, 6.8, std::nullopt},
        {u"fci702"_qs, u"VI"_qs, R, {{}, u"5"_qs, {}, {}, {}}, 4.0, 4.0, std::nullopt},
        {u"fci702"_qs, u"VI"_qs, R, {{}, u"20"_qs, {}, {}, {}}, 28.4, 28.4, std::nullopt},
        {u"fci702"_qs, u"VI"_qs, R, {{}, {}, {}, {}, {}}, 0.15, 0.1, std::nullopt},
        // IEC: seat x pressure for every class.
        {u"iec"_qs, u"VI"_qs, R, {u"99"_qs, u"2"_qs, u"50"_qs, u"6"_qs, u"0.3"_qs}, 0.3, 0.3, true},
        {u"iec"_qs, u"II"_qs, R, {u"99"_qs, {}, u"50"_qs, u"6"_qs, u"0.31"_qs}, 0.3, 0.3, false},
        // Class V from size and pressure (bar to psi), the same under FCI and ISA.
        {u"fci702"_qs, u"V"_qs, R, {u"10"_qs, u"2"_qs, {}, u"6"_qs, u"0.1"_qs}, 0.0870228, 0.1, true},
        {u"isa"_qs, u"V"_qs, E, {u"10"_qs, u"2"_qs, {}, u"6"_qs, u"0.1"_qs}, 0.0870228, 0.1, false},
        // Class II with an empty Cv.
        {u"fci702"_qs, u"II"_qs, R, {{}, {}, {}, {}, u"0"_qs}, 0, 0, true},
        {u"fci702"_qs, u"II"_qs, R, {{}, {}, {}, {}, u"0.01"_qs}, 0, 0, false},
        {u"isa"_qs, u"III"_qs, E, {u"2"_qs, {}, {}, {}, u"1.8096"_qs}, 1.8096, 1.8, true},
        // Unreadable inputs count as 0, an unreadable measurement as missing.
        {u"fci702"_qs, u"III"_qs, R, {u"1.2.3"_qs, {}, {}, {}, u"."_qs}, 0, 0, std::nullopt},
        {u"fci702"_qs, u"IV"_qs, R, {u".5"_qs, {}, {}, {}, u"5."_qs}, 0.04524, 0.0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.standard + u' ' + c.leakClass + u' ' + c.criterion + u" cv="_qs + c.in.cv + u" size="_qs +
                                c.in.size + u" measured="_qs + c.in.measured));
        const Outcome out = calculate(choices(c.standard, c.leakClass, c.criterion), c.in);
        // The limit is a product of doubles and may differ in its last bits, hence the tolerance.
        // The rounded value is checked apart because it decides under the rounded criterion: 0.902
        // is below 0.9048 yet above 0.9.
        EXPECT_NEAR(out.limit, c.limit, 1e-12);
        EXPECT_DOUBLE_EQ(roundedLimit(out.limit), c.rounded);
        EXPECT_EQ(out.pass, c.pass);
    }
}

TEST(ValveLeakageModel, NoVerdictFromValuesThatAreNotFinite)
{
    // 400 digits read as infinity: class V with a zero pressure gives inf x 0. The limit shows
    // as it is computed, but no verdict is drawn from it and the input is invalid.
    const QString huge(400, u'9');
    // NaN compares unequal even to itself, so the limit is checked with isnan and not by equality.
    const Outcome nan = calculate(choices(u"fci702"_qs, u"V"_qs), {{}, huge, {}, {}, u"1"_qs});
    EXPECT_TRUE(std::isnan(nan.limit));
    EXPECT_EQ(fixed(nan.limit, 5), u"NaN"_qs);
    const Outcome inf = calculate(choices(u"fci702"_qs, u"IV"_qs), {huge, {}, {}, {}, u"1"_qs});
    EXPECT_EQ(fixed(inf.limit, 5), u"Infinity"_qs);
    EXPECT_EQ(fixed(roundedLimit(inf.limit), 1), u"Infinity"_qs);

    // Only what the rule in force reads counts: a huge value in a field it ignores still gives
    // the verdict; one it reads (the class VI size, answered by the table's last row, too) none.
    struct Case
    {
        QString standard, leakClass;
        Readings in;
        std::optional<bool> pass;
        // Tells an unusable value from a missing one, since both leave pass empty. A huge Cv under
        // class IV is invalid even with nothing measured; a good size with nothing measured is
        // not.
        bool invalid;
    };
    const Case cases[] = {
        {u"fci702"_qs, u"V"_qs, {{}, huge, {}, {}, u"1"_qs}, std::nullopt, true},
        {u"fci702"_qs, u"IV"_qs, {huge, {}, {}, {}, u"1"_qs}, std::nullopt, true},
        {u"fci702"_qs, u"IV"_qs, {huge, {}, {}, {}, {}}, std::nullopt, true},
        {u"fci702"_qs, u"IV"_qs, {u"10"_qs, {}, {}, {}, huge}, std::nullopt, true},
        {u"fci702"_qs, u"VI"_qs, {{}, huge, {}, {}, u"0.1"_qs}, std::nullopt, true},
        {u"fci702"_qs, u"VI"_qs, {huge, u"2"_qs, huge, huge, u"0.4"_qs}, true, false},
        {u"fci702"_qs, u"IV"_qs, {u"10"_qs, huge, huge, huge, u"0.9"_qs}, true, false},
        {u"isa"_qs, u"V"_qs, {huge, u"2"_qs, {}, u"6"_qs, u"0.05"_qs}, true, false},
        {u"iec"_qs, u"II"_qs, {huge, huge, u"50"_qs, u"6"_qs, u"0.4"_qs}, false, false},
        {u"iec"_qs, u"II"_qs, {{}, {}, u"50"_qs, huge, u"0.4"_qs}, std::nullopt, true},
        {u"fci702"_qs, u"VI"_qs, {huge, u"2"_qs, {}, {}, {}}, std::nullopt, false},
    };
    for (const Case &c : cases) {
        // Four characters of each text tell the rows apart; the 400-digit values would flood a
        // failure message.
        SCOPED_TRACE(qPrintable(c.standard + u' ' + c.leakClass + u" cv="_qs + c.in.cv.left(4) + u" size="_qs
                                + c.in.size.left(4) + u" measured="_qs + c.in.measured.left(4)));
        const Outcome out = calculate(choices(c.standard, c.leakClass), c.in);
        EXPECT_EQ(out.pass, c.pass);
        EXPECT_EQ(out.invalid, c.invalid);
    }
}

TEST(ValveLeakageModel, FixedDecimalsRoundTheHeldValue)
{
    // Exact halves go away from zero: 0.25 gives 0.3 and -2.5 gives -3. Other values go by what
    // the double holds: 0.45 lies just above the half and gives 0.5, 1.005 just below and gives
    // 1.00. At 1e21 the text turns to exponent form and the decimals asked for are dropped.
    const std::pair<double, int> values[] = {{0.15, 1}, {0.45, 1}, {6.75, 1}, {0.25, 1}, {2.5, 0}, {-2.5, 0},
                                             {1.005, 2}, {0.0870228, 5}, {0.09048, 5}, {4.524, 5}, {9.96, 1},
                                             {0, 1}, {28.4, 2}, {1e21, 2}, {123456.5, 0}};
    // Matched to values by position, so a pair added above needs its text at the same index here.
    const char16_t *const expected[] = {u"0.1", u"0.5", u"6.8", u"0.3", u"3", u"-3", u"1.00", u"0.08702", u"0.09048",
                                        u"4.52400", u"10.0", u"0.0", u"28.40", u"1e+21", u"123457"};
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(fixed(values[i].first, values[i].second), QString::fromUtf16(expected[i])) << values[i].first;
    EXPECT_EQ(fixed(-INFINITY, 1), u"-Infinity"_qs);
}

TEST(ValveLeakageModel, NumberFieldsReadDigitsWithOnePoint)
{
    // One digit on either side of the point is enough. A sign, space, comma or exponent refuses
    // the whole text instead of reading its valid beginning: 1e5 must not become 1.
    const std::pair<const char16_t *, std::optional<double>> cases[] = {
        {u"12", 12}, {u".5", 0.5}, {u"5.", 5}, {u"007.250", 7.25}, {u"", std::nullopt}, {u".", std::nullopt},
        {u"1.2.3", std::nullopt}, {u"1,5", std::nullopt}, {u"-1", std::nullopt}, {u" 1", std::nullopt},
        {u"1e5", std::nullopt}, {u"NaN", std::nullopt}, {u"0.", 0},
    };
    for (const auto &[text, value] : cases)
        EXPECT_EQ(parseNumber(QStringView(text)), value) << QString::fromUtf16(text).toStdString();
    // Too small for a double, this underflows to 0 and still counts as a readable number.
    EXPECT_EQ(parseNumber(u"0."_qs + QString(400, u'0') + u"1"_qs), 0.0);
}

TEST(ValveLeakageModel, FieldsUnitAndFormulaFollowStandardAndClass)
{
    struct Case
    {
        const char16_t *standard, *leakClass;
        // A shown field is not always a used one: ISA class V shows Cv, although its limit comes
        // from size and pressure.
        bool cv, seat, pressure;
        const char16_t *unit;
        FormulaInfo::Kind formula;
    };
    using K = FormulaInfo::Kind;
    const Case cases[] = {
        {u"fci702", u"II", true, false, false, u"Nl/min", K::Factor},
        {u"fci702", u"IV", true, false, false, u"Nl/min", K::Factor},
        {u"fci702", u"V", false, false, true, u"ml/min", K::ClassV},
        {u"isa", u"V", true, false, true, u"ml/min", K::ClassV},
        {u"fci702", u"VI", false, false, false, u"ml/min", K::ClassVi},
        {u"isa", u"VI", false, false, false, u"ml/min", K::ClassVi},
        {u"iec", u"III", false, true, true, u"ml/min", K::Iec},
        {u"iec", u"VI", false, true, true, u"ml/min", K::Iec},
    };
    for (const Case &c : cases) {
        const Choices ch = choices(QString::fromUtf16(c.standard), QString::fromUtf16(c.leakClass));
        SCOPED_TRACE(qPrintable(ch.standard + u' ' + ch.leakClass));
        EXPECT_EQ(showCv(ch), c.cv);
        EXPECT_EQ(showSeat(ch), c.seat);
        EXPECT_EQ(showPressure(ch), c.pressure);
        EXPECT_EQ(unitText(ch), QString::fromUtf16(c.unit));
        EXPECT_EQ(formulaInfo(ch).kind, c.formula);
    }
    EXPECT_EQ(fixed(formulaInfo(choices(u"fci702"_qs, u"II"_qs)).factor, 5), u"4.52400"_qs);
    // A class name without a factor of its own falls back to the class IV factor.
    EXPECT_DOUBLE_EQ(classFactor(u"VII"), 0.09048);
}

TEST(ValveLeakageModel, HighlightedRowAndDocumentName)
{
    // Rows count from 0 and -1 means none. The match is by number, so 2.0 finds the row of 2, and
    // it must be exact: 5 has a limit but no row to highlight.
    EXPECT_EQ(highlightedViRow(u"2"), 2);
    EXPECT_EQ(highlightedViRow(u"2.0"), 2);
    EXPECT_EQ(highlightedViRow(u"1.5"), 1);
    EXPECT_EQ(highlightedViRow(u"16"), 11);
    EXPECT_EQ(highlightedViRow(u"5"), -1);
    EXPECT_EQ(highlightedViRow(u""), -1);
    EXPECT_EQ(highlightedViRow(u"1.2.3"), -1);
    // An empty tag gives the general name; a tag of spaces is not empty and is kept untrimmed.
    EXPECT_EQ(documentName(QString()), u"Vana_Test_Rapor.pdf"_qs);
    EXPECT_EQ(documentName(u"6-XCV-505-B"_qs), u"Vana_Test_6-XCV-505-B.pdf"_qs);
    EXPECT_EQ(documentName(u"  "_qs), u"Vana_Test_  .pdf"_qs);
}
