#pragma once

#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <QString>
#include <QStringList>

class QWidget;

namespace test {

// One run of text as a widget's painter drew it: its logical text (a soft hyphen as the "-" it
// shows at a line's end, else left out), where it stands (the left
// end of its baseline, in the widget's coordinates), its width and whether it was drawn right
// to left; and the pen it was drawn with, with the painter's transform at that time, and its font.
struct DrawnRun
{
    QString text;
    QPointF origin;
    qreal width = 0;
    bool rightToLeft = false;
    QPen pen;
    QTransform transform;
    QFont font;
};

// How opaque the run's pen draws at x (in the coordinates of origin): its colour's alpha, times
// that of its gradient there for a pen painted with a linear gradient.
qreal penOpacityAt(const DrawnRun &run, qreal x);

// Every run of text the widget (and its children, unless told otherwise) paints, in painting
// order.
QList<DrawnRun> drawnText(QWidget *widget, bool children = true);

// While one lives on the window thread, drawnText draws each widget once at each size and answers
// again from that: for checks run one after another on a page that takes no events in between.
class DrawnTextMemo
{
public:
    DrawnTextMemo();
    ~DrawnTextMemo();
    DrawnTextMemo(const DrawnTextMemo &) = delete;
    DrawnTextMemo &operator=(const DrawnTextMemo &) = delete;

    // What it drew of the widget, null where it has not drawn it so at its size.
    static const QList<DrawnRun> *find(const QWidget *widget, bool children);
    static void keep(QWidget *widget, bool children, const QList<DrawnRun> &runs);

private:
    struct Entries;
    Entries *m_entries;
    DrawnTextMemo *m_previous;
};

// The drawn runs as lines (top to bottom), each the glyphs from left to right as they look: a
// run drawn right to left with its characters reversed and its brackets mirrored.
QStringList drawnLines(const QList<DrawnRun> &runs);

// The text as a reader takes it from the drawn runs: line after line (top to bottom), each line
// in the given reading direction, runs of the other direction read in their own order. Spaces
// are left out, so that only the order of what is drawn counts.
QString readDrawnText(const QList<DrawnRun> &runs, Qt::LayoutDirection reading);

} // namespace test
