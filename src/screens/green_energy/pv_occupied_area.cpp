#include "screens/green_energy/pv_occupied_area.h"

#include "core/compare.h"

#include <cmath>
#include <numbers>

namespace pv_occ {

Outcome calculate(const Inputs &in)
{
    Outcome o;
    const std::optional<double> all[] = {in.length, in.width, in.tilt, in.perRow, in.rows, in.gap, in.pitch, in.power};
    for (const std::optional<double> &v : all) {
        if (!v || !std::isfinite(*v)) {
            o.error = Error::invalidInputs;
            return o;
        }
    }
    for (const std::optional<double> &v : {in.length, in.width, in.perRow, in.rows, in.pitch, in.power}) {
        if (!(*v > 0)) {
            o.error = Error::positiveRequired;
            return o;
        }
    }
    Result &r = o.result;
    r.length = *in.length;
    r.width = *in.width;
    r.tilt = *in.tilt;
    r.power = *in.power;
    const double g = *in.gap;
    const double p = *in.pitch;
    r.perRow = std::round(*in.perRow); // halves away from zero
    r.rows = std::round(*in.rows);
    // No layout has fewer than one module or one row, or modules overlapping in a row.
    if (r.perRow < 1 || r.rows < 1 || g < 0) {
        o.error = Error::invalidInputs;
        return o;
    }
    r.modules = r.perRow * r.rows;
    r.moduleArea = r.length * r.width;
    r.blockWidth = r.perRow * r.width + (r.perRow - 1) * g;
    // The tilt reduced in whole degrees first, so that 90° (and 270°, -90° ...) projects to
    // exactly nothing.
    const double turn = std::fmod(r.tilt, 360);
    r.projected = std::abs(turn) == 90 || std::abs(turn) == 270
                      ? 0
                      : std::abs(std::cos(turn * std::numbers::pi / 180) * r.length);
    r.blockDepth = r.rows > 1 ? (r.rows - 1) * p + r.projected : r.projected;
    r.area = r.blockWidth * r.blockDepth;
    r.totalModuleArea = r.modules * r.moduleArea;
    r.noFootprint = !(r.area > 0);
    r.gcr = r.area > 0 ? r.totalModuleArea / r.area : 0;
    r.kwp = r.modules * r.power / 1000;
    r.landNeed = r.kwp > 0 ? r.area / r.kwp : 0;
    r.powerDensity = r.area > 0 ? 1000 * r.kwp / r.area : 0;
    r.kwpPerHa = r.area > 0 ? r.kwp / (r.area / 10000) : 0;
    r.pitchBelowProjection = r.rows > 1 && core::less12(p, r.projected);
    // A figure too large to compute warns of nothing.
    r.gcrHigh = std::isfinite(r.gcr) && core::greater12(r.gcr, 0.7);
    r.powerDensityHigh = std::isfinite(r.powerDensity) && core::greater12(r.powerDensity, 250);
    return o;
}

} // namespace pv_occ
