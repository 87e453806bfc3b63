#include "support/ui_driver.h"
#include "ui/controls/chip.h"
#include "ui/layout/flow_layout.h"

#include <QApplication>
#include <QLabel>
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

TEST(FlowLayout, NarrowsAnItemWiderThanTheLine)
{
    QWidget host;
    auto *flow = new ui::FlowLayout(&host, 8, 6);
    auto *label = new QLabel(u"a rather long text that wraps onto further lines"_qs, &host);
    label->setWordWrap(true);
    flow->addWidget(label);
    const int narrow = label->fontMetrics().horizontalAdvance(u"a rather"_qs) + 4;
    EXPECT_GT(flow->heightForWidth(narrow), label->sizeHint().height());
    host.resize(narrow, flow->heightForWidth(narrow));
    flow->setGeometry(host.rect());
    EXPECT_EQ(label->width(), narrow);
}

TEST(FlowLayout, WrappedChipGetsItsFullHeight)
{
    QWidget host;
    auto *flow = new ui::FlowLayout(&host, 8, 6);
    auto *chip = new ui::Chip(u"A chip label long enough to need two lines at a narrow width"_qs);
    flow->addWidget(chip);
    host.resize(150, 300);
    host.show();
    QApplication::processEvents();
    flow->setGeometry(QRect(0, 0, 150, flow->heightForWidth(150)));
    EXPECT_EQ(chip->width(), 150);
    EXPECT_GE(chip->height(), chip->heightForWidth(150));
    // More than the one line it takes where it has room.
    EXPECT_GT(chip->height(), chip->heightForWidth(10000));
}
