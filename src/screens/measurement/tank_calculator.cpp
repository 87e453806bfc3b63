#include "screens/measurement/tank_calculator.h"

#include "core/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tank {

namespace {

// NaN stays NaN, as in the limit of a level that could not be derived.
double limitAbove(double value, double limit)
{
    if (std::isnan(value) || std::isnan(limit))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(value, limit);
}

} // namespace

std::optional<double> parseValue(const QString &text)
{
    return core::parseDecimal(QString(text).replace(u',', u'.'));
}

double horizontalCylinderVolume(double diameter, double length, double level)
{
    const double r = diameter / 2;
    const double y = limitAbove(level, diameter);
    return (r * r * std::acos((r - y) / r) - (r - y) * std::sqrt(2 * r * y - y * y)) * length;
}

Result calculate(const Input &input)
{
    Result result;
    const auto d1 = parseValue(input.dimension1);
    const auto d2 = parseValue(input.dimension2);
    const auto d3 = parseValue(input.dimension3);

    switch (input.type) {
    case TankType::dikdortgen:
        if (!d1 || !d2 || !d3) {
            result.message = Message::RectangularDimensionsMissing;
            return result;
        }
        break;
    case TankType::dikeySilindir:
        if (!d1 || !d3) {
            result.message = Message::VerticalDimensionsMissing;
            return result;
        }
        break;
    case TankType::yataySilindir:
        if (!d1 || !d2) {
            result.message = Message::HorizontalDimensionsMissing;
            return result;
        }
        break;
    }

    std::optional<double> level;
    if (input.transmitter) {
        const auto s = parseValue(input.signal);
        const auto s0 = parseValue(input.signalMin);
        const auto s1 = parseValue(input.signalMax);
        const auto l0 = parseValue(input.levelMin);
        const auto l1 = parseValue(input.levelMax);
        if (!s || !s0 || !s1 || !l0 || !l1 || *s1 == *s0) {
            result.message = Message::TransmitterMissing;
            return result;
        }
        level = *l0 + ((*s - *s0) * (*l1 - *l0)) / (*s1 - *s0);
    } else {
        level = parseValue(input.level);
    }
    if (!level || *level < 0) {
        result.message = Message::LevelMissing;
        return result;
    }
    const double h = *level;
    result.level = h;

    double volume = 0, total = 0;
    switch (input.type) {
    case TankType::dikdortgen: {
        const double area = *d1 * *d2;
        volume = limitAbove(h, *d3) * area;
        total = area * *d3;
        break;
    }
    case TankType::dikeySilindir: {
        const double r = *d1 / 2;
        const double area = kPi * r * r;
        volume = limitAbove(h, *d3) * area;
        total = area * *d3;
        break;
    }
    case TankType::yataySilindir: {
        const double r = *d1 / 2;
        volume = horizontalCylinderVolume(*d1, *d2, h);
        total = kPi * r * r * *d2;
        break;
    }
    }
    const double fill = total == 0 ? 0 : volume / total * 100;
    const auto text = [&](double v, int decimals) {
        result.tooLarge = result.tooLarge || !std::isfinite(v);
        return core::fixedOrDash(v, decimals, core::kLongDash);
    };
    result.currentVolume = text(volume, 2);
    result.totalVolume = text(total, 2);
    result.fillPercentage = text(fill, 1);
    if (const auto density = parseValue(input.density))
        result.mass = text(volume * *density, 1);
    return result;
}

} // namespace tank
