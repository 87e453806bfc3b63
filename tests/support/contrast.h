#pragma once

#include <QColor>

#include <cmath>

namespace testing_ui {

// WCAG's contrast ratio of two opaque colours.
inline qreal contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// What a mark that must be seen asks of its contrast with what it stands on (WCAG, non-text).
inline constexpr qreal kLeastContrast = 3.0;

} // namespace testing_ui
