#pragma once

// Temperature (°C) to thermoelectric voltage (mV) and back for the thermocouple types K, E, J,
// N, R, S, B and T (ITS-90 reference and inverse functions, reference junction at 0 °C) and
// type C (two polynomials of this program's own).

#include <QString>
#include <QStringView>

#include <optional>

namespace thermocouple {

// The inclusive bounds of one polynomial's domain.
struct Range
{
    double min;
    double max;

    bool operator==(const Range &) const = default;
};

// Types in the order the converter lists them.
inline constexpr char16_t types[] = u"KEJNRSBTC";

// A value within 1e-6 beyond a range's bound still belongs to that range.
inline constexpr double rangeTolerance = 1e-6;

// The domains of type C.
inline constexpr Range typeCTemperatureRange{0, 2300};  // °C
inline constexpr Range typeCVoltageRange{0, 36.931};    // mV

class ThermocoupleConverter
{
public:
    // Nothing for an unknown type (the letter in either case) or a value outside every range
    // of the type. Where two ranges meet, the one stored first (the lower) converts.
    static std::optional<double> temperatureToMillivolt(QStringView type, double celsius);
    static std::optional<double> millivoltToTemperature(QStringView type, double millivolt);
};

} // namespace thermocouple
