#pragma once

#include <QColor>

class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace ui {

enum class TextRole;

// Plain text that wraps.
QLabel *plainLabel();
// Plain text that wraps, in one of the theme's text styles.
QLabel *textLabel(TextRole role);
// A result: plain text that wraps and can be selected, in the given pixel size and weight
// (0 keeps the font's).
QLabel *resultLabel(int pixelSize = 0, int weight = 0);
// The small centred note at the foot of a tool page.
QLabel *noteLabel();

// A thin horizontal rule in the theme's outline colour.
QFrame *divider();

// Two widgets side by side, equally wide and aligned at their tops.
QHBoxLayout *sideBySide(QWidget *a, QWidget *b, int spacing);

// The colour of a widget's plain text (its palette's window text).
void setTextColor(QWidget *widget, const QColor &color);

} // namespace ui
