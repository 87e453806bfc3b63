#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <initializer_list>

class QAbstractButton;

namespace ui {

class AppBar;

// The base of every page on the navigation stack. A screen builds its page in its constructor,
// reads every text through AppLocalizations::of() in retranslate(), and asks the navigator to
// push a new page or to pop itself.
class ToolScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ToolScreen(QWidget *parent = nullptr);

    // Reads every visible text again in the current language. Typed input, choices and
    // computed numbers stay; a result text composed earlier keeps its language.
    virtual void retranslate() = 0;

    // The buttons that compute the page's results, where the page has any.
    QList<QAbstractButton *> calculateActions() const;

    // Gives the focus to the page's first field, else to its first control after the app bar,
    // else to the page itself. The navigator calls it as the page opens.
    void focusFirstField();

signals:
    // The navigator takes ownership of the page and shows it on top.
    void pushRequested(ui::ToolScreen *page);
    // The navigator pops this page and destroys it.
    void popRequested();

protected:
    void push(ToolScreen *page);
    void pop();

    // Shows the bar's Back button, which pops this page, and adds the language menu.
    void setUpAppBar(AppBar *bar);
    // Lays the page out: the bars stacked on top, the body below taking the rest.
    void setPage(std::initializer_list<QWidget *> bars, QWidget *body);
    void addCalculateAction(QAbstractButton *button);
    // For a page whose fields come after it opened (a database loaded meanwhile): the focus the
    // opening gave moves on to the first field, unless the user has moved it since.
    void contentShown();

    // Tab follows the page as it shows (see tabStops); inside an open drawer, the drawer's.
    bool focusNextPrevChild(bool next) override;

private:
    QList<QPointer<QAbstractButton>> m_calculateActions;
    QPointer<QWidget> m_openingFocus;
};

} // namespace ui
