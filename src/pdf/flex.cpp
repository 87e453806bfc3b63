#include "pdf/widgets_parts.h"

#include <algorithm>
#include <numeric>

namespace pdf {

namespace {

// ---- Flex ---------------------------------------------------------------------------------

class Expanded : public Widget
{
public:
    Expanded(WidgetPtr child, int flex) : m_child(std::move(child)), m_flex(std::max(1, flex)) {}

    double naturalWidth(const Context &ctx) const override { return m_child ? m_child->naturalWidth(ctx) : 0; }
    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        if (!m_child)
            return std::make_shared<Laid>(Laid{QSizeF(bounded(c.minWidth) ? c.minWidth : 0, 0), {}});
        return m_child->layout(ctx, c);
    }
    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        return m_child ? m_child->split(ctx, width, maxHeight) : std::nullopt;
    }
    int flex() const override { return m_flex; }

private:
    WidgetPtr m_child;
    int m_flex;
};

// Offsets of the children along the main axis and the extent taken.
std::vector<double> distribute(MainAxis main, const std::vector<double> &sizes, double spacing, double room,
                               double &extent)
{
    const size_t n = sizes.size();
    const double used = std::accumulate(sizes.begin(), sizes.end(), 0.0) + spacing * double(n > 0 ? n - 1 : 0);
    extent = bounded(room) && (main != MainAxis::Start) ? std::max(room, used) : used;
    const double free = std::max(0.0, extent - used);
    double lead = 0;
    double between = spacing;
    switch (main) {
    case MainAxis::Start:
        break;
    case MainAxis::End:
        lead = free;
        break;
    case MainAxis::Center:
        lead = free / 2;
        break;
    case MainAxis::SpaceBetween:
        between += n > 1 ? free / double(n - 1) : 0;
        lead = n > 1 ? 0 : free / 2;
        break;
    case MainAxis::SpaceAround:
        lead = n ? free / double(n) / 2 : 0;
        between += n ? free / double(n) : 0;
        break;
    case MainAxis::SpaceEvenly:
        lead = free / double(n + 1);
        between += free / double(n + 1);
        break;
    }
    std::vector<double> offsets;
    double at = lead;
    for (double s : sizes) {
        offsets.push_back(at);
        at += s + between;
    }
    return offsets;
}

double crossOffset(CrossAxis cross, double room, double size)
{
    switch (cross) {
    case CrossAxis::Center:
        return (room - size) / 2;
    case CrossAxis::End:
        return room - size;
    case CrossAxis::Start:
    case CrossAxis::Stretch:
        break;
    }
    return 0;
}

class Row : public Widget
{
public:
    Row(std::vector<WidgetPtr> children, FlexOptions options) : m_children(std::move(children)), m_options(options)
    {
        std::erase(m_children, nullptr);
    }

