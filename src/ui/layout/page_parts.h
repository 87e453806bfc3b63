#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QWidget;

namespace ui {

enum class TextRole;

// Plain text that wraps.
QLabel *plainLabel(QWidget *parent = nullptr);
// Plain text that wraps, in one of the theme's text styles, in this weight (0 keeps the style's).
QLabel *textLabel(TextRole role, int weight = 0);
// A result: plain text that wraps and can be selected, in the given pixel size and weight
// (0 keeps the font's).
QLabel *resultLabel(int pixelSize = 0, int weight = 0);
// Shows a result of several lines in label: every line at the page's leading edge, also the
// lines that read left to right (kept so after a change of direction), without the text's last
// line break; the label is hidden while the text is empty.
void showResultLines(QLabel *label, const QString &text);
// Plain text that wraps, in bold at this pixel size.
QLabel *boldLabel(int pixelSize);

// The look of a label: its pixel size and weight (0 keeps the font's), its colour (invalid keeps
// the palette's), a face before the theme's fallback faces for the scripts it lacks (empty keeps
// the font's), lines kept at the page's side (the right on a right-to-left page) whatever the
// text's own direction, also after a change of direction, and long compound words that break
// (with a hyphen) rather than widen a narrow page.
struct LabelStyle
{
    int pixelSize = 0;
    int weight = 0;
    QColor color{};
    QString family{};
    bool pageSide = false;
    bool breakWords = false;
};
// Plain text that wraps, in that look.
QLabel *styledLabel(const LabelStyle &style);
// A card's or section's title: wrapping text of this size and weight whose long compound words
// break rather than widen a narrow page.
QLabel *titleLabel(int pixelSize = 16, int weight = QFont::Bold);
// A section's heading: plain text that wraps, of this size and weight, with 8 of room above and
// 4 below.
QLabel *sectionTitle(int pixelSize = 16, int weight = QFont::Black);
// Secondary text in the muted colour, at this pixel size (0 keeps the font's).
QLabel *mutedLabel(int pixelSize = 0);
// The bold message line in the error colour at this pixel size, hidden while empty; showLine
// sets a line's text and shows it while it has one.
QLabel *errorLine(int pixelSize = 15);
void showLine(QLabel *label, const QString &text);
// A Material icon as a label of this size and colour.
QLabel *iconLabel(const QString &name, const QColor &color, int size = 24);
// The small centred note at the foot of a tool page.
QLabel *noteLabel();

// The label above a field: plain text that wraps, naming its buddy.
QLabel *fieldLabel(QWidget *parent, QWidget *buddy);
// The support line below a field (helper or error text): plain text that wraps, hidden at first.
QLabel *fieldSupportLabel(QWidget *parent);
// The text with break chances (soft hyphens) inside words too long for a narrow label
// (core::withWordBreaks); it reads the same.
QString breakableWords(const QString &text);
// Shows a field's label text ("&" as itself), hides the label while it is empty, and names the
// field for screen readers by it. A label that is not to be visible stays hidden throughout.
void setFieldLabel(QLabel *label, QWidget *field, const QString &text, bool visible = true);

// Puts a label's text at the page's side (the right on a right-to-left page) even when the
// text is Latin only ("F1", "a1"), which would otherwise follow its own direction. Call again
// when the label's layout direction changes.
void alignToPageSide(QLabel *label);
// A thin horizontal rule in the theme's outline colour.
QFrame *divider();

// The column of a page: a vertical layout with this margin on every side and this spacing,
// set on column.
QVBoxLayout *columnLayout(QWidget *column, int margin, int spacing);
// The column of a tool page, at most maxContent wide plus its padding (16, and 24 at the foot),
// with this spacing; a page wider than 800 adds a margin of 48 on each side.
QVBoxLayout *wideMarginColumn(QWidget *screen, QWidget *column, int maxContent, int spacing = 12);
// A tab's page that scrolls: its column (16 around, this spacing) in a centred scroll page;
// returns the page and, in column, the column's layout.
QWidget *tabPage(QVBoxLayout **column, int spacing = 10);
// The note at the foot of a page's column: a gap, the note, then the stretch below.
void addFootNote(QVBoxLayout *column, QLabel *note, int gap = 8);

// The fixed-width face at this pixel size, with the bundled faces behind it for other scripts.
QFont monospaceFont(int pixels);

// Lets a widget that has just come into view (a new panel, a new set of fields) fade in over
// the given time; the widget is drawn plainly again afterwards.
void fadeIn(QWidget *widget, int ms);
// Draws the widget at the given opacity and lets it ignore input while dimmed.
void setDimmed(QWidget *widget, bool dimmed, qreal opacity);
// The colour of a widget's plain text (its palette's window text).
void setTextColor(QWidget *widget, const QColor &color);

} // namespace ui
