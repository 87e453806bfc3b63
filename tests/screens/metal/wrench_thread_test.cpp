/*
 * Checks the wrench and thread tool on two levels. The WrenchModel tests call the parsing,
 * formatting, nearest-size, tap drill and search functions directly and compare exact texts, so
 * rounding, the number of decimals and spacing are part of what they hold fixed. The
 * WrenchScreenTest tests drive the real page through key presses, menus and buttons, then read
 * back its fields, results, cards and error texts. Controls are looked up by their visible or
 * accessible names, which change with the language and the chosen units, so a name has to be built
 * for the state the page is in at that moment.
 */
#include "screens/metal/wrench_thread.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"

#include "core/decimal_text.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "support/title_check.h"
#include "platform/clipboard.h"
#include "ui/kernel/accessibility.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/page/expansion_tile.h"
#include "ui/page/result_value.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/modal_layer.h"
#include "ui/fields/text_field.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace wrench;

namespace {

// Filled by position, so the order has to follow the fields of Words. The seven texts differ from
// one another, down to "thread pitch" and "Pitch", so a tile that picks the wrong word fails its
// comparison.
const Words kWords{u"mm/thread"_qs, u"thread pitch"_qs, u"thread"_qs, u"pipe note"_qs, u"Check standard for drill"_qs,
                   u"Pitch"_qs,     u"Tap drill"_qs};

// Keeps the order of the rows, so comparing the returned list checks the ranking as well as the
// content.
QStringList titles(const std::vector<CopyRow> &rows)
{
    QStringList out;
    for (const CopyRow &r : rows)
        out << r.title;
    return out;
}

} // namespace

