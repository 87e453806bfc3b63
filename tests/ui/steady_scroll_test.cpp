#include "support/ui_driver.h"
#include "ui/page/data_table.h"
#include "ui/kernel/steady_scroll.h"
#include "ui/kernel/style.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>

namespace {

// Runs passes of the event loop, at most `passes`; how many of them laid anything out.
int passesLayingOut(int passes)
{
    struct Count : QObject
    {
        int requests = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                ++requests;
            return false;
        }
    } count;
    qApp->installEventFilter(&count);
    int laying = 0;
    for (int i = 0; i < passes; ++i) {
        count.requests = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        laying += count.requests > 0 ? 1 : 0;
    }
    qApp->removeEventFilter(&count);
    return laying;
}

// The colours of a vertical strip of the image.
QSet<QRgb> coloursIn(const QImage &image, int x0, int width)
{
    QSet<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x0 + width; ++x)
            out.insert(image.pixel(x, y));
    return out;
}

TEST(SteadyScroll, ThePageKeepsItsWidthWhetherOrNotItScrolls)
{
    const struct
    {
        ui::BarRoom room;
        Qt::LayoutDirection direction;
        int contentHeight;
        bool scrolls;
    } cases[] = {
        {ui::BarRoom::Beside, Qt::LeftToRight, 200, false}, {ui::BarRoom::Beside, Qt::LeftToRight, 1200, true},
        {ui::BarRoom::Beside, Qt::RightToLeft, 200, false}, {ui::BarRoom::Beside, Qt::RightToLeft, 1200, true},
        {ui::BarRoom::Over, Qt::LeftToRight, 200, false},   {ui::BarRoom::Over, Qt::LeftToRight, 1200, true},
        {ui::BarRoom::Over, Qt::RightToLeft, 200, false},   {ui::BarRoom::Over, Qt::RightToLeft, 1200, true},
    };
    for (const auto &c : cases) {
        const bool beside = c.room == ui::BarRoom::Beside;
        const std::string what = std::to_string(int(c.room)) + ' ' + std::to_string(int(c.direction)) + ' '
                                 + std::to_string(c.contentHeight);
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *block = new QWidget;
        block->setMinimumHeight(c.contentHeight);
        column->addWidget(block);
        QScrollArea *area = nullptr;
        if (beside) {
            area = ui::scrollPage(&window, content);
        } else {
            area = new QScrollArea(&window);
            area->setWidgetResizable(true);
            area->setFrameShape(QFrame::NoFrame);
            area->setWidget(content);
            ui::keepWidthSteady(area, c.room);
        }
        layout->addWidget(area);
        window.resize(300, 400);
        window.show();
        testing_ui::settle();
        const QScrollBar *bar = beside ? area->verticalScrollBar() : area->findChild<QScrollBar *>(u"overlayScrollBar"_qs);
        ASSERT_NE(bar, nullptr) << what;
        const int room = bar->width();
        ASSERT_GT(room, 0) << what;
        EXPECT_EQ(bar->maximum() > 0, c.scrolls) << what;
        EXPECT_EQ(area->viewport()->width(), beside ? 300 - room : 300) << what;
        EXPECT_EQ(content->width(), area->viewport()->width()) << what;
        // The bar keeps the page's trailing side, the whole height.
        const int barX = bar->mapTo(&window, QPoint(0, 0)).x();
        EXPECT_EQ(barX, c.direction == Qt::LeftToRight ? 300 - room : 0) << what;
        EXPECT_EQ(bar->height(), 400) << what;
        // It draws its handle only where there is something to scroll.
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(coloursIn(shot, barX, room).size() > 1, c.scrolls) << what;
        if (!beside) {
            // Over the page, it takes a click there only where it has something to scroll.
            EXPECT_EQ(window.childAt(barX + room / 2, 200) == bar, c.scrolls) << what;
            area->verticalScrollBar()->setValue(50);
            EXPECT_EQ(bar->value(), c.scrolls ? 50 : 0) << what;
        }
    }
}

// A content whose height for a width comes out differently at every asking: the area's bar,
// set from the content's size, resizes it, which asks again.
class Restless : public QWidget
{
public:
    Restless()
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return (++asked % 2) ? 300 : 900; }
    mutable int asked = 0;
};

TEST(SteadyScroll, AContentThatResizesItselfBackAndForthIsLeftAtOneSize)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new Restless;
    QScrollArea *area = ui::scrollPage(&window, content);
    layout->addWidget(area);
    window.resize(300, 400);
    window.show();
    testing_ui::settle();
    // Asked a few times, not until the stack runs out.
    EXPECT_LT(content->asked, 100);
    const int asked = content->asked;
    EXPECT_EQ(passesLayingOut(5), 0);
    // A later change of the window is followed again.
    window.resize(320, 500);
    testing_ui::settle();
    EXPECT_GT(content->asked, asked);
    EXPECT_LT(content->asked, asked + 100);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), content->height() - area->viewport()->height());
}

TEST(SteadyScroll, ASidewaysTableInAPageComesToRest)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto *table = new ui::DataTable;
    table->setHeader({u"Size"_qs, u"Torque"_qs, u"Pitch"_qs});
    table->setRows({{u"M8"_qs, u"25 Nm"_qs, u"1.25"_qs}, {u"M10"_qs, u"49 Nm"_qs, u"1.5"_qs}});
    column->addWidget(table);
    layout->addWidget(ui::scrollPage(&window, content));
    for (const int width : {120, 600}) {
        window.resize(width, 400);
        window.show();
        testing_ui::settle();
        EXPECT_EQ(passesLayingOut(5), 0) << width;
        EXPECT_GE(table->height(), table->widget()->sizeHint().height()) << width;
    }
}

} // namespace
