// The keyboard through the kit: Return presses a focused button, Tab follows the page as it
// shows, and a sheet or dialog keeps the focus while it is open and gives it back when it closes.
#include "support/ui_driver.h"
#include "ui/bottom_sheet.h"
#include "ui/dialog.h"
#include "ui/floating_action_button.h"
#include "ui/hub_button.h"
#include "ui/icon_button.h"
#include "ui/keyboard.h"
#include "ui/list_tile.h"
#include "ui/style.h"
#include "ui/report_buttons.h"
#include "ui/switch.h"
#include "ui/text_field.h"
#include "ui/tool_screen.h"
#include "ui/wrap_button.h"

#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using testing_ui::settle;
using testing_ui::waitUntil;

namespace {

class Page : public ui::ToolScreen
{
public:
    Page() { resize(400, 600); }
    void retranslate() override {}
    using ui::ToolScreen::contentShown;
};

std::unique_ptr<Page> shownPage(const std::function<void(Page *)> &fill)
{
    auto page = std::make_unique<Page>();
    fill(page.get());
    page->show();
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    settle();
    return page;
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

} // namespace

TEST(Keyboard, ReturnAndEnterPressEveryKitPushButtonAsSpaceDoes)
{
    const std::vector<std::pair<const char *, std::function<QAbstractButton *()>>> buttons{
        {"push button", [] { return new QPushButton(u"Go"_qs); }},
        {"wrap button", [] { return new ui::WrapButton(u"Go"_qs); }},
        {"calculate button", [] { return ui::calculateButton(); }},
        {"icon text button", [] { return ui::iconButton(u"content_copy"); }},
        {"one-line icon button", [] { return ui::oneLineIconButton(u"share"); }},
        {"icon button", [] { return new ui::IconButton(ui::Icon::material(u"add"), u"Add"_qs); }},
        {"hub button", [] { return ui::HubButton::action(Qt::blue, 15, ui::Icon::material(u"calculate")); }},
        {"list tile", [] { return new ui::ListTile; }},
    };
    for (const auto &[kind, make] : buttons) {
        QAbstractButton *button = nullptr;
        auto page = shownPage([&](Page *p) {
            button = make();
            button->setFocusPolicy(Qt::StrongFocus);
            (new QVBoxLayout(p))->addWidget(button);
        });
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks.count(), 1) << kind << ": Return";
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 2) << kind << ": Enter";
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3) << kind << ": Space";
    }
    // A switch keeps Return for nothing: Space turns it.
    ui::Switch *toggle = nullptr;
    auto page = shownPage([&](Page *p) { (new QVBoxLayout(p))->addWidget(toggle = new ui::Switch); });
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Return);
    EXPECT_FALSE(toggle->isChecked());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isChecked());
}

// A column beside two lines of fields (details next to a list) is reached after the lines it
// stands by, in either reading direction.
TEST(Keyboard, TabReachesAColumnAfterTheLinesBesideIt)
{
    QList<QWidget *> lineStops;
    QPushButton *inColumn = nullptr;
    auto page = shownPage([&](Page *p) {
        auto *row = new QHBoxLayout(p);
        auto *lines = new QVBoxLayout;
        for (int i = 0; i < 3; ++i) {
            auto *line = new QHBoxLayout;
            line->addWidget(lineStops.emplace_back(new QLineEdit));
            line->addWidget(lineStops.emplace_back(new QPushButton(u"go"_qs)));
            lines->addLayout(line);
        }
        lines->addStretch(1);
        auto *column = new QWidget;
        (new QVBoxLayout(column))->addWidget(inColumn = new QPushButton(u"details"_qs));
        column->setMinimumHeight(400);
        row->addLayout(lines);
        row->addWidget(ui::scrollPage(p, column));
    });
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        page->setLayoutDirection(direction);
        settle();
        EXPECT_EQ(ui::tabStops(page.get()), lineStops + QList<QWidget *>{inColumn});
    }
}

// A page whose fields come after it opened moves the opening focus on to them, but not once the
// user has moved it.
TEST(Keyboard, FieldsShownAfterOpeningTakeTheOpeningFocus)
{
    for (const bool moved : {false, true}) {
        QPushButton *back = nullptr;
        QLineEdit *field = nullptr;
        QPushButton *other = nullptr;
        auto page = shownPage([&](Page *p) {
            auto *layout = new QVBoxLayout(p);
            layout->addWidget(back = new QPushButton(u"back"_qs));
            layout->addWidget(field = new QLineEdit);
            layout->addWidget(other = new QPushButton(u"other"_qs));
            field->hide();
        });
        page->focusFirstField();
        ASSERT_EQ(focused(), back);
        if (moved)
            other->setFocus();
        field->show();
        page->contentShown();
        settle();
        EXPECT_EQ(focused(), moved ? static_cast<QWidget *>(other) : field) << moved;
    }
}

