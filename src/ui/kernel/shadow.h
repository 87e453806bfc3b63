#pragma once

#include <QMargins>
#include <QRectF>

class QColor;
class QPainter;

namespace ui {

// The soft shadow under a rounded rectangle at a Material elevation, painted by the widget that
// owns the shape (a graphics effect would break right-to-left combo boxes and overlays).
// A shape that is then filled with an opaque colour hides the shadow's middle, which is left out.
void paintShadow(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape = false);

// The shadow and, over it, the rounded rectangle filled with the colour (antialiased), as
// paintShadow and the fill paint them (an opaque colour hides the shadow's middle). A shape on
// whole device pixels takes both as one picture held for its size and colour.
void paintShadowedShape(QPainter &painter, const QRectF &shape, qreal radius, int elevation, const QColor &fill);

// The room the shadow of this elevation takes around its shape.
QMargins shadowMargins(int elevation);

} // namespace ui
