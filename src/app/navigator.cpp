#include "app/navigator.h"

#include "ui/modal_layer.h"
#include "ui/tool_screen.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>

Navigator::Navigator(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(u"navigator"_qs);
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &Navigator::back);
    // The mouse's back button anywhere over the window.
    qApp->installEventFilter(this);
}

void Navigator::back()
{
    if (ui::ModalLayer *layer = ui::ModalLayer::top(window())) {
        layer->dismiss();
        return;
    }
    if (count() > 1)
        pop();
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::BackButton
        && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window()) {
        back();
        return true;
    }
    return QStackedWidget::eventFilter(watched, event);
}

void Navigator::push(ui::ToolScreen *page)
{
    if (!page)
        return;
    connect(page, &ui::ToolScreen::pushRequested, this, &Navigator::push);
    connect(page, &ui::ToolScreen::popRequested, this, [this, page] {
        if (top() == page)
            pop();
    });
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
    emit topChanged(page);
}

void Navigator::pop()
{
    if (count() <= 1)
        return;
    QWidget *old = widget(count() - 1);
    removeWidget(old);
    old->deleteLater();
    setCurrentIndex(count() - 1);
    emit topChanged(top());
}

ui::ToolScreen *Navigator::top() const
{
    return page(count() - 1);
}

ui::ToolScreen *Navigator::page(int index) const
{
    return qobject_cast<ui::ToolScreen *>(widget(index));
}

void Navigator::retranslateAll()
{
    for (int i = 0; i < count(); ++i)
        if (auto *p = page(i))
            p->retranslate();
}
