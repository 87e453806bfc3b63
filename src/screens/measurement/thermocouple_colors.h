#pragma once

// Thermocouple wire colours under six colour standards: the positive and the negative
// conductor and the outer jacket.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace thermocouple {

struct WireColors
{
    uint32_t positive; // 0xAARRGGBB
    uint32_t negative;
    uint32_t outer;
};

struct StandardColors
{
    QString standard; // "ansi", "iec", "bs", "nfe", "din", "jis"
    WireColors colors;
};

struct TypeColors
{
    QString type; // "K", "J", "T", "E", "N", "R", "S", "B", "C"
    std::vector<StandardColors> standards;
};

// Nine types in the order K, J, T, E, N, R, S, B, C, each with its standards in table order.
const std::vector<TypeColors> &thermocoupleColors();

// The standards of a type (the letter exactly as stored), or nullptr.
const std::vector<StandardColors> *colorsForType(const QString &type);

// The colours of one type under one standard, both exactly as stored.
std::optional<WireColors> wireColors(const QString &type, const QString &standard);

} // namespace thermocouple
