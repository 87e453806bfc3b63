#include "support/ui_driver.h"
#include "ui/first_paint.h"

#include <QLabel>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its paints, and what ran by then.
class CountingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

} // namespace

// The work waits for the first frame, also when the page is covered whole by an opaque child
// and gets no paint of its own; it runs once, after that frame's paints, and never for a page
// that is not shown or goes first.
TEST(FirstPaint, RunsOnceAfterThePagesFirstFrame)
{
    auto page = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(page.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto *cover = new CountingLabel(u"cover"_qs);
    cover->setAutoFillBackground(true);
    layout->addWidget(cover);
    int runs = 0;
    int paintsAtRun = -1;
    ui::afterFirstPaint(page.get(), [&] {
        ++runs;
        paintsAtRun = cover->paints;
    });
    testing_ui::settle();
    EXPECT_EQ(runs, 0);
    page->resize(200, 100);
    page->show();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return runs > 0; }));
    EXPECT_GE(paintsAtRun, 1);
    cover->update();
    testing_ui::settle();
    EXPECT_EQ(runs, 1);

    // A page that goes before it is painted runs nothing.
    int never = 0;
    {
        auto gone = std::make_unique<QWidget>();
        ui::afterFirstPaint(gone.get(), [&never] { ++never; });
        gone->resize(100, 100);
        gone->show();
    }
    testing_ui::settle();
    EXPECT_EQ(never, 0);
}
