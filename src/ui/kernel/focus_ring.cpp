#include "ui/kernel/focus_ring.h"

#include "ui/kernel/style.h"

#include <QPainter>
#include <QWidget>

namespace ui {

void paintRoundFocus(QWidget *widget, const QColor &color)
{
    if (!showsFocusRing(widget))
        return;
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle of the button's state layer (40 px in its 48 px target).
    const qreal d = qMin<qreal>(qMin(widget->width(), widget->height()) - 4, 40);
    QRectF circle(0, 0, d, d);
    circle.moveCenter(QRectF(widget->rect()).center());
    QColor veil = color;
    veil.setAlphaF(0.12f);
    p.setPen(Qt::NoPen);
    p.setBrush(veil);
    p.drawEllipse(circle);
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle.adjusted(1, 1, -1, -1));
}

} // namespace ui
