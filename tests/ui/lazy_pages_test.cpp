#include "support/ui_driver.h"
#include "ui/lazy_pages.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

TEST(LazyPages, BuildsEachPageOnceWhenFirstShownOrAskedFor)
{
    int builds[3] = {0, 0, 0};
    ui::LazyPages pages;
    for (int i = 0; i < 3; ++i)
        pages.addLazyPage([&builds, i] {
            ++builds[i];
            return new QLabel(QString::number(i));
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
}
