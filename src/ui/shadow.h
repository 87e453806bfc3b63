#pragma once

#include <QMargins>
#include <QRectF>

class QPainter;

namespace ui {

// The soft shadow under a rounded rectangle at a Material elevation, painted by the widget that
// owns the shape (a graphics effect would break right-to-left combo boxes and overlays).
// A shape that is then filled with an opaque colour hides the shadow's middle, which is left out.
void paintShadow(QPainter &painter, const QRectF &shape, qreal radius, int elevation, bool opaqueShape = false);

// The room the shadow of this elevation takes around its shape.
QMargins shadowMargins(int elevation);

} // namespace ui
