#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/frame/language_menu_action.h"
#include "ui/frame/popup_look.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Whether rect lies within the window's area on the screen.
bool inside(const QWidget *window, const QRect &rect)
{
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(rect);
}

} // namespace

// The language menu of a tool page and a drop-down's list open inside the window, with the
// flags in one column at the leading edge in both directions.
TEST(PopupLook, MenusOpenInsideTheWindowWithTheFlagsInOneColumn)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        window.setGeometry(200, 150, 360, 640);
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QHBoxLayout;
        auto *language = new ui::LanguageMenuAction;
        bar->addStretch(1);
        bar->addWidget(language);
        layout->addLayout(bar);
        layout->addStretch(1);
        auto *dropDown = new ui::DropDown(u"Unit"_qs);
        for (int i = 0; i < 30; ++i)
            dropDown->addItem(u"Unit %1"_qs.arg(i), i);
        layout->addWidget(dropDown);
        window.show();
        testing_ui::settle();

        QMenu *menu = language->languageMenu();
        QTimer::singleShot(0, menu, [&] {
            testing_ui::settle();
            EXPECT_TRUE(inside(&window, menu->geometry())) << int(direction);
            // The flag icons share one column.
            const QList<QAction *> actions = menu->actions();
            const int x = menu->actionGeometry(actions.first()).x();
            for (QAction *a : actions)
                EXPECT_EQ(menu->actionGeometry(a).x(), x);
            menu->close();
        });
        QTest::mouseClick(language, Qt::LeftButton);
        testing_ui::settle();

        dropDown->combo()->showPopup();
        testing_ui::settle();
        QWidget *list = dropDown->combo()->view()->window();
        ASSERT_NE(list, &window);
        EXPECT_TRUE(list->isVisible());
        EXPECT_TRUE(inside(&window, list->geometry())) << int(direction);
        dropDown->combo()->hidePopup();
    }
}

// A drop-down's list shows every option whole where the window has the room, also when the
// box is narrower than its longest option.
TEST(PopupLook, ListShowsItsLongestOptionWhole)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QWidget window;
        window.setLayoutDirection(direction);
        window.setGeometry(200, 150, 360, 640);
        auto *layout = new QHBoxLayout(&window);
        auto *dropDown = new ui::DropDown(u"Phases"_qs);
        dropDown->addItem(u"1P"_qs, 1);
        dropDown->addItem(u"3 أطوار ثلاثي الأطوار (3P)"_qs, 3);
        layout->addWidget(dropDown);
        layout->addStretch(3);
        window.show();
        testing_ui::settle();
        QComboBox *combo = dropDown->combo();
        QAbstractItemView *view = combo->view();
        ASSERT_LT(combo->width(), view->sizeHintForColumn(0)) << int(direction);

        combo->showPopup();
        testing_ui::settle();
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << int(direction);
        EXPECT_TRUE(inside(&window, view->window()->geometry())) << int(direction);
        combo->hidePopup();
    }
}

// Told that nothing composes the windows, a drop-down's list and the language menu take no room
// for a shadow and paint every pixel opaque (a clear one would show black); told again that
// something does, the shadow's room comes back. Already made popups follow.
TEST(PopupLook, OpaqueWhereNothingComposesTheWindows)
{
    QWidget window;
    window.setGeometry(200, 150, 360, 640);
    auto *layout = new QVBoxLayout(&window);
    auto *language = new ui::LanguageMenuAction;
    layout->addWidget(language);
    auto *dropDown = new ui::DropDown(u"Unit"_qs);
    for (int i = 0; i < 5; ++i)
        dropDown->addItem(u"Unit %1"_qs.arg(i), i);
    layout->addWidget(dropDown);
    layout->addStretch(1);
    window.show();
    testing_ui::settle();
    QMenu *menu = language->languageMenu();
    QComboBox *combo = dropDown->combo();
    const QMargins shadowRoom(ui::kPopupShadowRoom, ui::kPopupShadowRoom / 2, ui::kPopupShadowRoom, ui::kPopupShadowRoom);

    struct Look
    {
        QMargins listRoom;
        int listCornerAlpha;
        int menuItemTop;
        int menuCornerAlpha;
    };
    const auto look = [&] {
        combo->showPopup();
        testing_ui::settle();
        QWidget *list = combo->view()->window();
        Look l{list->contentsMargins(), qAlpha(list->grab().toImage().pixel(0, 0)), 0, 0};
        combo->hidePopup();
        menu->ensurePolished();
        menu->adjustSize();
        l.menuItemTop = menu->actionGeometry(menu->actions().first()).top();
        l.menuCornerAlpha = qAlpha(menu->grab().toImage().pixel(0, 0));
        return l;
    };
    const Look shadowed = look();
    ui::setPopupsComposited(false);
    const Look opaque = look();
    ui::setPopupsComposited(true);
    const Look again = look();

    EXPECT_EQ(shadowed.listRoom, shadowRoom);
    EXPECT_EQ(shadowed.listCornerAlpha, 0);
    EXPECT_EQ(shadowed.menuCornerAlpha, 0);
    EXPECT_EQ(opaque.listRoom, QMargins());
    EXPECT_EQ(opaque.listCornerAlpha, 255);
    EXPECT_EQ(opaque.menuCornerAlpha, 255);
    EXPECT_LT(opaque.menuItemTop, shadowed.menuItemTop);
    EXPECT_EQ(again.listRoom, shadowRoom);
    EXPECT_EQ(again.menuItemTop, shadowed.menuItemTop);
    EXPECT_EQ(again.menuCornerAlpha, 0);
}
