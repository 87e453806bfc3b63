#include "screens/green_energy/pv_optimal_tilt.h"

#include "core/compare.h"

#include <algorithm>

namespace pv_tilt {

double clampTilt(double degrees)
{
    return std::clamp(degrees, 0.0, 90.0);
}

Recommendations recommendations(double absLatitude)
{
    return {clampTilt(absLatitude), clampTilt(absLatitude + 15), clampTilt(absLatitude - 15), clampTilt(absLatitude)};
}

double selectedRecommendation(SeasonMode mode, double absLatitude)
{
    const Recommendations r = recommendations(absLatitude);
    switch (mode) {
    case SeasonMode::winter:
        return r.winter;
    case SeasonMode::summer:
        return r.summer;
    case SeasonMode::annual:
    case SeasonMode::springFall:
        break;
    }
    return r.annual;
}

double lossEstimatePct(double absDiff)
{
    return std::clamp(std::clamp(absDiff, 0.0, 30.0) * 0.4, 0.0, 12.0);
}

DiffNote noteByDiff(double absDiff)
{
    if (core::lessOrEqual12(absDiff, 5))
        return DiffNote::close;
    if (core::lessOrEqual12(absDiff, 10))
        return DiffNote::medium;
    return DiffNote::big;
}

Months seasonMonths(SeasonMode mode, bool northern)
{
    switch (mode) {
    case SeasonMode::annual:
        return Months::annual;
    case SeasonMode::winter:
        return northern ? Months::winterN : Months::winterS;
    case SeasonMode::summer:
        return northern ? Months::summerN : Months::summerS;
    case SeasonMode::springFall:
        break;
    }
    return northern ? Months::springFallN : Months::springFallS;
}

} // namespace pv_tilt
