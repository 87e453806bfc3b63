// The keyboard through the kit: Return presses a focused button, Tab follows the page as it
// shows, and a sheet or dialog keeps the focus while it is open and gives it back when it closes.
#include "support/ui_driver.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"
#include "ui/controls/floating_action_button.h"
#include "ui/controls/hub_button.h"
#include "ui/controls/icon_button.h"
#include "ui/frame/keyboard.h"
#include "ui/page/list_tile.h"
#include "ui/kernel/style.h"
#include "ui/page/report_buttons.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/overlays/time_picker.h"
#include "ui/frame/tool_screen.h"
#include "ui/controls/wrap_button.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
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
    using ui::ToolScreen::addCalculateAction;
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
}

// Return and Enter turn a focused switch and choose a focused tab, as Space does.
TEST(Keyboard, ReturnTurnsASwitchAndChoosesATab)
{
    ui::Switch *toggle = nullptr;
    ui::TabBar *tabs = nullptr;
    auto page = shownPage([&](Page *p) {
        auto *layout = new QVBoxLayout(p);
        layout->addWidget(toggle = new ui::Switch(u"Bubbles"_qs));
        layout->addWidget(tabs = new ui::TabBar);
        for (const char *label : {"Backpressure", "Orifice", "Capacity"})
            tabs->addTab(QString::fromLatin1(label));
    });
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Return);
    EXPECT_TRUE(toggle->isChecked());
    QTest::keyClick(toggle, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(toggle->isChecked());
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_TRUE(toggle->isChecked());
    // The arrows move the focus along the tabs; Return chooses the focused one.
    for (const int index : {2, 0, 1}) {
        tabs->tab(index)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs->tab(index), Qt::Key_Return);
        EXPECT_EQ(tabs->currentIndex(), index);
    }
}

