#pragma once

// The radar level sheet: the level (and for a non-contact transmitter the volume) at 0 to
// 100 % of the 4-20 mA output, for non-contact radar or ultrasonic and guided-wave radar.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace radar {

// The sheet's value of pi.
inline constexpr double kPi = 3.14159265359;

// The choices, each stored as the catalogue key of its label.
const QStringList &measTypes();   // radar_meas_1 (non-contact), _2 (GWR level), _3 (GWR interface)
const QStringList &vesselTypes(); // radar_vessel_1 to radar_vessel_5
const QStringList &nozzleTypes(); // radar_nozzle_1 to radar_nozzle_5

// The field texts as typed and the choices.
struct Inputs
{
    QString tankHeight, tankDiameter, nozzleLength, offset, deadZoneTop, deadZoneBottom;
    QString prismWidth, prismLength, sphereDiameter, probeLength, upperDielectric, lowerDielectric;
    QString measType = u"radar_meas_1"_qs;
    QString vesselType = u"radar_vessel_1"_qs;
    QString nozzleType = u"radar_nozzle_1"_qs;
};

struct Row
{
    int percent = 0;
    double level = 0; // mm
    double mA = 0;
    std::optional<double> volume; // m³
};

// The messages, radar_msg_32 to radar_msg_41.
enum class Message {
    None,
    TankHeight,         // 32
    TankDiameter,       // 33
    PrismDimensions,    // 34
    SphereDiameter,     // 35
    RangeNotPositive,   // 36
    ProbeLength,        // 37
    DeadZoneNegative,   // 38
    Dielectrics,        // 39
    UpperNotBelowLower, // 40
    LowDifference,      // 41
};

// The lengths the calculation used, for the summary.
struct Used
{
    double tankHeight = 0, nozzle = 0, offset = 0, deadTop = 0, deadBottom = 0, probe = 0, range = 0;
};

struct Outcome
{
    Message result = Message::None;  // an input message in the result card
    Message warning = Message::None; // the red line above the button
    std::vector<Row> rows;
    std::optional<double> maxUpperThickness; // mm, GWR interface
    bool guidedWave = false;
    Used used; // valid with rows

    // Whether every level and the range are finite (lengths near the largest double may add up
    // past it); without them there is no table.
    bool levelsFinite() const;
    // Whether every volume given is finite (a diameter of 1e200 mm squares past the largest).
    bool volumesFinite() const;
};

bool isGuidedWave(const QString &measType);

// A nozzle length, offset, dead zone or vertical cylinder diameter that is not finite gives no
// table and no message: the page refuses it under its field. The required lengths and the
// permittivities, not finite, take their own messages as missing ones.
Outcome calculate(const Inputs &inputs);

// A row's cells: the percent, the level with 1 decimal, the current with 2, the volume with 3,
// "-" without one, the long dash where it is too large to compute.
QStringList cells(const Row &row);

} // namespace radar
