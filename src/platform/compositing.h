#pragma once

#include <QObject>

namespace platform {

// Whether the window system composes the program's windows, blending a translucent one over
// what lies below it. On X11 a compositing manager does, where one runs: it owns the selection
// _NET_WM_CM_S<screen> and may start or stop while the program runs; without one a translucent
// window's clear pixels show black. Windows and Wayland always compose.
class Compositing : public QObject
{
    Q_OBJECT
public:
    // Made on first use, after the application object, and watched from then on.
    static Compositing &instance();

    // One that stays as it is made (a system that always composes).
    explicit Compositing(bool active)
        : m_active(active)
    {
    }

    bool active() const { return m_active; }

signals:
    void changed(bool active);

protected:
    void setActive(bool active);

private:
    bool m_active;
};

} // namespace platform
