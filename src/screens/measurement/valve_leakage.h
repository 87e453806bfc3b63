#pragma once

// The valve seat-leakage test: the allowed leakage by standard and leakage class, the limit it
// is judged against and the verdict. No widgets and no catalogue: the screen composes texts.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace valve_leakage {

// One row of the class VI reference table.
struct ViRow
{
    double inch;
    const char16_t *inchLabel;
    int mm;
    const char16_t *bubbles;
    double mlPerMin;
};

// The twelve rows, ascending by size.
std::span<const ViRow> viData();

// Nl/min per unit of Cv for classes II to IV; a class not listed takes class IV's 0.09048.
double classFactor(QStringView leakClass);

// A drop-down entry: the code kept in the state and the text shown.
struct Option
{
    QString code;
    QString label;
};

// The options' codes, shown as themselves in every language (the valve types' and the criteria's
// names are catalogue texts). The valve types in the order of their names.
const QStringList &valveTypes();
const QStringList &ratings();
const QStringList &fluids();
const QList<Option> &standards();
const QList<Option> &leakClasses();
inline const QString kCriterionRounded = u"rounded"_qs;
inline const QString kCriterionExact = u"exact"_qs;

// The six choices, at their defaults.
struct Choices
{
    QString valveType = u"Globe"_qs;
    QString rating = u"CL150"_qs;
    QString fluid = u"GAS"_qs;
    QString standard = u"fci702"_qs;
    QString leakClass = u"IV"_qs;
    QString criterion = kCriterionRounded;

    bool operator==(const Choices &) const = default;
};

bool isIec(const Choices &c);
bool isClassV(const Choices &c);
bool isClassVI(const Choices &c);
// Which inputs this standard and class call for.
bool showSeat(const Choices &c);
bool showPressure(const Choices &c);
bool showCv(const Choices &c);
// "ml/min" or "Nl/min".
QString unitText(const Choices &c);

// What the formula line says; the factor (classes II to IV) is written with five decimals.
struct FormulaInfo
{
    enum class Kind { Iec, ClassVi, ClassV, Factor };
    Kind kind;
    double factor = 0;
};
FormulaInfo formulaInfo(const Choices &c);

// A number field's text: digits with at most one point, which may stand first or last. Empty or
// anything else reads as nothing. Too many digits read as infinity.
std::optional<double> parseNumber(QStringView text);

// The allowed leakage at full precision, in unitText().
double allowedLeakage(const Choices &c, double cv, double size, double seat, double pressure);

// The limit written with one decimal and read back (an exact half goes up; 0.15 is held just
// below and gives 0.1).
double roundedLimit(double limit);
// The limit the measured value is compared with under the criterion.
double comparisonLimit(double limit, QStringView criterion);
// None without a measured value; pass when it does not exceed the limit; fail otherwise, and
// when either is not a number.
std::optional<bool> verdict(std::optional<double> measured, double limit, QStringView criterion);

// The field texts that the calculation reads.
struct Readings
{
    QString cv;
    QString size;
    QString seat;
    QString pressure;
    QString measured;

    bool operator==(const Readings &) const = default;
};

struct Outcome
{
    double limit = 0;
    std::optional<bool> pass;
    // An input the rule reads, the limit or the measured value is not finite: no verdict.
    bool invalid = false;
};
// Unreadable calculation inputs count as 0, an unreadable measured value as missing.
Outcome calculate(const Choices &c, const Readings &r);

// The class VI row whose size equals the size text exactly; -1 for none.
int highlightedViRow(QStringView sizeText);

// core::toFixed, a negative zero without its sign.
QString fixed(double value, int decimals);

// "Vana_Test_<tag>.pdf", "Vana_Test_Rapor.pdf" for an empty tag.
QString documentName(const QString &tag);

} // namespace valve_leakage
