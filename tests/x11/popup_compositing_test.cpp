// Popups on X11 with and without a compositing manager, on the real window system (Xvfb, which
// composes nothing): this test takes the manager's selection itself to stand for one that
// starts, and gives it up to stand for one that stops.
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "platform/compositing.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/frame/language_menu_action.h"
#include "ui/frame/popup_look.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

namespace {

// Whether condition came to hold; only a hang reaches the bound.
bool waitFor(const std::function<bool()> &condition, int ms = testing_ui::kHangGuardMs)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A compositing manager as far as the selection goes: a connection of its own that owns
// _NET_WM_CM_S0 through a window while it lives.
class FakeCompositor
{
public:
    FakeCompositor()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, 13, "_NET_WM_CM_S0"), nullptr);
        xcb_set_selection_owner(m_connection, m_window, atom ? atom->atom : XCB_NONE, XCB_CURRENT_TIME);
        std::free(atom);
        xcb_flush(m_connection);
    }
    ~FakeCompositor() { xcb_disconnect(m_connection); }

    // Gone as a manager goes: its window destroyed.
    void stop()
    {
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_window;
};

// What the screen shows at the popup's corners and edges (its window's clear pixels show black
// there where nothing composes them): the darkest of them.
int darkestEdge(const QWidget *popup)
{
    const QImage shot = popup->screen()->grabWindow(0, popup->x(), popup->y(), popup->width(), popup->height()).toImage();
    int darkest = 255;
    for (int x = 0; x < shot.width(); ++x)
        for (const int y : {0, shot.height() - 1})
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    for (int y = 0; y < shot.height(); ++y)
        for (const int x : {0, shot.width() - 1})
            darkest = qMin(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}

struct Look
{
    QMargins listRoom;
    int menuItemsFromEdge = 0; // the first item's distance from the menu's top
    int listDarkestEdge = 0;
    int menuDarkestEdge = 0;
};

// The window given the input focus, and its notice of it handled. With no window manager the
// focus comes back to the window after a popup closed only as Qt hands it back, which a loaded
// machine notices late: Qt takes the wait for the application going inactive, and that closes
// any popup open by then (a user's window manager hands the focus back itself).
bool focusWindow(QWidget &root)
{
    root.activateWindow();
    return waitFor([&] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive && QGuiApplication::focusWindow() == root.windowHandle();
    });
}

// The language menu and a drop-down's list opened in the real window, as they show. Each is
// measured while it is open, and opened again when it closed before that (above).
Look openPopups(VelmoraApp &root, ui::DropDown *dropDown, bool opaque)
{
    constexpr int kTries = 10;
    Look look;
    auto *language = root.findChild<ui::LanguageMenuAction *>();
    if (!language)
        return look;
    QMenu *menu = language->languageMenu();
    bool measured = false;
    for (int i = 0; i < kTries && !measured; ++i) {
        EXPECT_TRUE(focusWindow(root)) << "the window never got the input focus";
        QTimer::singleShot(0, menu, [&] {
            if (!waitFor([&] { return menu->isVisible(); }))
                return;
            testing_ui::settle();
            QTest::qWait(0);
            look.menuItemsFromEdge = menu->actionGeometry(menu->actions().first()).top();
            // A menu drawn opaque may show its earlier surface until it is painted again.
            waitFor([&] {
                if (!menu->isVisible())
                    return true;
                look.menuDarkestEdge = darkestEdge(menu);
                return !opaque || look.menuDarkestEdge > 64;
            });
            // Still open after its picture was taken: the picture is of the menu.
            measured = menu->isVisible();
            menu->close();
        });
        QTest::mouseClick(language, Qt::LeftButton);
        testing_ui::settle();
    }
    EXPECT_TRUE(measured) << "the language menu closed each time before it was seen";
    QComboBox *combo = dropDown->combo();
    QWidget *list = combo->view()->window();
    measured = false;
    for (int i = 0; i < kTries && !measured; ++i) {
        EXPECT_TRUE(focusWindow(root)) << "the window never got the input focus";
        combo->showPopup();
        if (waitFor([&] { return list->isVisible(); })) {
            testing_ui::settle();
            look.listRoom = list->contentsMargins();
            look.listDarkestEdge = darkestEdge(list);
            measured = list->isVisible();
        }
        combo->hidePopup();
        testing_ui::settle();
    }
    EXPECT_TRUE(measured) << "the drop-down's list closed each time before it was seen";
    return look;
}

} // namespace

TEST(PopupCompositing, OpaqueWithoutACompositorAndShadowedWithOneAsItStartsAndStops)
{
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    VelmoraApp root;
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    auto *dropDown = new ui::DropDown(u"Unit"_qs);
    for (int i = 0; i < 8; ++i)
        dropDown->addItem(u"Unit %1"_qs.arg(i), i);
    root.findChild<ui::LanguageMenuAction *>()->window()->layout()->addWidget(dropDown);
    testing_ui::settle();
    platform::Compositing &compositing = platform::Compositing::instance();

    // Xvfb alone: no manager, and every pixel of a popup its own surface's.
    ASSERT_FALSE(compositing.active());
    // Told once the first frame is on screen.
    EXPECT_TRUE(waitFor([] { return !ui::popupsComposited(); }));
    Look bare = openPopups(root, dropDown, true);
    EXPECT_EQ(bare.listRoom, QMargins());
    EXPECT_GT(bare.listDarkestEdge, 64) << "a black frame around the list";
    EXPECT_GT(bare.menuDarkestEdge, 64) << "a black frame around the menu";

    // A manager starts: the shadow's room comes back around both.
    FakeCompositor compositor;
    ASSERT_TRUE(waitFor([&] { return compositing.active(); }));
    // The kit is told on the window thread after the platform's notice.
    EXPECT_TRUE(waitFor([] { return ui::popupsComposited(); }));
    const Look shadowed = openPopups(root, dropDown, false);
    EXPECT_EQ(shadowed.listRoom, QMargins(ui::kPopupShadowRoom, ui::kPopupShadowRoom / 2, ui::kPopupShadowRoom, ui::kPopupShadowRoom));
    EXPECT_GT(shadowed.menuItemsFromEdge, bare.menuItemsFromEdge);

    // It stops: opaque again.
    compositor.stop();
    ASSERT_TRUE(waitFor([&] { return !compositing.active(); }));
    EXPECT_TRUE(waitFor([] { return !ui::popupsComposited(); }));
    bare = openPopups(root, dropDown, true);
    EXPECT_EQ(bare.listRoom, QMargins());
    EXPECT_GT(bare.listDarkestEdge, 64);
    EXPECT_GT(bare.menuDarkestEdge, 64);
}
