#pragma once

// Inverter sizing by the DC/AC ratio against a band that depends on the climate.

namespace pv_inverter {

enum class ClimateType { cold, mild, hot };

struct Band
{
    double lower = 0;
    double upper = 0;
};
Band bandOf(ClimateType climate);

enum class Status { weak, ideal, aggressive };
enum class Risk { lowUtil, none, clip, maxDc, clipTol };
enum class Comment { dcLow, balanced, aggressive, limitExceed };

struct Inputs
{
    double dcPower = 0;
    double acPower = 0;
    double maxDcPower = 0;
    double clipTolerance = 0; // percentage points of the ratio
    ClimateType climate = ClimateType::mild;
};

struct Result
{
    double ratio = 0;
    Band band;
    Status status = Status::ideal;
    Risk risk = Risk::none;
    Comment comment = Comment::balanced;
    double overshoot = 0; // percentage points above the band, 0 inside it
};

Result rate(const Inputs &in);

} // namespace pv_inverter
