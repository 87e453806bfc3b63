/*
 * Checks the battery calculations without any widgets, from reading typed text to the pack,
 * runtime, charge and size results. Inputs holds mostly raw text, so a test changes a field or two
 * of a default set, passes it to a calculation and looks at the numbers that come out. Text that
 * cannot be read takes a fallback, while readable values outside their range are moved to the
 * nearest bound. Exact comparison is used where the value is expected to come out exactly, and a
 * tolerance or formatted text where rounding in binary may show.
 */
#include "screens/green_energy/battery_storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace battery;

namespace {

// Starts from fresh defaults on each call, so a test names only what it changes and no change
// leaks into the next case.
Inputs with(const std::function<void(Inputs &)> &change)
{
    Inputs in;
    change(in);
    return in;
}

} // namespace

// The voltages are compared exactly because they are table entries, not results. The text forms
// are pinned too, so renaming an enumerator's text is noticed here.
TEST(BatteryStorageModel, ChemistryTable)
{
    const struct
    {
        BatteryChem chem;
        double nominal, full, min;
        const char *form;
    } cases[] = {
        {BatteryChem::lfp, 3.2, 3.65, 2.8, "BatteryChem.lfp"},
        {BatteryChem::nmc, 3.7, 4.2, 3.0, "BatteryChem.nmc"},
        {BatteryChem::nca, 3.6, 4.2, 3.0, "BatteryChem.nca"},
        {BatteryChem::leadAcid, 2.0, 2.4, 1.9, "BatteryChem.leadAcid"},
        {BatteryChem::sodiumIon, 3.0, 3.95, 2.5, "BatteryChem.sodiumIon"},
    };
    for (const auto &c : cases) {
        const BatteryChemSpec v = specOf(c.chem);
        EXPECT_EQ(v.nominalV, c.nominal) << c.form;
        EXPECT_EQ(v.fullV, c.full) << c.form;
        EXPECT_EQ(v.minV, c.min) << c.form;
        EXPECT_EQ(textForm(c.chem), QString::fromLatin1(c.form));
    }
    EXPECT_EQ(textForm(CellLayout::hex), u"CellLayout.hex");
}

