#include "ui/chip.h"
#include "ui/flow_layout.h"

#include <QApplication>

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Row
{
    QWidget host;
    QList<QWidget *> buttons;
    explicit Row(int count)
    {
        auto *flow = new ui::FlowLayout(&host, 8, 6);
        for (int i = 0; i < count; ++i) {
            auto *b = new QWidget(&host);
            b->setFixedSize(100, 30);
            flow->addWidget(b);
            buttons << b;
        }
    }
    void layOut(int width)
    {
        host.resize(width, host.layout()->heightForWidth(width));
        host.layout()->activate();
        host.layout()->setGeometry(host.rect());
    }
};

} // namespace

TEST(FlowLayout, WrapsWhereTheWidthEnds)
{
    Row row(5);
    EXPECT_EQ(row.host.layout()->heightForWidth(600), 30);
    EXPECT_EQ(row.host.layout()->heightForWidth(320), 66); // three, then two
    EXPECT_EQ(row.host.layout()->heightForWidth(50), 5 * 30 + 4 * 6); // one a line, never lost
    row.layOut(320);
    EXPECT_EQ(row.buttons[2]->geometry(), QRect(216, 0, 100, 30));
    EXPECT_EQ(row.buttons[3]->geometry(), QRect(0, 36, 100, 30));
}

TEST(FlowLayout, StartsAtTheRightInRightToLeft)
{
    Row row(2);
    row.host.setLayoutDirection(Qt::RightToLeft);
    row.layOut(300);
    EXPECT_EQ(row.buttons[0]->geometry(), QRect(200, 0, 100, 30));
    EXPECT_EQ(row.buttons[1]->geometry(), QRect(92, 0, 100, 30));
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
    EXPECT_GT(chip->height(), chip->sizeHint().height());
}
