#pragma once

// Whether a window's layout comes to rest: passes of the event loop counted until one moves,
// sizes, shows or lays out nothing, and how often a page's content was resized within a pass.

#include <QObject>
#include <QString>

class QScrollArea;
class QWidget;

namespace testing_ui {

// A page comes to rest in a few passes (a layout done asks for its parent's, a hint placed after
// the pass that sized its field); one that needs more is feeding back on itself.
inline constexpr int kMaxLayoutPasses = 12;
// Within one pass a content is sized once or twice as its page settles.
inline constexpr int kMaxContentResizes = 4;

// Counts the geometry events of one window's widgets while it lives.
class GeometryEvents : public QObject
{
public:
    explicit GeometryEvents(QWidget *window);
    ~GeometryEvents() override;
    GeometryEvents(const GeometryEvents &) = delete;
    GeometryEvents &operator=(const GeometryEvents &) = delete;

    // The widget whose resizes are counted apart (a page's scroll content), or none.
    QWidget *content = nullptr;
    int events = 0;
    int contentResizes = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};

struct Rest
{
    int passes = 0;
    int mostContentResizes = 0;
    bool settled() const { return passes <= kMaxLayoutPasses && mostContentResizes <= kMaxContentResizes; }
    // What kept it from resting; empty where it rested.
    QString problem() const;
};

// Runs passes of the event loop until one moves nothing, at most kMaxLayoutPasses + 1.
Rest comeToRest(GeometryEvents &count);

// The page's own up-and-down scroll area: the tallest shown one; null where it has none.
QScrollArea *pageScroll(QWidget *page);

// How much taller the area's content is than the area shows it (negative: the room left below
// it), as the area decides whether its bar is needed.
int overflow(const QScrollArea *area);

} // namespace testing_ui
