#include "ui/steady_scroll.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace ui {
namespace {

// A vertical bar that shows and takes input only while there is something to scroll; its room
// stays either way.
class QuietScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (maximum() > minimum())
            QScrollBar::paintEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (maximum() > minimum())
            QScrollBar::mousePressEvent(event);
        else
            event->ignore();
    }
};

// Watches the content's resizes within one pass of the event loop: once its size has gone back
// to the one before the last more often than a settling layout ever does, the area no longer
// hears of further resizes in that pass.
class ReversalGuard : public QObject
{
public:
    ReversalGuard(QScrollArea *area, QWidget *content)
        : QObject(area)
        , m_content(content)
    {
        // Filters run in the reverse order of installing: this one before the area's own.
        content->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_content || event->type() != QEvent::Resize)
            return false;
        const QSize size = m_content->size();
        if (!m_passOpen) {
            m_passOpen = true;
            QMetaObject::invokeMethod(this, [this] { closePass(); }, Qt::QueuedConnection);
        }
        if (size == m_beforeLast && size != m_last)
            ++m_reversals;
        m_beforeLast = m_last;
        m_last = size;
        return m_reversals > kReversals;
    }

private:
    // A settling page changes its mind once or twice (a bar that was there before its content
    // was measured); a page in a loop reverses on every step.
    static constexpr int kReversals = 6;

    void closePass()
    {
        m_passOpen = false;
        m_reversals = 0;
    }

    QPointer<QWidget> m_content;
    QSize m_last;
    QSize m_beforeLast;
    int m_reversals = 0;
    bool m_passOpen = false;
};

} // namespace

void keepWidthSteady(QScrollArea *area)
{
    auto *bar = new QuietScrollBar(Qt::Vertical, area);
    bar->setObjectName(area->verticalScrollBar()->objectName());
    area->setVerticalScrollBar(bar);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (QWidget *content = area->widget())
        new ReversalGuard(area, content);
}

} // namespace ui
