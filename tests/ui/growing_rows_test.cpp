#include "support/ui_driver.h"
#include "ui/growing_rows.h"
#include "ui/style.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kRowHeight = 50;

// The rows made when the list is first painted.
struct FirstFrame : QObject
{
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && made < 0)
            made = rows->made();
        return false;
    }
    ui::GrowingRows *rows = nullptr;
    int made = -1;
};

// A scroll area of the given view height over a list of 5,000 rows of kRowHeight.
struct List
{
    explicit List(int viewHeight)
    {
        area.setWidgetResizable(true);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        area.setWidget(content);
        rows = new ui::GrowingRows(layout, content);
        rows->reset(5000, [](int) {
            auto *row = new QWidget;
            row->setFixedHeight(kRowHeight);
            return QWidgetList{row};
        });
        area.resize(300, viewHeight);
        // What the first frame holds.
        content->installEventFilter(&firstFrame);
        firstFrame.rows = rows;
        area.show();
        testing_ui::settle();
    }
    FirstFrame firstFrame;
    QScrollArea area;
    ui::GrowingRows *rows = nullptr;
};

} // namespace

TEST(GrowingRows, FillTheViewAtOnceAScreenBeyondItAfterTheFirstFrameAndNoMoreUntilScrolled)
{
    // A view taller than the first batch of rows too: it is filled all the same.
    for (const int viewHeight : {300, 700, 2000}) {
        SCOPED_TRACE(viewHeight);
        List list(viewHeight);
        const int view = list.area.viewport()->height();
        const int batch = ui::GrowingRows::kBatch * kRowHeight;
        EXPECT_GE(list.firstFrame.made * kRowHeight, view);
        EXPECT_LT(list.firstFrame.made * kRowHeight, view + batch);
        const int made = list.rows->made();
        EXPECT_GE(made * kRowHeight, 2 * view);
        EXPECT_LT(made * kRowHeight, 2 * view + batch);

        QScrollBar *bar = list.area.verticalScrollBar();
        bar->setValue(bar->maximum());
        EXPECT_TRUE(testing_ui::waitUntil([&] { return list.rows->made() > made; }));
        EXPECT_EQ(list.rows->count(), 5000);
    }
}

TEST(GrowingRows, RowsThatTakeNoRoomDoNotMakeTheWholeList)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    area.setWidget(content);
    auto *rows = new ui::GrowingRows(layout, content);
    rows->reset(5000, [](int) {
        auto *row = new QWidget;
        row->hide();
        return QWidgetList{row};
    });
    area.resize(300, 300);
    area.show();
    testing_ui::settle();
    EXPECT_LE(rows->made(), 3 * ui::GrowingRows::kBatch);
}

// The list made before its page is put in the app's scroll area, whose bar is then replaced by
// one that keeps its room: scrolling still makes rows, down to the last.
TEST(GrowingRows, MadeBeforeItsPageIsInAScrollPageGrowsToTheEnd)
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *rows = new ui::GrowingRows(layout, content);
    constexpr int kRows = 300;
    rows->reset(kRows, [](int i) {
        auto *row = new QWidget;
        row->setObjectName(QString::number(i));
        row->setFixedHeight(kRowHeight);
        return QWidgetList{row};
    });
    QScrollArea *area = ui::scrollPage(&window, content);
    outer->addWidget(area);
    window.resize(300, 400);
    window.show();
    testing_ui::settle();
    QScrollBar *bar = area->verticalScrollBar();
    for (int k = 0; k < kRows && rows->made() < kRows; ++k) {
        const int made = rows->made();
        bar->setValue(bar->maximum());
        ASSERT_TRUE(testing_ui::waitUntil([&] { return rows->made() > made; })) << made << " rows made";
    }
    EXPECT_EQ(rows->made(), kRows);
}
