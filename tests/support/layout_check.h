#pragma once

// Layout faults a user would see on a page: a widget past the visible width or cut at the
// bottom by its parent, a text cut without an ellipsis, a field's hint cut short, a word
// broken inside without a hyphen, a title drawn below the readable size, a field's label that
// leaves a gap over its field, a field, drop-down or button narrower than its own minimum, text
// drawn under the smallest type, a button's word broken with a hyphen, a tab bar whose tabs run
// past its edge with no arrow, or whose labels show under its arrow (the bar fades them there),
// an emoji drawn taller than one and a half of its lines (emoji_check.h).

#include <QStringList>

class QLabel;
class QScrollArea;
class QWidget;

namespace testing_ui {

// The smallest pixel size an app-bar title may be drawn at.
inline constexpr qreal kReadableTitleSize = 14.0;

// Whether layoutProblems also reads how the page's emoji are drawn (emojiProblems), which a
// walk over widths reads where it reads the drawn text.
enum class EmojiCheck { Drawn, Skipped };

// One line per fault, naming the widget ("QComboBox 'Unit': ..."); empty when the page is sound.
QStringList layoutProblems(QWidget *page, EmojiCheck emoji = EmojiCheck::Drawn);

// Where a label's text is cut at the bottom or the side (its lines taller than it, or it taller
// than its parent), as it would be drawn now; empty where it is whole.
QString labelCut(const QLabel *label);

// A short name for a widget: its class and its object name, accessible name or text.
QString describeWidget(const QWidget *w);

// The scrolling pages a page shows now: its visible scroll areas that size their content to
// their width and scroll it up and down only.
QList<QScrollArea *> shownScrollPages(QWidget *page);

// The most room a scrolling page may leave below its last line: the page's and its card's margins.
inline constexpr int kPageEndRoom = 64;

// The room in a scrolling page's content below its last line: the content's height less the
// lowest bottom edge of its shown widgets that hold no shown widget.
int roomAfterLastLine(const QScrollArea *area);

} // namespace testing_ui
