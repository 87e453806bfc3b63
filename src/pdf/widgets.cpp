#include "pdf/widgets.h"

#include <algorithm>

namespace pdf {

std::optional<Widget::Split> Widget::split(const Context &, double, double) const
{
    return std::nullopt;
}

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr bullet(const QString &content, BulletStyle style)
{
    std::vector<WidgetPtr> parts;
    if (style.indent > 0)
        parts.push_back(hgap(style.indent));
    parts.push_back(text(style.mark, style.text));
    parts.push_back(hgap(style.gap));
    parts.push_back(expanded(text(content, style.text)));
    return padding(row(std::move(parts)), Insets::only(0, 0, 0, style.spacing));
}

WidgetPtr heading(WidgetPtr child, int level)
{
    if (level > 1)
        return padding(std::move(child), Insets::only(0, 0, 0, 4));
    const double thickness = level == 0 ? 1.0 : 0.5;
    return padding(column({std::move(child), vgap(3), divider({.thickness = thickness, .color = QColor(0, 0, 0), .height = thickness})},
                          {.cross = CrossAxis::Stretch}),
                   Insets::only(0, 0, 0, level == 0 ? 8 : 6));
}

WidgetPtr heading(const QString &content, int level, const TextStyle &style)
{
    static constexpr double factors[] = {2.0, 1.5, 1.4, 1.2, 1.1, 1.0};
    const double factor = factors[std::clamp(level, 0, 5)];
    // The size is relative to the theme's base size, known only at layout time.
    class Heading : public Widget
    {
    public:
        Heading(QString content, int level, double factor, TextStyle style)
            : m_content(std::move(content)), m_level(level), m_factor(factor), m_style(std::move(style))
        {
        }
        double naturalWidth(const Context &ctx) const override { return build(ctx)->naturalWidth(ctx); }
        LaidPtr layout(const Context &ctx, const Constraints &c) const override { return build(ctx)->layout(ctx, c); }

    private:
        WidgetPtr build(const Context &ctx) const
        {
            TextStyle s{.size = ctx.theme().baseSize * m_factor, .bold = true};
            return pdf::heading(text(m_content, s.merged(m_style)), m_level);
        }
        QString m_content;
        int m_level;
        double m_factor;
        TextStyle m_style;
    };
    return std::make_shared<Heading>(content, level, factor, style);
}

} // namespace pdf
