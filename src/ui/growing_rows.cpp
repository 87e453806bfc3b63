#include "ui/growing_rows.h"

#include "ui/first_paint.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace ui {

GrowingRows::GrowingRows(QBoxLayout *layout, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
{
    if (QWidget *owner = layout->parentWidget())
        owner->installEventFilter(this);
}

void GrowingRows::reset(int count, Make make)
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    m_make = std::move(make);
    m_count = qMax(0, count);
    m_made = 0;
    m_stalled = false;
    m_layout->addStretch(1);
    makeNext(kBatch);
    watchScrollArea();
    grow();
}

void GrowingRows::makeUpTo(int index)
{
    if (index >= m_made)
        makeNext(qMin(index, m_count - 1) - m_made + 1);
}

void GrowingRows::makeNext(int rows)
{
    const int end = qMin(m_count, m_made + rows);
    if (m_made >= end)
        return;
    // A widget that shows lays out its parents at once: with the list's own layout off
    // meanwhile, the batch is laid out once rather than once per row.
    QWidget *owner = m_layout->parentWidget();
    QLayout *top = owner ? owner->layout() : nullptr;
    const bool enabled = top && top->isEnabled();
    if (enabled)
        top->setEnabled(false);
    for (; m_made < end; ++m_made) {
        for (QWidget *w : m_make(m_made)) {
            m_layout->insertWidget(m_layout->count() - 1, w);
            // Shown now, not at the next turn, so that the layout counts it at once.
            if (!(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                w->setVisible(true);
        }
    }
    if (enabled) {
        top->setEnabled(true);
        if (owner->isVisible())
            top->activate();
    }
}

bool GrowingRows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        watchScrollArea();
    if (event->type() == QEvent::Show)
        grow();
    // Rows that leave the view unfilled change no scroll range: a look again once they are
    // laid out.
    if (event->type() == QEvent::LayoutRequest && m_made < m_count)
        QMetaObject::invokeMethod(this, &GrowingRows::grow, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void GrowingRows::watchScrollArea()
{
    QScrollArea *area = nullptr;
    for (QWidget *w = m_layout->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
    if (area == m_area && bar == m_bar)
        return;
    if (m_bar)
        m_bar->disconnect(this);
    m_area = area;
    m_bar = bar;
    if (!bar)
        return;
    connect(bar, &QScrollBar::valueChanged, this, &GrowingRows::grow);
    connect(bar, &QScrollBar::rangeChanged, this, &GrowingRows::grow);
    // An area's bar may be replaced (the old one deleted): the new one is watched then.
    connect(bar, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(this, [this] {
            watchScrollArea();
            grow();
        }, Qt::QueuedConnection);
    });
}

void GrowingRows::grow()
{
    if (m_stalled || m_made >= m_count || !m_area)
        return;
    // The rows' end from the layout's own measure: the scroll range follows a layout later, and
    // read before then it would ask for a batch more than the view needs.
    QWidget *owner = m_layout->parentWidget();
    const QRect box = m_layout->geometry();
    if (!owner || box.width() <= 0)
        return; // not laid out yet: its first layout asks again
    const QWidget *view = m_area->viewport();
    const int top = owner->mapTo(view, box.topLeft()).y();
    const auto end = [&] {
        const int height = m_layout->hasHeightForWidth() ? m_layout->heightForWidth(box.width())
                                                         : m_layout->sizeHint().height();
        return top + height;
    };
    // A batch that takes no room (rows hidden) stops the list: more such rows would show nothing.
    const auto batch = [&](int before) {
        makeNext(kBatch);
        const int after = end();
        m_stalled = after <= before;
        return after;
    };
    // The rows the view shows, before it is painted.
    int now = end();
    while (!m_stalled && m_made < m_count && now < view->height())
        now = batch(now);
    if (m_stalled || m_made >= m_count || now >= 2 * view->height())
        return;
    // The screen beyond the view: once the list is on screen, so that the first frame waits only
    // for what it shows.
    if (m_onScreen) {
        batch(now);
    } else if (!m_waiting) {
        m_waiting = true;
        const QPointer<GrowingRows> self(this);
        afterFirstPaint(owner, [self] {
            if (!self)
                return;
            self->m_onScreen = true;
            self->m_waiting = false;
            self->grow();
        });
    }
}

} // namespace ui
