/*
 * Reads one device address from text, tests it against each entry of a fixed range table and
 * writes its hexadecimal and binary forms.
 */
#include "screens/measurement/address_converter.h"

#include "core/integer_text.h"

namespace fieldbus_address {

const std::vector<Protocol> &protocols()
{
    static const std::vector<Protocol> list = {
        {u"HART"_qs, 1, 15},
        {u"Profibus"_qs, 1, 127},
        {u"Fieldbus"_qs, 1, 255},
    };
    return list;
}

Result check(const QString &text)
{
    Result result;
    const auto address = core::parseInteger(text);
    if (!address)
        return result;
    result.readable = true;
    result.address = *address;
    // Each check keeps a pointer into the static table, so it stays valid when the Result is
    // copied or returned.
    for (const Protocol &p : protocols())
        result.checks.push_back({&p, *address >= p.lowest && *address <= p.highest});
    result.hex = core::hexForm(*address);
    result.binary = core::binaryForm(*address);
    return result;
}

} // namespace fieldbus_address
