#include "support/ui_driver.h"
#include "ui/flow_layout.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Flow
{
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    ui::FlowLayout *layout = new ui::FlowLayout(root.get(), 10, 6);
    QList<QWidget *> items;

    explicit Flow(Qt::LayoutDirection direction)
    {
        root->setLayoutDirection(direction);
        for (int h : {30, 20, 30}) {
            auto *w = new QWidget;
            w->setFixedSize(100, h);
            layout->addWidget(w);
            items << w;
        }
    }
    void show(int width)
    {
        root->setFixedWidth(width);
        root->show();
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
        testing_ui::settle();
    }
};

} // namespace

TEST(FlowLayout, WrapsWhenTheWidthRunsOutAndCentresEachLine)
{
    Flow flow(Qt::LeftToRight);
    EXPECT_EQ(flow.layout->heightForWidth(400), 30);
    EXPECT_EQ(flow.layout->heightForWidth(240), 30 + 6 + 30);
    EXPECT_EQ(flow.layout->heightForWidth(100), 30 + 6 + 20 + 6 + 30);
    EXPECT_EQ(flow.layout->minimumSize().width(), 100);

    flow.show(240);
    EXPECT_EQ(flow.items[0]->geometry(), QRect(0, 0, 100, 30));
    EXPECT_EQ(flow.items[1]->geometry(), QRect(110, 5, 100, 20)); // centred on its line
    EXPECT_EQ(flow.items[2]->geometry(), QRect(0, 36, 100, 30));

    // A hidden item takes no room.
    flow.items[1]->hide();
    EXPECT_EQ(flow.layout->heightForWidth(240), 30);
}

TEST(FlowLayout, MirrorsRightToLeft)
{
    Flow flow(Qt::RightToLeft);
    flow.show(240);
    EXPECT_EQ(flow.items[0]->geometry().right(), 239);
    EXPECT_EQ(flow.items[1]->geometry().right(), 239 - 110);
    EXPECT_EQ(flow.items[2]->geometry().right(), 239);
}
