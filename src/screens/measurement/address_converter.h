#pragma once

// One device address checked against the address ranges of HART, Profibus and Fieldbus, and
// written in hexadecimal and base 2.

#include <QString>

#include <optional>
#include <vector>

namespace fieldbus_address {

struct Protocol
{
    QString name; // the same in every language
    qint64 lowest;
    qint64 highest;
};

// HART 1-15, Profibus 1-127, Fieldbus 1-255, in drop-down and result order.
const std::vector<Protocol> &protocols();

struct ProtocolCheck
{
    const Protocol *protocol = nullptr;
    bool valid = false;
};

struct Result
{
    bool readable = false;
    qint64 address = 0;
    std::vector<ProtocolCheck> checks; // one per protocol, in order
    QString hex;                       // "0x64", "0x-5"
    QString binary;                    // "01100100", "0000-101"
};

// Reads the field (decimal or 0x hexadecimal) and checks it against every protocol.
Result check(const QString &text);

} // namespace fieldbus_address
