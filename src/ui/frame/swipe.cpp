#include "ui/frame/swipe.h"

#include "ui/frame/tab_bar.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cstdlib>

namespace ui {

SwipeArea::SwipeArea(QWidget *area) : QObject(area), m_area(area)
{
    qApp->installEventFilter(this);
}

bool SwipeArea::inArea(QObject *watched) const
{
    auto *w = qobject_cast<QWidget *>(watched);
    return w && m_area && (w == m_area || m_area->isAncestorOf(w)) && m_area->isVisible();
}

bool SwipeArea::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (!inArea(watched)) {
            // The window sees a press first, and a press nobody in the area takes goes on to
            // the area's ancestors: neither is a press elsewhere.
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && m_area && !w->isAncestorOf(m_area))
                m_tracking = false;
            break;
        }
        m_tracking = false;
        if (e->button() != Qt::LeftButton)
            break;
        // Text fields select by dragging; sliders and scroll bars move.
        for (QObject *o = watched; o && o != m_area; o = o->parent())
            if (qobject_cast<QLineEdit *>(o) || qobject_cast<QAbstractSlider *>(o) || qobject_cast<QPlainTextEdit *>(o)
                || qobject_cast<QTextEdit *>(o))
                return false;
        m_tracking = true;
        m_start = e->globalPosition().toPoint();
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_tracking)
            break;
        m_tracking = false;
        const QPoint d = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_start;
        if (std::abs(d.x()) >= kDistance && std::abs(d.x()) > 2 * std::abs(d.y())) {
            const bool leftward = d.x() < 0;
            emit swiped(m_area->layoutDirection() == Qt::RightToLeft ? !leftward : leftward);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void swipeBetweenTabs(QWidget *pages, TabBar *tabs)
{
    auto *swipe = new SwipeArea(pages);
    QObject::connect(swipe, &SwipeArea::swiped, tabs, [tabs](bool forward) {
        const int next = tabs->currentIndex() + (forward ? 1 : -1);
        if (next >= 0 && next < tabs->count())
            tabs->setCurrentIndex(next);
    });
}

} // namespace ui
