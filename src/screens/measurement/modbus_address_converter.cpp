#include "screens/measurement/modbus_address_converter.h"

#include "core/integer_text.h"

namespace modbus {

SlaveResult convertSlave(const QString &text)
{
    SlaveResult result;
    const auto id = core::parseInteger(text);
    if (!id)
        return result;
    result.id = *id;
    if (*id < kMinSlaveId || *id > kMaxSlaveId) {
        result.outcome = SlaveOutcome::OutOfRange;
        return result;
    }
    result.outcome = SlaveOutcome::Valid;
    result.decimal = QString::number(*id);
    result.hex = core::hexForm(*id);
    result.binary = core::binaryForm(*id);
    return result;
}

qint64 registerBase(RegisterType type)
{
    switch (type) {
    case RegisterType::Coil:
        return 1;
    case RegisterType::InputStatus:
        return 10001;
    case RegisterType::InputRegister:
        return 30001;
    case RegisterType::HoldingRegister:
        return 40001;
    }
    return 1;
}

RegisterResult convertRegister(const QString &text)
{
    RegisterResult result;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return result;
    const auto number = core::parseInteger(trimmed);
    if (!number) {
        result.outcome = RegisterOutcome::Unreadable;
        return result;
    }
    switch (trimmed.front().unicode()) {
    case u'0':
        result.type = RegisterType::Coil;
        break;
    case u'1':
        result.type = RegisterType::InputStatus;
        break;
    case u'3':
        result.type = RegisterType::InputRegister;
        break;
    case u'4':
        result.type = RegisterType::HoldingRegister;
        break;
    default:
        result.outcome = RegisterOutcome::NoType;
        return result;
    }
    // The text starts with a digit, so the number is not negative and the offset cannot overflow.
    result.outcome = RegisterOutcome::Valid;
    result.number = *number;
    result.offset = *number - registerBase(result.type);
    result.hexOffset = core::hexForm(result.offset);
    return result;
}

} // namespace modbus
