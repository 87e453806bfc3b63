#pragma once

#include <QPointer>
#include <QStackedWidget>

#include <vector>

class QTimer;

namespace ui {
class ToolScreen;
}

// The page stack: a pushed page is shown on top; Back pops and destroys it. A page below the top
// is parked: it keeps the language, locale and direction it was hidden with, the toolkit's
// notices of a switch (LanguageChange, LocaleChange, LayoutDirectionChange) do not reach its
// widgets, and when it is on top again it takes the last of them, once.
class Navigator : public QStackedWidget
{
    Q_OBJECT

public:
    explicit Navigator(QWidget *parent = nullptr);
    ~Navigator() override;

    void push(ui::ToolScreen *page);
    // Pops the top page; the root page stays.
    void pop();
    // The desktop Back (Alt+Left, the mouse's back button): closes an open sheet or dialog
    // over the window, else goes back a page as the app bar's arrow does.
    void back();

    int depth() const { return count(); }
    ui::ToolScreen *top() const;
    ui::ToolScreen *page(int index) const;

    // Every page of the stack in the current language: the top one now, each page below it when
    // it is shown again.
    void retranslateAll();

    // Pages closed before the root page drops the style and font caches they left, and how
    // long the root page is shown first.
    static constexpr int kPagesPerStyleCachePurge = 8;
    static constexpr int kStyleCachePurgeDelayMs = 300;
    // Pages closed since the caches were last dropped (0 once they are).
    int pagesClosedSinceStyleCachePurge() const { return m_closedSincePurge; }

signals:
    void topChanged(ui::ToolScreen *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a page below the top is owed when it is shown again.
    struct Below
    {
        QPointer<ui::ToolScreen> page;
        // The control that had the focus when the next page opened.
        QPointer<QWidget> returnFocus;
        // Its texts are still in an earlier language.
        bool untranslated = false;
        // The language or the application's direction changed while it was hidden.
        bool languageChanged = false;
        bool directionChanged = false;
    };

    void purgeStyleCaches();
    void park(ui::ToolScreen *page);
    void unpark(ui::ToolScreen *page, const Below &owed);
    bool isParked(const QWidget *page) const;
    // The parked page that the widget or window belongs to, null if none.
    QWidget *parkedPageOf(const QWidget *widget) const;
    Below *owedTo(const QWidget *page);

    QTimer *m_styleCachePurge = nullptr;
    int m_closedSincePurge = 0;
    // One per page below the top, in stack order.
    std::vector<Below> m_below;
    // The page being brought up to date as it comes back on top.
    const QWidget *m_unparking = nullptr;
};
