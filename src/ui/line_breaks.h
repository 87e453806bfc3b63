#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QPointF;
class QTextLayout;
class QTextLine;

namespace ui {

// How the kit's wrapping texts (labels, buttons, chips, tabs, hub rows) break into lines.

// The text as the page shows it (theme::pageText) with no break chance at the spaces of a Latin
// term inside right-to-left text ("(Loss Budget)") that fits in width at the font: the term
// moves to the next line whole. A term wider than the width keeps its break chances.
QString wholeTerms(Qt::LayoutDirection page, const QString &text, const QFont &font, qreal width);

// Readies layout for text as one paragraph of the page (theme::setUpParagraph), a number and its
// unit held together and the Latin terms that fit kept whole, and breaks it into lines of width,
// at most maxLines (0: no limit): between words, inside a word only where the word alone is
// wider than the line, which then leaves room for its hyphen. Returns the height of the lines.
qreal breakParagraph(QTextLayout &layout, Qt::LayoutDirection page, const QString &text, const QFont &font,
                     Qt::Alignment alignment, qreal width, int maxLines = 0);

// Whether the line of layout ends inside a word (it is drawn with a hyphen).
bool endsInsideWord(const QTextLayout &layout, const QTextLine &line);

// Draws the first count lines of layout (all for -1) at origin, each line that ends inside a
// word with its hyphen.
void drawParagraph(QPainter &painter, const QTextLayout &layout, const QPointF &origin, int count = -1);

} // namespace ui
