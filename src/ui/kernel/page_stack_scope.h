#pragma once

class QWidget;

namespace ui {

// While one lives, a page made without a parent is made inside `stack`, the page stack that is
// to show it: the application style sheet styles its widgets there once, where a page made on its
// own would be styled again, whole, when the stack takes it. A null stack changes nothing.
class PageStackScope
{
public:
    explicit PageStackScope(QWidget *stack);
    ~PageStackScope();
    PageStackScope(const PageStackScope &) = delete;
    PageStackScope &operator=(const PageStackScope &) = delete;

    // The stack of the innermost scope, null outside any.
    static QWidget *stack();

private:
    QWidget *m_outer = nullptr;
};

} // namespace ui
