#pragma once

// The differential-pressure level sheet: for each calibration percentage the liquid level, the
// differential pressure the transmitter sees and its output current.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace delta_p_level {

enum class TankType { closedWet, closedDry, open };

enum class UnitDP { Pa, kPa, mbar, mmH2O };

// The unit's symbol (the same in every language) and its size in pascal.
QString unitSymbol(UnitDP unit);
double pascalPerUnit(UnitDP unit);

// The sheet's inputs: the field texts as typed and the two choices, with their start values.
struct Inputs
{
    QString tankHeight = u"2.000"_qs;
    QString lrvLevel = u"0.000"_qs;
    QString urvLevel = u"2.000"_qs;
    QString density = u"1000"_qs;
    QString gravity = u"9.80665"_qs;
    QString wetLegHeight = u"1.0"_qs;
    QString wetLegDensity = u"1000"_qs;
    QString outMin = u"4.0"_qs;
    QString outMax = u"20.0"_qs;
    QString percents = u"0,25,50,75,100"_qs;
    TankType tankType = TankType::closedWet;
    UnitDP unit = UnitDP::mmH2O;
};

struct CalRow
{
    double percent = 0;
    double levelM = 0;
    double dpInUnit = 0;
    double outputMa = 0;
};

// The text as a number, a comma read as the decimal point; the fallback when empty or unreadable.
double toDouble(const QString &text, double fallback);

// The calibration percentages of the list text: split at commas, semicolons and blanks,
// unreadable pieces left out, each clamped to -100 ... 200 (not-a-number as 200), ascending.
std::vector<double> percentages(const QString &text);

// The table's rows in ascending order of percent; empty without percentages.
std::vector<CalRow> buildTable(const Inputs &inputs);

// Smallest and largest ΔP of the rows and their difference; none for no rows.
struct Summary
{
    double min = 0;
    double max = 0;
    double span = 0;
};
std::optional<Summary> summary(const std::vector<CalRow> &rows);

// The value with the decimals, the decimal point written as a comma; the long dash where it is
// not finite (an overflow of finite inputs: the page says why beside the table).
QString fmt(int decimals, double value);
// Whether every number of the row is finite.
bool finite(const CalRow &row);

// The four column headings in the sheet's language.
struct Headings
{
    QString percent, level, dp, output;
};

// The table as CSV text: the heading line (the ΔP heading with the unit in parentheses), one
// line per row, ";" between cells, decimal commas, every line ending with a line feed.
QString csv(const std::vector<CalRow> &rows, UnitDP unit, const Headings &headings);

} // namespace delta_p_level
