#pragma once

// The pH electrode calibration: the two-point slope against the ideal (Nernst) slope at the
// buffer temperature, its value at 25 °C and, with a pH 10 reading, a three-point line and the
// linearity error at pH 10.

#include <QString>

#include <cmath>
#include <limits>

namespace ph_calibration {

// The ideal slope at 25 °C, mV/pH.
inline constexpr double kIdealAt25 = -59.170009716800045;

struct Result
{
    double t = 0;        // buffer temperature, °C
    double ideal = 0;    // ideal slope at t, mV/pH
    double slope = 0;    // two-point slope, mV/pH
    double offset = 0;   // the reading at pH 7, mV
    double b = 0;        // two-point line at pH 0, mV
    double eff = 0;      // slope efficiency at t, %
    double slope25 = 0;  // slope normalised to 25 °C
    double eff25 = 0;    // its efficiency at 25 °C, %
    // Three-point fit, not a number without a pH 10 reading.
    double a3 = std::numeric_limits<double>::quiet_NaN();
    double b3 = std::numeric_limits<double>::quiet_NaN();
    double err = std::numeric_limits<double>::quiet_NaN();
    double errPh = std::numeric_limits<double>::quiet_NaN();
    // With a pH 10 reading (its fit may still overflow).
    bool hasThreePoints = false;
};

// e10 not a number: no three-point fit. The caller checks e4, e7 and t first.
Result calculate(double e4, double e7, double e10, double t);

// Catalogue texts of the result (ph_msg_18 to ph_msg_27 and ph_msg_29).
struct Texts
{
    QString title, nernst, measured, offset, model, compensation, ideal25, normalized, threePoint, linearity,
        efficiency;
    // In place of a value finite readings cannot give finitely, its unit and sign.
    QString tooLarge;
};

// The result text, every line ended by a line feed.
QString resultText(const Result &r, const Texts &t);

} // namespace ph_calibration
