#include "pdf/widgets_parts.h"

#include <QPainter>

#include <algorithm>

namespace pdf {

namespace {

// ---- Boxes --------------------------------------------------------------------------------

class Box : public Widget
{
public:
    Box(WidgetPtr child, BoxStyle style) : m_child(std::move(child)), m_style(std::move(style)) {}

    double naturalWidth(const Context &ctx) const override
    {
        if (m_style.width)
            return *m_style.width + m_style.margin.horizontal();
        return (m_child ? m_child->naturalWidth(ctx) : 0) + insets().horizontal() + m_style.margin.horizontal();
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const Insets in = insets();
        const Insets margin = ctx.rightToLeft() ? m_style.margin.mirrored() : m_style.margin;
        const double roomW = c.maxWidth - margin.horizontal();
        std::optional<double> outerW = m_style.width;
        if (outerW && bounded(roomW))
            outerW = std::min(*outerW, roomW);
        if (!outerW && m_style.fillWidth && bounded(roomW))
            outerW = roomW;
        const double innerMax = (outerW ? *outerW : roomW) - in.horizontal();
        const double innerMaxH = (m_style.height ? *m_style.height : c.maxHeight - margin.vertical()) - in.vertical();
        LaidPtr child;
        if (m_child)
            child = m_child->layout(ctx, {0, std::max(0.0, innerMax), std::max(0.0, innerMaxH)});
        const QSizeF childSize = child ? child->size : QSizeF();
        double w = outerW ? *outerW : childSize.width() + in.horizontal();
        if (!outerW && bounded(c.maxWidth))
            w = std::max(w, std::min(c.minWidth, c.maxWidth) - margin.horizontal());
        const double h = m_style.height ? *m_style.height : childSize.height() + in.vertical();
        const QRectF outer(margin.left, margin.top, w, h);
        const double innerW = w - in.horizontal();
        const double innerH = h - in.vertical();
        const Insets padIn = ctx.rightToLeft() ? in.mirrored() : in;
        const QPointF childAt(outer.left() + padIn.left + (child ? alignOffset(ctx, m_style.alignH, innerW, *child) : 0),
                              outer.top() + padIn.top + alignOffset(m_style.alignV, innerH, childSize.height()));
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(w + margin.horizontal(), h + margin.vertical());
        laid->start = child ? child->start : Laid::Start::Left;
        laid->paint = [style = m_style, outer, child, childAt](QPainter &painter, QPointF at) {
            const QRectF rect = outer.translated(at);
            if (style.fill || style.border) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, true);
                const double bw = style.border ? style.border->width : 0;
                const QRectF r = rect.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
                const double radius = std::max(0.0, style.radius - bw / 2);
                painter.setBrush(style.fill ? QBrush(*style.fill) : QBrush(Qt::NoBrush));
                if (style.border && bw > 0)
                    painter.setPen(QPen(style.border->color, bw));
                else
                    painter.setPen(Qt::NoPen);
                if (radius > 0)
                    painter.drawRoundedRect(r, radius, radius);
                else
                    painter.drawRect(r);
                painter.restore();
            }
            if (child && child->paint)
                child->paint(painter, at + childAt);
        };
        return laid;
    }

private:
    Insets insets() const
    {
        const double bw = m_style.border ? m_style.border->width : 0;
        const Insets &p = m_style.padding;
        return {p.left + bw, p.top + bw, p.right + bw, p.bottom + bw};
    }

    WidgetPtr m_child;
    BoxStyle m_style;
};

class Align : public Widget
{
public:
    Align(WidgetPtr child, HAlign h, VAlign v) : m_child(std::move(child)), m_h(h), m_v(v) {}

