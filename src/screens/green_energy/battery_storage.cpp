/*
 * Turns the field texts of an Inputs into pack, runtime, charge and size figures. Each calculation
 * parses its own texts and limits them, and the other three begin with packCalc(), so they agree
 * on the pack. No state is kept between calls. Divisors that can reach zero go through
 * guardedDiv(), which makes the result 0 instead of infinity.
 */
#include "screens/green_energy/battery_storage.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "core/integer_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace battery {

// Voltages are per cell, in the order nominal, full, minimum; packCalc() multiplies them by the
// series count.
BatteryChemSpec specOf(BatteryChem chem)
{
    switch (chem) {
    case BatteryChem::nmc:
        return {3.7, 4.2, 3.0};
    case BatteryChem::nca:
        return {3.6, 4.2, 3.0};
    case BatteryChem::leadAcid:
        return {2.0, 2.4, 1.9};
    case BatteryChem::sodiumIon:
        return {3.0, 3.95, 2.5};
    case BatteryChem::lfp:
        break;
    }
    return {3.2, 3.65, 2.8};
}

QString textForm(BatteryChem chem)
{
    // Indexed by the enum value, so the names must keep the order of BatteryChem.
    static const char16_t *const names[] = {u"lfp", u"nmc", u"nca", u"leadAcid", u"sodiumIon"};
    return u"BatteryChem."_qs + QString::fromUtf16(names[int(chem)]);
}

QString textForm(CellLayout layout)
{
    return layout == CellLayout::grid ? u"CellLayout.grid"_qs : u"CellLayout.hex"_qs;
}