// Controls made out of the order they show in: Tab goes line by line from the top and along
// each line in the reading direction, stops once in a group of choices, and wraps at the end.
TEST(Keyboard, TabFollowsThePageAsItShows)
{
    QList<QWidget *> grid(4);
    QList<QPushButton *> choice;
    QPushButton *last = nullptr;
    auto page = shownPage([&](Page *p) {
        auto *layout = new QVBoxLayout(p);
        last = new QPushButton(u"last"_qs);
        auto *form = new QGridLayout;
        for (int i = 3; i >= 0; --i)
            form->addWidget(grid[i] = new QLineEdit, i / 2, i % 2);
        auto *choices = new QWidget;
        auto *row = new QHBoxLayout(choices);
        for (int i = 0; i < 3; ++i) {
            choice << new QPushButton(QString::number(i));
            choice.back()->setCheckable(true);
            choice.back()->setAutoExclusive(true);
            row->addWidget(choice.back());
        }
        choice[1]->setChecked(true);
        layout->addLayout(form);
        layout->addWidget(choices);
        layout->addWidget(last);
    });
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        page->setLayoutDirection(direction);
        settle();
        const bool rtl = direction == Qt::RightToLeft;
        // Right to left, the grid's first column stands at the right, where reading starts.
        ASSERT_EQ(grid[0]->x() > grid[1]->x(), rtl);
        const QList<QWidget *> expected{grid[0], grid[1], grid[2], grid[3], choice[1], last};
        EXPECT_EQ(ui::tabStops(page.get()), expected);
        expected.front()->setFocus();
        QList<QWidget *> reached{focused()};
        for (qsizetype i = 1; i <= expected.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            reached << focused();
        }
        EXPECT_EQ(reached.mid(0, expected.size()), expected) << (rtl ? "rtl" : "ltr");
        EXPECT_EQ(reached.back(), expected.front()) << "Tab wraps at the end";
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(focused(), expected.back()) << "Shift+Tab goes back";
    }
}

// A sheet and a dialog opened from a button: the first field takes the focus, Tab and Shift+Tab
// cycle inside and never reach the page, and Escape gives the focus back to the button.
TEST(Keyboard, SheetsAndDialogsKeepTheFocusAndGiveItBack)
{
    using Open = std::function<ui::ModalLayer *(QWidget *opener, QList<QWidget *> &inside)>;
    const std::vector<std::pair<const char *, Open>> layers{
        {"dialog",
         [](QWidget *opener, QList<QWidget *> &inside) {
             auto *dialog = new ui::Dialog(opener);
             dialog->setHeadline(u"Point"_qs);
             auto *field = new ui::TextField(u"Value"_qs);
             dialog->contentLayout()->addWidget(field);
             inside << field->edit() << dialog->addAction(u"Cancel"_qs, 0) << dialog->addAction(u"OK"_qs, 1, true);
             dialog->openDialog();
             return dialog;
         }},
        {"sheet",
         [](QWidget *opener, QList<QWidget *> &inside) {
             ui::BottomSheet *sheet = ui::BottomSheet::open(opener);
             auto *field = new ui::TextField(u"Value"_qs);
             auto *button = new QPushButton(u"Apply"_qs);
             sheet->contentLayout()->addWidget(field);
             sheet->contentLayout()->addWidget(button);
             inside << field->edit() << button;
             return sheet;
         }},
    };
    for (const auto &[kind, open] : layers) {
        QPushButton *opener = nullptr;
        auto page = shownPage([&](Page *p) {
            auto *layout = new QVBoxLayout(p);
            layout->addWidget(new QLineEdit);
            layout->addWidget(opener = new QPushButton(u"Open"_qs));
            layout->addWidget(new QLineEdit);
        });
        opener->setFocus();
        QList<QWidget *> inside;
        QPointer<ui::ModalLayer> layer = open(opener, inside);
        ASSERT_TRUE(waitUntil([&] { return focused() == inside.front(); })) << kind << ": the first field takes the focus";
        QList<QWidget *> reached;
        for (qsizetype i = 0; i < 2 * inside.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            reached << focused();
        }
        for (qsizetype i = 0; i < reached.size(); ++i)
            EXPECT_EQ(reached[i], inside[(i + 1) % inside.size()]) << kind << ": Tab " << i + 1;
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(focused(), inside.back()) << kind << ": Shift+Tab";
        QTest::keyClick(focused(), Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !layer; })) << kind;
        EXPECT_EQ(focused(), opener) << kind << ": the focus goes back to the opener";
    }
}
