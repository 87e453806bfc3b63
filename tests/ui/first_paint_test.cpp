#include "support/painted_cuts.h"
#include "support/ui_driver.h"
#include "ui/kernel/first_paint.h"
#include "ui/text/wrap_label.h"

#include <QLabel>
#include <QPaintEvent>
#include <QHBoxLayout>
#include <QScrollArea>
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

// A scroll area that fills the window, its content resized with it.
QScrollArea *scrollAreaIn(QWidget *window)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    outer->addWidget(area);
    return area;
}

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

// Work asked for on a page already on screen runs after the page's next frame, which comes
// although nothing on the page changes, also where a child covers the page whole; asked for
// between the page's show and its first frame, it runs once after that frame.
TEST(FirstPaint, RunsForAPageAlreadyOnScreen)
{
    struct Case
    {
        const char *what;
        bool afterItsFirstFrame;
        bool covered;
    };
    const Case cases[] = {
        {"shown, before its first frame", false, false},
        {"after its first frame", true, false},
        {"after its first frame, covered whole by an opaque child", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *child = new CountingLabel(u"child"_qs);
        child->setAutoFillBackground(c.covered);
        layout->addWidget(child);
        page.resize(200, 100);
        page.show();
        if (c.afterItsFirstFrame) {
            ASSERT_TRUE(testing_ui::waitUntil([&] { return child->paints > 0; }));
            testing_ui::settle();
        }
        const int paintsBefore = child->paints;
        int runs = 0;
        int paintsAtRun = -1;
        ui::afterFirstPaint(&page, [&] {
            ++runs;
            paintsAtRun = child->paints;
        });
        ASSERT_TRUE(testing_ui::waitUntil([&] { return runs > 0; }));
        EXPECT_GT(paintsAtRun, paintsBefore);
        child->update();
        testing_ui::settle();
        EXPECT_EQ(runs, 1);
    }
}

// Rows added to a list that is then laid out in the height it had (each row squeezed to a line)
// are laid out at their own heights before the window paints again: the scroll area's growing
// the list waits for layout requests the window's next frame would otherwise come before.
TEST(FirstPaint, RowsAddedAreLaidOutWholeBeforeTheNextFrame)
{
    ui::layOutBeforeEveryFrame();
    QWidget window;
    QScrollArea *area = scrollAreaIn(&window);
    auto *holder = new QWidget;
    auto *centred = new QHBoxLayout(holder);
    centred->setContentsMargins(0, 0, 0, 0);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->addStretch(1);
    centred->addWidget(list);
    area->setWidget(holder);
    window.resize(300, 400);
    window.show();
    testing_ui::settle();
    testing_ui::PaintedCuts cuts(&window);
    rows->setEnabled(false);
    for (int i = 0; i < 12; ++i) {
        auto *row = new ui::WrapLabel;
        row->setText(u"Row %1 with a text long enough to take two or three lines at this width"_qs.arg(i + 1));
        rows->insertWidget(rows->count() - 1, row);
        row->show();
    }
    rows->setEnabled(true);
    rows->activate();
    testing_ui::settle();
    EXPECT_GT(cuts.checked(), 0);
    const QStringList cut = cuts.take();
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));
}

// A page made a part a turn after its first frame (rows shown inside a scroll area's content,
// which squeeze the rows above them into the room the content had): a picture taken between any
// two turns of the loop shows every row whole, not only the frames the window paints. The steps
// end when the last says so, and none runs after the page goes.
TEST(FirstPaint, APageMadeInTurnsIsWholeInEveryPicture)
{
    auto window = std::make_unique<QWidget>();
    QScrollArea *area = scrollAreaIn(window.get());
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    QList<ui::WrapLabel *> made;
    for (int i = 0; i < 10; ++i) {
        auto *row = new ui::WrapLabel;
        row->setText(u"Row %1 with a text long enough to take two or three lines at this width"_qs.arg(i + 1));
        row->hide();
        rows->addWidget(row);
        made << row;
    }
    rows->addStretch(1);
    area->setWidget(content);
    window->resize(300, 300);
    testing_ui::PaintedCuts cuts(window.get());
    int steps = 0;
    ui::inTurnsAfterFirstPaint(window.get(), [&] {
        made[steps]->show();
        return ++steps < made.size();
    });
    window->show();
    ASSERT_TRUE(testing_ui::picturesUntilStill(window.get(), [&] { return steps; }, 5).settled);
    EXPECT_EQ(steps, made.size());
    EXPECT_GE(cuts.checked(), made.size());
    const QStringList cut = cuts.take();
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(u'\n'));

    // A page that goes between two steps takes the rest with it.
    int later = 0;
    ui::inTurnsAfterFirstPaint(window.get(), [&] { return ++later < 100; });
    ASSERT_TRUE(testing_ui::waitUntil([&] { return later > 0; }));
    window.reset();
    const int atEnd = later;
    testing_ui::settle();
    EXPECT_EQ(later, atEnd);
}
