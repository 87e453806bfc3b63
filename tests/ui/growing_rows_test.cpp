#include "support/ui_driver.h"
#include "ui/growing_rows.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kRowHeight = 50;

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
        area.show();
        testing_ui::settle();
    }
    QScrollArea area;
    ui::GrowingRows *rows = nullptr;
};

} // namespace

TEST(GrowingRows, FillTheViewAndAScreenBeyondItAndNoMoreUntilScrolled)
{
    // A view taller than the first batch of rows too: it is filled all the same.
    for (const int viewHeight : {300, 2000}) {
        SCOPED_TRACE(viewHeight);
        List list(viewHeight);
        const int made = list.rows->made();
        EXPECT_GE(made * kRowHeight, 2 * list.area.viewport()->height());
        EXPECT_LT(made * kRowHeight, 2 * list.area.viewport()->height() + 2 * ui::GrowingRows::kBatch * kRowHeight);

        QScrollBar *bar = list.area.verticalScrollBar();
        bar->setValue(bar->maximum());
        EXPECT_TRUE(testing_ui::waitUntil([&] { return list.rows->made() > made; }));
        EXPECT_EQ(list.rows->count(), 5000);
    }
}
