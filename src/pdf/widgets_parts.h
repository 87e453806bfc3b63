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

inline LaidPtr group(QSizeF size, Placed items, Laid::Start start = Laid::Start::Left)
{
    auto laid = std::make_shared<Laid>();
    laid->size = size;
    laid->start = start;
    laid->paint = [items = std::move(items)](QPainter &painter, QPointF at) {
        for (const auto &[offset, child] : items)
            if (child->paint)
                child->paint(painter, at + offset);
    };
    return laid;
}

// Where a piece stands in a room along its width: by the alignment in the document's direction,
// and at the room's right end where a piece that starts at the right is placed at the start.
inline double alignOffset(const Context &ctx, HAlign align, double room, const Laid &piece)
{
    const bool start = align == HAlign::Start || align == HAlign::Justify;
    const int h = piece.start == Laid::Start::Right && start ? 1 : ctx.physical(align);
    const double size = piece.size.width();
    return h < 0 ? 0 : h > 0 ? room - size : (room - size) / 2;
}

inline double alignOffset(VAlign align, double room, double size)
{
    return align == VAlign::Top ? 0 : align == VAlign::Bottom ? room - size : (room - size) / 2;
}

} // namespace

} // namespace pdf