// The parts between spaces are parsed one by one and added up. That is why "1/2 1/4" gives 0.75,
// "2 3" gives 5 and "-1 1/2" gives -1 + 0.5 = -0.5 rather than -1.5: the minus belongs to the
// first part alone.
TEST(WrenchModel, ReadsMixedFractions)
{
    struct Case
    {
        const char16_t *text;
        // Empty means the text is refused. One bad part refuses the whole text, as in "1 x" or "1
        // 5/", and so does a zero denominator or a number too large for a double, such as 1e400.
        std::optional<double> value;
    };
    const Case cases[] = {
        {u"1 5/8", 1.625},  {u" 3/8 ", 0.375},      {u"1  1/4", 1.25},   {u"1-1/4", {}},      {u"1/0", {}},
        {u"1/2/3", {}},     {u"a/2", {}},           {u"1 x", {}},        {u"", {}},           {u"1/2 1/4", 0.75},
        {u"-1 1/2", -0.5},  {u"1,5", 1.5},          {u"1e1", 10},        {u"NaN", {}},        {u"Infinity", {}},
        {u"7/16", 0.4375},  {u"2 3", 5},            {u"1e400", {}},      {u"1 5/", {}},       {u"0,625", 0.625},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseMixed(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(WrenchModel, InchMillimetreAndDifferenceTexts)
{
    // The value is rounded to the nearest step of the given precision and the fraction is then
    // reduced. 17 mm is 0.6693 inch: times 16 is 10.71, so 11/16; times 32 is 21.42, so 21/32.
    EXPECT_EQ(fmtInch(17 / 25.4, 16), u"11/16\"");
    EXPECT_EQ(fmtInch(17 / 25.4, 32), u"21/32\"");
    EXPECT_EQ(fmtInch(36 / 25.4, 16), u"1 7/16\"");
    EXPECT_EQ(fmtInch(36 / 25.4, 32), u"1 13/32\"");
    // An exact half step goes up: 1/32 is 0.5 sixteenths and becomes 1/16, and 3/32 is 1.5
    // sixteenths, which becomes 2/16 and reduces to 1/8. Just below half, 0.03 * 16 = 0.48 falls
    // to 0.
    EXPECT_EQ(fmtInch(1 / 32.0, 16), u"1/16\"");
    EXPECT_EQ(fmtInch(1 / 32.0, 32), u"1/32\"");
    EXPECT_EQ(fmtInch(0.03, 16), u"0\"");
    EXPECT_EQ(fmtInch(0, 16), u"0\"");
    // Rounding can carry into the whole number: 2.999 * 16 = 47.98 becomes 48 sixteenths, which
    // has to read as 3 and not as 2 16/16.
    EXPECT_EQ(fmtInch(2.999, 16), u"3\"");
    EXPECT_EQ(fmtInch(3 / 32.0, 16), u"1/8\"");
    EXPECT_EQ(fmtInch(0.625, 16), u"5/8\"");
    EXPECT_EQ(fmtInch(1.625, 16), u"1 5/8\"");
    EXPECT_EQ(fmtInch(-1.625, 16), u"-1 5/8\"");
    // Only the ending is checked here, since the point is that a value far beyond any integer type
    // still comes back as an inch text.
    EXPECT_EQ(fmtInch(1e300, 16).endsWith(u'"'), true);
    // The number of decimals is chosen from the value before rounding: below 10 there are three,
    // from 10 on two. So 9.9999 keeps three decimals and reads 10.000, while 10 itself reads
    // 10.00.
    EXPECT_EQ(fmtMm(9.9999), u"10.000");
    EXPECT_EQ(fmtMm(10), u"10.00");
    // 1.875 * 25.4 = 47.625 and 4.375 * 25.4 = 111.125 are exact ties at two decimals, and both
    // have to go up. A formatter that rounds ties to the even digit would give 47.62 and 111.12.
    EXPECT_EQ(fmtMm(1.875 * 25.4), u"47.63");
    EXPECT_EQ(fmtMm(4.375 * 25.4), u"111.13");
    // A difference that rounds to zero at three decimals reads as a plain 0, without decimals and
    // without a minus sign. Otherwise the size of the difference picks the format: three decimals
    // below 1, two from 1 on.
    EXPECT_EQ(fmtDelta(0.0004), u"Δ 0 mm");
    EXPECT_EQ(fmtDelta(-0.0004), u"Δ 0 mm");
    EXPECT_EQ(fmtDelta(1), u"Δ 1.00 mm");
    EXPECT_EQ(fmtDelta(0.999), u"Δ 0.999 mm");
    EXPECT_EQ(fmtDelta(-0.254), u"Δ -0.254 mm");
    // The divisor is positive even for a negative argument, so reducing a fraction with it does
    // not move the sign. With a zero argument it returns the other number.
    EXPECT_EQ(gcd(-12, 8), 4);
    EXPECT_EQ(gcd(0, 5), 5);
    ASSERT_EQ(saeInch().size(), 37u);
    // The oversize list runs from 3 1/8 to 6 inches in steps of 1/8: (6 - 3.125) / 0.125 + 1 = 24
    // sizes.
    ASSERT_EQ(saeOversizeInch().size(), 24u);
    EXPECT_EQ(saeOversizeInch().front(), 3.125);
    EXPECT_EQ(saeOversizeInch().back(), 6.0);
}

TEST(WrenchModel, LengthConversionAndSuggestions)
{
    const auto inch = fromInch(u"1 5/8"_qs, 16);
    ASSERT_TRUE(inch);
    // The text for the other field has a fixed number of decimals, three for millimetres and four
    // for inches, whereas the result line uses the shorter display format. The same length
    // therefore reads 41.275 in the field and 41.27 in the result.
    EXPECT_EQ(inch->otherField, u"41.275");
    EXPECT_EQ(inch->result, u"1 5/8\" = 41.27 mm");
    // "1 5" is 1 + 5 = 6 inches, or 152.4 mm. This is the state of the field halfway through
    // typing "1 5/8"; one key later, at "1 5/", there is no conversion at all.
    EXPECT_EQ(fromInch(u"1 5"_qs, 16)->otherField, u"152.400");
    EXPECT_FALSE(fromInch(u"1 5/"_qs, 16));
    const auto mm = fromMm(u"17"_qs, 16);
    EXPECT_EQ(mm->otherField, u"0.6693");
    EXPECT_EQ(mm->result, u"17.00 mm = 11/16\" (0.6693\")");
    EXPECT_EQ(fromMm(u"17"_qs, 32)->result, u"17.00 mm = 21/32\" (0.6693\")");
    EXPECT_EQ(fromMm(u"0"_qs, 16)->otherField, u"0.0000");

    // Builds the list the way the page shows it: the four nearest regular sizes first, then the
    // single nearest oversize one. The two lists are ranked separately, so the oversize row is
    // last however near or far it is.
    std::vector<CopyRow> sae;
    auto rows = closestSae(saeInch(), 4, 17);
    for (const auto &s : closestSae(saeOversizeInch(), 1, 17))
        rows.push_back(s);
    for (const auto &s : rows)
        sae.push_back(tileInch(s.inches, 16, s.dMm));
    ASSERT_EQ(sae.size(), 5u);
    // The difference is the wrench size minus the target: 11/16 inch is 17.4625 mm, 0.462 above
    // 17, and 5/8 inch is 15.875 mm, 1.125 below it. Ranking goes by the absolute difference, so
    // sizes above and below the target alternate here.
    EXPECT_EQ(sae[0], (CopyRow{u"11/16\""_qs, u"17.46 mm   (Δ 0.462 mm)"_qs, u"11/16\" = 17.46 mm   (Δ 0.462 mm)"_qs}));
    EXPECT_EQ(sae[1].subtitle, u"15.88 mm   (Δ -1.13 mm)");
    EXPECT_EQ(sae[2].subtitle, u"19.05 mm   (Δ 2.05 mm)");
    EXPECT_EQ(sae[3].subtitle, u"14.29 mm   (Δ -2.71 mm)");
    EXPECT_EQ(sae[4].subtitle, u"79.38 mm   (Δ 62.38 mm)");
    EXPECT_EQ(titles(sae), (QStringList{u"11/16\""_qs, u"5/8\""_qs, u"3/4\""_qs, u"9/16\""_qs, u"3 1/8\""_qs}));
    const auto af = closestAF(17);
    ASSERT_EQ(af.size(), 4u);
    const CopyRow m10 = tileAF(af[0].label, af[0].af, 16, af[0].dMm);
    // The difference in a metric row compares its wrench size in mm with the target, not with the
    // fraction beside it. It is therefore 0 for 17 mm although 11/16 inch is really 17.46 mm.
    EXPECT_EQ(m10, (CopyRow{u"M10  →  17mm"_qs, u"≈ 11/16\"   (Δ 0 mm)"_qs, u"M10  →  17mm ≈ 11/16\""_qs}));
    EXPECT_EQ(fmtDelta(af[1].dMm), u"Δ 2.00 mm");
    EXPECT_EQ(af[2].label, u"M8");
    EXPECT_EQ(af[3].label, u"M14");
    EXPECT_EQ(fmtInch(closestSae(saeInch(), 1, 12.7)[0].inches, 16), u"1/2\"");
    // The mm field at 0 or below falls back to the inch field; nothing readable: no target.
    EXPECT_EQ(lengthTargetMm(u"0.0000"_qs, u"0"_qs), 0.0);
    EXPECT_EQ(lengthTargetMm(u"1/2"_qs, u"-3"_qs), 12.7);
    EXPECT_FALSE(lengthTargetMm(u""_qs, u"x"_qs));
}

TEST(WrenchModel, ThreadIdentification)
{
    // One formula serves both directions, since pitch and TPI are each 25.4 divided by the other.
    // The flag only decides which side gets which unit: 1.5 gives 16.933 whether it is a pitch or
    // a TPI.
    EXPECT_EQ(threadResult(u"1.5"_qs, false, u"mm/thread"_qs, u"TOO LARGE"_qs), u"1.500 mm/thread ≈ 16.933 TPI");
    EXPECT_EQ(threadResult(u"10"_qs, true, u"mm/thread"_qs, u"TOO LARGE"_qs), u"10.000 TPI ≈ 2.540 mm/thread");
    EXPECT_EQ(threadResult(u"1.5"_qs, true, u"mm/thread"_qs, u"TOO LARGE"_qs), u"1.500 TPI ≈ 16.933 mm/thread");
    EXPECT_TRUE(threadResult(u"0"_qs, false, u"x"_qs, u"TOO LARGE"_qs).isEmpty());
    EXPECT_TRUE(threadResult(u"-2"_qs, false, u"x"_qs, u"TOO LARGE"_qs).isEmpty());
    EXPECT_TRUE(threadResult(u"abc"_qs, false, u"x"_qs, u"TOO LARGE"_qs).isEmpty());
    // A value so close to zero that its inverse passes the largest number.
    EXPECT_EQ(threadResult(u"1e-320"_qs, false, u"mm/thread"_qs, u"TOO LARGE"_qs), u"0.000 mm/thread ≈ TOO LARGE");
    EXPECT_EQ(threadResult(u"1e-320"_qs, true, u"mm/thread"_qs, u"TOO LARGE"_qs), u"0.000 TPI ≈ TOO LARGE");

    QStringList metric;
    // Six rows come back, and all of them match 1.5 mm exactly. Rows at the same distance follow
    // in ascending size.
    for (const auto &s : closestMetricPitch(1.5)) {
        metric << s.size;
        EXPECT_EQ(s.d, 0);
    }
    EXPECT_EQ(metric, (QStringList{u"M10"_qs, u"M12"_qs, u"M14"_qs, u"M16"_qs, u"M18"_qs, u"M20"_qs}));
    auto un = [](double target) {
        QStringList out;
        // The distance is printed without its sign, because thread counts on either side of the
        // target rank alike. For a target of 10, 5/8" UNC with 11 TPI and 7/8" UNC with 9 TPI both
        // stand at 1.000, the smaller size first.
        for (const auto &s : closestUn(target))
            out << s.size + u' ' + s.series + u' ' + core::toFixed(std::fabs(s.dTpi), 3);
        return out;
    };
    // A 1.5 mm pitch is 25.4 / 1.5 = 16.933 TPI. The nearest counts are 16 at a distance of 0.933,
    // then 18 at 1.067, then 14 at 2.933; within one distance the sizes ascend, with UNC and UNF
    // mixed.
    EXPECT_EQ(un(25.4 / 1.5), (QStringList{u"3/8\" UNC 0.933"_qs, u"3/4\" UNF 0.933"_qs, u"5/16\" UNC 1.067"_qs,
                                           u"9/16\" UNF 1.067"_qs, u"5/8\" UNF 1.067"_qs, u"7/16\" UNC 2.933"_qs}));
    EXPECT_EQ(un(10), (QStringList{u"3/4\" UNC 0.000"_qs, u"5/8\" UNC 1.000"_qs, u"7/8\" UNC 1.000"_qs,
                                   u"9/16\" UNC 2.000"_qs, u"1\" UNC 2.000"_qs, u"1\" UNF 2.000"_qs}));
    EXPECT_EQ(un(20), (QStringList{u"1/4\" UNC 0.000"_qs, u"7/16\" UNF 0.000"_qs, u"1/2\" UNF 0.000"_qs,
                                   u"5/16\" UNC 2.000"_qs, u"9/16\" UNF 2.000"_qs, u"5/8\" UNF 2.000"_qs}));
    // 20 TPI is a pitch of 25.4 / 20 = 1.27 mm, which no row here meets exactly. The three nearest
    // have 1.25 mm, 0.020 away.
    const auto fine = closestMetricPitch(25.4 / 20);
    ASSERT_GE(fine.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fine[std::size_t(i)].pitch, 1.25);
    EXPECT_EQ(core::toFixed(std::fabs(fine[0].d), 3), u"0.020");

    EXPECT_EQ(tileMetricPitch(u"M10"_qs, 1.5, kWords),
              (CopyRow{u"M10 — thread pitch"_qs, u"1.500 mm/thread  ⇄  16.933 TPI"_qs, u"M10 → pitch 1.500 mm (16.933 TPI)"_qs}));
    EXPECT_EQ(tileUNC(u"1/4\""_qs, u"UNC"_qs, 20, kWords),
              (CopyRow{u"1/4\" — thread"_qs, u"UNC  •  20.000 TPI  ⇄  1.270 mm/thread"_qs,
                       u"1/4\" UNC → 20.000 TPI (1.270 mm/diş)"_qs}));
    EXPECT_EQ(tilePipe(u"1/2\" NPT"_qs, 14, kWords).subtitle, u"TPI: 14.000  ⇄  Pitch: 1.814 mm/thread");
    EXPECT_EQ(tilePipe(u"1/2\" NPT"_qs, 14, kWords).copy, u"1/2\" NPT → 14.000 TPI (1.814 mm/diş)");
}

// Metric subtracts the pitch from the major diameter in mm; UN, NPT and BSP subtract 1/TPI and
// show inches as well. The units are independent of the system: a metric drill from 10 mm at 20
// TPI is 10 - 25.4 / 20 = 8.730 mm, and 1/2 inch with 13 TPI in UN is 0.5 - 0.0769 = 0.4231 inch.
TEST(WrenchModel, TapDrillAndPresets)
{
    // The Part's Turkish words, as the Turkish page gives them.
    const TapWords words{u"Geçersiz giriş"_qs, u"RULE"_qs, u"UN: majör − 1/TPI"_qs, u"NPT (Yaklaşık): majör − 1/TPI"_qs,
                         u"BSP (Yaklaşık): majör − 1/TPI"_qs, u"TOO LARGE"_qs};
    struct Case
    {
        // The units are given as the words a menu shows, so "mm/diş" stands for a pitch in
        // millimetres and "TPI" for a thread count.
        const char16_t *major, *pitch, *system, *majorUnit, *pitchUnit, *result;
    };
    const Case cases[] = {
        {u"10", u"1.5", u"Metric", u"mm", u"mm/diş", u"≈ 8.500 mm (RULE)"},
        {u"1/2", u"1.5", u"Metric", u"in", u"mm/diş", u"≈ 11.200 mm (RULE)"},
        {u"10", u"20", u"Metric", u"mm", u"TPI", u"≈ 8.730 mm (RULE)"},
        {u"1/2", u"13", u"UN", u"in", u"TPI", u"≈ 10.746 mm  |  0.4231\"  (UN: majör − 1/TPI)"},
        {u"1/4", u"18", u"NPT", u"in", u"TPI", u"≈ 4.939 mm  |  0.1944\"  (NPT (Yaklaşık): majör − 1/TPI)"},
        {u"1/2", u"14", u"BSP", u"in", u"TPI", u"≈ 10.886 mm  |  0.4286\"  (BSP (Yaklaşık): majör − 1/TPI)"},
        {u"12", u"1.75", u"UN", u"mm", u"mm/diş", u"≈ 10.250 mm  |  0.4035\"  (UN: majör − 1/TPI)"},
        // A pitch as large as the major diameter or larger: no drill.
        {u"1", u"2", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"1", u"1", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"1/4", u"2", u"UN", u"in", u"TPI", u"Geçersiz giriş"},
        {u"3", u"3", u"NPT", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"10", u"1e-320", u"UN", u"mm", u"TPI", u"Geçersiz giriş"},
        {u"10", u"1e-320", u"Metric", u"mm", u"TPI", u"Geçersiz giriş"},
        {u"1.001", u"1", u"Metric", u"mm", u"mm/diş", u"≈ 0.001 mm (RULE)"},
        // A major diameter past the largest number once in mm.
        {u"1e308", u"1", u"Metric", u"in", u"mm/diş", u"TOO LARGE"},
        {u"1e308", u"20", u"UN", u"in", u"TPI", u"TOO LARGE"},
        {u"1e308", u"1e-320", u"BSP", u"in", u"TPI", u"TOO LARGE"},
        {u"1e308", u"1", u"Metric", u"mm", u"mm/diş", u"≈ 1e+308 mm (RULE)"},
        {u"0", u"1", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"10", u"", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"abc", u"1", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
        {u"10", u"1-1/4", u"UN", u"in", u"TPI", u"Geçersiz giriş"},
        {u"NaN", u"1", u"Metric", u"mm", u"mm/diş", u"Geçersiz giriş"},
    };
    // The major diameter is judged before the pitch. With 1e308 inches and 1e-320 TPI both
    // overflow in mm, and the answer is the word for too large, while a usable major diameter with
    // that same pitch counts as invalid input. 1e308 mm needs no conversion, stays finite and is
    // printed with an exponent.
    for (const Case &c : cases)
        EXPECT_EQ(tapDrill(QString::fromUtf16(c.major), QString::fromUtf16(c.pitch), QString::fromUtf16(c.system),
                           QString::fromUtf16(c.majorUnit), QString::fromUtf16(c.pitchUnit), words),
                  QString::fromUtf16(c.result))
            << QString::fromUtf16(c.major).toStdString();

    // The tests below reach presets by position, so the order of the groups and of the presets
    // within them matters: group 1 starts with M6×1.0, group 3 with 1/4-20 UNC, and the last group
    // holds the pipe threads.
    const auto &groups = oneTapGroups();
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].presets.size() + groups[1].presets.size() + groups[2].presets.size() +
                  groups[3].presets.size() + groups[4].presets.size(),
              32u);
    // The card and its copy text format the same numbers differently, the pitch being 1.000 on the
    // card and 1.0 in the copy. The drill is 6 - 1 = 5 mm here and 0.25 - 1/20 = 0.2 inch, or
    // 5.080 mm, for 1/4-20.
    EXPECT_EQ(oneTapCard(groups[1].presets[0], kWords),
              (CopyRow{u"M6×1.0"_qs, u"Pitch 1.000 mm  ⇄  25.40 TPI\nTap drill ≈ 5.000 mm"_qs,
                       u"M6×1.0: pitch 1.0 mm (~25.40 TPI), drill ≈ 5.000 mm"_qs}));
    EXPECT_EQ(oneTapCard(groups[3].presets[0], kWords),
              (CopyRow{u"1/4-20 UNC"_qs, u"TPI 20.00  ⇄  1.270 mm/thread\nTap drill ≈ 5.080 mm  (0.2000\")"_qs,
                       u"1/4-20 UNC: 20.0 TPI (~1.270 mm/thread), drill ≈ 5.080 mm (0.2000\")"_qs}));
    // A pipe preset gives no drill size. Its copy text ends with the advice to check the standard,
    // and its card shows the pipe note in brackets instead.
    EXPECT_EQ(oneTapCard(groups[4].presets[3], kWords).copy,
              u"1/2-14 NPT: 14.0 TPI (~1.814 mm/thread) — Check standard for drill");
    EXPECT_EQ(oneTapCard(groups[4].presets[3], kWords).subtitle, u"TPI 14.00  ⇄  1.814 mm/thread\n(pipe note)");
}

TEST(WrenchModel, SearchFilters)
{
    auto inchTitles = [](const std::vector<double> &sizes) {
        QStringList out;
        for (double s : sizes)
            out << fmtInch(s, 16);
        return out;
    };
    EXPECT_EQ(inchTitles(filterSae(saeInch(), u"5/8"_qs, 16)), (QStringList{u"5/8\""_qs, u"1 5/8\""_qs, u"2 5/8\""_qs}));
    EXPECT_EQ(inchTitles(filterSae(saeOversizeInch(), u"5/8"_qs, 16)),
              (QStringList{u"3 5/8\""_qs, u"4 5/8\""_qs, u"5 5/8\""_qs}));
    // The search looks for the typed characters anywhere in a row's texts, including the size in
    // mm. "17" finds 11/16 inch through 17.46 mm, and below it 4 5/8 inch through 117.475 mm and 5
    // 1/8 inch through 130.175 mm.
    EXPECT_EQ(inchTitles(filterSae(saeInch(), u"17"_qs, 16)), QStringList{u"11/16\""_qs});
    EXPECT_EQ(inchTitles(filterSae(saeOversizeInch(), u"17"_qs, 16)), (QStringList{u"4 5/8\""_qs, u"5 1/8\""_qs}));
    EXPECT_EQ(inchTitles(filterSae(saeInch(), u"12.7"_qs, 16)), QStringList{u"1/2\""_qs});
    QStringList af;
    // The label M27 does not contain 5/8, so this row is found through its wrench size written as
    // an inch fraction. That is why the filter needs the precision: another one could give another
    // fraction.
    for (const MetricAf &r : metricAf())
        if (afMatches(r, u"5/8"_qs, 16))
            af << r.label;
    EXPECT_EQ(af, QStringList{u"M27"_qs});
    int pitchRows = 0, npt = 0;
    for (const MetricPitches &r : metricPitch())
        pitchRows += pitchMatches(r, u"1.5"_qs);
    // The typed 1.5 is compared as text, not as a pitch, so it is also found inside 11.5, the TPI
    // that the NPT standard gives the sizes from 1 to 2 inches.
    for (const PipeTpi &r : nptTpi())
        npt += pipeMatches(r, u"1.5"_qs);
    EXPECT_EQ(pitchRows, 6);
    EXPECT_EQ(npt, 4);
    int un = 0;
    for (const UnTpi &r : unTpi())
        un += unMatches(r, u"5/8"_qs);
    // Counts one row although 5/8 inch exists as both UNC and UNF, because a row of this table
    // covers a size with both of its series.
    EXPECT_EQ(un, 1);
    QStringList m1;
    for (const PresetGroup &g : oneTapGroups())
        for (const Preset &p : g.presets)
            if (presetMatches(p, u"m1"_qs))
                m1 << p.label;
    // Case does not matter, as the lower-case "m1" finds labels that start with a capital M.
    EXPECT_EQ(m1, (QStringList{u"M1.6×0.35"_qs, u"M10×1.5"_qs, u"M12×1.75"_qs, u"M16×2.0"_qs}));
}

class WrenchScreenTest : public screen_test::ScreenTest<WrenchThreadAllInOneScreen>
{
protected:
    // Compares with the title as currently shown, so after a language switch callers have to pass
    // the translated one. Returns null when no card has that title.
    ui::ExpansionTile *sectionTitled(const QString &title)
    {
        for (ui::ExpansionTile *t : screen->sections())
            if (t->title() == title)
                return t;
        return nullptr;
    }
    QStringList rowTitles(const QString &title) { return titles(screen->rowsOf(sectionTitled(title))); }
    // The copy button of a row; a closed card is opened first, as a user would.
    // It is named by what it copies and from which card.
    ui::IconButton *copyButton(const QString &rowTitle)
    {
        QString copied;
        for (ui::ExpansionTile *t : screen->sections())
            for (const CopyRow &row : screen->rowsOf(t))
                if (row.title == rowTitle) {
                    t->setExpanded(true);
                    copied = ui::itemName(t->title(), row.copy);
                }
        return testing_ui::find<ui::IconButton>(screen, ui::itemName(AppLocalizations::of().common_copy(), copied));
    }
    // Looks at the widget around the card, as a section is hidden or shown together with that
    // frame. isVisibleTo asks whether it would be visible once the screen is, so the answer does
    // not depend on the window itself being shown. A title that is not found counts as not shown.
    bool sectionShown(const QString &title)
    {
        ui::ExpansionTile *t = sectionTitled(title);
        return t && t->parentWidget()->isVisibleTo(screen);
    }
};

TEST_F(WrenchScreenTest, LengthFieldsFollowEachOtherAndSuggestSizes)
{
    EXPECT_FALSE(sectionShown(u"Nearest SAE Wrenches"_qs));
    QLineEdit *inch = edit(u"inch (mixed fraction: 1 5/8, 7/16, 0.625)"_qs);
    QLineEdit *mm = edit(u"mm"_qs);
    ASSERT_TRUE(inch && mm);
    // keyClicks sends one key at a time, so the page converts on the way through "1", "1 5" and "1
    // 5/". Only the state after the last key is checked.
    QTest::keyClicks(inch, u"1 5/8"_qs);
    EXPECT_EQ(mm->text(), u"41.275");
    EXPECT_EQ(screen->result(), u"1 5/8\" = 41.27 mm");

    // Both fields are emptied, because keyClicks adds to the text already there and the first
    // conversion left 41.275 in the mm field.
    inch->clear();
    mm->clear();
    QTest::keyClicks(mm, u"17"_qs);
    EXPECT_EQ(inch->text(), u"0.6693");
    EXPECT_EQ(screen->result(), u"17.00 mm = 11/16\" (0.6693\")");
    EXPECT_TRUE(sectionShown(u"Nearest SAE Wrenches"_qs));
    EXPECT_EQ(rowTitles(u"Nearest SAE Wrenches"_qs),
              (QStringList{u"11/16\""_qs, u"5/8\""_qs, u"3/4\""_qs, u"9/16\""_qs, u"3 1/8\""_qs}));
    EXPECT_EQ(rowTitles(u"Nearest Metric AF"_qs).value(0), u"M10  →  17mm");

    // The new precision has to reach the existing result without another key press: 17 mm changes
    // from 11/16 to 21/32.
    testing_ui::choose(screen, u"Fraction precision"_qs, u"1/32\""_qs);
    EXPECT_EQ(screen->result(), u"17.00 mm = 21/32\" (0.6693\")");
    EXPECT_TRUE(testing_ui::showsText(screen, u"Fraction precision: 1/32"_qs));

    // A mode switch and back keeps the fields but shows no result until a field changes.
    QTest::mouseClick(screen->findChildren<ui::Chip *>()[1], Qt::LeftButton);
    EXPECT_EQ(screen->mode(), WrenchThreadAllInOneScreen::ConvertMode::thread);
    EXPECT_FALSE(sectionShown(u"Nearest SAE Wrenches"_qs));
    QTest::mouseClick(screen->findChildren<ui::Chip *>()[0], Qt::LeftButton);
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_EQ(mm->text(), u"17");
    // The suggestions come back although the result is empty, since they are worked out from the
    // text still in the fields and not from the result line.
    EXPECT_TRUE(sectionShown(u"Nearest SAE Wrenches"_qs));

    // A copy puts the row's text on the clipboard.
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    auto *copy = copyButton(u"M10  →  17mm"_qs);
    ASSERT_TRUE(copy);
    copy->click();
    // The fraction is 21/32 and not 11/16, because the copy text follows the precision chosen
    // above.
    EXPECT_EQ(clipboard.text(), u"M10  →  17mm ≈ 21/32\"");
    EXPECT_EQ(screen_test::takeSnack(), AppLocalizations::of().wrench_copied());
}

TEST_F(WrenchScreenTest, ThreadModeTapDrillAndSearch)
{
    screen->setMode(WrenchThreadAllInOneScreen::ConvertMode::thread);
    QLineEdit *value = edit(u"Value (Pitch (mm/thread), e.g. 1.5)"_qs);
    ASSERT_TRUE(value);
    QTest::keyClicks(value, u"1.5"_qs);
    EXPECT_EQ(screen->result(), u"1.500 mm/thread ≈ 16.933 TPI");
    EXPECT_EQ(rowTitles(u"Nearest Metric Pitches"_qs).size(), 6);
    // The 1.5 already typed is read again as a TPI and the result changes at once. The field stays
    // the same widget but gets a new label, which is why it is looked up by another name while the
    // old pointer is still used below.
    testing_ui::choose(screen, u"Value"_qs, u"TPI"_qs);
    EXPECT_EQ(screen->result(), u"1.500 TPI ≈ 16.933 mm/thread");
    EXPECT_TRUE(edit(u"Value (TPI (Threads per Inch), e.g. 10)"_qs));
    value->clear();
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_FALSE(sectionShown(u"Nearest Metric Pitches"_qs));

    testing_ui::typeInto(screen, u"Major Diameter (e.g. 12  |  1/2)"_qs, u"10"_qs);
    testing_ui::typeInto(screen, u"Pitch (mm/thread)"_qs, u"1.5"_qs);
    testing_ui::press(screen, u"Calculate"_qs);
    EXPECT_EQ(screen->tapResult(), u"≈ 8.500 mm (Metric drill = major − pitch; UN/NPT = major − 1/TPI)");
    // The Calculate button stands in the fields' row, after them.
    {
        QLineEdit *major = edit(u"Major Diameter (e.g. 12  |  1/2)"_qs);
        auto *calculate = testing_ui::find<QAbstractButton>(screen, u"Calculate"_qs);
        ASSERT_TRUE(major && calculate);
        // All positions are mapped to the screen's coordinates, because the field and the button
        // may have different parents. The two overlap vertically when the button's top is above
        // the field's bottom and its bottom below the field's top; the last check places it to the
        // right of the field.
        const int fieldBottom = major->mapTo(screen, QPoint(0, major->height())).y();
        const int buttonBottom = calculate->mapTo(screen, QPoint(0, calculate->height())).y();
        EXPECT_LT(calculate->mapTo(screen, QPoint()).y(), fieldBottom);
        EXPECT_GT(buttonBottom, major->mapTo(screen, QPoint()).y());
        EXPECT_GT(calculate->mapTo(screen, QPoint()).x(), major->mapTo(screen, QPoint(major->width(), 0)).x());
    }
    // Choosing a system relabels the pitch field at once but calculates nothing. The old metric
    // drill stays on the page until Calculate is pressed again.
    testing_ui::choose(screen, u"Tap-Drill (Drill Diameter)—Approx"_qs, u"UN/UNC/UNF (60°)"_qs);
    EXPECT_TRUE(edit(u"Pitch (TPI)"_qs));
    EXPECT_EQ(screen->tapResult(), u"≈ 8.500 mm (Metric drill = major − pitch; UN/NPT = major − 1/TPI)");

    // Search: presets and references follow; a text matching nothing removes the preset cards.
    testing_ui::typeInto(screen, u"Search"_qs, u" m1 "_qs);
    EXPECT_TRUE(sectionShown(u"Metric — Small"_qs));
    EXPECT_FALSE(sectionShown(u"Pipe Threads — NPT/BSP"_qs));
    EXPECT_EQ(rowTitles(u"Metric Stud --> Wrench (AF)"_qs).size(), 5);
    testing_ui::typeInto(screen, u"Search"_qs, u"zzz"_qs);
    for (const char16_t *group : {u"Metric — Small", u"Metric — Medium/Large", u"UN/UNC/UNF — Small",
                                  u"UN/UNC/UNF — Medium/Large", u"Pipe Threads — NPT/BSP"})
        EXPECT_FALSE(sectionShown(QString::fromUtf16(group)));
    // The reference cards behave differently from the preset cards: with no match they keep their
    // place and merely lose their rows.
    EXPECT_TRUE(sectionShown(u"NPT (tapered, 60°)"_qs));
    EXPECT_TRUE(rowTitles(u"NPT (tapered, 60°)"_qs).isEmpty());
    // The button that empties the search says so; pressed, every group is back.
    auto *clear = testing_ui::find<QAbstractButton>(screen, u"Clear"_qs);
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->isVisible());
    clear->click();
    EXPECT_TRUE(sectionShown(u"Pipe Threads — NPT/BSP"_qs));
    EXPECT_FALSE(clear->isVisible());

    EXPECT_TRUE(sectionTitled(u"Oversize SAE (3-1/8\" → 6\", 1/8\" steps)"_qs));
    // Every collapsible card's title is bold.
    for (ui::ExpansionTile *t : screen->sections()) {
        auto *title = t->header()->findChild<QLabel *>(u"tileTitle"_qs);
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->font().bold()) << t->title().toStdString();
    }

    switchLanguage(u"de"_qs);
    // A drill already calculated keeps its text through a language switch, whereas the card titles
    // are translated.
    EXPECT_EQ(screen->tapResult(), u"≈ 8.500 mm (Metric drill = major − pitch; UN/NPT = major − 1/TPI)");
    EXPECT_TRUE(sectionTitled(AppLocalizations::of().wrench_msg_25()));
    EXPECT_TRUE(sectionTitled(u"SAE Übergröße (3-1/8\" → 6\", in 1/8\"-Schritten)"_qs));
}

