#pragma once

// Conductor size conversions for one round solid wire: area in mm², diameter in mm and in
// inches, kcmil and AWG gauge numbers (1/0 to 4/0 are 0 to -3; thicker ones continue below).

#include <QString>

#include <optional>

enum class ConductorInputUnit { mm2, diamMm, diamIn, kcmil, awg };

struct IletkenConverter
{
    static double awgToDiameterMm(qint64 n);
    static double awgToAreaMm2(qint64 n);
    static qint64 areaMm2ToAwgInt(double areaMm2);
    static std::optional<qint64> parseAwg(const QString &text);
    static QString formatAwg(qint64 n);
};

namespace iletken {

struct Results
{
    double areaMm2 = 0;
    double diameterMm = 0;
    double diameterIn = 0;
    double kcmil = 0;
    qint64 awg = 0;
    bool awgError = false; // the AWG text could not be read
};

// The field's number: trimmed, "," read as ".", 0 when unreadable.
double parseDouble(const QString &text);
// All five sizes of the text read in the unit; all zero when the area is not positive or not
// finite.
Results convert(const QString &text, ConductorInputUnit unit);

} // namespace iletken
