#pragma once

// The rule-of-thumb tilt of a fixed array from the latitude: annual = latitude, winter +15°,
// summer −15°, spring/autumn = latitude; and a rough comparison with a fixed roof tilt.

namespace pv_tilt {

enum class SeasonMode { annual, winter, summer, springFall };

// The angle held inside 0..90°.
double clampTilt(double degrees);

struct Recommendations
{
    double annual = 0;
    double winter = 0;
    double summer = 0;
    double springFall = 0;
};
Recommendations recommendations(double absLatitude);
double selectedRecommendation(SeasonMode mode, double absLatitude);

// 0.4 % per degree of difference, at most 12 %.
double lossEstimatePct(double absDiff);

enum class DiffNote { close, medium, big };
// Up to 5° close, up to 10° medium, beyond big.
DiffNote noteByDiff(double absDiff);

// Months of the season's recommendation.
enum class Months { annual, winterN, winterS, summerN, summerS, springFallN, springFallS };
Months seasonMonths(SeasonMode mode, bool northern);

} // namespace pv_tilt
