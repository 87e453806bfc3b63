#pragma once

// The 4-20 mA input of a current-to-pressure transducer against its output pressure in psi,
// over an output range the user sets; the input span is fixed at 4 to 20 mA.

#include <QString>

#include <optional>

namespace ip_transducer {

inline constexpr double kInputMinMa = 4;
inline constexpr double kInputMaxMa = 20;
inline constexpr double kInputSpanMa = 16;

// psi to bar and to kPa.
inline constexpr double kBarPerPsi = 0.0689475729;
inline constexpr double kKpaPerPsi = 6.89475729;

// Trimmed, every "," read as ".", then a decimal number; empty or unreadable: none.
std::optional<double> parseNum(const QString &text);

// Both ends are numbers and differ; a reversed range is valid.
bool isValidRange(std::optional<double> lrv, std::optional<double> urv);

enum class Warning { None, UnderRangeCurrent, OverRangeCurrent, UnderRangePressure, OverRangePressure };

struct Conversion
{
    double value = 0;
    Warning warning = Warning::None;
};

// P = P_LRV + (I - 4) * (P_URV - P_LRV) / 16, not clamped; warns below 4 and above 20 mA.
Conversion maToPsi(double mA, double lrv, double urv);

// I = (P - P_LRV) * 16 / (P_URV - P_LRV) + 4; warns below the entered LRV, and above the
// entered URV (the later test wins on a reversed range).
Conversion psiToMa(double psi, double lrv, double urv);

// Three decimals with a point ("9.000").
QString fmt3(double value);

// The bar and kPa line under a pressure result text: the text read back (0 when unreadable),
// "0.621 bar  •  62.1 kPa".
QString pressureSubText(const QString &pressureText);

} // namespace ip_transducer
