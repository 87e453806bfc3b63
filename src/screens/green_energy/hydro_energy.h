#pragma once

// Small hydro plants: electrical power from flow and head, pipe losses by Hazen–Williams or
// Darcy–Weisbach, and a first pick of the turbine type from head and flow classes.

#include <QList>
#include <QString>
#include <QStringList>

namespace hydro {

// A flow field in m³/s, or in L/s (divided by 1000) when the tab's switch is on, clamped.
double readFlow(const QString &text, bool litresPerSecond);

struct PowerInputs
{
    QString flow = QStringLiteral("0.10");
    bool flowInLps = false;
    QString head = QStringLiteral("30");
    QString efficiency = QStringLiteral("85");
    QString density = QStringLiteral("1000");
};

struct Power
{
    double q = 0;   // m³/s
    double h = 0;   // m
    double eta = 0; // fraction
    double rho = 0; // kg/m³
    double pKw = 0;
};

Power calcQHP(const PowerInputs &in);

struct PipeInputs
{
    bool darcy = true;
    QString flow = QStringLiteral("0.10");
    bool flowInLps = false;
    QString length = QStringLiteral("200");
    QString diameterMm = QStringLiteral("150");
    QString minorK = QStringLiteral("2.0");
    QString viscosity = QStringLiteral("0.001");
    QString density = QStringLiteral("1000");
    QString roughnessMm = QStringLiteral("0.045");
    QString hazenC = QStringLiteral("120");
};

struct Pipe
{
    double q = 0;
    double L = 0;
    double D = 0; // m
    double v = 0; // m/s
    double C = 0; // Hazen–Williams only
    double Re = 0; // Darcy–Weisbach only
    double f = 0;  // Darcy–Weisbach only
    double hf = 0;
    double hm = 0;
    double hTotal = 0;
    double dpBar = 0;
};

Pipe calcPipeHazen(const PipeInputs &in);
Pipe calcPipeDarcy(const PipeInputs &in);

enum class Band { VeryLow, Low, Medium, High };

Band headBand(double h);
Band flowBand(double q);
// "very_low", "low", "medium", "high".
QString bandCode(Band band);

// A note of the turbine pick: one of the catalogue's, or a fixed text.
enum class Note { HighHead, HighHigh, MediumHead, LowHead, LowLow, Fixed };
struct NoteItem
{
    Note key;
    QString text; // for Note::Fixed
    bool operator==(const NoteItem &) const = default;
};

struct TurbineInputs
{
    QString flow = QStringLiteral("0.10");
    bool flowInLps = false;
    QString head = QStringLiteral("30");
};

struct Turbine
{
    // False when head or flow is not above zero: the pick then asks for valid input instead.
    bool valid = false;
    QStringList primary;
    QStringList alt;
    QList<NoteItem> notes;
    double q = 0;
    double h = 0;
    Band head = Band::VeryLow;
    Band flow = Band::VeryLow;
};

Turbine selectTurbine(const TurbineInputs &in);

// Appends text unless the list holds it already.
void addUnique(QStringList &list, const QString &text);

} // namespace hydro