TEST(BatteryStorageModel, ReadsWholeAndDecimalNumbers)
{
    // Spaces around the number and a sign are allowed, but anything with a point, comma, exponent
    // or prefix is refused, even "16.0". The last entry has twenty digits and does not fit in 64
    // bits; it is refused as well, not cut to the largest value.
    const std::pair<const char16_t *, std::optional<qint64>> wholes[] = {
        {u"16", 16}, {u" +7 ", 7}, {u"-3", -3}, {u"16.0", std::nullopt}, {u"16.5", std::nullopt},
        {u"1,5", std::nullopt}, {u"0x10", std::nullopt}, {u"", std::nullopt}, {u"+", std::nullopt},
        {u"1e3", std::nullopt}, {u"Infinity", std::nullopt}, {u"99999999999999999999", std::nullopt},
    };
    for (const auto &[text, expected] : wholes)
        EXPECT_EQ(readWhole(QString::fromUtf16(text)), expected) << QString::fromUtf16(text).toStdString();

    EXPECT_EQ(readDecimal(u" 1,5 "_qs), 1.5);
    EXPECT_EQ(readDecimal(u"2.5e-1"_qs), 0.25);
    // Not-a-number is a successful reading, distinct from the empty result for "12 V". It needs
    // isnan because it compares unequal to itself.
    EXPECT_TRUE(std::isnan(*readDecimal(u"NaN"_qs)));
    EXPECT_EQ(readDecimal(u"-Infinity"_qs), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(readDecimal(u"1e400"_qs), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(readDecimal(u"12 V"_qs));

    // Not-a-number takes the upper bound, the infinities the bound on their side.
    EXPECT_EQ(decimalIn(u"NaN"_qs, 1, 0, 20), 20);
    EXPECT_EQ(decimalIn(u"Infinity"_qs, 1, 0, 20), 20);
    EXPECT_EQ(decimalIn(u"-Infinity"_qs, 1, 0, 20), 0);
    // The arguments after the text are the fallback, the lower and the upper bound. Unreadable
    // text gives the fallback 1.25, neither bound.
    EXPECT_EQ(decimalIn(u"x"_qs, 1.25, 1, 3), 1.25);
    // For whole numbers "Infinity" is unreadable, so it gives the fallback 1 and not the upper
    // bound 400, unlike in decimalIn.
    EXPECT_EQ(wholeIn(u"Infinity"_qs, 1, 1, 400), 1);
    EXPECT_EQ(fmt(std::nan(""), 2), u"-");
    EXPECT_EQ(fmt(std::numeric_limits<double>::infinity(), 0), u"-");
    EXPECT_EQ(fmt(4.1472, 2), u"4.15");
}

// Follows the defaults through all four calculations, so a changed default or formula shows up
// here first.
TEST(BatteryStorageModel, InitialInputs)
{
    const Inputs in;
    const PackResult pack = packCalc(in);
    EXPECT_EQ(pack.s, 16);
    EXPECT_EQ(pack.p, 1);
    EXPECT_NEAR(pack.vNom, 51.2, 1e-12);
    EXPECT_NEAR(pack.vFull, 58.4, 1e-12);
    EXPECT_NEAR(pack.vMin, 44.8, 1e-12);
    EXPECT_EQ(pack.packAh, 100);
    EXPECT_NEAR(pack.kwhNom, 5.12, 1e-12);
    EXPECT_EQ(pack.iCont, 100);
    EXPECT_NEAR(pack.pContKwNom, 5.12, 1e-12);
    EXPECT_EQ(pack.bmsA, 125);

    const RuntimeResult run = runtimeCalc(in);
    EXPECT_EQ(fmt(run.dcW, 2), u"888.89");
    // 5.12 kWh × 0.72 = 3.6864 kWh, which over 888.89 W gives 4.1472 h.
    EXPECT_NEAR(run.usableKwh, 3.6864, 1e-12);
    EXPECT_EQ(fmt(run.hours, 4), u"4.1472");
    EXPECT_EQ(fmt(run.iNom, 2), u"17.36");

    const ChargeResult charge = chargeCalc(in);
    EXPECT_NEAR(charge.needKwhIdeal, 3.584, 1e-12);
    EXPECT_NEAR(charge.chargerDCW, 1080, 1e-9);
    EXPECT_NEAR(charge.dcW, 1080, 1e-9); // the 50 A limit would allow 2560 W
    // 3584 Wh at 1080 W is 3.3185 h; the taper factor 1.25 makes it 4.1481 h. The current is 1080
    // / 51.2 = 21.09 A.
    EXPECT_EQ(fmt(charge.hoursIdeal, 4), u"3.3185");
    EXPECT_EQ(charge.taperFactor, 1.25);
    EXPECT_EQ(fmt(charge.hoursRealish, 4), u"4.1481");
    EXPECT_EQ(fmt(charge.dcA, 2), u"21.09");

    const SizeResult size = sizeCalc(in);
    EXPECT_EQ(size.cellCount, 16);
    EXPECT_EQ(fmt(size.cellVolCm3, 3), u"19.007");
    EXPECT_EQ(fmt(size.totalCellsL, 4), u"0.3041");
    EXPECT_EQ(fmt(size.packVolL, 4), u"0.3379");
    // 16 cells at six per row round up to three rows. Hex rows lie 23 × √3/2 = 19.919 mm apart,
    // and the shifted rows add half a pitch to the width: 6.5 × 23 = 149.5 mm.
    EXPECT_EQ(size.rows, 3);
    EXPECT_EQ(size.pitchX, 23);
    EXPECT_EQ(fmt(size.pitchY, 3), u"19.919");
    EXPECT_EQ(size.widthMm, 149.5);
    EXPECT_EQ(fmt(size.depthMm, 3), u"59.756");
    EXPECT_EQ(size.heightMm, 50);
    EXPECT_EQ(size.perRow, 6);
    EXPECT_EQ(size.packFactor, 0.9);
}

TEST(BatteryStorageModel, PackInputsTakeTheirFallbacksAndRanges)
{
    // The value 1 is reached in two ways: unreadable text falls back to it, while "0" and "-5" are
    // readable and raised to it. Above the range, 401 is lowered to 400.
    const std::pair<const char16_t *, double> series[] = {
        {u"", 1}, {u"abc", 1}, {u"0", 1}, {u"-5", 1}, {u"401", 400}, {u"16.5", 1}, {u"16.0", 1}, {u" 12 ", 12},
    };
    for (const auto &[text, s] : series)
        EXPECT_EQ(packCalc(with([&](Inputs &in) { in.s = QString::fromUtf16(text); })).s, s)
            << QString::fromUtf16(text).toStdString();

    const PackResult empty = packCalc(with([](Inputs &in) { in.cellAh.clear(); }));
    EXPECT_EQ(empty.packAh, 0);
    EXPECT_EQ(empty.kwhNom, 0);
    EXPECT_EQ(empty.iCont, 0);
    EXPECT_EQ(runtimeCalc(with([](Inputs &in) { in.cellAh.clear(); })).hours, 0);
    EXPECT_EQ(chargeCalc(with([](Inputs &in) { in.cellAh.clear(); })).hoursIdeal, 0);

    // The C-rate ends at 20, so 25 and not-a-number both give 20 × 100 Ah = 2000 A. The margin
    // below it cannot go under 1, which keeps the BMS current from falling below the continuous
    // 100 A.
    EXPECT_EQ(packCalc(with([](Inputs &in) { in.cRate = u"25"_qs; })).iCont, 2000);
    EXPECT_EQ(packCalc(with([](Inputs &in) { in.cRate = u"NaN"_qs; })).iCont, 2000);
    EXPECT_EQ(packCalc(with([](Inputs &in) { in.cRate = u"0,5"_qs; })).iCont, 50);
    EXPECT_EQ(packCalc(with([](Inputs &in) { in.bmsMargin = u"0.5"_qs; })).bmsA, 100);
    EXPECT_EQ(packCalc(with([](Inputs &in) { in.p = u"Infinity"_qs; })).p, 1);
    // Lead-acid, 16 in series.
    const PackResult lead = packCalc(with([](Inputs &in) { in.chem = BatteryChem::leadAcid; }));
    // Joins three voltages into one string, 32.0, 38.4 and 30.4, so one check covers them all.
    EXPECT_EQ(fmt(lead.vNom, 1) + fmt(lead.vFull, 1) + fmt(lead.vMin, 1), u"32.038.430.4");
}

TEST(BatteryStorageModel, RuntimeGuards)
{
    // Without a load the runtime would be a division by zero; the result is defined as 0 hours,
    // not infinity.
    const RuntimeResult noLoad = runtimeCalc(with([](Inputs &in) { in.loadW = u"0"_qs; }));
    EXPECT_EQ(noLoad.dcW, 0);
    EXPECT_EQ(noLoad.hours, 0);
    EXPECT_EQ(noLoad.iNom, 0);
    // An efficiency of 0 counts as 1 %, a reserve of 60 % as 50 %.
    EXPECT_EQ(runtimeCalc(with([](Inputs &in) { in.invEff = u"0"_qs; })).dcW, 80000);
    EXPECT_NEAR(runtimeCalc(with([](Inputs &in) { in.reserve = u"60"_qs; })).usableKwh, 2.048, 1e-12);
    EXPECT_EQ(runtimeCalc(with([](Inputs &in) { in.loadW = u"-Infinity"_qs; })).hours, 0);
}

TEST(BatteryStorageModel, ChargeTaperAndCurrentLimit)
{
    // The bounds belong to the lower step: exactly 80 still has no taper and exactly 90 still has
    // 1.25, while the smallest excess moves up a step. A target of 150 stays at the top factor.
    const std::pair<const char16_t *, double> tapers[] = {
        {u"80", 1.0}, {u"80.5", 1.25}, {u"90", 1.25}, {u"90.0000001", 1.4}, {u"91", 1.4}, {u"150", 1.4},
    };
    for (const auto &[to, factor] : tapers)
        EXPECT_EQ(chargeCalc(with([&](Inputs &in) { in.toSoc = QString::fromUtf16(to); })).taperFactor, factor)
            << QString::fromUtf16(to).toStdString();

    // Starting above the target needs no energy. The need is held at 0, so the hours cannot turn
    // negative.
    const ChargeResult backwards = chargeCalc(with([](Inputs &in) { in.fromSoc = u"95"_qs; }));
    EXPECT_EQ(backwards.needKwhIdeal, 0);
    EXPECT_EQ(backwards.hoursIdeal, 0);
    EXPECT_EQ(chargeCalc(with([](Inputs &in) { in.chargerW = u"0"_qs; })).hoursRealish, 0);

    // 16 LFP cells (51.2 V) at 50 A: a 3000 W DC charger is held to 2560 W.
    const ChargeResult big = chargeCalc(with([](Inputs &in) {
        in.chargerW = u"3000"_qs;
        in.chargerEff = u"100"_qs;
    }));
    EXPECT_NEAR(big.dcW, 2560, 1e-9);
    EXPECT_EQ(big.chargerDCW, 3000);
    // A limit of 0 A or the switch off: no limit.
    EXPECT_EQ(chargeCalc(with([](Inputs &in) {
                  in.chargerW = u"3000"_qs;
                  in.chargerEff = u"100"_qs;
                  in.ccLimit = u"0"_qs;
              })).dcW,
              3000);
    // The limit of 10 A would hold the power to 512 W; with the switch off its value must be
    // ignored, and the charger's full 1080 W remains.
    EXPECT_EQ(chargeCalc(with([](Inputs &in) {
                  in.ccLimit = u"10"_qs;
                  in.useCcLimit = false;
              })).dcW,
              1080);
    const ChargeResult ten = chargeCalc(with([](Inputs &in) { in.ccLimit = u"10"_qs; }));
    EXPECT_NEAR(ten.dcW, 512, 1e-9);
    EXPECT_EQ(fmt(ten.hoursIdeal, 2), u"7.00");
    EXPECT_EQ(fmt(ten.dcA, 0), u"10");
}

TEST(BatteryStorageModel, SizeOfThePack)
{
    // In a grid the rows are a full pitch apart and none is shifted, so the size is simply 6 × 23
    // = 138 by 3 × 23 = 69 mm.
    const SizeResult grid = sizeCalc(with([](Inputs &in) { in.layout = CellLayout::grid; }));
    EXPECT_EQ(grid.widthMm, 138);
    EXPECT_EQ(grid.depthMm, 69);
    EXPECT_EQ(grid.pitchY, 23);

    // The manual count: its initial 6 gives one row; unreadable falls back to S × P, 0 to 1.
    const SizeResult manual = sizeCalc(with([](Inputs &in) { in.useSpCount = false; }));
    EXPECT_EQ(manual.cellCount, 6);
    EXPECT_EQ(manual.rows, 1);
    EXPECT_EQ(fmt(manual.widthMm, 0) + u"×"_qs + fmt(manual.depthMm, 0), u"150×20");
    // "6.5" is no whole number and takes the S × P count of 16, while "0" is readable and raised
    // to 1. The upper end is 2000000.
    const std::pair<const char16_t *, double> counts[] = {{u"x", 16}, {u"6.5", 16}, {u"0", 1}, {u"7", 7},
                                                          {u"3000000", 2000000}};
    for (const auto &[text, n] : counts)
        EXPECT_EQ(sizeCalc(with([&](Inputs &in) {
                      in.useSpCount = false;
                      in.cellCount = QString::fromUtf16(text);
                  })).cellCount,
                  n)
            << QString::fromUtf16(text).toStdString();
    // Seven cells at six per row start a second row for the one left over.
    EXPECT_EQ(sizeCalc(with([](Inputs &in) {
                  in.useSpCount = false;
                  in.cellCount = u"7"_qs;
              })).rows,
              2);
    // A row longer than the whole pack still counts as one row, not as a fraction or zero.
    EXPECT_EQ(sizeCalc(with([](Inputs &in) { in.perRow = u"40"_qs; })).rows, 1);

    const std::pair<const char16_t *, double> factors[] = {{u"0.3", 0.5}, {u"1.2", 1.0}, {u"", 0.9}, {u"NaN", 1.0}};
    for (const auto &[text, phi] : factors)
        EXPECT_EQ(sizeCalc(with([&](Inputs &in) { in.packFactor = QString::fromUtf16(text); })).packFactor, phi);
    // Empty sizes give zeros, never a division by zero.
    const SizeResult none = sizeCalc(with([](Inputs &in) {
        in.cellDia.clear();
        in.cellLen.clear();
        in.gap.clear();
    }));
    EXPECT_EQ(none.packVolL, 0);
    EXPECT_EQ(none.widthMm, 0);
}
