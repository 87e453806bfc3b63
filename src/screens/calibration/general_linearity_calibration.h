#pragma once

// The multi-point linearity calibration: points in percent of span, zero and span error,
// largest and mean error, up/down hysteresis, R² of measured against reference, and the verdict.

#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace linearity {

enum class CalDirection { up, down };

// One input row as typed.
struct CalPointRow
{
    QString ref;
    QString meas;
    CalDirection direction = CalDirection::up;
};

struct CalPointResult
{
    double ref;
    double meas;
    CalDirection direction;
    double error;       // meas − ref, in the device's unit
    double errorPct;    // % of span
    double absErrorPct;
};

struct Result
{
    double span = 0;
    std::vector<CalPointResult> results; // at least two
    double zeroError = 0;
    double spanError = 0;
    double maxAbsErrPct = 0;
    double meanAbsErrPct = 0;
    std::optional<double> hysteresis;    // with hysteresisPct
    std::optional<double> hysteresisPct;
    std::optional<double> r2;
};

// Why a calculation stopped; each has its message. A value that is not finite (typed, or
// an overflow of what it gives) yields no result: a span's is unreadable, a point's not valid.
enum class Failure {
    spanUnreadable,   // span min or max missing, or the span not finite
    spanNotPositive,  // max − min ≤ 0
    incompleteRow,    // a row with only one of its two values
    tooFewPoints,     // fewer than two complete rows
    pointNotFinite,   // a point, its error or what the points give not finite
};

enum class Decision { pass, acceptable, fail };

// Trimmed, "," read as "."; empty or unreadable: nothing.
std::optional<double> parse(const QString &text);

// For pointNotFinite, failedRow (where given) is set to the row, from 1 among all rows, whose
// value or error is not finite; 0 where what the points give together is not.
std::variant<Result, Failure> calculate(const QString &spanMin, const QString &spanMax,
                                        const std::vector<CalPointRow> &rows, int *failedRow = nullptr);

// The squared Pearson correlation; nothing for fewer than two pairs, lists of different
// lengths, or when every x or every y is the same.
std::optional<double> computeR2(const std::vector<double> &xs, const std::vector<double> &ys);

// From the largest error: ≤ 1 % FS pass, ≤ 2 % FS acceptable, above fail.
Decision generateDecision(const Result &result);

// Rounded to frac decimals with a decimal comma ("-0,60", "NaN").
QString fmt(double value, int frac = 2);

// The trimmed unit field, or the word "unit" when that leaves nothing.
QString unitText(const QString &unitField);

} // namespace linearity