std::optional<qint64> readWhole(const QString &text)
{
    const QString t = text.trimmed();
    const qsizetype start = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    // Rejects empty text and a lone sign, which the digit loop would let through.
    if (t.size() == start)
        return std::nullopt;
    for (qsizetype i = start; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
    return core::parseInteger(t);
}

qint64 limited(qint64 value, qint64 lo, qint64 hi)
{
    return std::clamp(value, lo, hi);
}


// Unreadable and out-of-range texts differ: for the series count, "16.0" gives the fallback 1,
// while "500" is read and cut to 400.
qint64 wholeIn(const QString &text, qint64 fallback, qint64 lo, qint64 hi)
{
    return limited(readWhole(text).value_or(fallback), lo, hi);
}

namespace {

// x / divisor, or 0 when the divisor is not above zero.
double guardedDiv(double x, double divisor)
{
    return divisor > 0 ? x / divisor : 0;
}

} // namespace

// Parallel cells add capacity and current, series cells add voltage. The initial inputs give 3.2 V
// × 16 = 51.2 V, 100 Ah, 5.12 kWh, 100 A continuous and 125 A for the BMS.
PackResult packCalc(const Inputs &in)
{
    const auto s = double(wholeIn(in.s, 1, 1, 400));
    const auto p = double(wholeIn(in.p, 1, 1, 400));
    const double cellAh = decimalIn(in.cellAh, 0, 0, 1e9);
    const double cRate = decimalIn(in.cRate, 1, 0, 20);
    const double margin = decimalIn(in.bmsMargin, 1.25, 1, 3);
    const BatteryChemSpec v = specOf(in.chem);

    PackResult r{};
    r.s = s;
    r.p = p;
    r.cellAh = cellAh;
    r.packAh = cellAh * p;
    r.vNom = v.nominalV * s;
    r.vFull = v.fullV * s;
    r.vMin = v.minV * s;
    r.kwhNom = r.vNom * r.packAh / 1000;
    r.iCont = cRate * cellAh * p;
    r.bmsA = margin * r.iCont;
    r.pContKwNom = r.vNom * r.iCont / 1000;
    return r;
}

// The inverter loss raises the battery draw, while depth and reserve shrink the energy. Initially
// 800 W / 0.9 = 889 W and 5.12 × 0.8 × 0.9 = 3.69 kWh, about 4.15 hours. A load of 0 gives 0
// hours.
RuntimeResult runtimeCalc(const Inputs &in)
{
    const PackResult pack = packCalc(in);
    const double eta = decimalIn(in.invEff, 90, 1, 100) / 100;
    const double dod = decimalIn(in.dod, 80, 1, 100) / 100;
    const double reserve = decimalIn(in.reserve, 10, 0, 50) / 100;
    const double load = decimalIn(in.loadW, 0, 0, 1e9);

    RuntimeResult r{};
    r.dcW = guardedDiv(load, eta);
    r.usableKwh = pack.kwhNom * dod * (1 - reserve);
    r.hours = guardedDiv(1000 * r.usableKwh, r.dcW);
    r.iNom = guardedDiv(r.dcW, pack.vNom);
    return r;
}

ChargeResult chargeCalc(const Inputs &in)
{
    const PackResult pack = packCalc(in);
    const double from = decimalIn(in.fromSoc, 20, 0, 100) / 100;
    const double to = decimalIn(in.toSoc, 90, 0, 100) / 100;
    // A target at or below the starting charge needs no energy, so the times become 0 rather than
    // negative.
    const double delta = std::clamp(to - from, 0.0, 1.0);
    const double chargerW = decimalIn(in.chargerW, 0, 0, 1e9);
    const double chargerEff = decimalIn(in.chargerEff, 90, 1, 100);
    const double limit = decimalIn(in.ccLimit, 0, 0, 1e6);

    ChargeResult r{};
    r.needKwhIdeal = pack.kwhNom * delta;
    r.chargerDCW = chargerW * chargerEff / 100;
    r.dcW = r.chargerDCW;
    // A limit of 0 counts as no limit. Initially 50 A × 51.2 V = 2560 W, above the charger's 1080
    // W, so the charger decides.
    if (in.useCcLimit && pack.vNom > 0 && limit > 0)
        r.dcW = std::min(r.chargerDCW, limit * pack.vNom);
    r.hoursIdeal = guardedDiv(r.needKwhIdeal * 1000, r.dcW);
    // The constant-voltage phase stretches a charge that ends near full.
    r.taperFactor = core::greater12(to, 0.9) ? 1.4 : core::greater12(to, 0.8) ? 1.25 : 1.0;
    // Charging from 20 to 90 % needs 3.584 kWh, 3.32 hours at 1080 W. A target of exactly 90 %
    // takes the factor 1.25, giving 4.15 hours.
    r.hoursRealish = r.hoursIdeal * r.taperFactor;
    r.dcA = guardedDiv(r.dcW, pack.vNom);
    return r;
}

SizeResult sizeCalc(const Inputs &in)
{
    const PackResult pack = packCalc(in);
    const double s = limited(std::round(pack.s), 1.0, 999999.0);
    const double p = limited(std::round(pack.p), 1.0, 999999.0);
    const auto fromPack = qint64(s * p);
    // An unreadable manual count falls back to S × P.
    const qint64 manual = wholeIn(in.cellCount, fromPack, 1, 2000000);
    const auto n = double(in.useSpCount ? fromPack : manual);

    const double d = decimalIn(in.cellDia, 0, 0, 1000);
    const double h = decimalIn(in.cellLen, 0, 0, 5000);
    const double g = decimalIn(in.gap, 0, 0, 20);
    const auto k = double(wholeIn(in.perRow, 6, 1, 5000));
    const double phi = decimalIn(in.packFactor, 0.9, 0.5, 1.0);
    const bool hex = in.layout == CellLayout::hex;

    SizeResult r{};
    r.cellCount = n;
    r.cellVolCm3 = std::numbers::pi * (d / 2) * (d / 2) * h / 1000;
    r.totalCellsL = n * r.cellVolCm3 / 1000;
    r.packVolL = guardedDiv(r.totalCellsL, phi);
    // A partly filled row takes full depth: 16 cells at 6 per row make 3 rows.
    r.rows = limited(std::ceil(n / k), 1.0, 5000000.0);
    r.pitchX = d + g;
    // Honeycomb rows sit closer and every other one is shifted by half a pitch.
    r.pitchY = hex ? std::sqrt(3.0) / 2 * r.pitchX : r.pitchX;
    // The shifted rows stick out by half a pitch: 6 × 23 + 11.5 = 149.5 mm.
    r.widthMm = k * r.pitchX + (hex ? r.pitchX / 2 : 0);
    r.depthMm = r.rows * r.pitchY;
    r.heightMm = h;
    r.perRow = k;
    r.packFactor = phi;
    return r;
}

} // namespace battery
