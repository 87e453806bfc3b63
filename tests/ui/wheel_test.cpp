// The mouse wheel over the kit's controls on a page that scrolls: an unfocused control passes the
// wheel to the page, a focused drop-down takes it.
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/segmented_button.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class WheelPage : public ui::ToolScreen
{
public:
    WheelPage()
    {
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        drop = new ui::DropDown(u"Leakage Class"_qs);
        for (const char *item : {"Class IV", "Class V", "Class VI"})
            drop->addItem(QString::fromLatin1(item));
        segments = new ui::SegmentedButton;
        segments->addSegment(u"CL150"_qs);
        segments->addSegment(u"CL300"_qs);
        segments->addSegment(u"CL600"_qs);
        toggle = new ui::Switch(u"Bubbles"_qs);
        tabs = new ui::TabBar;
        tabs->addTab(u"Backpressure"_qs);
        tabs->addTab(u"Orifice"_qs);
        slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 10);
        slider->setValue(5);
        for (QWidget *w : std::initializer_list<QWidget *>{drop, segments, toggle, tabs, slider})
            layout->addWidget(w);
        // Far more page below than the window shows.
        layout->addSpacing(3000);
        scroll = ui::scrollPage(this, column);
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    void retranslate() override {}

    ui::DropDown *drop = nullptr;
    ui::SegmentedButton *segments = nullptr;
    ui::Switch *toggle = nullptr;
    ui::TabBar *tabs = nullptr;
    QSlider *slider = nullptr;
    QScrollArea *scroll = nullptr;
};

// One notch down (towards the end of the page) over the middle of target.
bool wheelDown(QWidget *target)
{
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

struct Control
{
    const char *name;
    std::function<QWidget *(WheelPage &)> target;
    std::function<int(WheelPage &)> value;
};

const Control kControls[] = {
    {"drop-down", [](WheelPage &p) -> QWidget * { return p.drop->combo(); },
     [](WheelPage &p) { return p.drop->currentIndex(); }},
    {"segmented button", [](WheelPage &p) -> QWidget * { return p.segments->segment(0); },
     [](WheelPage &p) { return p.segments->currentIndex(); }},
    {"switch", [](WheelPage &p) -> QWidget * { return p.toggle; }, [](WheelPage &p) { return int(p.toggle->isChecked()); }},
    {"tab bar", [](WheelPage &p) -> QWidget * { return p.tabs; }, [](WheelPage &p) { return p.tabs->currentIndex(); }},
    {"slider", [](WheelPage &p) -> QWidget * { return p.slider; }, [](WheelPage &p) { return p.slider->value(); }},
};

std::unique_ptr<WheelPage> shownPage()
{
    auto page = std::make_unique<WheelPage>();
    page->resize(400, 500);
    page->show();
    testing_ui::settle();
    return page;
}

TEST(WheelGuard, AWheelOverAnUnfocusedControlScrollsThePageAndLeavesTheValue)
{
    for (const Control &control : kControls) {
        auto page = shownPage();
        QWidget *target = control.target(*page);
        // Focus elsewhere, as while the user scrolls down the page.
        page->setFocus();
        const int before = control.value(*page);
        QScrollBar *bar = page->scroll->verticalScrollBar();
        ASSERT_EQ(bar->value(), 0) << control.name;
        EXPECT_TRUE(wheelDown(target)) << control.name;
        EXPECT_GT(bar->value(), 0) << control.name << ": the page did not scroll";
        EXPECT_EQ(control.value(*page), before) << control.name << ": the wheel changed the value";
    }
}

TEST(WheelGuard, AFocusedDropDownTakesTheWheel)
{
    auto page = shownPage();
    QComboBox *combo = page->drop->combo();
    // Qt's own policy would focus a drop-down as the wheel passes over it.
    EXPECT_NE(combo->focusPolicy(), Qt::WheelFocus);
    EXPECT_NE(page->slider->focusPolicy(), Qt::WheelFocus);
    combo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(combo->hasFocus());
    wheelDown(combo);
    EXPECT_EQ(page->drop->currentIndex(), 1);
    EXPECT_EQ(page->scroll->verticalScrollBar()->value(), 0);
}

// A switch or segment with the focus still leaves its value to clicks and keys.
TEST(WheelGuard, AFocusedButtonLeavesTheWheelToThePage)
{
    auto page = shownPage();
    page->toggle->setFocus(Qt::TabFocusReason);
    wheelDown(page->toggle);
    EXPECT_FALSE(page->toggle->isChecked());
    EXPECT_GT(page->scroll->verticalScrollBar()->value(), 0);
}

} // namespace
