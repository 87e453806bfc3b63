#include "ui/kernel/steady_scroll.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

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

// Places a bar over the trailing edge of its area, following the area's size and direction.
class OverlayPlacer : public QObject
{
public:
    OverlayPlacer(QScrollArea *area, QScrollBar *bar)
        : QObject(bar)
        , m_area(area)
        , m_bar(bar)
    {
        area->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            place();
        return false;
    }

    void place()
    {
        const int w = m_bar->sizeHint().width();
        const QRect logical(m_area->width() - w, 0, w, m_area->height());
        m_bar->setGeometry(QStyle::visualRect(m_area->layoutDirection(), m_area->rect(), logical));
        m_bar->raise();
    }

private:
    QScrollArea *m_area;
    QScrollBar *m_bar;
};

} // namespace

void keepWidthSteady(QScrollArea *area, BarRoom room)
{
    if (room == BarRoom::Beside) {
        auto *bar = new QuietScrollBar(Qt::Vertical, area);
        bar->setObjectName(area->verticalScrollBar()->objectName());
        area->setVerticalScrollBar(bar);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        // The area's own bar stays hidden and keeps the range; the one shown mirrors it.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QScrollBar *inner = area->verticalScrollBar();
        auto *bar = new QuietScrollBar(Qt::Vertical, area);
        bar->setObjectName(u"overlayScrollBar"_qs);
        auto *placer = new OverlayPlacer(area, bar);
        QObject::connect(inner, &QScrollBar::rangeChanged, bar, [area, inner, bar, placer](int min, int max) {
            bar->setRange(min, max);
            bar->setPageStep(area->viewport()->height());
            bar->setSingleStep(inner->singleStep());
            // With nothing to scroll, a click there is the page's.
            bar->setAttribute(Qt::WA_TransparentForMouseEvents, max <= min);
            placer->place();
        });
        QObject::connect(inner, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
        QObject::connect(bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
        bar->setRange(inner->minimum(), inner->maximum());
        bar->setValue(inner->value());
        bar->setAttribute(Qt::WA_TransparentForMouseEvents, inner->maximum() <= inner->minimum());
    }
    if (QWidget *content = area->widget())
        new ReversalGuard(area, content);
}

} // namespace ui