// The labels' examples and units, the menus, the tap drill texts, the copy message and the
// reference sheet's subtitle are in the page's language; the Turkish page gives the Turkish words.
TEST_F(WrenchScreenTest, WordsInThePagesLanguage)
{
    // Typed once, before the loop: the length field keeps its text through the language and mode
    // switches, so the M10 row can be copied in every round.
    QTest::keyClicks(edit(u"mm"_qs), u"17"_qs);
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scope(clipboard);
    for (const char16_t *lang : {u"tr", u"en", u"ar"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        switchLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        auto *copy = copyButton(u"M10  →  17mm"_qs);
        ASSERT_TRUE(copy);
        copy->click();
        EXPECT_EQ(screen_test::takeSnack(), l.wrench_copied());

        screen->setMode(WrenchThreadAllInOneScreen::ConvertMode::thread);
        EXPECT_TRUE(edit(l.wrench_msg_8() + u" ("_qs + l.wrench_msg_9() + u", "_qs + l.common_eg(u"1.5"_qs) + u")"_qs));
        const QString majorLabel = l.wrench_msg_13() + u" ("_qs + l.wrench_major_eg() + u')';
        EXPECT_TRUE(edit(majorLabel));
        EXPECT_TRUE(edit(l.wrench_msg_14() + u" ("_qs + l.wrench_lbl_mm_thread() + u')'));
        auto *system = testing_ui::find<QComboBox>(screen, l.wrench_msg_12());
        auto *majorUnit = testing_ui::find<QComboBox>(screen, l.wrench_msg_13());
        auto *pitchUnit = testing_ui::find<QComboBox>(screen, l.wrench_msg_14());
        auto *threadUnit = testing_ui::find<QComboBox>(screen, l.wrench_msg_8());
        ASSERT_TRUE(system && majorUnit && pitchUnit && threadUnit);
        EXPECT_EQ(system->itemText(2), l.wrench_tap_npt());
        EXPECT_EQ(system->itemText(3), l.wrench_tap_bsp());
        EXPECT_EQ(majorUnit->itemText(1), l.wrench_msg_13() + u": "_qs + l.wrench_unit_inch());
        EXPECT_EQ(pitchUnit->itemText(0), l.wrench_sub_pitch() + u": "_qs + l.wrench_lbl_mm_thread());
        EXPECT_EQ(threadUnit->itemText(0), l.wrench_lbl_mm_thread());
        // The other checks compare the page with its own word list, so a wrong translation would
        // pass them. For Turkish the words are therefore written out as well.
        if (QString::fromUtf16(lang) == u"tr") {
            EXPECT_EQ(system->itemText(2), u"NPT (Konik, Yaklaşık)"_qs);
            EXPECT_EQ(majorUnit->itemText(1), u"Majör Çap: inç"_qs);
            EXPECT_EQ(threadUnit->itemText(0), u"mm/diş"_qs);
            EXPECT_EQ(l.wrench_copied(), u"Kopyalandı"_qs);
        }
        EXPECT_EQ(system->itemText(0), l.wrench_tap_metric());

        testing_ui::typeInto(screen, majorLabel, u"abc"_qs);
        testing_ui::press(screen, l.wrench_msg_15());
        EXPECT_EQ(screen->tapResult(), l.wrench_tap_invalid());
        // The system has to be chosen before the pitch is typed, since NPT changes that field's
        // label to TPI and the lookup below uses the new name. With 1/4 inch and 18 TPI the drill
        // is 0.25 - 0.0556 = 0.1944 inch, or 4.939 mm.
        testing_ui::choose(screen, l.wrench_msg_12(), l.wrench_tap_npt());
        testing_ui::choose(screen, l.wrench_msg_13(), l.wrench_msg_13() + u": "_qs + l.wrench_unit_inch());
        testing_ui::typeInto(screen, majorLabel, u"1/4"_qs);
        testing_ui::typeInto(screen, l.wrench_msg_14() + u" (TPI)"_qs, u"18"_qs);
        testing_ui::press(screen, l.wrench_msg_15());
        EXPECT_EQ(screen->tapResult(), u"≈ 4.939 mm  |  0.1944\"  ("_qs + l.wrench_tap_inch_rule(l.wrench_tap_npt_approx()) + u')');
        if (QString::fromUtf16(lang) == u"tr") {
            EXPECT_EQ(screen->tapResult(), u"≈ 4.939 mm  |  0.1944\"  (NPT (Yaklaşık): majör − 1/TPI)");
        }

        ASSERT_TRUE(testing_ui::press(screen, ui::itemName(l.wrench_msg_28(), l.wrench_msg_1())));
        testing_ui::settle();
        ui::ModalLayer *sheet = ui::ModalLayer::top(screen->window());
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(testing_ui::showsText(sheet, l.wrench_quick_ref()));
        sheet->dismiss();
        testing_ui::settle();
        // Puts back the metric system, millimetres and length mode, because the next round first
        // looks for the length suggestions and then for the pitch field labelled in mm per thread.
        testing_ui::choose(screen, l.wrench_msg_12(), l.wrench_tap_metric());
        testing_ui::choose(screen, l.wrench_msg_13(), l.wrench_msg_13() + u": mm"_qs);
        screen->setMode(WrenchThreadAllInOneScreen::ConvertMode::length);
    }
}

TEST_F(WrenchScreenTest, TermSheetOpensAtThreeQuartersAndDragsWithinItsRange)
{
    ASSERT_TRUE(testing_ui::press(
        screen, ui::itemName(AppLocalizations::of().wrench_msg_28(), AppLocalizations::of().wrench_msg_1())));
    testing_ui::settle();
    auto *sheet = qobject_cast<ui::BottomSheet *>(ui::ModalLayer::top(screen->window()));
    ASSERT_TRUE(sheet);
    QWidget *panel = sheet->panel();
    const int window = sheet->height();
    // The height in pixels is cut to a whole number, not rounded, and the same holds at the upper
    // end below.
    EXPECT_EQ(panel->height(), int(window * 0.75));
    // Dragged by the handle far beyond either end, it stops at 95 % and at 40 %.
    const auto drag = [panel](int dy) {
        // The point is relative to the panel, 20 pixels below its top edge. The width is read
        // again at each drag, so the press stays in the middle.
        const QPoint handle(panel->width() / 2, 20);
        QTest::mousePress(panel, Qt::LeftButton, {}, handle);
        QTest::mouseMove(panel, handle + QPoint(0, dy));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, handle + QPoint(0, dy));
        testing_ui::settle();
    };
    drag(-window);
    EXPECT_DOUBLE_EQ(sheet->heightFraction(), 0.95);
    EXPECT_EQ(panel->height(), int(window * 0.95));
    // A drag of the full window height would take the sheet far below its lower limit. It has to
    // stop there and stay open; pulling it down is not a way to close it.
    drag(window);
    EXPECT_DOUBLE_EQ(sheet->heightFraction(), 0.40);
    EXPECT_FALSE(sheet->isClosing());
    sheet->dismiss();
    testing_ui::settle();
}

