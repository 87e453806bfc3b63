#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"

#include "support/ui_driver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

TEST(SwipeArea, DragsAcrossStepTheTabsAlongTheReadingDirection)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *tabs = new ui::TabBar;
    for (const char *t : {"A", "B", "C"})
        tabs->addTab(QString::fromLatin1(t));
    auto *pages = new QWidget;
    pages->setMinimumSize(400, 300);
    auto *inner = new QVBoxLayout(pages);
    auto *button = new QPushButton(u"x"_qs);
    auto *edit = new QLineEdit;
    inner->addWidget(button);
    inner->addWidget(edit);
    layout->addWidget(tabs);
    layout->addWidget(pages);
    ui::swipeBetweenTabs(pages, tabs);
    page.show();
    testing_ui::settle();

    drag(pages, {300, 250}, {100, 250});
    EXPECT_EQ(tabs->currentIndex(), 1);
    // A drag that starts on a child counts too; a short or a mostly vertical one does not.
    drag(button, {button->width() - 5, 5}, {button->width() - 205, 5});
    EXPECT_EQ(tabs->currentIndex(), 2);
    drag(pages, {300, 250}, {100, 250});
    EXPECT_EQ(tabs->currentIndex(), 2);
    drag(pages, {100, 250}, {150, 250});
    drag(pages, {100, 280}, {200, 20});
    EXPECT_EQ(tabs->currentIndex(), 2);
    // Text fields keep their own drags.
    drag(edit, {edit->width() - 5, 5}, {5, 5});
    EXPECT_EQ(tabs->currentIndex(), 2);
    drag(pages, {100, 250}, {300, 250});
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Right to left the directions turn round.
    page.setLayoutDirection(Qt::RightToLeft);
    drag(pages, {100, 250}, {300, 250});
    EXPECT_EQ(tabs->currentIndex(), 2);
}
