#pragma once

// Modbus slave IDs (1 to 247) in decimal, hexadecimal and base 2, and five-digit register
// addresses split into register type, document address and zero-based protocol offset.

#include <QString>

#include <optional>

namespace modbus {

inline constexpr qint64 kMinSlaveId = 1;
inline constexpr qint64 kMaxSlaveId = 247;

enum class SlaveOutcome { Missing, OutOfRange, Valid };

struct SlaveResult
{
    SlaveOutcome outcome = SlaveOutcome::Missing;
    qint64 id = 0;
    QString decimal;
    QString hex;    // "0xF7"
    QString binary; // "11110111"
};

// Reads the slave field (decimal or 0x hexadecimal) and checks its range.
SlaveResult convertSlave(const QString &text);

enum class RegisterType { Coil, InputStatus, InputRegister, HoldingRegister };

enum class RegisterOutcome { Missing, Unreadable, NoType, Valid };

struct RegisterResult
{
    RegisterOutcome outcome = RegisterOutcome::Missing;
    RegisterType type = RegisterType::HoldingRegister;
    qint64 number = 0; // the document address as read
    qint64 offset = 0; // number minus the type's base; not limited
    QString hexOffset; // "0x-9C3D" for -39997
};

// The base subtracted for each type: 1, 10001, 30001, 40001.
qint64 registerBase(RegisterType type);

// The type comes from the first character of the trimmed text: 0, 1, 3 or 4.
RegisterResult convertRegister(const QString &text);

} // namespace modbus
