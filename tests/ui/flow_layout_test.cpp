#include "ui/flow_layout.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QWidget *box(QWidget *parent, int width)
{
    auto *w = new QWidget(parent);
    w->setFixedSize(width, 20);
    return w;
}

} // namespace

TEST(FlowLayout, WrapsFromTheLeadingEdge)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget page;
        page.setLayoutDirection(direction);
        auto *flow = new ui::FlowLayout(&page, 10);
        QWidget *a = box(&page, 100);
        QWidget *b = box(&page, 100);
        QWidget *c = box(&page, 100);
        for (QWidget *w : {a, b, c})
            flow->addWidget(w);
        EXPECT_EQ(flow->sizeHint(), QSize(320, 20));
        EXPECT_EQ(flow->minimumSize(), QSize(100, 20));
        EXPECT_EQ(flow->heightForWidth(320), 20);
        EXPECT_EQ(flow->heightForWidth(250), 50);
        EXPECT_EQ(flow->heightForWidth(100), 80);
        flow->setGeometry(QRect(0, 0, 250, 50));
        const bool rtl = direction == Qt::RightToLeft;
        EXPECT_EQ(a->geometry(), QRect(rtl ? 150 : 0, 0, 100, 20));
        EXPECT_EQ(b->geometry(), QRect(rtl ? 40 : 110, 0, 100, 20));
        EXPECT_EQ(c->geometry(), QRect(rtl ? 150 : 0, 30, 100, 20));
        // A hidden item takes no room.
        b->hide();
        EXPECT_EQ(flow->heightForWidth(250), 20);
    }
}
