// Tab views switch their tab by a tap and by a sideways swipe over the shown page.
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/swipe_drag.h"
#include "support/ui_driver.h"

#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class TabSwipe : public ::testing::TestWithParam<const char *>
{
};

TEST_P(TabSwipe, SwipingOrTappingChangesTheTab)
{
    screen_test::setLanguage(u"en"_qs);
    std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(screen);
    screen->resize(400, 900);
    screen->show();
    // A screen that reads its data first shows its tabs once it has.
    auto *tabs = screen->findChild<ui::TabBar *>();
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(testing_ui::waitUntil([&] {
        QStackedWidget *pages = testing_ui::tabPages(screen.get(), tabs);
        return pages && pages->isVisible();
    }));
    testing_ui::settle();
    testing_ui::expectSwipesBetweenTabs(screen.get());
    screen.reset();
    screen_test::setLanguage(u"tr"_qs);
}

INSTANTIATE_TEST_SUITE_P(TabViews, TabSwipe,
                         ::testing::Values("AtexHelperScreen", "BatteryStorageScreen", "BatteryTechScreen",
                                           "IpTransducerMaPsiScreen", "CompensationCalculatorScreen",
                                           "PsvReliefFieldCheckScreen", "WeldingFillerGuideScreen"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