TEST_F(WrenchScreenTest, TitleStaysOneLineAndShrinksInTheMiddle)
{
    testing_ui::expectOneLineTitle(screen, testing_ui::TitleAt::Centre);
}

TEST_F(WrenchScreenTest, NegativeLengthRefusedUnderItsField)
{
    struct Case
    {
        const char16_t *field; // "inch" or "mm"
        const char16_t *typed;
        bool refused;
        // Null means the result text is not compared, as for a length of 0, which is accepted.
        const char16_t *result;
    };
    const Case cases[] = {
        {u"mm", u"-1", true, u"—"},
        {u"mm", u"-1000", true, u"—"},
        {u"mm", u"-1e300", true, u"—"},
        {u"mm", u"0", false, nullptr},
        {u"mm", u"17", false, u"17.00 mm = 11/16\" (0.6693\")"},
        {u"inch", u"-1 1/2", true, u"—"},
        {u"inch", u"-3/8", true, u"—"},
        {u"inch", u"1 5/8", false, u"1 5/8\" = 41.27 mm"},
    };
    const QString inchName = u"inch (mixed fraction: 1 5/8, 7/16, 0.625)"_qs;
    for (const Case &c : cases) {
        // The view makes this a comparison of the characters. Comparing two bare pointers would
        // ask whether both literals share one address.
        const QString name = c.field == std::u16string_view(u"mm") ? u"mm"_qs : inchName;
        SCOPED_TRACE((name + u" = "_qs + QString::fromUtf16(c.typed)).toStdString());
        QLineEdit *field = edit(name);
        ASSERT_TRUE(field);
        field->clear();
        QTest::keyClicks(field, QString::fromUtf16(c.typed));
        EXPECT_EQ(screen_test::errorUnder(screen, name), c.refused ? u"Must not be negative."_qs : QString());
        if (c.result) {
            EXPECT_EQ(screen->result(), QString::fromUtf16(c.result));
        }
        EXPECT_FALSE(screen->result().contains(u'-'));
        // Zero counts as a usable length, so the suggestions disappear just for the refused ones.
        EXPECT_EQ(sectionShown(u"Nearest SAE Wrenches"_qs), !c.refused);
    }

    // The refusal in the language switched to; the other field's stands no more once one converts.
    QLineEdit *mm = edit(u"mm"_qs);
    mm->clear();
    QTest::keyClicks(mm, u"-5"_qs);
    // The message is already on the page when the language changes, so it has to be translated in
    // place without another key press.
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, u"mm"_qs), u"Darf nicht negativ sein."_qs);
    QLineEdit *inch = edit(AppLocalizations::of().wrench_msg_5());
    ASSERT_TRUE(inch);
    inch->clear();
    QTest::keyClicks(inch, u"-1"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, AppLocalizations::of().wrench_msg_5()), u"Darf nicht negativ sein."_qs);
    inch->clear();
    QTest::keyClicks(inch, u"1/2"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, AppLocalizations::of().wrench_msg_5()), QString());
    EXPECT_EQ(screen_test::errorUnder(screen, u"mm"_qs), QString());
    // The valid 1/2 inch is written into the mm field as 12.700. That replaces the refused -5
    // there, so its message has to go too.
    EXPECT_EQ(mm->text(), u"12.700");
    EXPECT_TRUE(sectionShown(AppLocalizations::of().wrench_msg_17()));
}


