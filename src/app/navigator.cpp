#include "app/navigator.h"

#include "screens/main_menu_screen.h"
#include "ui/frame/keyboard.h"
#include "ui/frame/modal_layer.h"
#include "ui/frame/tool_screen.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

Navigator::Navigator(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(u"navigator"_qs);
    auto *back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    back->setContext(Qt::WindowShortcut);
    connect(back, &QShortcut::activated, this, &Navigator::back);
    // The mouse's back button anywhere over the window.
    qApp->installEventFilter(this);
    m_styleCachePurge = new QTimer(this);
    m_styleCachePurge->setSingleShot(true);
    m_styleCachePurge->setInterval(kStyleCachePurgeDelayMs);
    connect(m_styleCachePurge, &QTimer::timeout, this, &Navigator::purgeStyleCaches);
}

Navigator::~Navigator()
{
    // Pages still waiting to be deleted go with the stack's children, after this part is gone.
    delete m_styleCachePurge;
}

// Qt's style sheet style keeps render rules per widget and never forgets those of the widgets it
// does not polish (scroll viewports, frames inside drop-downs): they would add up
// page by page. Unpolishing the application drops these caches only; every widget keeps its look
// and its rules are worked out again when next drawn.
// Qt's font cache keeps the font engines (faces, shaping tables, glyphs) of closed pages up to
// its minimum size. It is dropped too: engines still in use stay alive with their users, the
// rest is loaded again when a page needs it. (The pixmap cache stays: clearing it would leave
// the names of its entries behind for good.)
void Navigator::purgeStyleCaches()
{
    if (count() != 1 || m_closedSincePurge < kPagesPerStyleCachePurge)
        return;
    m_closedSincePurge = 0;
    if (!qApp->styleSheet().isEmpty())
        QApplication::style()->unpolish(qApp);
    QFont::cleanup();
    // A font lets go of its engines from the dropped cache only when next used, and an engine
    // shared with a closed page keeps the fallback fonts that page loaded into it: the widgets
    // shown take fresh engines now.
    for (QWidget *widget : window()->findChildren<QWidget *>())
        if (widget->isVisible())
            QFontMetrics(widget->font()).height();
}

void Navigator::back()
{
    if (ui::ModalLayer *layer = ui::ModalLayer::top(window())) {
        layer->dismiss();
        return;
    }
    // The main menu's drawer closes as a layer does.
    if (auto *menu = qobject_cast<MainMenuScreen *>(currentWidget()); menu && menu->isDrawerOpen()) {
        menu->closeDrawer();
        return;
    }
    if (count() > 1)
        pop();
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::BackButton && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == window()) {
            back();
            return true;
        }
        break;
    // A language or direction change reaches a parked page itself (through the stack) or its
    // popups (as windows of their own): it is noted, and passed on when the page is on top.
    case QEvent::LanguageChange:
    case QEvent::ApplicationLayoutDirectionChange:
        if (watched->isWidgetType())
            if (QWidget *page = parkedPageOf(static_cast<QWidget *>(watched)))
                if (Below *owed = owedTo(page)) {
                    (event->type() == QEvent::LanguageChange ? owed->languageChanged : owed->directionChanged) = true;
                    return true;
                }
        break;
    default:
        break;
    }
    return QStackedWidget::eventFilter(watched, event);
}

bool Navigator::isParked(const QWidget *page) const
{
    return page && page->parentWidget() == this && page != currentWidget() && page != m_unparking;
}

QWidget *Navigator::parkedPageOf(const QWidget *widget) const
{
    if (widget->parentWidget() == this)
        return isParked(widget) ? const_cast<QWidget *>(widget) : nullptr;
    // A popup of a page: a window whose owners lead into the stack.
    if (!widget->isWindow() || widget == window())
        return nullptr;
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == this)
            return isParked(w) ? const_cast<QWidget *>(w) : nullptr;
    return nullptr;
}

Navigator::Below *Navigator::owedTo(const QWidget *page)
{
    for (Below &owed : m_below)
        if (owed.page == page)
            return &owed;
    return nullptr;
}

// The page keeps the locale and direction it has: an explicit one stops the window's from
// reaching its widgets.
void Navigator::park(ui::ToolScreen *page)
{
    page->setLocale(page->locale());
    page->setLayoutDirection(page->layoutDirection());
}

// The window's locale and direction again, then what the toolkit announced while the page was
// hidden, then its own texts: in the order a switch gives a shown page, each once.
void Navigator::unpark(ui::ToolScreen *page, const Below &owed)
{
    m_unparking = page;
    page->unsetLocale();
    page->unsetLayoutDirection();
    if (owed.directionChanged) {
        QEvent change(QEvent::ApplicationLayoutDirectionChange);
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isWindow())
                QCoreApplication::sendEvent(w, &change);
    }
    if (owed.languageChanged) {
        // Reaches every widget of the page and its popups.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
    }
    if (owed.untranslated)
        page->retranslate();
    m_unparking = nullptr;
}

void Navigator::push(ui::ToolScreen *page)
{
    if (!page)
        return;
    m_styleCachePurge->stop();
    connect(page, &ui::ToolScreen::pushRequested, this, &Navigator::push);
    connect(page, &ui::ToolScreen::popRequested, this, [this, page] {
        if (top() == page)
            pop();
    });
    if (ui::ToolScreen *below = top()) {
        m_below.push_back({below, below->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr});
        park(below);
    }
    addWidget(page);
    setCurrentWidget(page);
    // A page opens with the focus in its first field.
    page->focusFirstField();
    emit topChanged(page);
}

void Navigator::pop()
{
    if (count() <= 1)
        return;
    // The page below up to date before it is shown.
    ui::ToolScreen *below = page(count() - 2);
    Below owed;
    if (const Below *entry = below ? owedTo(below) : nullptr)
        owed = *entry;
    std::erase_if(m_below, [below](const Below &b) { return !b.page || b.page == below; });
    if (below)
        unpark(below, owed);
    QWidget *old = widget(count() - 1);
    // The stack turns its pages' updates off and on again around the switch, which on a page
    // still shown asks every one of its widgets to paint, and hiding it then takes each out of
    // that list one by one: a long step on a page of many widgets. The page is left out of the
    // switch and loses the focus first.
    old->setAttribute(Qt::WA_ForceUpdatesDisabled);
    ui::takeFocusFrom(old);
    removeWidget(old);
    ++m_closedSincePurge;
    // Once the closed page and its children are gone.
    connect(old, &QObject::destroyed, m_styleCachePurge, [this] {
        if (count() == 1)
            m_styleCachePurge->start();
    });
    old->deleteLater();
    setCurrentIndex(count() - 1);
    // The page below gets its focus back where it was.
    if (QWidget *focus = owed.returnFocus)
        focus->setFocus(Qt::OtherFocusReason);
    else if (top())
        top()->setFocus();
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
    // A switch costs the page shown only, however deep the stack.
    for (Below &owed : m_below)
        owed.untranslated = true;
    if (ui::ToolScreen *shown = top())
        shown->retranslate();
}
