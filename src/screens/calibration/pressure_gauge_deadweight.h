#pragma once

// The deadweight tester check of a pressure gauge: the reference pressure P = m·g / A of up to
// eight points (with an optional thermal correction of the piston area and air buoyancy of the
// weights), each point's error and correction, the error in % of full scale and the class check.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace deadweight {

inline constexpr int kPoints = 8;
inline constexpr double kClassMargin = 1e-12;

// Unit names as shown and written, in the order of their choice lists.
QStringList areaUnits();     // "mm²", "cm²", "m²"
QStringList pressureUnits(); // "bar", "kPa", "kg/cm²", "psi", "inH₂O"

// m² per area unit and pascal per pressure unit; an unknown unit takes the first one's.
double areaFactor(const QString &unit);
double pascalPerUnit(const QString &unit);

// The field texts as typed.
struct Inputs
{
    QString area, areaUnit = u"mm²"_qs, g = u"9.80665"_qs, tare, fs, unit = u"bar"_qs, cls = u"1.0"_qs;
    QString alpha, temp, tref = u"20"_qs, rhoAir, rhoWeight;
    std::array<QString, kPoints> mass{}, reading{};
};

// Trimmed, "," read as "."; empty or unreadable: not-a-number.
double readNumber(const QString &text);
// The form's check of one field: a required field, or an optional one that is not blank, must
// read as a number.
bool validNumber(const QString &text, bool required);

// A stored value is finite or not-a-number.
struct Row
{
    int no; // 1 to 8
    double mass, mEff, pRef, indicated, error, correction, errPctFs;
};

struct Result
{
    QString unit, areaUnit;
    double area, aEff, g, k, tare, fs, cls, alpha, temp, tref;
    std::vector<Row> rows;
    // With the class check: the largest %FS and the verdict, where a point was graded.
    std::optional<double> maxErr;
    bool pass = false;
    // FS and class given but no point graded (no reading against a pressure): no verdict.
    bool noGradedPoint = false;
};

Result calc(const Inputs &inputs);

// The catalogue texts of the result.
struct Texts
{
    QString title, unit, areaCorrection, cls, mass, indicated, error, correction, maxError, pass, fail,
        askFsClass, correctionNote;
};

// The result as composed for the page, one line break after every line.
QString resultText(const Result &result, const Texts &texts);

} // namespace deadweight
