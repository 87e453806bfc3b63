#include "ui/sideways_scroll.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace ui {

SidewaysScroll::SidewaysScroll(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // No Tab stop of its own, as a page's scroll area.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
}

void SidewaysScroll::setContent(QWidget *content)
{
    content->setAutoFillBackground(false);
    // The theme draws it transparent, so the area shows the surface it sits on.
    if (content->objectName().isEmpty())
        content->setObjectName(u"scrollContent"_qs);
    setWidget(content);
    fitHeight();
}

void SidewaysScroll::fitHeight()
{
    if (!widget())
        return;
    if (widget()->layout())
        widget()->layout()->invalidate();
    const QSize content = widget()->sizeHint();
    const bool scrolls = content.width() > viewport()->width();
    setFixedHeight(content.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
    // The page lays it out again only when its content asks for another size: a request that
    // changes nothing comes back here as the next one, and the page would never rest.
    if (content != m_fitted) {
        m_fitted = content;
        updateGeometry();
    }
}

QSize SidewaysScroll::sizeHint() const
{
    return {widget() ? widget()->sizeHint().width() : 0, height()};
}

QSize SidewaysScroll::minimumSizeHint() const
{
    return {0, height()};
}

void SidewaysScroll::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        scrollToStart(this);
}

void SidewaysScroll::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}

bool SidewaysScroll::event(QEvent *event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutRequest)
        fitHeight();
    return handled;
}

void scrollToStart(QScrollArea *area)
{
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    // Places the content for the current direction, also where the value stays.
    area->setAlignment(area->alignment());
}

} // namespace ui
