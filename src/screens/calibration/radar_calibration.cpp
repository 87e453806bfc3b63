#include "screens/calibration/radar_calibration.h"

#include "core/decimal_text.h"
#include "screens/calibration/calibration_numbers.h"
#include "core/compare.h"

#include <algorithm>
#include <cmath>

namespace radar {

const QStringList &measTypes()
{
    static const QStringList list{u"radar_meas_1"_qs, u"radar_meas_2"_qs, u"radar_meas_3"_qs};
    return list;
}

const QStringList &vesselTypes()
{
    static const QStringList list{u"radar_vessel_1"_qs, u"radar_vessel_2"_qs, u"radar_vessel_3"_qs,
                                  u"radar_vessel_4"_qs, u"radar_vessel_5"_qs};
    return list;
}

const QStringList &nozzleTypes()
{
    static const QStringList list{u"radar_nozzle_1"_qs, u"radar_nozzle_2"_qs, u"radar_nozzle_3"_qs,
                                  u"radar_nozzle_4"_qs, u"radar_nozzle_5"_qs};
    return list;
}

bool isGuidedWave(const QString &measType)
{
    return measType == u"radar_meas_2" || measType == u"radar_meas_3";
}

namespace {

using calibration::readNumber;

// Missing, not finite or at most zero: the field's own message.
bool notPositive(const std::optional<double> &v)
{
    return !v || !std::isfinite(*v) || *v <= 0;
}

// A length that counts as 0 when missing; a value that is not finite is refused under its field
// by the page, and leaves no table.
double orZero(const QString &text)
{
    return readNumber(text).value_or(0);
}

constexpr int kPoints[] = {0, 25, 50, 75, 100};

// An input message in the result card, no table.
Outcome failed(Message message)
{
    Outcome out;
    out.result = message;
    return out;
}

Outcome nonContact(const Inputs &in)
{
    Outcome out;
    const std::optional<double> H = readNumber(in.tankHeight);
    const std::optional<double> d = readNumber(in.tankDiameter);
    const double N = orZero(in.nozzleLength);
    const double O = orZero(in.offset);
    const double Zt = orZero(in.deadZoneTop);
    const double Zb = orZero(in.deadZoneBottom);
    const QString &vessel = in.vesselType;
    // The vertical cylinder's diameter is optional: not finite, it is refused, not left out. A
    // negative nozzle is refused under its field too: the levels would start above the nozzle.
    if (!core::allFinite({N, O, Zt, Zb}) || N < 0 || (vessel == u"radar_vessel_1" && d && !std::isfinite(*d)))
        return failed(Message::None);
    std::optional<double> W, Lp, S;
    if (vessel == u"radar_vessel_3") {
        W = readNumber(in.prismWidth);
        Lp = readNumber(in.prismLength);
    }
    if (vessel == u"radar_vessel_4")
        S = readNumber(in.sphereDiameter);

    if (notPositive(H))
        return failed(Message::TankHeight);
    if (vessel == u"radar_vessel_2" && notPositive(d))
        return failed(Message::TankDiameter);
    if (vessel == u"radar_vessel_3" && (notPositive(W) || notPositive(Lp)))
        return failed(Message::PrismDimensions);
    if (vessel == u"radar_vessel_4" && notPositive(S))
        return failed(Message::SphereDiameter);
    // A negative dead zone would put the full level past the tank's top: refused as for a probe.
    if (Zt < 0 || Zb < 0)
        return failed(Message::DeadZoneNegative);
    const double R = *H - N - Zt - Zb - O;
    if (R <= 0)
        return failed(Message::RangeNotPositive);
    const double L0 = N + Zt + O;

    const bool cylinder = (vessel == u"radar_vessel_1" && d && *d > 0) || vessel == u"radar_vessel_2";
    for (int p : kPoints) {
        const double f = p / 100.0;
        Row row;
        row.percent = p;
        row.level = R * f + L0;
        row.mA = f * 16 + 4;
        if (cylinder) {
            const double r = *d / 2 / 1000;
            const double full = r * kPi * r * (*H / 1000);
            row.volume = full * (row.level / *H);
        } else if (vessel == u"radar_vessel_3") {
            row.volume = (*W / 1000) * (*Lp / 1000) * (row.level / 1000);
        } else if (vessel == u"radar_vessel_4") {
            const double r = *S / 2 / 1000;
            double h = row.level / 1000;
            h = h < 0 ? 0 : h > 2 * r ? 2 * r : h;
            row.volume = h * kPi * h / 3 * (3 * r - h);
        }
        out.rows.push_back(row);
    }
    out.used = {*H, N, O, Zt, Zb, 0, R};
    return out;
}

Outcome guidedWave(const Inputs &in)
{
    Outcome out;
    out.guidedWave = true;
    const std::optional<double> P = readNumber(in.probeLength);
    const double Zt = orZero(in.deadZoneTop);
    const double Zb = orZero(in.deadZoneBottom);
    const double O = orZero(in.offset);
    if (!core::allFinite({Zt, Zb, O}))
        return failed(Message::None);
    if (notPositive(P)) {
        out.result = Message::ProbeLength;
        return out;
    }
    if (Zt < 0 || Zb < 0) {
        out.result = Message::DeadZoneNegative;
        return out;
    }
    if (in.measType == u"radar_meas_3") {
        const std::optional<double> upper = readNumber(in.upperDielectric);
        const std::optional<double> lower = readNumber(in.lowerDielectric);
        // A value that is not finite gives no judgement of the difference.
        if (notPositive(upper) || notPositive(lower)) {
            out.warning = Message::Dielectrics;
            return out;
        }
        if (*upper >= *lower) {
            out.warning = Message::UpperNotBelowLower;
            return out;
        }
        const double delta = *lower - *upper;
        if (core::roundTo12Significant(delta) < 6)
            out.warning = Message::LowDifference;
        out.maxUpperThickness = delta * 25;
    }
    const double R = *P - Zt - Zb - O;
    if (R <= 0) {
        out.result = Message::RangeNotPositive;
        out.maxUpperThickness.reset();
        return out;
    }
    const double L0 = Zt + O;
    for (int p : kPoints) {
        const double f = p / 100.0;
        out.rows.push_back({p, R * f + L0, f * 16 + 4, std::nullopt});
    }
    out.used = {0, 0, O, Zt, Zb, *P, R};
    return out;
}

} // namespace

bool Outcome::levelsFinite() const
{
    const bool rowsFinite = std::all_of(rows.begin(), rows.end(), [](const Row &r) { return std::isfinite(r.level); });
    return rowsFinite && core::allFinite({used.range, used.tankHeight, used.probe});
}

bool Outcome::volumesFinite() const
{
    return std::all_of(rows.begin(), rows.end(), [](const Row &r) { return !r.volume || std::isfinite(*r.volume); });
}

Outcome calculate(const Inputs &in)
{
    return isGuidedWave(in.measType) ? guidedWave(in) : nonContact(in);
}

QStringList cells(const Row &row)
{
    // A volume too large to compute has the long dash; the page says why below the table.
    const QString volume = !row.volume                   ? u"-"_qs
                           : std::isfinite(*row.volume) ? core::toFixed(*row.volume, 3)
                                                         : core::kLongDash.toString();
    return {QString::number(row.percent), core::toFixed(row.level, 1), core::toFixed(row.mA, 2), volume};
}

} // namespace radar