    double naturalWidth(const Context &ctx) const override
    {
        double sum = 0;
        for (const auto &child : m_children)
            sum += child->naturalWidth(ctx);
        return sum + m_options.spacing * double(m_children.empty() ? 0 : m_children.size() - 1);
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const size_t n = m_children.size();
        const double spacing = m_options.spacing * double(n ? n - 1 : 0);
        int totalFlex = 0;
        double fixedNatural = 0;
        std::vector<double> natural(n, 0);
        for (size_t i = 0; i < n; ++i) {
            totalFlex += m_children[i]->flex();
            if (!m_children[i]->flex()) {
                natural[i] = m_children[i]->naturalWidth(ctx);
                fixedNatural += natural[i];
            }
        }
        const double room = c.maxWidth - spacing;
        // Children of their own size shrink in proportion when they do not fit together.
        const double shrink = bounded(room) && fixedNatural > room && fixedNatural > 0 ? std::max(0.0, room) / fixedNatural : 1.0;
        std::vector<LaidPtr> laid(n);
        std::vector<double> widths(n, 0);
        double used = 0;
        for (size_t i = 0; i < n; ++i) {
            if (m_children[i]->flex())
                continue;
            const double w = natural[i] * shrink;
            laid[i] = m_children[i]->layout(ctx, {0, w + kEpsilon, c.maxHeight});
            widths[i] = laid[i]->size.width();
            used += widths[i];
        }
        const double free = bounded(room) ? std::max(0.0, room - used) : 0.0;
        for (size_t i = 0; i < n; ++i) {
            const int flex = m_children[i]->flex();
            if (!flex)
                continue;
            const double share = totalFlex ? free * flex / totalFlex : 0;
            laid[i] = m_children[i]->layout(ctx, Constraints::tight(share, c.maxHeight));
            widths[i] = share;
        }
        double height = 0;
        for (const auto &l : laid)
            height = std::max(height, l->size.height());
        double extent = 0;
        const MainAxis main = totalFlex ? MainAxis::Start : m_options.main;
        std::vector<double> offsets = distribute(main, widths, m_options.spacing, c.maxWidth, extent);
        if (totalFlex && bounded(c.maxWidth))
            extent = std::max(extent, c.maxWidth);
        Placed items;
        for (size_t i = 0; i < n; ++i) {
            double x = offsets[i];
            if (ctx.rightToLeft())
                x = extent - x - widths[i];
            // A child narrower than its slot sits at the slot's start.
            if (ctx.rightToLeft())
                x += widths[i] - laid[i]->size.width();
            items.emplace_back(QPointF(x, crossOffset(m_options.cross, height, laid[i]->size.height())), laid[i]);
        }
        return group(QSizeF(extent, height), std::move(items));
    }

private:
    std::vector<WidgetPtr> m_children;
    FlexOptions m_options;
};

class Column : public Widget, public std::enable_shared_from_this<Column>
{
public:
    Column(std::vector<WidgetPtr> children, FlexOptions options) : m_children(std::move(children)), m_options(options)
    {
        std::erase(m_children, nullptr);
    }

    double naturalWidth(const Context &ctx) const override
    {
        double w = 0;
        for (const auto &child : m_children)
            w = std::max(w, child->naturalWidth(ctx));
        return w;
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const size_t n = m_children.size();
        const bool stretch = m_options.cross == CrossAxis::Stretch && bounded(c.maxWidth);
        const Constraints childC{stretch ? c.maxWidth : 0, c.maxWidth, kUnbounded};
        int totalFlex = 0;
        std::vector<LaidPtr> laid(n);
        std::vector<double> heights(n, 0);
        double used = m_options.spacing * double(n ? n - 1 : 0);
        for (size_t i = 0; i < n; ++i) {
            const int flex = bounded(c.maxHeight) ? m_children[i]->flex() : 0;
            totalFlex += flex;
            if (flex)
                continue;
            laid[i] = m_children[i]->layout(ctx, childC);
            heights[i] = laid[i]->size.height();
            used += heights[i];
        }
        const double free = bounded(c.maxHeight) ? std::max(0.0, c.maxHeight - used) : 0.0;
        for (size_t i = 0; i < n; ++i) {
            const int flex = bounded(c.maxHeight) ? m_children[i]->flex() : 0;
            if (!flex)
                continue;
            const double share = free * flex / totalFlex;
            laid[i] = m_children[i]->layout(ctx, {childC.minWidth, c.maxWidth, share});
            heights[i] = share;
        }
        return place(ctx, c, laid, heights, totalFlex ? MainAxis::Start : m_options.main, totalFlex > 0);
    }

    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        const bool stretch = m_options.cross == CrossAxis::Stretch;
        const Constraints childC{stretch ? width : 0, width, kUnbounded};
        std::vector<LaidPtr> laid;
        std::vector<double> heights;
        double used = 0;
        for (size_t i = 0; i < m_children.size(); ++i) {
            const double gap = laid.empty() ? 0 : m_options.spacing;
            LaidPtr whole = m_children[i]->layout(ctx, childC);
            if (used + gap + whole->size.height() <= maxHeight + kEpsilon) {
                used += gap + whole->size.height();
                laid.push_back(whole);
                heights.push_back(whole->size.height());
                continue;
            }
            std::vector<WidgetPtr> rest;
            if (auto part = m_children[i]->split(ctx, width, maxHeight - used - gap); part && part->head) {
                laid.push_back(part->head);
                heights.push_back(part->head->size.height());
                if (part->rest)
                    rest.push_back(part->rest);
            } else {
                rest.push_back(m_children[i]);
            }
            rest.insert(rest.end(), m_children.begin() + qsizetype(i) + 1, m_children.end());
            LaidPtr head = laid.empty() ? nullptr : place(ctx, {childC.minWidth, width, kUnbounded}, laid, heights, MainAxis::Start, false);
            return Split{head, rest.empty() ? nullptr : std::make_shared<Column>(std::move(rest), m_options)};
        }
        return Split{place(ctx, {childC.minWidth, width, kUnbounded}, laid, heights, MainAxis::Start, false), nullptr};
    }

