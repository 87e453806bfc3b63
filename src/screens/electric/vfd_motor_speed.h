#pragma once

// Speeds, slip, power, current and torque of a three-phase motor on a variable-frequency drive.

#include <QString>

#include <optional>

namespace vfd {

struct Inputs
{
    QString ratedFrequency, operatingFrequency, slip, load, ratedPower, voltage, powerFactor, efficiency;
    int poles = 4;
    bool manualSlip = false;
};

enum class Error {
    None,
    RatedFrequency,     // vfd_msg_28
    OperatingFrequency, // vfd_msg_29
    Load,               // vfd_msg_30
    Power,              // vfd_msg_31
    Voltage,            // vfd_msg_32
    PowerFactor,        // vfd_msg_33
    Efficiency,         // vfd_msg_34
    Slip,               // vfd_msg_35
};

struct Results
{
    double syncRated = 0;     // rpm
    double syncOperating = 0; // rpm
    double slip = 0;          // %
    double shaftSpeed = 0;    // rpm
    double outputPower = 0;   // kW
    std::optional<double> current; // A
    std::optional<double> torque;  // N·m
};

struct Outcome
{
    Error error = Error::None;
    std::optional<Results> results;
};

// Trimmed, "," read as "."; nothing when empty or unreadable.
std::optional<double> read(const QString &text);
Outcome calculate(const Inputs &in);
// "-" when missing or not finite, else one decimal with a comma ("1455,0").
QString fmt(std::optional<double> value);

} // namespace vfd
