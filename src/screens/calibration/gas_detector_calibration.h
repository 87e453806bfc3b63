#pragma once

// The gas detector calibration: the straight line from the detector's signal to the gas
// reading through a zero and a span point (or a least-squares line through three), a quick
// conversion table, and the bump test against two alarm thresholds.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace gas_detector {

enum class SignalType { mA, Volt, mVV };

// "mA", "V" or "mV".
QString signalUnit(SignalType type);
// The three signal points of the quick table.
std::array<double, 3> quickPoints(SignalType type);

// The five gas options (stored values, the same in every language) and their shown labels.
QStringList gasOptions();
QString gasLabel(const QString &gas);
// "ppm", "%LEL" or "%Vol".
QString gasUnit(const QString &gas);
// The recommended span gases.
QStringList presets(const QString &gas);
// The zero gas value that goes with a gas: 20.9 for oxygen, else 0.
QString zeroGasFor(const QString &gas);

// What the last calculation says (gas_msg_14 to gas_msg_17).
enum class Note { None, SameSignal, TwoPoint, Unsolvable, ThreePoint };

struct Calibration
{
    std::optional<double> slope, offset, r2;
    Note note = Note::None;
};

struct Point
{
    double signal = 0;
    double gas = 0;
};

// Two points, or three by least squares when the third is given.
Calibration calibrate(Point zero, Point span, std::optional<Point> third);

// The bump test: none while a value is missing, unreadable or not finite.
enum class Verdict { None, Alarm2, Alarm1, Fail };
Verdict bumpVerdict(const QString &measured, const QString &alarm1, const QString &alarm2);

// A shown value: "—" for not a number or an infinity.
QString fmt(double v, int decimals = 3);

} // namespace gas_detector
