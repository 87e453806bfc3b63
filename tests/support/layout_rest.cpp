#include "support/layout_rest.h"

#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace testing_ui {

GeometryEvents::GeometryEvents(QWidget *window)
    : m_window(window)
{
    qApp->installEventFilter(this);
}

GeometryEvents::~GeometryEvents()
{
    qApp->removeEventFilter(this);
}

bool GeometryEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::LayoutRequest:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window) {
            ++events;
            if (watched == content && event->type() == QEvent::Resize)
                ++contentResizes;
        }
        break;
    default:
        break;
    }
    return false;
}

QString Rest::problem() const
{
    if (passes > kMaxLayoutPasses)
        return u"still laying out after %1 passes"_qs.arg(kMaxLayoutPasses);
    if (mostContentResizes > kMaxContentResizes)
        return u"its content resized %1 times in one pass"_qs.arg(mostContentResizes);
    return {};
}

Rest comeToRest(GeometryEvents &count)
{
    Rest rest;
    for (;;) {
        count.events = 0;
        count.contentResizes = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        rest.mostContentResizes = qMax(rest.mostContentResizes, count.contentResizes);
        if (count.events == 0 || rest.passes > kMaxLayoutPasses)
            return rest;
        ++rest.passes;
    }
}

QScrollArea *pageScroll(QWidget *page)
{
    QScrollArea *best = nullptr;
    for (QScrollArea *area : page->findChildren<QScrollArea *>())
        if (area->isVisibleTo(page) && area->widget() && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
            && (!best || area->height() > best->height()))
            best = area;
    return best;
}

int overflow(const QScrollArea *area)
{
    const QWidget *content = area->widget();
    int height = content->minimumHeight() > 0 ? content->minimumHeight() : content->minimumSizeHint().height();
    const bool follows = content->layout() ? content->layout()->hasHeightForWidth() : content->sizePolicy().hasHeightForWidth();
    if (follows)
        height = qMax(height, content->heightForWidth(area->viewport()->width()));
    return height - area->viewport()->height();
}

} // namespace testing_ui
