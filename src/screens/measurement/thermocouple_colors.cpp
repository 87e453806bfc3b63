/*
 * Holds a fixed table of wire colours by thermocouple type and standard, and searches it from
 * front to back. wireColors() finds the type through colorsForType() and then looks for the
 * standard among its entries. Both compare strings exactly, so "k" finds nothing where "K" does.
 * Callers receive references or pointers into one constant table that is shared by the whole
 * program.
 */
#include "screens/measurement/thermocouple_colors.h"

namespace thermocouple {

namespace {

// The leading FF is the alpha byte, so the colours are opaque: red 0xFFF44336 has red F4, green 43
// and blue 36.
constexpr uint32_t yellow = 0xFFFFEB3B;
constexpr uint32_t red = 0xFFF44336;
constexpr uint32_t green = 0xFF4CAF50;
constexpr uint32_t white = 0xFFFFFFFF;
constexpr uint32_t black = 0xFF000000;
constexpr uint32_t brown = 0xFF795548;
constexpr uint32_t blue = 0xFF2196F3;
constexpr uint32_t purple = 0xFF9C27B0;
constexpr uint32_t orange = 0xFFFF9800;
constexpr uint32_t pink = 0xFFE91E63;
constexpr uint32_t grey = 0xFF9E9E9E;

} // namespace

const std::vector<TypeColors> &thermocoupleColors()
{
    // Built on the first call and kept until the program ends. Each triple is positive, negative,
    // jacket: K under ansi has a yellow and a red conductor in a yellow jacket. Not every type has
    // all six standards: N lacks nfe, din and jis, B lacks iec and bs, and C has only ansi and
    // iec.
    static const std::vector<TypeColors> table = {
        {u"K"_qs, {{u"ansi"_qs, {yellow, red, yellow}}, {u"iec"_qs, {green, white, green}},
                   {u"bs"_qs, {brown, blue, red}},      {u"nfe"_qs, {yellow, purple, yellow}},
                   {u"din"_qs, {red, green, green}},    {u"jis"_qs, {red, white, blue}}}},
        {u"J"_qs, {{u"ansi"_qs, {white, red, black}},   {u"iec"_qs, {black, white, black}},
                   {u"bs"_qs, {yellow, blue, black}},   {u"nfe"_qs, {yellow, black, black}},
                   {u"din"_qs, {red, blue, blue}},      {u"jis"_qs, {red, white, yellow}}}},
        {u"T"_qs, {{u"ansi"_qs, {blue, red, blue}},     {u"iec"_qs, {brown, white, brown}},
                   {u"bs"_qs, {white, blue, blue}},     {u"nfe"_qs, {yellow, blue, blue}},
                   {u"din"_qs, {red, brown, brown}},    {u"jis"_qs, {red, white, brown}}}},
        {u"E"_qs, {{u"ansi"_qs, {purple, red, purple}}, {u"iec"_qs, {purple, white, purple}},
                   {u"bs"_qs, {brown, blue, brown}},    {u"nfe"_qs, {yellow, purple, purple}},
                   {u"din"_qs, {red, black, black}},    {u"jis"_qs, {red, white, purple}}}},
        {u"N"_qs, {{u"ansi"_qs, {orange, red, orange}}, {u"iec"_qs, {pink, white, pink}},
                   {u"bs"_qs, {orange, blue, orange}}}},
        {u"R"_qs, {{u"ansi"_qs, {black, red, green}},   {u"iec"_qs, {orange, white, orange}},
                   {u"bs"_qs, {white, blue, green}},    {u"nfe"_qs, {yellow, green, green}},
                   {u"din"_qs, {red, white, white}},    {u"jis"_qs, {red, white, black}}}},
        {u"S"_qs, {{u"ansi"_qs, {black, red, green}},   {u"iec"_qs, {orange, white, orange}},
                   {u"bs"_qs, {white, blue, green}},    {u"nfe"_qs, {yellow, green, green}},
                   {u"din"_qs, {red, white, white}},    {u"jis"_qs, {red, white, black}}}},
        {u"B"_qs, {{u"ansi"_qs, {white, red, grey}},    {u"nfe"_qs, {yellow, grey, grey}},
                   {u"din"_qs, {red, grey, grey}},      {u"jis"_qs, {red, grey, grey}}}},
        {u"C"_qs, {{u"ansi"_qs, {yellow, red, green}},  {u"iec"_qs, {green, white, green}}}},
    };
    return table;
}

// The pointer leads into the static table, so the caller must not delete it.
const std::vector<StandardColors> *colorsForType(const QString &type)
{
    for (const TypeColors &t : thermocoupleColors())
        if (t.type == type)
            return &t.standards;
    return nullptr;
}

std::optional<WireColors> wireColors(const QString &type, const QString &standard)
{
    if (const std::vector<StandardColors> *standards = colorsForType(type))
        for (const StandardColors &s : *standards)
            if (s.standard == standard)
                return s.colors;
    // Reached for an unknown type and also for a known type without that standard, such as "N"
    // with "din".
    return std::nullopt;
}

} // namespace thermocouple
