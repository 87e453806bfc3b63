#pragma once

// Number reading and writing shared by the calibration sheets.

#include <QString>

#include <optional>

namespace calibration {

// A typed value: every "," read as ".", blanks around it ignored, then a decimal number as
// core::parseDecimal reads it ("NaN" and "Infinity" included); empty or unreadable: nothing.
std::optional<double> readNumber(const QString &text);

// readNumber, with not a number for nothing.
double readOrNaN(const QString &text);

} // namespace calibration
