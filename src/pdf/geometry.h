#pragma once

#include <QPageLayout>
#include <QPageSize>

namespace pdf {

// Lengths are in PDF points (1/72 inch).
inline constexpr double kInch = 72.0;
inline constexpr double kCm = 72.0 / 2.54;
inline constexpr double kMm = 72.0 / 25.4;

struct Insets
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Insets all(double v) { return {v, v, v, v}; }
    static constexpr Insets symmetric(double horizontal, double vertical)
    {
        return {horizontal, vertical, horizontal, vertical};
    }
    static constexpr Insets only(double left, double top, double right, double bottom)
    {
        return {left, top, right, bottom};
    }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    // The same insets with left and right swapped (a right-to-left page).
    constexpr Insets mirrored() const { return {right, top, left, bottom}; }
    constexpr bool operator==(const Insets &) const = default;
};

// A page's paper size and margins.
struct PageFormat
{
    double width = 0;
    double height = 0;
    Insets margins{};

    static PageFormat a4() { return {595.28, 841.89, {}}; }
    static PageFormat letter() { return {612.0, 792.0, {}}; }
    // The paper size and margins of a print or page set-up.
    static PageFormat fromPageLayout(const QPageLayout &layout);

    PageFormat withMargins(double all) const { return {width, height, Insets::all(all)}; }
    PageFormat withMargins(Insets m) const { return {width, height, m}; }
    PageFormat landscape() const;
    PageFormat portrait() const;

    double availableWidth() const { return width - margins.horizontal(); }
    double availableHeight() const { return height - margins.vertical(); }
    QPageSize pageSize() const;

    bool operator==(const PageFormat &) const = default;
};

} // namespace pdf
