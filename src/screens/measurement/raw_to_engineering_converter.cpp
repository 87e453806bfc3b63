#include "screens/measurement/raw_to_engineering_converter.h"

#include "core/decimal_text.h"

namespace raw_scaling {

const std::vector<RawPreset> &rawPresets()
{
    static const std::vector<RawPreset> presets = {
        {u"0-32767"_qs, 0, 32767},
        {u"-32768-32767"_qs, -32768, 32767},
        {u"0-4095"_qs, 0, 4095},
        {u"0-65535"_qs, 0, 65535},
    };
    return presets;
}

std::optional<double> parseValue(const QString &text)
{
    return core::parseDecimal(QString(text).replace(u',', u'.'));
}

std::optional<double> rawToEng(const Ranges &ranges, const QString &raw)
{
    const auto a = parseValue(ranges.rawMin);
    const auto b = parseValue(ranges.rawMax);
    const auto c = parseValue(ranges.engMin);
    const auto d = parseValue(ranges.engMax);
    const auto r = parseValue(raw);
    if (!a || !b || !c || !d || !r)
        return std::nullopt;
    return ((*r - *a) / (*b - *a)) * (*d - *c) + *c;
}

std::optional<double> engToRaw(const Ranges &ranges, const QString &eng)
{
    const auto a = parseValue(ranges.rawMin);
    const auto b = parseValue(ranges.rawMax);
    const auto c = parseValue(ranges.engMin);
    const auto d = parseValue(ranges.engMax);
    const auto e = parseValue(eng);
    if (!a || !b || !c || !d || !e)
        return std::nullopt;
    return ((*e - *c) / (*d - *c)) * (*b - *a) + *a;
}

} // namespace raw_scaling
