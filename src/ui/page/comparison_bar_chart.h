#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>
#include <vector>

namespace ui {

// A painted bar chart that compares two values per category on one scale: a light, outlined bar
// of the reference value and, where given, a narrower solid bar of the compared value inside it.
// Axes and four grid lines, no labels; the first bar is leftmost in either reading direction.
class ComparisonBarChart : public QWidget
{
    Q_OBJECT

public:
    struct Bar
    {
        double reference = 0;
        std::optional<double> compared;
    };

    struct Colors
    {
        QColor axis;
        QColor grid;
        QColor referenceFill;
        QColor referenceOutline;
        QColor comparedFill;
        bool operator==(const Colors &) const = default;
    };

    // Where everything goes on a canvas of a size: the plot area, the top of the scale, the
    // grid lines' heights and the bars (a compared bar only where its value is finite).
    struct Layout
    {
        QRectF plot;
        double scaleTop = 1;
        std::vector<double> gridY;
        std::vector<QRectF> reference;
        std::vector<std::optional<QRectF>> compared;
    };

    explicit ComparisonBarChart(QWidget *parent = nullptr);

    void setBars(const QList<Bar> &bars);
    const QList<Bar> &bars() const { return m_bars; }
    void setColors(const Colors &colors);
    const Colors &colors() const { return m_colors; }

    // The theme's: on-surface at 18 % (axes) and 6 % (grid), primary at 18 % (reference fill),
    // 55 % (its outline) and 78 % (compared fill).
    static Colors themeColors();
    // Empty when there are no bars.
    static Layout layout(const QList<Bar> &bars, const QSizeF &size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Bar> m_bars;
    Colors m_colors;
};

} // namespace ui
