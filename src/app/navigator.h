#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>

#include <vector>

class QTimer;

namespace ui {
class ToolScreen;
}

// The page stack: a pushed page is shown on top; Back pops and destroys it.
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
    void purgeStyleCaches();

    // Pages below the top whose texts are still in an earlier language.
    QList<QPointer<ui::ToolScreen>> m_untranslated;
    QTimer *m_styleCachePurge = nullptr;
    int m_closedSincePurge = 0;
    // Per page below the top, the control that had the focus when the next page opened.
    std::vector<QPointer<QWidget>> m_returnFocus;
};
