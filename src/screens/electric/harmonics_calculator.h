#pragma once

// Harmonic analysis: THD, TDD, total and distortion RMS, crest factor, K-factor and the ratio of
// each order to the fundamental, each graded good, warn, risk or not applicable.

#include <QString>

#include <utility>
#include <vector>

namespace harmonics {

enum class HarmonicMode { current, voltage };
enum class Grade { good, warn, bad, na };

// The offered highest orders.
const std::vector<int> &maxOrderChoices();

// The texts of the fields as the user left them.
struct Inputs
{
    HarmonicMode mode = HarmonicMode::current;
    int maxOrder = 25;
    QString fund = u"10"_qs;
    std::vector<QString> harmonics; // orders 2, 3, ... (only 2..maxOrder count)
    QString il = u"20"_qs;
    QString peak = u"0"_qs;
};

// "A" in current mode, "V" in voltage mode.
QString unitText(HarmonicMode mode);

// A field's number: "," read as ".", blanks trimmed; unreadable or empty text is 0.
double parse(const QString &text);

// The fields' numbers, each field read once.
struct Values
{
    Values(const Inputs &in);

    HarmonicMode mode = HarmonicMode::current;
    double fund = 0;
    std::vector<double> harmonics; // orders 2..maxOrder (element i is order i + 2)
    double il = 0;
    double peak = 0;
};

double calcThd(const Values &v);
double calcTdd(const Values &v);
double calcRmsFromHarmonics(const Values &v);
double calcDistortionRms(const Values &v);
double calcCrestFactor(const Values &v);
double calcKFactor(const Values &v);
// The six figures of a spectrum, as the summary and the report show them.
struct Figures
{
    double thd = 0;
    double tdd = 0;
    double rms = 0;
    double dist = 0;
    double cf = 0;
    double k = 0;
};
Figures calcFigures(const Values &v);
// Order to ratio (a fraction) for orders 2..maxOrder ascending.
std::vector<std::pair<int, double>> calcIndividualPercentOfFund(const Values &v);

// value × 100 with 2 decimals and "%".
QString pct(double fraction);

// Grades. A value that is not finite is never graded (na).
Grade gradeThd(double thd);
Grade gradeTdd(double tdd);
Grade gradeKFactor(double k);
Grade gradeCrestFactor(double cf);
Grade gradeOrder(double ratio);
Grade gradeRmsTotal(double rms);
Grade gradeRmsDistortion(double rms);

// The grade's colour as 0xRRGGBB.
unsigned gradeColor(Grade grade);

// A crest or K-factor is shown when above 0 or not a number, else the dash text stands there.
bool showsFactor(double value);

} // namespace harmonics
