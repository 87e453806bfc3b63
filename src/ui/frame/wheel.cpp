#include "ui/frame/wheel.h"

#include "ui/frame/modal_layer.h"
#include "ui/frame/tab_bar.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace ui {
namespace {

bool onPage(const QWidget *w)
{
    for (const QWidget *a = w; a; a = a->parentWidget())
        if (qobject_cast<const ToolScreen *>(a) || qobject_cast<const ModalLayer *>(a))
            return true;
    return false;
}

// A control whose value a wheel could change, or that would keep the wheel from the page.
bool isGuarded(const QWidget *w)
{
    if (qobject_cast<const QScrollBar *>(w))
        return false;
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const TabBar *>(w);
}

// Whether w may have the wheel: a focused drop-down, spin box or slider; a tab bar sideways, or
// with one of its tabs focused.
bool takesWheel(const QWidget *w, const QWheelEvent *wheel)
{
    if (qobject_cast<const TabBar *>(w)) {
        const QPoint delta = wheel->angleDelta();
        return qAbs(delta.x()) > qAbs(delta.y()) || w->isAncestorOf(QApplication::focusWidget());
    }
    if (qobject_cast<const QAbstractButton *>(w))
        return false;
    return w->hasFocus();
}

// Hands the wheel to the areas around w, innermost first, until one scrolls by it.
void scrollAround(QWidget *w, const QWheelEvent *wheel)
{
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(a);
        if (!area)
            continue;
        QWidget *viewport = area->viewport();
        const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
        QWheelEvent copy(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                         wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        copy.setAccepted(false);
        QCoreApplication::sendEvent(viewport, &copy);
        if (copy.isAccepted())
            return;
    }
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!isGuarded(w))
            return false;
        if (type == QEvent::Polish) {
            // Qt would focus it as the wheel passes over it, and then let the wheel change it.
            if (w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        const auto *wheel = static_cast<QWheelEvent *>(event);
        if (!onPage(w) || takesWheel(w, wheel))
            return false;
        scrollAround(w, wheel);
        // Taken here, whether an area scrolled or not: the control below never sees it.
        event->accept();
        return true;
    }
};

} // namespace

void installWheelGuard()
{
    static const bool installed = [] {
        qApp->installEventFilter(new WheelGuard(qApp));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
