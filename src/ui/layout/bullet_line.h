#pragma once

class QString;
class QWidget;

namespace ui {

// A "•  text" line: the bullet at the leading edge, the text wrapping in its own column after
// it (its lines at the page's leading side), with this room above and below.
QWidget *bulletLine(const QString &text, int verticalPadding = 0);

} // namespace ui
