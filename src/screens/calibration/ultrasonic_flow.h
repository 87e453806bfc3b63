#pragma once

// The ultrasonic flow meter check: from the pipe, the liquid and a transit-time difference or
// a Doppler shift, the velocity, the volume flow and the Reynolds number, and for a target
// flow the time difference or shift the meter should see.

#include <QString>

#include <optional>

namespace ultrasonic {

// A field as the sheet reads it: a comma read as the point, 0 when unreadable.
double read(const QString &text);

struct Pipe
{
    double outerDiameter = 0; // mm
    double wallThickness = 0; // mm
    double density = 0;       // kg/m³
    double viscosity = 0;     // mPa·s
    double soundSpeed = 0;    // m/s
    double targetFlow = 0;    // m³/h; 0: none
};

// The inner diameter in m, limited to 1e-6 … 1e9, and its cross-section in m².
double innerDiameter(const Pipe &pipe);
double area(const Pipe &pipe);

struct Result
{
    double velocity = 0; // m/s
    double flow = 0;     // m³/h
    double reynolds = 0;
    std::optional<double> expectedDt; // ns
    std::optional<double> expectedDf; // Hz
};

// Nothing when the sound speed is not above 0 or the path count is not a finite number.
std::optional<Result> transitTime(const Pipe &pipe, double angleDeg, double pathCount, double deltaTNs);
// Nothing when the sound speed or the carrier frequency is not above 0.
std::optional<Result> doppler(const Pipe &pipe, double carrierHz, double angleDeg, double deltaFHz);

} // namespace ultrasonic
