#include "ui/kernel/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace ui {

namespace {

// Counts the layout requests delivered.
class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

// Lays out what was added until no layout asks for another: a layout done asks for its parent's,
// and each delivery of posted events holds what is posted meanwhile for the next. Bounded, for
// a page that never rests.
void layOutNow()
{
    LayoutRequests requests;
    QCoreApplication::instance()->installEventFilter(&requests);
    for (int pass = 0; pass < 20; ++pass) {
        requests.count = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (requests.count == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&requests);
}

// Before a window paints a frame, what was added or changed since the last one is laid out:
// a row whose layout request still waits would be drawn at the height it had (or a row's
// least height, in a list laid out before its area grew), and only the next frame would mend it.
class LayoutBeforeFrames : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame asked for by the widgets, or one the window system asks for (an expose, as a
        // resized window is drawn at once).
        const bool frame = event->type() == QEvent::UpdateRequest
                               ? watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
                               : event->type() == QEvent::Expose && watched->isWindowType();
        if (frame && !m_layingOut) {
            m_layingOut = true;
            layOutNow();
            m_layingOut = false;
        }
        return false;
    }

private:
    bool m_layingOut = false;
};

// Watches every paint until one falls on the widget or a widget inside it: a page covered by
// its children gets no paint of its own.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *widget, std::function<void()> then)
        : QObject(widget)
        , m_widget(widget)
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_then || !watched->isWidgetType())
            return false;
        auto *painted = static_cast<QWidget *>(watched);
        if (painted != m_widget && !m_widget->isAncestorOf(painted))
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // After this paint and the others of its frame, which is then put on screen; what it
        // adds is laid out at the page's width, whole, before the next frame.
        QTimer::singleShot(0, m_widget, [then = std::move(m_then)] {
            then();
            layOutNow();
        });
        m_then = nullptr;
        deleteLater();
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_then;
};

// Asks for a paint of what can be seen of `widget`: of the widget where some of it shows, else of
// the children that cover it (an update of a widget leaves out its opaque children's area). A
// widget nothing of which can be seen gets its paint once it shows.
void askForFrame(QWidget *widget)
{
    if (!widget->visibleRegion().isEmpty()) {
        widget->update();
        return;
    }
    for (QObject *child : widget->children())
        if (child->isWidgetType()) {
            auto *w = static_cast<QWidget *>(child);
            if (w->isVisible() && !w->isWindow())
                askForFrame(w);
        }
}

} // namespace

void layOutBeforeEveryFrame()
{
    static LayoutBeforeFrames *filter = [] {
        auto *f = new LayoutBeforeFrames;
        f->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    Q_UNUSED(filter);
}

namespace {

// One step, then the next in the turn after, each laid out before the loop turns.
void stepInTurns(QWidget *widget, std::function<bool()> step)
{
    const bool more = step();
    layOutNow();
    if (more)
        QTimer::singleShot(0, widget, [widget, step = std::move(step)]() mutable { stepInTurns(widget, std::move(step)); });
}

} // namespace

void inTurnsAfterFirstPaint(QWidget *widget, std::function<bool()> step)
{
    afterFirstPaint(widget, [widget, step = std::move(step)]() mutable { stepInTurns(widget, std::move(step)); });
}

void afterFirstPaint(QWidget *widget, std::function<void()> then)
{
    new FirstPaint(widget, std::move(then));
    // A widget on screen may have had its first frame already, and nothing may paint it again:
    // its next frame is asked for (one still to come takes this in).
    if (widget->isVisible())
        askForFrame(widget);
}

void whenOnScreen(QWidget *widget, std::function<void()> then)
{
    // A window is mapped once the window system shows it, as its first frame is drawn.
    if (widget->isVisible() && widget->window()->testAttribute(Qt::WA_Mapped))
        then();
    else
        afterFirstPaint(widget, std::move(then));
}

} // namespace ui
