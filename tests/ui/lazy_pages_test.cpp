#include "support/ui_driver.h"
#include "ui/layout/lazy_pages.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

TEST(LazyPages, BuildsEachPageOnceWhenFirstShownOrAskedFor)
{
    int builds[3] = {0, 0, 0};
    ui::LazyPages pages;
    // The even pages are made in the widget they are shown in, the odd one on its own.
    QWidget *givenParents[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i)
        pages.addLazyPage([&builds, &givenParents, i](QWidget *parent) {
            ++builds[i];
            givenParents[i] = parent;
            return new QLabel(QString::number(i), i % 2 ? nullptr : parent);
        });
    // The first page is what the stack shows from the start; the others wait.
    EXPECT_EQ(builds[0], 1);
    EXPECT_FALSE(pages.isBuilt(1));
    EXPECT_FALSE(pages.isBuilt(2));
    pages.resize(300, 200);
    pages.show();
    testing_ui::settle();

    // Shown through the stack's own index: built and visible in the same turn.
    pages.setCurrentIndex(2);
    ASSERT_EQ(builds[2], 1);
    auto *shown = qobject_cast<QLabel *>(pages.page(2));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), u"2"_qs);

    // Asked for while hidden: built, not shown; never built twice.
    EXPECT_TRUE(pages.page(1));
    EXPECT_FALSE(pages.page(1)->isVisible());
    pages.showPage(1);
    pages.showPage(0);
    pages.showPage(2);
    EXPECT_EQ(builds[0] + builds[1] + builds[2], 3);
    EXPECT_TRUE(pages.page(2)->isVisible());
    EXPECT_EQ(pages.page(3), nullptr);

    // Each page stands in the widget it was given, made there or not.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(givenParents[i] && pages.isAncestorOf(givenParents[i])) << i;
        EXPECT_EQ(pages.page(i)->parentWidget(), givenParents[i]) << i;
    }
}
