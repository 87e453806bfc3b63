#include "platform/native_dialog.h"

#include "platform/system_fonts.h"

#include <QApplication>

namespace platform {

NativeDialogScope::NativeDialogScope()
    : m_window(QApplication::activeWindow())
    , m_focus(QApplication::focusWidget())
{
    keepOwnFontsFromNativeDialogs();
}

NativeDialogScope::~NativeDialogScope()
{
    if (!m_window || !m_window->isVisible())
        return;
    m_window->activateWindow();
    if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace platform