// A pitch as large as the major diameter or larger has no tap drill: the tool's invalid word, never
// a drill of zero or below. A length, a drill or a thread conversion past the largest number reads
// as the dash with its word, and nothing on the page reads "NaN" or "Infinity", in English and in
// German.
TEST_F(WrenchScreenTest, NoNegativeDrillAndNoValueThatIsNotFinite)
{
    for (const char16_t *lang : {u"en", u"de"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        switchLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        const QString tooLarge = ui::tooLargeResult(l);
        // Reads the texts visible at the time of the call, so it is called again after each
        // change. It uses EXPECT, so one call reports every offending line.
        const auto nothingNotFinite = [this] {
            for (const QString &line : testing_ui::visibleTexts(screen))
                EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
        };

        screen->setMode(WrenchThreadAllInOneScreen::ConvertMode::length);
        QLineEdit *inch = edit(l.wrench_msg_5());
        QLineEdit *mm = edit(u"mm"_qs);
        ASSERT_TRUE(inch && mm);
        mm->clear();
        inch->clear();
        QTest::keyClicks(inch, u"1e308"_qs);
        // On the way to 1e308 the field holds 1, 1e3 and 1e30, which can still be converted. The
        // last key takes the value past the largest double in mm, and the other field has to be
        // emptied instead of keeping the earlier conversion.
        EXPECT_EQ(mm->text(), QString());
        EXPECT_EQ(screen->result(), tooLarge);
        EXPECT_FALSE(sectionShown(l.wrench_msg_17()));
        nothingNotFinite();

        screen->setMode(WrenchThreadAllInOneScreen::ConvertMode::thread);
        QLineEdit *value = edit(l.wrench_msg_8() + u" ("_qs + l.wrench_msg_9() + u", "_qs + l.common_eg(u"1.5"_qs) + u")"_qs);
        ASSERT_TRUE(value);
        value->clear();
        QTest::keyClicks(value, u"1e-320"_qs);
        // The typed value itself is readable and prints as 0.000; it is 25.4 divided by it that
        // overflows. The dash with its word therefore replaces the right-hand side alone.
        EXPECT_EQ(screen->result(), u"0.000 "_qs + l.wrench_lbl_mm_thread() + u" ≈ "_qs + tooLarge);
        EXPECT_FALSE(sectionShown(l.wrench_msg_19()));
        nothingNotFinite();
        value->clear();

        const QString majorLabel = l.wrench_msg_13() + u" ("_qs + l.wrench_major_eg() + u')';
        const struct
        {
            const char16_t *system, *major, *pitch;
            // Applies to the major diameter alone; the unit of the pitch follows from the system.
            // The expected words come from the current language, so the table is built anew in
            // each round.
            bool inches;
            QString result;
        } cases[] = {
            {u"Metric", u"1", u"2", false, l.wrench_tap_invalid()},
            {u"Metric", u"2", u"2", false, l.wrench_tap_invalid()},
            {u"UN", u"1/4", u"2", true, l.wrench_tap_invalid()},
            {u"UN", u"10", u"1e-320", false, l.wrench_tap_invalid()},
            {u"Metric", u"1e308", u"1", true, tooLarge},
            {u"UN", u"1e308", u"20", true, tooLarge},
            {u"Metric", u"2,5", u"0,5", false, u"≈ 2.000 mm ("_qs + l.wrench_msg_31() + u')'},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(QString::fromUtf16(c.major).toStdString() + " " + QString::fromUtf16(c.pitch).toStdString());
            const QString system = QString::fromUtf16(c.system);
            testing_ui::choose(screen, l.wrench_msg_12(), system == u"UN" ? u"UN/UNC/UNF (60°)"_qs : l.wrench_tap_metric());
            testing_ui::choose(screen, l.wrench_msg_13(),
                               l.wrench_msg_13() + (c.inches ? u": "_qs + l.wrench_unit_inch() : u": mm"_qs));
            // The label depends on the system chosen just above, so it is put together after that
            // choice: TPI for UN, the translated mm per thread for metric.
            const QString pitchLabel = l.wrench_msg_14()
                                       + (system == u"UN" ? u" (TPI)"_qs : u" ("_qs + l.wrench_lbl_mm_thread() + u')');
            ASSERT_TRUE(testing_ui::typeInto(screen, majorLabel, QString::fromUtf16(c.major)));
            ASSERT_TRUE(testing_ui::typeInto(screen, pitchLabel, QString::fromUtf16(c.pitch)));
            ASSERT_TRUE(testing_ui::press(screen, l.wrench_msg_15()));
            EXPECT_EQ(screen->tapResult(), c.result);
            EXPECT_TRUE(testing_ui::showsText(screen, c.result));
            nothingNotFinite();
        }
    }
}
