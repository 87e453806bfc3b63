#include "platform/native_dialog.h"

#include "platform/system_fonts.h"

#include <QApplication>

namespace platform {
namespace {

// The window and control the last dialog gave the keyboard back to. Without a window manager
// the window is active again only once the system's answer arrives: a dialog opened straight
// after another (Save As after Print) belongs to it meanwhile.
QPointer<QWidget> &handedBackWindow()
{
    static QPointer<QWidget> window;
    return window;
}

QPointer<QWidget> &handedBackFocus()
{
    static QPointer<QWidget> focus;
    return focus;
}

} // namespace

NativeDialogScope::NativeDialogScope()
    : m_window(QApplication::activeWindow())
    , m_focus(QApplication::focusWidget())
{
    if (!m_window && handedBackWindow() && handedBackWindow()->isVisible()) {
        m_window = handedBackWindow();
        if (!m_focus)
            m_focus = handedBackFocus();
    }
    keepOwnFontsFromNativeDialogs();
}

NativeDialogScope::~NativeDialogScope()
{
    handedBackWindow() = m_window;
    handedBackFocus() = m_focus;
    if (!m_window || !m_window->isVisible())
        return;
    m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace platform
