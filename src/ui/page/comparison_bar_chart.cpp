/*
 * Turns pairs of values into bar rectangles and paints them. The static layout() does all the
 * arithmetic from the bars and a canvas size, without touching the widget, and paintEvent() calls
 * it afresh with the current size, so no geometry is kept that could go stale. The setters store
 * their data and ask for a repaint.
 */
#include "ui/page/comparison_bar_chart.h"

#include "ui/theme/theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kLeft = 34;
constexpr double kTop = 10;
constexpr double kRight = 10;
constexpr double kBottom = 18;
constexpr double kGap = 5;
constexpr double kMinBar = 2;
constexpr double kMaxBar = 80;
constexpr double kHeadroom = 1.12;
constexpr double kMaxScale = 1e12;
constexpr double kRadius = 3;
// The two fractions centre the inner bar: 0.18 on the left and 0.64 of width leave 0.18 on the
// right.
constexpr double kInnerStart = 0.18;
constexpr double kInnerWidth = 0.64;
constexpr int kGridLines = 4;

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// Height of a value on the scale, within 0..plotHeight; a NaN stands at 0.
double barHeight(double value, double top, double plotHeight)
{
    // Negative values clamp to 0 and infinity to the full height. std::clamp passes a NaN through,
    // so it is caught on the next line.
    const double h = std::clamp(value / top, 0.0, 1.0) * plotHeight;
    return std::isnan(h) ? 0 : std::clamp(h, 0.0, plotHeight);
}

} // namespace

ComparisonBarChart::ComparisonBarChart(QWidget *parent)
    : QWidget(parent)
    , m_colors(themeColors())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ComparisonBarChart::setBars(const QList<Bar> &bars)
{
    m_bars = bars;
    update();
}

void ComparisonBarChart::setColors(const Colors &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

ComparisonBarChart::Colors ComparisonBarChart::themeColors()
{
    const theme::Colors &c = theme::colors();
    return {withAlpha(c.onSurface, 0.18), withAlpha(c.onSurface, 0.06), withAlpha(c.primary, 0.18),
            withAlpha(c.primary, 0.55), withAlpha(c.primary, 0.78)};
}

ComparisonBarChart::Layout ComparisonBarChart::layout(const QList<Bar> &bars, const QSizeF &size)
{
    Layout out;
    if (bars.isEmpty())
        return out;
    const double w = size.width();
    const double h = size.height();
    const double plotW = std::max(10.0, w - (kLeft + kRight));
    const double plotH = std::max(10.0, h - (kTop + kBottom));
    out.plot = QRectF(kLeft, kTop, plotW, plotH);

    // Non-finite values stay out of the maximum, as one infinity would flatten every other bar.
    double m = 0;
    for (const Bar &b : bars) {
        if (std::isfinite(b.reference))
            m = std::max(m, b.reference);
        if (b.compared && std::isfinite(*b.compared))
            m = std::max(m, *b.compared);
    }
    // Bars that are all zero, negative or non-finite still need a positive divisor.
    if (!(m > 0))
        m = 1;
    // The headroom keeps the tallest bar off the top: a maximum of 100 gives a scale of 112, so
    // that bar fills about 89 % of the plot. The scale never drops below 1, so a maximum of 0.5 is
    // drawn half high.
    out.scaleTop = std::clamp(kHeadroom * m, 1.0, kMaxScale);

    // The lines run from the lowest up to the plot's top; the zero line is left to the axis.
    for (int j = 1; j <= kGridLines; ++j)
        out.gridY.push_back(kTop + (1 - double(j) / kGridLines) * plotH);

    const double n = double(bars.size());
    // There is a gap before, between and after the bars. Four bars in a plot 256 wide get (256 - 5
    // * 5) / 4 = 57.75 each; a single bar stops at 80.
    const double barW = std::clamp((plotW - (n + 1) * kGap) / n, kMinBar, kMaxBar);
    const double base = kTop + plotH;
    for (qsizetype j = 0; j < bars.size(); ++j) {
        const double x = kLeft + kGap + double(j) * (barW + kGap);
        const double hr = barHeight(bars[j].reference, out.scaleTop, plotH);
        out.reference.emplace_back(x, base - hr, barW, hr);
        if (bars[j].compared && std::isfinite(*bars[j].compared)) {
            const double hc = barHeight(*bars[j].compared, out.scaleTop, plotH);
            out.compared.emplace_back(QRectF(x + kInnerStart * barW, base - hc, kInnerWidth * barW, hc));
        } else {
            // The empty entry keeps both lists the same length, since paintEvent() reads them by
            // one index.
            out.compared.emplace_back(std::nullopt);
        }
    }
    return out;
}

QSize ComparisonBarChart::sizeHint() const
{
    return {300, 220};
}

QSize ComparisonBarChart::minimumSizeHint() const
{
    return {60, 40};
}

void ComparisonBarChart::paintEvent(QPaintEvent *)
{
    const Layout l = layout(m_bars, size());
    if (l.reference.empty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = l.plot;

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(m_colors.axis, 1));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    p.setPen(QPen(m_colors.grid, 1));
    for (double y : l.gridY)
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));

    // Bars come after the grid, and each compared bar after its reference, so that it lies on top.
    for (size_t j = 0; j < l.reference.size(); ++j) {
        p.setPen(QPen(m_colors.referenceOutline, 1));
        p.setBrush(m_colors.referenceFill);
        p.drawRoundedRect(l.reference[j], kRadius, kRadius);
        if (l.compared[j]) {
            p.setPen(Qt::NoPen);
            p.setBrush(m_colors.comparedFill);
            p.drawRoundedRect(*l.compared[j], kRadius, kRadius);
        }
    }
}

} // namespace ui
