#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

// Held while a dialog of the system (print, save, open) is open: it shows in the system's fonts,
// and afterwards the window that opened it has the keyboard again, at the control that had it.
// A desktop without a window manager gives the keyboard to no window once the dialog is gone.
class NativeDialogScope
{
public:
    NativeDialogScope();
    ~NativeDialogScope();
    NativeDialogScope(const NativeDialogScope &) = delete;
    NativeDialogScope &operator=(const NativeDialogScope &) = delete;

    // The window the dialog belongs to: the active one when the scope began.
    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace platform
