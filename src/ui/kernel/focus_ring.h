#pragma once

class QColor;
class QWidget;

namespace ui {

// Paints the focus indicator of a round icon button over what the widget drew: a veil of the
// icon's colour inside a ring of it, while showsFocusRing(widget) holds (the keyboard in use).
void paintRoundFocus(QWidget *widget, const QColor &color);

} // namespace ui
