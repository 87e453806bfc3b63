#pragma once

#include "ui/frame/modal_layer.h"

class QScrollArea;
class QVBoxLayout;

namespace ui {

// A modal sheet that rises from the bottom of a window over a dimmed page, with a drag handle
// above its content: at most 640 wide, as high as its content up to nine sixteenths of the
// window, scrolling beyond. A click on the dim area, Escape or Back closes it; it goes away with
// the page that opened it.
class BottomSheet : public ModalLayer
{
    Q_OBJECT

public:
    // Opens an empty sheet over widget's window; fill contentLayout() (or add one body widget
    // with setBody). The window owns it; it is deleted after it closes.
    static BottomSheet *open(QWidget *widget);
    // Opens a sheet of body (as setBody; none: empty) and the height fraction given (as
    // setHeightFraction), laid out before it shows: a body put into a shown sheet has all its
    // widgets styled again.
    static BottomSheet *open(QWidget *widget, QWidget *body, qreal heightFraction = 0);

    QVBoxLayout *contentLayout() const { return m_layout; }
    // Puts body in the sheet as its whole content, without the sheet's own margins.
    void setBody(QWidget *body);
    QWidget *sheet() const { return m_sheet; }
    // A sheet of this fraction of the window's height whatever its content (0 < f <= 1; the
    // content scrolls); 0, the default, sizes it by its content.
    void setHeightFraction(qreal fraction);
    qreal heightFraction() const { return m_fraction; }
    // Lets the user drag the sheet by its handle to any height between these fractions of the
    // window's height; the sheet opens at its height fraction, kept within them.
    void setDragRange(qreal minimum, qreal maximum);
    // The radius of the top corners (28 unless set).
    void setCornerRadius(int radius);
    QWidget *panel() const override { return m_sheet; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void placePanel() override;

private:
    explicit BottomSheet(QWidget *owner);

    QWidget *m_sheet = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_layout = nullptr;
    qreal m_fraction = 0;
    qreal m_dragMin = 0;
    qreal m_dragMax = 0;
    bool m_dragging = false;
    int m_dragStartY = 0;
    int m_dragStartHeight = 0;
};

} // namespace ui