private:
    LaidPtr place(const Context &ctx, const Constraints &c, const std::vector<LaidPtr> &laid,
                  const std::vector<double> &heights, MainAxis main, bool fill) const
    {
        // A right-to-left text on a left-to-right page stands at the right: the column then takes
        // its whole room, and the texts above and below it that start at the left stay there.
        std::vector<bool> right(laid.size(), false);
        if (!ctx.rightToLeft() && m_options.cross == CrossAxis::Start) {
            // The side of the nearest piece before i, or after it, that stands at a side of its own.
            const auto ownRight = [&laid](size_t i, bool after) {
                for (size_t k = i; after ? k + 1 < laid.size() : k > 0;) {
                    k = after ? k + 1 : k - 1;
                    if (laid[k]->ownSide())
                        return laid[k]->start == Laid::Start::Right;
                }
                return false;
            };
            for (size_t i = 0; i < laid.size(); ++i) {
                const bool block = laid[i]->start == Laid::Start::WithBlock && ownRight(i, false) && ownRight(i, true);
                right[i] = laid[i]->standsRight(i > 0 && right[i - 1], block);
            }
        }
        const bool anyRight = std::find(right.begin(), right.end(), true) != right.end();
        double width = bounded(c.maxWidth) && (m_options.cross == CrossAxis::Stretch || anyRight) ? c.maxWidth : 0;
        for (const auto &l : laid)
            width = std::max(width, l->size.width());
        if (bounded(c.maxWidth))
            width = std::min(std::max(width, c.minWidth), c.maxWidth);
        double extent = 0;
        std::vector<double> offsets = distribute(main, heights, m_options.spacing, c.maxHeight, extent);
        if (fill && bounded(c.maxHeight))
            extent = std::max(extent, c.maxHeight);
        Placed items;
        for (size_t i = 0; i < laid.size(); ++i) {
            double x = crossOffset(m_options.cross, width, laid[i]->size.width());
            if (ctx.rightToLeft() || right[i])
                x = width - x - laid[i]->size.width();
            items.emplace_back(QPointF(x, offsets[i]), laid[i]);
        }
        return group(QSizeF(width, extent), std::move(items));
    }

    std::vector<WidgetPtr> m_children;
    FlexOptions m_options;
};

} // namespace

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr row(std::vector<WidgetPtr> children, FlexOptions options)
{
    return std::make_shared<Row>(std::move(children), options);
}

WidgetPtr column(std::vector<WidgetPtr> children, FlexOptions options)
{
    return std::make_shared<Column>(std::move(children), options);
}

WidgetPtr expanded(WidgetPtr child, int flex)
{
    return std::make_shared<Expanded>(std::move(child), flex);
}

} // namespace pdf
