#include "ui/layout/lazy_pages.h"

#include <QEvent>
#include <QVBoxLayout>

namespace ui {

LazyPages::LazyPages(QWidget *parent)
    : QStackedWidget(parent)
{
    // A page made current by any path (a tab, a swipe, the stack's own index) is built first.
    connect(this, &QStackedWidget::currentChanged, this, [this](int index) { page(index); });
}

int LazyPages::addLazyPage(std::function<QWidget *(QWidget *parent)> build)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_entries.push_back({holder, nullptr, std::move(build)});
    const int index = addWidget(holder);
    // The first page is the one a stack shows from the start.
    if (index == 0)
        page(0);
    return index;
}

QWidget *LazyPages::page(int index)
{
    if (index < 0 || index >= int(m_entries.size()))
        return nullptr;
    Entry &entry = m_entries[size_t(index)];
    if (!entry.page && entry.build) {
        // Taken out first: a build that asks for its own page gets none rather than a second one.
        const std::function<QWidget *(QWidget *)> build = std::move(entry.build);
        entry.build = nullptr;
        QWidget *built = build(entry.holder);
        m_entries[size_t(index)].page = built;
        m_entries[size_t(index)].holder->layout()->addWidget(built);
        // Shown now with its holder, not a turn of the event loop later.
        if (m_entries[size_t(index)].holder->isVisible())
            built->show();
        else
            m_entries[size_t(index)].holder->installEventFilter(this);
    }
    return m_entries[size_t(index)].page;
}

bool LazyPages::eventFilter(QObject *watched, QEvent *event)
{
    // A page built while hidden was measured before it was shown: its widgets' sizes are asked
    // again when it is first shown.
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        for (QWidget *widget : watched->findChildren<QWidget *>())
            widget->updateGeometry();
    }
    return QStackedWidget::eventFilter(watched, event);
}

bool LazyPages::isBuilt(int index) const
{
    return index >= 0 && index < int(m_entries.size()) && m_entries[size_t(index)].page;
}

void LazyPages::showPage(int index)
{
    page(index);
    setCurrentIndex(index);
}

} // namespace ui
