#include "app/navigator.h"

#include "ui/tool_screen.h"

Navigator::Navigator(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(u"navigator"_qs);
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
