#include "platform/compositing.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>

namespace platform {
namespace {

// On X11: the owner of the compositing manager's selection of the display's screen, followed
// through the XFixes extension's notices of a new owner and of an owner gone (its window
// destroyed, its connection closed), which arrive on Qt's own connection to the display.
class X11Compositing : public Compositing, public QAbstractNativeEventFilter
{
public:
    X11Compositing(xcb_atom_t selection, uint8_t firstEvent, bool owned)
        : Compositing(owned)
        , m_selection(selection)
        , m_notify(uint8_t(firstEvent + XCB_XFIXES_SELECTION_NOTIFY))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != m_notify)
            return false;
        const auto *notice = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notice->selection == m_selection)
            setActive(notice->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER && notice->owner != XCB_NONE);
        // Qt's own handling goes on.
        return false;
    }

private:
    xcb_atom_t m_selection;
    uint8_t m_notify;
};

// The screen the display's name points at ("host:display.screen"), the first where it names none.
int defaultScreen()
{
    char *host = nullptr;
    int display = 0, screen = 0;
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return parsed ? screen : 0;
}

Compositing *watch()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    const int number = defaultScreen();
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && it.rem > 1; ++i)
        xcb_screen_next(&it);
    if (!it.data)
        return nullptr;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(number);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return nullptr;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return nullptr;
    // The version this client speaks, before any other request of the extension.
    std::free(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 1, 0), nullptr));
    xcb_xfixes_select_selection_input(connection, it.data->root, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The owner now, asked after the notices were asked for: a change in between is noticed.
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return new X11Compositing(selection, xfixes->first_event, owned);
}

} // namespace

// Wayland composes always; so does the offscreen platform, which draws into images.
Compositing &Compositing::instance()
{
    static Compositing *const compositing = [] {
        Compositing *c = QGuiApplication::platformName() == u"xcb" ? watch() : nullptr;
        return c ? c : new Compositing(true);
    }();
    return *compositing;
}

} // namespace platform
