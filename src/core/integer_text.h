#pragma once

// Reading and writing whole numbers the way the address tools show them.

#include <QString>
#include <QStringView>

#include <optional>

namespace core {

// Reads a whole number: blanks around it are ignored; an optional "+" or "-", then decimal
// digits, or "0x" / "0X" and hexadecimal digits. A value outside the signed 64-bit range is
// unreadable, in either base. Empty, blank and anything else: nothing.
std::optional<qint64> parseInteger(QStringView text);

// "0x" and the upper-case hexadecimal digits without leading zeros ("0x0", "0xF7"); a negative
// number has its minus sign after the prefix ("0x-9C3D").
QString hexForm(qint64 value);

// The base-2 digits, "-" first when negative, left-padded with "0" to at least eight characters
// ("00000101", "0000-101", "100101100").
QString binaryForm(qint64 value);

} // namespace core