// Enter in a field presses the action that belongs to it: in one column of fields each followed by
// its own button, the button below the field; a field below every button, the last of them; in a
// card of its own, the card's action.
TEST(Keyboard, EnterInAFieldPressesItsOwnAction)
{
    ui::NumberField *first = nullptr, *second = nullptr, *last = nullptr, *inCard = nullptr;
    QPushButton *one = nullptr, *two = nullptr, *own = nullptr;
    auto page = shownPage([&](Page *p) {
        auto *layout = new QVBoxLayout(p);
        auto *card = new QWidget;
        auto *inside = new QVBoxLayout(card);
        inside->addWidget(inCard = ui::numberField(u"4"_qs));
        layout->addWidget(card);
        layout->addWidget(first = ui::numberField(u"1"_qs));
        layout->addWidget(one = new QPushButton(u"RAW to Engineering"_qs));
        layout->addWidget(second = ui::numberField(u"2"_qs));
        layout->addWidget(two = new QPushButton(u"Engineering to RAW"_qs));
        layout->addWidget(last = ui::numberField(u"3"_qs));
        // The card's own action below the column's.
        inside->addWidget(own = new QPushButton(u"Card"_qs));
        for (QPushButton *b : {one, two, own})
            p->addCalculateAction(b);
    });
    QSignalSpy pressedOne(one, &QAbstractButton::clicked);
    QSignalSpy pressedTwo(two, &QAbstractButton::clicked);
    QSignalSpy pressedOwn(own, &QAbstractButton::clicked);
    const struct
    {
        ui::NumberField *field;
        int one, two, own;
    } cases[] = {{first, 1, 0, 0}, {second, 1, 1, 0}, {last, 1, 2, 0}, {inCard, 1, 2, 1}};
    for (const auto &c : cases) {
        c.field->edit()->setFocus();
        QTest::keyClick(c.field->edit(), Qt::Key_Return);
        EXPECT_EQ(pressedOne.count(), c.one) << qPrintable(c.field->text());
        EXPECT_EQ(pressedTwo.count(), c.two) << qPrintable(c.field->text());
        EXPECT_EQ(pressedOwn.count(), c.own) << qPrintable(c.field->text());
    }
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

// Two fields side by side, the first lowered by a label of two lines: they stand on one line,
// read in the reading direction, and the line below them follows.
TEST(Keyboard, TabKeepsAFieldLoweredByItsLabelOnItsLine)
{
    QLineEdit *lowered = nullptr;
    QLineEdit *beside = nullptr;
    QLineEdit *below = nullptr;
    auto page = shownPage([&](Page *p) {
        auto *grid = new QGridLayout(p);
        auto *label = new QLabel(u"Full scale\nof the range"_qs);
        grid->addWidget(label, 0, 0);
        grid->addWidget(new QLabel(u"Supply"_qs), 0, 1, Qt::AlignBottom);
        auto *first = new QVBoxLayout;
        first->addSpacing(20);
        first->addWidget(lowered = new QLineEdit);
        grid->addLayout(first, 1, 0);
        grid->addWidget(beside = new QLineEdit, 1, 1, Qt::AlignTop);
        grid->addWidget(below = new QLineEdit, 2, 0);
        grid->setRowStretch(3, 1);
    });
    ASSERT_GT(lowered->y(), beside->y());
    ASSERT_LT(lowered->y(), beside->geometry().bottom());
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        page->setLayoutDirection(direction);
        settle();
        EXPECT_EQ(ui::tabStops(page.get()), (QList<QWidget *>{lowered, beside, below})) << int(direction);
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

// Every kind of sheet and dialog of the kit, opened by Return on a button: its first control takes
// the focus, Tab and Shift+Tab cycle through its controls, scrolled into view, and never reach the
// page behind, and once it closes, dismissed or answered, the focus is back on the button.
TEST(Keyboard, EverySheetAndDialogKeepsTheFocusAndGivesItBack)
{
    const auto buttonIn = [](QWidget *root, const QString &text) -> QWidget * {
        for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    };
    const auto fieldDialog = [](QWidget *opener) {
        auto *dialog = new ui::Dialog(opener);
        dialog->setHeadline(u"Point"_qs);
        dialog->contentLayout()->addWidget(new ui::TextField(u"Value"_qs));
        dialog->addAction(u"Cancel"_qs, 0);
        dialog->addAction(u"OK"_qs, 1, true);
        return dialog;
    };
    struct Kind
    {
        const char *name;
        // Opens the layer; where it runs until answered, the call returns once it closed.
        std::function<void(QWidget *opener)> open;
        // The controls Tab cycles through in their order, the first focused as the layer opens.
        std::function<QList<QWidget *>(QWidget *panel)> stops;
        // Closes with Return on this button, else with Escape.
        QString answer;
    };
    const std::vector<Kind> kinds{
        {"dialog", [&](QWidget *opener) { fieldDialog(opener)->openDialog(); },
         [&](QWidget *panel) {
             return QList<QWidget *>{panel->findChild<QLineEdit *>(), buttonIn(panel, u"Cancel"_qs), buttonIn(panel, u"OK"_qs)};
         },
         {}},
        {"dialog run until answered", [&](QWidget *opener) { EXPECT_EQ(fieldDialog(opener)->exec(), 1); },
         [&](QWidget *panel) {
             return QList<QWidget *>{panel->findChild<QLineEdit *>(), buttonIn(panel, u"Cancel"_qs), buttonIn(panel, u"OK"_qs)};
         },
         u"OK"_qs},
        {"confirmation",
         [](QWidget *opener) { ui::confirm(opener, u"Delete"_qs, u"Delete the row?"_qs, u"Keep"_qs, u"Delete"_qs, [](bool) {}); },
         [&](QWidget *panel) { return QList<QWidget *>{buttonIn(panel, u"Keep"_qs), buttonIn(panel, u"Delete"_qs)}; },
         u"Delete"_qs},
        {"sheet",
         [](QWidget *opener) {
             ui::BottomSheet *sheet = ui::BottomSheet::open(opener);
             sheet->contentLayout()->addWidget(new ui::TextField(u"Value"_qs));
             sheet->contentLayout()->addWidget(new QPushButton(u"Apply"_qs));
         },
         [&](QWidget *panel) { return QList<QWidget *>{panel->findChild<QLineEdit *>(), buttonIn(panel, u"Apply"_qs)}; },
         {}},
        {"sheet of a fixed height with a long body",
         [](QWidget *opener) {
             ui::BottomSheet *sheet = ui::BottomSheet::open(opener);
             sheet->setHeightFraction(0.4);
             sheet->setDragRange(0.2, 0.9);
             auto *body = new QWidget;
             auto *column = new QVBoxLayout(body);
             // A list to pick from: a row closes the sheet.
             for (int i = 0; i < 12; ++i) {
                 auto *row = new QPushButton(u"Row %1"_qs.arg(i));
                 QObject::connect(row, &QPushButton::clicked, sheet, &ui::ModalLayer::dismiss);
                 column->addWidget(row);
             }
             sheet->setBody(body);
         },
         [&](QWidget *panel) {
             QList<QWidget *> rows;
             for (int i = 0; i < 12; ++i)
                 rows << buttonIn(panel, u"Row %1"_qs.arg(i));
             return rows;
         },
         u"Row 3"_qs},
        {"date picker",
         [](QWidget *opener) {
             ui::DatePicker::pick(opener, QDate(2025, 3, 4), QDate(2000, 1, 1), QDate(2030, 1, 1), u"Installed"_qs);
         },
         [&](QWidget *panel) {
             // From the day grid, which opens with the focus; the month and year bar stands
             // above it.
             auto *calendar = panel->findChild<QCalendarWidget *>();
             const auto part = [calendar](const char *name) {
                 return calendar ? calendar->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
             };
             return QList<QWidget *>{calendar ? calendar->focusProxy() : nullptr,
                                     buttonIn(panel, u"Cancel"_qs),
                                     buttonIn(panel, u"OK"_qs),
                                     part("qt_calendar_prevmonth"),
                                     part("qt_calendar_monthbutton"),
                                     part("qt_calendar_yearbutton"),
                                     part("qt_calendar_nextmonth")};
         },
         {}},
        {"time picker", [](QWidget *opener) { ui::TimePicker::pick(opener, QTime(9, 30), u"Time"_qs); },
         [&](QWidget *panel) {
             return QList<QWidget *>{panel->findChild<QTimeEdit *>(), buttonIn(panel, u"Cancel"_qs), buttonIn(panel, u"OK"_qs)};
         },
         u"OK"_qs},
    };
    for (const Kind &kind : kinds) {
        QPushButton *opener = nullptr;
        auto page = shownPage([&](Page *p) {
            auto *layout = new QVBoxLayout(p);
            layout->addWidget(new QLineEdit);
            layout->addWidget(opener = new QPushButton(u"Open"_qs));
            layout->addWidget(new QLineEdit);
        });
        QObject::connect(opener, &QPushButton::clicked, opener, [&kind, opener] { kind.open(opener); });
        const auto check = [&] {
            ui::ModalLayer *layer = ui::ModalLayer::top(page.get());
            ASSERT_TRUE(layer) << kind.name;
            QWidget *panel = layer->panel();
            const QList<QWidget *> inside = kind.stops(panel);
            ASSERT_FALSE(inside.contains(nullptr)) << kind.name;
            ASSERT_TRUE(waitUntil([&] { return focused() == inside.front(); })) << kind.name << ": the first control takes the focus";
            // A control with parts of its own (a time's hour and minute) may take a Tab inside.
            QList<QWidget *> reached;
            for (int presses = 0; reached.size() < 2 * inside.size() && presses < 4 * inside.size(); ++presses) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                ASSERT_TRUE(focused() && panel->isAncestorOf(focused())) << kind.name << ": Tab left the panel";
                if (focused() != (reached.isEmpty() ? inside.front() : reached.back()))
                    reached << focused();
                EXPECT_FALSE(focused()->visibleRegion().isEmpty()) << kind.name << ": Tab " << presses + 1 << " out of view";
            }
            ASSERT_EQ(reached.size(), 2 * inside.size()) << kind.name;
            for (qsizetype i = 0; i < reached.size(); ++i)
                EXPECT_EQ(reached[i], inside[(i + 1) % inside.size()]) << kind.name << ": Tab " << i + 1;
            QWidget *before = focused();
            for (int presses = 0; focused() == before && presses < 3; ++presses)
                QTest::keyClick(focused(), Qt::Key_Backtab);
            EXPECT_EQ(focused(), inside.back()) << kind.name << ": Shift+Tab";
            if (kind.answer.isEmpty()) {
                QTest::keyClick(focused(), Qt::Key_Escape);
            } else {
                QWidget *button = buttonIn(panel, kind.answer);
                ASSERT_TRUE(button) << kind.name;
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Return);
            }
            EXPECT_FALSE(ui::ModalLayer::top(page.get())) << kind.name << ": still open";
        };
        bool checked = false;
        QTimer::singleShot(0, page.get(), [&] {
            check();
            // A failed check leaves nothing open that would hold the test.
            if (ui::ModalLayer *layer = ui::ModalLayer::top(page.get()))
                layer->dismiss();
            checked = true;
        });
        opener->setFocus(Qt::TabFocusReason);
        QTest::keyClick(opener, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return checked; })) << kind.name;
        EXPECT_EQ(focused(), opener) << kind.name << ": the focus goes back to the opener";
    }
}
