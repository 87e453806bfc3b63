#pragma once

// Fluid volume, total volume, fill percentage and mass of a rectangular, vertical cylindrical
// or horizontal cylindrical tank, from a level or a level transmitter's signal. SI units.

#include <QString>

#include <optional>

namespace tank {

enum class TankType { dikdortgen, dikeySilindir, yataySilindir };

inline constexpr TankType kTankTypes[] = {TankType::dikdortgen, TankType::dikeySilindir, TankType::yataySilindir};

inline constexpr double kPi = 3.141592653589793;

// Every "," read as ".", blanks around ignored, then a decimal number; else none.
std::optional<double> parseValue(const QString &text);

struct Input
{
    TankType type = TankType::dikdortgen;
    bool transmitter = false;
    QString dimension1; // width (rectangular) or diameter (cylinders)
    QString dimension2; // depth (rectangular) or length (horizontal cylinder)
    QString dimension3; // height (rectangular, vertical cylinder)
    QString level;
    QString signal;
    QString signalMin;
    QString signalMax;
    QString levelMin;
    QString levelMax;
    QString density;
};

// The first failed check, in the order they are made.
enum class Message {
    None,
    RectangularDimensionsMissing,
    VerticalDimensionsMissing,
    HorizontalDimensionsMissing,
    TransmitterMissing,
    LevelMissing, // missing or negative
};

struct Result
{
    Message message = Message::None;
    double level = 0;          // as derived, before the limit to the tank's height
    QString currentVolume;     // two decimals
    QString totalVolume;       // two decimals
    QString fillPercentage;    // one decimal
    std::optional<QString> mass; // one decimal, only with a density
    // A figure past the largest number (huge dimensions): written as the long dash.
    bool tooLarge = false;
};

// The circular segment's area times the length, for a fill y between 0 and the diameter.
double horizontalCylinderVolume(double diameter, double length, double level);

// A transmitter range of no span (signal minimum equal to maximum) is no range.
Result calculate(const Input &input);

} // namespace tank