    double naturalWidth(const Context &ctx) const override { return m_child ? m_child->naturalWidth(ctx) : 0; }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        LaidPtr child = m_child ? m_child->layout(ctx, {0, c.maxWidth, c.maxHeight}) : nullptr;
        const QSizeF s = child ? child->size : QSizeF();
        const double w = bounded(c.maxWidth) ? c.maxWidth : s.width();
        const double h = bounded(c.maxHeight) && m_v != VAlign::Top ? std::max(c.maxHeight, s.height()) : s.height();
        Placed items;
        if (child)
            items.emplace_back(QPointF(alignOffset(ctx, m_h, w, *child), alignOffset(m_v, h, s.height())), child);
        return group(QSizeF(w, h), std::move(items));
    }

private:
    WidgetPtr m_child;
    HAlign m_h;
    VAlign m_v;
};

class Sized : public Widget
{
public:
    Sized(std::optional<double> w, std::optional<double> h, WidgetPtr child)
        : m_w(w), m_h(h), m_child(std::move(child))
    {
    }

    double naturalWidth(const Context &ctx) const override
    {
        return m_w ? *m_w : m_child ? m_child->naturalWidth(ctx) : 0;
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const double maxW = m_w ? std::min(*m_w, c.maxWidth) : c.maxWidth;
        LaidPtr child = m_child ? m_child->layout(ctx, {m_w ? maxW : 0, maxW, m_h ? *m_h : c.maxHeight}) : nullptr;
        const QSizeF s(m_w ? maxW : child ? child->size.width() : 0, m_h ? *m_h : child ? child->size.height() : 0);
        Placed items;
        const bool right = child && (ctx.rightToLeft() || child->start == Laid::Start::Right);
        if (child)
            items.emplace_back(QPointF(right ? s.width() - child->size.width() : 0, 0), child);
        // A gap shows nothing: it stands with the piece above.
        return group(s, std::move(items), child ? child->start : Laid::Start::AsAbove);
    }

private:
    std::optional<double> m_w, m_h;
    WidgetPtr m_child;
};

class Divider : public Widget
{
public:
    explicit Divider(DividerStyle style) : m_style(std::move(style)) {}

    double naturalWidth(const Context &) const override { return m_style.indent + m_style.endIndent; }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const double w = bounded(c.maxWidth) ? c.maxWidth : naturalWidth(ctx);
        const double h = std::max(m_style.height, m_style.thickness);
        const double from = ctx.rightToLeft() ? m_style.endIndent : m_style.indent;
        const double to = w - (ctx.rightToLeft() ? m_style.indent : m_style.endIndent);
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(w, h);
        laid->start = Laid::Start::AsAbove; // a rule across its room belongs to neither side
        laid->paint = [style = m_style, from, to, h](QPainter &painter, QPointF at) {
            if (to <= from || style.thickness <= 0)
                return;
            painter.fillRect(QRectF(at.x() + from, at.y() + (h - style.thickness) / 2, to - from, style.thickness),
                             style.color);
        };
        return laid;
    }

private:
    DividerStyle m_style;
};

} // namespace

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr align(WidgetPtr child, HAlign h, VAlign v)
{
    return std::make_shared<Align>(std::move(child), h, v);
}

WidgetPtr center(WidgetPtr child)
{
    return align(std::move(child), HAlign::Center, VAlign::Center);
}

WidgetPtr padding(WidgetPtr child, Insets insets)
{
    return box(std::move(child), {.padding = insets});
}

WidgetPtr sized(std::optional<double> width, std::optional<double> height, WidgetPtr child)
{
    return std::make_shared<Sized>(width, height, std::move(child));
}

WidgetPtr vgap(double height)
{
    return sized(std::nullopt, height);
}

WidgetPtr hgap(double width)
{
    return sized(width, std::nullopt);
}

WidgetPtr box(WidgetPtr child, BoxStyle style)
{
    return std::make_shared<Box>(std::move(child), std::move(style));
}

WidgetPtr divider(DividerStyle style)
{
    return std::make_shared<Divider>(std::move(style));
}

} // namespace pdf
