#pragma once

#include <QScrollArea>

namespace ui {

// An area that scrolls its content sideways only, as tall as the content (with room for the
// scroll bar while the content is wider than the area). It asks for no width of its own, so a
// wide table or a long line never widens the page.
class SidewaysScroll : public QScrollArea
{
    Q_OBJECT

public:
    explicit SidewaysScroll(QWidget *parent = nullptr);

    // Takes ownership of the content.
    void setContent(QWidget *content);
    // Follows a change of the content's size.
    void fitHeight();
    // Leaves the sideways scroll to the page's scroll area around it, which scrolls the content
    // as one with the rest of the page, its bar at the page's bottom edge: for a tall table that
    // fills the page, whose own bar would stand at its end, screens below. The area is then as
    // wide as its content.
    void scrollWithPage(QScrollArea *page);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Measured again (the content's layout invalidated) only where something outside the
    // layout changed; on the content's own request its layout has just been measured, and
    // invalidating it would ask again: the page would never rest.
    void fit(bool remeasure);

    QSize m_fitted; // the content's size hint the page was last asked to lay out for
    bool m_wholeWidth = false;
};

// Lets the keyboard reach what an area hides sideways: while its content is wider than the area
// and holds no control, the area is a Tab stop that scrolls by the arrow keys and shows a focus
// ring; a control inside it that takes the focus is scrolled into view. Name the area by its
// table's title (setAccessibleName).
void scrollSidewaysByKeys(QScrollArea *area);
// Names a table's area by its header cells ("Condition, Pressure, Temperature") until the page
// names it by the table's title.
void nameByHeader(QWidget *table, const QStringList &header);

// Shows the start of an area's content again, the right end on a right-to-left page (but the
// left end of a label wholly of left-to-right lines laid out from the left, a report's table
// alone): call it when the area's direction changes, which moves nothing by itself. A
// SidewaysScroll does so whenever its content or its room changes too.
void scrollToStart(QScrollArea *area);

} // namespace ui
