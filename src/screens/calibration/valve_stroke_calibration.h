#pragma once

// The control valve stroke sheet: errors of the stroke feedback against the command, their
// maximum and means, the hysteresis of repeated commands and the advice text.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace valve_stroke {

// One editable row as typed.
struct RowText
{
    QString command;
    QString stroke;
};

// The six rows a new sheet starts with; the last is the second reading at 50 %.
std::vector<RowText> defaultRows();

struct Point
{
    double command = 0;
    double stroke = 0;
};

struct Result
{
    std::vector<Point> points; // the valid rows in page order
    double maxAbsError = 0;
    double meanError = 0;
    double meanAbsError = 0;
    std::optional<double> hysteresis; // none without a repeated command
};

// What stops a calculation: valve_msg_19 or valve_msg_20.
enum class Failure { None, NotNumeric, TooFewPoints };

struct Outcome
{
    Failure failure = Failure::None;
    Result result;
};

// Rows with both fields blank are skipped; every other row needs two readable, finite numbers,
// and the results must be finite (a value that is not finite gives no advice).
Outcome calculate(const std::vector<RowText> &rows);

// Whether the result calls for the improvement advice (max error above 1, hysteresis or mean
// absolute error above 0.5).
bool isPoor(const Result &result);

// The advice lines' catalogue texts, valve_adv_1 to valve_adv_13 in order.
using AdviceTexts = std::vector<QString>;

// The advice text: its lines each ending with a line feed; numbers with 2 decimals and a point.
QString feedback(const Result &result, const AdviceTexts &texts);

// The report's date: day, month and year without leading zeros (5.3.2026).
QString formatDate(const QDate &date);

} // namespace valve_stroke
