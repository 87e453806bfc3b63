#include "ui/controls/chevron.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(Chevron, PointsAlongTheReadingDirectionAndTakesNoFocus)
{
    ui::Chevron chevron(Qt::black, 20);
    EXPECT_EQ(chevron.size(), QSize(20, 20));
    EXPECT_EQ(chevron.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(chevron.iconName(), u"chevron_right"_qs);
    QImage right(chevron.size(), QImage::Format_ARGB32);
    right.fill(Qt::transparent);
    chevron.render(&right);
    chevron.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(chevron.iconName(), u"chevron_left"_qs);
    QImage left(chevron.size(), QImage::Format_ARGB32);
    left.fill(Qt::transparent);
    chevron.render(&left);
    EXPECT_NE(right, left);
}
