#include "ui/page/comparison_bar_chart.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Chart = ui::ComparisonBarChart;

namespace {

QList<Chart::Bar> twelve(double reference, std::optional<double> compared = std::nullopt)
{
    return QList<Chart::Bar>(12, Chart::Bar{reference, compared});
}

} // namespace

TEST(ComparisonBarChart, PlotAreaScaleAndGrid)
{
    QList<Chart::Bar> bars = twelve(100);
    bars[3].reference = 500;
    const Chart::Layout l = Chart::layout(bars, QSizeF(400, 220));
    EXPECT_EQ(l.plot, QRectF(34, 10, 356, 192));
    EXPECT_DOUBLE_EQ(l.scaleTop, 560);
    EXPECT_EQ(l.gridY, (std::vector<double>{154, 106, 58, 10}));
    // The largest bar reaches 1 / 1.12 of the plot: 192 / 1.12.
    EXPECT_NEAR(l.reference[3].height(), 171.43, 0.005);
    EXPECT_DOUBLE_EQ(l.reference[3].bottom(), 202);
    const double b = (356 - 13 * 5) / 12.0;
    EXPECT_DOUBLE_EQ(l.reference[0].left(), 39);
    EXPECT_DOUBLE_EQ(l.reference[0].width(), b);
    EXPECT_DOUBLE_EQ(l.reference[11].left(), 39 + 11 * (b + 5));
    for (const auto &c : l.compared)
        EXPECT_FALSE(c);
}

TEST(ComparisonBarChart, ComparedBarsZeroValuesAndWideCanvas)
{
    // An actual above every expected value sets the scale; a negative one stands at zero height.
    QList<Chart::Bar> bars = twelve(100);
    bars[0].compared = 200;
    bars[1].compared = -50;
    bars[2].compared = std::numeric_limits<double>::infinity();
    Chart::Layout l = Chart::layout(bars, QSizeF(400, 220));
    EXPECT_DOUBLE_EQ(l.scaleTop, 224);
    ASSERT_TRUE(l.compared[0]);
    EXPECT_NEAR(l.compared[0]->height(), 192 / 1.12, 1e-9);
    EXPECT_DOUBLE_EQ(l.compared[0]->left(), l.reference[0].left() + 0.18 * l.reference[0].width());
    EXPECT_DOUBLE_EQ(l.compared[0]->width(), 0.64 * l.reference[0].width());
    ASSERT_TRUE(l.compared[1]);
    EXPECT_DOUBLE_EQ(l.compared[1]->height(), 0);
    EXPECT_FALSE(l.compared[2]);

    // Nothing above zero: scale 1.12, every bar flat.
    l = Chart::layout(twelve(0), QSizeF(300, 220));
    EXPECT_DOUBLE_EQ(l.scaleTop, 1.12);
    for (const QRectF &r : l.reference)
        EXPECT_DOUBLE_EQ(r.height(), 0);
    // A not-a-number stands at zero height.
    l = Chart::layout(twelve(std::numeric_limits<double>::quiet_NaN()), QSizeF(300, 220));
    EXPECT_DOUBLE_EQ(l.reference[5].height(), 0);

    // Wide: bars at most 80 wide, packed to the left.
    l = Chart::layout(twelve(10), QSizeF(2000, 220));
    EXPECT_DOUBLE_EQ(l.reference[0].width(), 80);
    EXPECT_DOUBLE_EQ(l.reference[11].right(), 39 + 11 * 85 + 80);
    EXPECT_TRUE(Chart::layout({}, QSizeF(300, 220)).reference.empty());
}

TEST(ComparisonBarChart, PaintsBarsLeftToRightInEitherDirection)
{
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Chart chart;
        chart.setLayoutDirection(direction);
        chart.setColors({Qt::black, Qt::gray, QColor(0, 0, 255, 60), Qt::blue, Qt::red});
        QList<Chart::Bar> bars = twelve(0);
        bars[0] = {100, 90};
        chart.setBars(bars);
        chart.resize(400, 220);
        QImage image(chart.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        chart.render(&image);
        const Chart::Layout l = Chart::layout(bars, QSizeF(400, 220));
        // January's actual bar is solid red at the left; the last month has nothing above the baseline.
        const QPoint inJanuary = l.compared[0]->center().toPoint();
        EXPECT_EQ(image.pixelColor(inJanuary), QColor(Qt::red)) << int(direction);
        const QPoint aboveDecember(int(l.reference[11].center().x()), 150);
        EXPECT_EQ(image.pixelColor(aboveDecember), image.pixelColor(2, 2)) << int(direction);
    }
}
