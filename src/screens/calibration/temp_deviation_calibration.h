#pragma once

// The temperature sensor deviation check: the output a sensor type's reference function expects
// at a reference temperature, the deviation of the reading from it, a verdict against an
// allowed absolute deviation, and the statistics of the list of points.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace temp_deviation {

enum class SensorType { pt100, pt1000, tcK, tcJ, tcE, tcS, custom };

// In the order of the sheet's type list.
inline constexpr std::array<SensorType, 7> kSensorTypes{SensorType::pt100, SensorType::pt1000, SensorType::tcK,
                                                         SensorType::tcJ,   SensorType::tcE,    SensorType::tcS,
                                                         SensorType::custom};

// "Ω", "mV", or empty for the custom type.
QString outputUnit(SensorType type);
// The example reading of the output field's hint.
QString outputHint(SensorType type);

// Platinum types: the IEC 60751 resistance (the C term below 0 °C); thermocouples: the ITS-90
// reference function (reference junction at 0 °C), not-a-number outside the type's range;
// custom: the temperature itself.
double expectedSensorOutput(SensorType type, double celsius);

struct CalDeviationRecord
{
    double refTempC;
    double measured;
    double expected;
    double deviation;
    double deviationPercent;
};

CalDeviationRecord makeRecord(SensorType type, double refTempC, double measured);

// Trimmed, "," read as "."; empty or unreadable: nothing.
std::optional<double> readNumber(const QString &text);

// A tolerance counts only while it is a finite number above 0.
bool toleranceActive(std::optional<double> tolerance);

enum class Verdict { none, pass, fail };
// No verdict without an active tolerance; |deviation| ≤ tolerance passes, anything else
// (not-a-number included) fails.
Verdict verdict(const CalDeviationRecord &record, std::optional<double> tolerance);

struct Statistics
{
    double maxAbs;
    double average;
    double sigma; // sample standard deviation; 0 for one record
};
// For a list of at least one record.
Statistics statistics(const std::vector<CalDeviationRecord> &records);

// Reference with 2 decimals; measured, expected and deviation with 4; percentage with 2.
QStringList recordTexts(const CalDeviationRecord &record);

// "calibration_" and the type's name with its blanks (and "/", which no file name can hold) as
// "_", then ".pdf".
QString reportFileName(const QString &sensorName);

// 2026-03-05 14:07:09.120, with three more digits of microseconds when they are not zero.
QString reportDateTime(const QDateTime &local, int microseconds);

} // namespace temp_deviation
