#pragma once

// The check of a page whose app-bar title stays on one line, scaled down to fit (or, where that
// would take it under the smallest type, on two lines inside the bar).

#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/text/fit_label.h"

#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_ui {

enum class TitleAt { Start, Centre };

// Lays screen out at 360 px, where its title is too wide for the bar, and at 1400 px, in both
// directions: the title stays one line in the toolbar, scaled down at 360 px and whole, and
// stands at the start of the bar or in its middle.
inline void expectOneLineTitle(QWidget *screen, TitleAt at)
{
    auto *bar = screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(bar);
    const ui::FitLabel *title = bar->titleLabel();
    const QSize size = screen->size();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        screen->setLayoutDirection(direction);
        for (int width : {360, 1400}) {
            SCOPED_TRACE(testing::Message() << width << (direction == Qt::RightToLeft ? " rtl" : " ltr"));
            screen->resize(width, size.height());
            settle();
            EXPECT_FALSE(title->isElided());
            if (width == 360 && title->lineCount() == 2) {
                // Too long to fit above the smallest type: two lines, inside the bar.
                EXPECT_LE(title->y() + title->height(), bar->height());
            } else {
                EXPECT_EQ(title->lineCount(), 1);
                EXPECT_LE(title->naturalWidth() * title->scale(), title->contentsRect().width() + 1);
                EXPECT_LE(title->height(), bar->toolbarHeight());
            }
            if (width == 360) {
                EXPECT_TRUE(title->scale() < 1.0 || title->lineCount() == 2);
            } else {
                EXPECT_EQ(title->scale(), 1.0);
            }
            const Qt::Alignment side =
                QStyle::visualAlignment(direction, title->alignment()) & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
            const QRect box = title->geometry();
            if (at == TitleAt::Centre) {
                EXPECT_EQ(side, Qt::AlignHCenter);
                if (width == 1400) {
                    EXPECT_NEAR(box.center().x(), bar->width() / 2, 1);
                }
            } else {
                // After the back button, at the bar's leading side.
                EXPECT_EQ(side, direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
                EXPECT_LE(direction == Qt::RightToLeft ? bar->width() - 1 - box.right() : box.left(), 80);
            }
        }
    }
    screen->setLayoutDirection(Qt::LeftToRight);
    screen->resize(size);
    settle();
}

} // namespace testing_ui
