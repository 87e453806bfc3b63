#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace ui {

// Sideways swipes over an area of a page (its child widgets included): a mouse or touch drag
// mostly across. A drag that starts in a text field, a
// slider or a scroll bar is theirs. forward is true for a swipe toward the reading start (to the
// left on a left-to-right page), which brings the next page.
class SwipeArea : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDistance = 80; // pixels a drag must cover across

    explicit SwipeArea(QWidget *area);

signals:
    void swiped(bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inArea(QObject *watched) const;

    QPointer<QWidget> m_area;
    QPoint m_start;
    bool m_tracking = false;
};

// Swipes over pages step the tab bar's current tab, within its first and last tab.
class TabBar;
void swipeBetweenTabs(QWidget *pages, TabBar *tabs);

} // namespace ui
