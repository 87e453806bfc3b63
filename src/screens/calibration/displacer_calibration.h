#pragma once

// The displacer calibration sheet: the weight to hang on a cylindrical displacer at 0 to 100 %
// of its range, for one liquid (level) or two (interface).

#include <QString>

#include <vector>

namespace displacer {

// The stored values of the calibration type, the same in every language.
inline constexpr char16_t kLevel[] = u"Level";
inline constexpr char16_t kInterface[] = u"Interface";

// The sheet's value of pi.
inline constexpr double kPi = 3.14159265359;

// The field texts as typed.
struct Inputs
{
    QString calibrationType = QString::fromUtf16(kLevel);
    QString length, diameter, density, upperDensity, lowerDensity;
};

// What a failed check says (disp_msg_13 to disp_msg_16).
enum class Message { None, EnterAllValues, EnterDensity, EnterBothDensities, UpperMustBeGreater };

struct Row
{
    int percent = 0;
    double heightMm = 0;
    double weightGram = 0;
};

struct Outcome
{
    Message message = Message::None;
    std::vector<Row> rows; // empty after a failed check
};

// A length, diameter or density that is missing, unreadable, not finite or not above zero asks
// for its value.
Outcome calculate(const Inputs &inputs);

// "%" column: the whole number; height and weight with one decimal and a point; the long dash
// where huge inputs pass the largest number.
QString cellText(double value);
// Whether every height and weight is finite.
bool allFinite(const Outcome &outcome);

} // namespace displacer
