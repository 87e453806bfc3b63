#include "ui/growing_rows.h"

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
    for (; m_made < end; ++m_made) {
        for (QWidget *w : m_make(m_made))
            m_layout->insertWidget(m_layout->count() - 1, w);
    }
}

bool GrowingRows::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        watchScrollArea();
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
    if (area == m_area)
        return;
    if (m_area)
        m_area->verticalScrollBar()->disconnect(this);
    m_area = area;
    if (!area)
        return;
    QScrollBar *bar = area->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &GrowingRows::grow);
    connect(bar, &QScrollBar::rangeChanged, this, &GrowingRows::grow);
}

void GrowingRows::grow()
{
    if (m_made >= m_count || !m_area)
        return;
    const QScrollBar *bar = m_area->verticalScrollBar();
    if (bar->maximum() - bar->value() < m_area->viewport()->height())
        makeNext(kBatch);
}

} // namespace ui
