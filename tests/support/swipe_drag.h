#pragma once

// Sideways drags over a page, as a finger or a mouse swipes.

#include "support/ui_driver.h"
#include "ui/frame/tab_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace testing_ui {

// Drags dx pixels across w from its middle, then lets the page settle.
inline void swipe(QWidget *w, int dx)
{
    const QPoint from(w->width() / 2, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, from + QPoint(dx / 2, 0));
    QTest::mouseMove(w, from + QPoint(dx, 0));
    QTest::mouseRelease(w, Qt::LeftButton, {}, from + QPoint(dx, 0));
    settle();
}

// Swipes dx pixels over the first text shown on pages' current page, but inside a text field (a
// unit), where a drag selects.
inline void swipeShownPage(QStackedWidget *pages, int dx)
{
    QWidget *target = nullptr;
    for (QLabel *label : pages->currentWidget()->findChildren<QLabel *>())
        if (!target && label->isVisible() && !label->text().isEmpty() && !qobject_cast<QLineEdit *>(label->parentWidget()))
            target = label;
    ASSERT_TRUE(target);
    swipe(target, dx);
}

// The stack of as many pages as tabs that shows the tab pages: the innermost such stack, since a
// stack of loading states around it may have as many pages.
inline QStackedWidget *tabPages(QWidget *screen, ui::TabBar *tabs)
{
    const auto matches = [tabs](QStackedWidget *s) { return s->count() == tabs->count(); };
    for (QStackedWidget *s : screen->findChildren<QStackedWidget *>()) {
        if (!matches(s))
            continue;
        const QList<QStackedWidget *> inner = s->findChildren<QStackedWidget *>();
        if (std::none_of(inner.begin(), inner.end(), matches))
            return s;
    }
    return nullptr;
}

// Swipes over a text of the shown tab page of screen's first tab bar, from its first tab: to the
// left brings the next tab, to the right the one before, mirrored right to left; tapping a tab
// still chooses it.
inline void expectSwipesBetweenTabs(QWidget *screen)
{
    auto *tabs = screen->findChild<ui::TabBar *>();
    ASSERT_TRUE(tabs);
    QStackedWidget *pages = tabPages(screen, tabs);
    ASSERT_TRUE(pages);
    const auto swipeTab = [&](int dx) { swipeShownPage(pages, dx); };
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "rtl" : "ltr");
        const int forward = direction == Qt::RightToLeft ? 150 : -150;
        screen->setLayoutDirection(direction);
        tabs->setCurrentIndex(0);
        settle();
        swipeTab(forward);
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(pages->currentIndex(), 1);
        swipeTab(-forward);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(pages->currentIndex(), 0);
        swipeTab(-forward); // nothing before the first tab
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    screen->setLayoutDirection(Qt::LeftToRight);
    QTest::mouseClick(tabs->tab(1), Qt::LeftButton);
    settle();
    EXPECT_EQ(pages->currentIndex(), 1);
    tabs->setCurrentIndex(0);
    settle();
}

} // namespace testing_ui
