#pragma once

#include <QtGlobal>

class QTextLayout;
class QWidget;

namespace ui {

// The distance between a text's lines as a multiple of its font's pixel size (0: the font's own
// line spacing). A WrapLabel lays its lines out at it, a selectable label or a text view through
// its document; set it once, the text may change afterwards.
void setLineHeight(QWidget *widget, qreal height);
qreal lineHeight(const QWidget *widget);

// Places the lines of layout height times its font's pixel size apart, each line's extra room
// shared above and below it as its ascent and descent share the font's own line; returns the
// height of the lines.
qreal spaceLines(QTextLayout &layout, qreal height);

} // namespace ui
