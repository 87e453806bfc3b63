/*
 * Gives pages a default parent, an app bar, a layout and keyboard focus. A page built without a
 * parent goes to the stack of the innermost living PageStackScope, and asks for navigation through
 * signals. The focus set at opening is remembered, so content arriving later can move it once.
 */
#include "ui/frame/tool_screen.h"

#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/keyboard.h"
#include "ui/frame/language_menu_action.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/frame/wheel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>

namespace ui {

namespace {

QWidget *g_pageStack = nullptr;

} // namespace

// Scopes nest: each keeps the stack it found and puts it back, so they must end in reverse order.
// A null stack leaves the outer one in force.
PageStackScope::PageStackScope(QWidget *stack)
    : m_outer(g_pageStack)
{
    if (stack)
        g_pageStack = stack;
}

PageStackScope::~PageStackScope()
{
    g_pageStack = m_outer;
}

QWidget *PageStackScope::stack()
{
    return g_pageStack;
}

ToolScreen::ToolScreen(QWidget *parent)
    : QWidget(parent ? parent : PageStackScope::stack())
{
    setAttribute(Qt::WA_StyledBackground, true);
    setObjectName(u"page"_qs);
    installKeyboard();
    installWheelGuard();
}

void ToolScreen::push(ToolScreen *page)
{
    emit pushRequested(page);
}

void ToolScreen::pop()
{
    emit popRequested();
}

void ToolScreen::setUpAppBar(AppBar *bar)
{
    bar->setBackButtonVisible(true);
    bar->addActionWidget(new LanguageMenuAction);
    connect(bar, &AppBar::backRequested, this, &ToolScreen::pop);
}

// Call once per page: Qt refuses a second layout on the same widget.
void ToolScreen::setPage(std::initializer_list<QWidget *> bars, QWidget *body)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *bar : bars)
        layout->addWidget(bar);
    layout->addWidget(body, 1);
}

} // namespace ui

namespace ui {

QList<QAbstractButton *> ToolScreen::calculateActions() const
{
    QList<QAbstractButton *> out;
    // Buttons deleted since they were added read as null here and are skipped.
    for (const auto &b : m_calculateActions)
        if (b)
            out << b.data();
    return out;
}

void ToolScreen::addCalculateAction(QAbstractButton *button)
{
    m_calculateActions.append(button);
}

void ToolScreen::focusFirstField()
{
    if (!ui::focusFirstField(this, findChild<AppBar *>()))
        setFocus();
    // The window's own focus widget is set even while the window is inactive.
    m_openingFocus = window()->focusWidget();
}

void ToolScreen::contentShown()
{
    if (!m_openingFocus)
        return;
    // Once the new content is laid out, so its fields are ordered where they show.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_openingFocus && isVisible() && window()->focusWidget() == m_openingFocus)
                focusFirstField();
            // Cleared last, since focusFirstField() has just set it again; later calls then leave
            // the focus alone.
            m_openingFocus = nullptr;
        },
        Qt::QueuedConnection);
}

bool ToolScreen::focusNextPrevChild(bool next)
{
    QWidget *scope = this;
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (isMarkedDialog(w)) {
            scope = w;
            break;
        }
    // A dialog with nowhere to move the focus falls back to the whole page, then to Qt's own
    // order.
    if (moveFocusWithin(scope, next) || (scope != this && moveFocusWithin(this, next)))
        return true;
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
