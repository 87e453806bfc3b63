#pragma once

// Small helpers the widget files share, internal to each file that includes them.

#include "pdf/widgets.h"

#include <QPointF>
#include <QSizeF>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace pdf {

namespace {

constexpr double kEpsilon = 0.01;

inline bool bounded(double v)
{
    return std::isfinite(v);
}

using Placed = std::vector<std::pair<QPointF, LaidPtr>>;

inline LaidPtr group(QSizeF size, Placed items)
{
    auto laid = std::make_shared<Laid>();
    laid->size = size;
    laid->paint = [items = std::move(items)](QPainter &painter, QPointF at) {
        for (const auto &[offset, child] : items)
            if (child->paint)
                child->paint(painter, at + offset);
    };
    return laid;
}

inline double alignOffset(const Context &ctx, HAlign align, double room, double size)
{
    const int h = ctx.physical(align);
    return h < 0 ? 0 : h > 0 ? room - size : (room - size) / 2;
}

inline double alignOffset(VAlign align, double room, double size)
{
    return align == VAlign::Top ? 0 : align == VAlign::Bottom ? room - size : (room - size) / 2;
}

} // namespace

} // namespace pdf
