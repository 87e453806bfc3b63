#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>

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

// Whether the line of layout ends inside a word, between two letters (it is drawn with a
// hyphen); a break after a digit, a sign or a space takes none.
bool endsInsideWord(const QTextLayout &layout, const QTextLine &line);

// Whether the line of layout ends with a word broken over two lines and a hyphen drawn: inside
// the word (endsInsideWord) or at one of its syllables (a soft hyphen).
bool endsWithHyphen(const QTextLayout &layout, const QTextLine &line);

// Draws the first count lines of layout (all for -1) at origin, each line that ends inside a
// word with its hyphen.
void drawParagraph(QPainter &painter, const QTextLayout &layout, const QPointF &origin, int count = -1);

// What a paragraph's lines depend on besides their width (breakParagraph's arguments).
struct ParagraphInputs
{
    Qt::LayoutDirection page = Qt::LeftToRight;
    QString text;
    QFont font;
    Qt::Alignment alignment;
    int maxLines = 0;
    qreal lineHeight = 0; // times the font's pixel size between lines; 0: the font's spacing

    bool operator==(const ParagraphInputs &other) const = default;
};

// A paragraph broken into lines once per width: the heights at the widths asked for, and the
// lines of the last width drawn, kept while its inputs stay the same.
class ParagraphLines
{
public:
    ParagraphLines();
    ~ParagraphLines();

    // Takes the paragraph's inputs; when they differ from the last ones, what was laid out is
    // forgotten and it returns true.
    bool setInputs(ParagraphInputs inputs);

    // The height of the lines at width.
    qreal height(qreal width);
    // Whether a line at width ends with a word broken by a hyphen (endsWithHyphen).
    bool breaksInsideWord(qreal width);
    // The paragraph laid out at width, kept until another width is drawn.
    const QTextLayout &layout(qreal width);

private:
    struct Measure
    {
        qreal height = 0;
        int insideWord = -1; // unknown until asked
    };
    Measure &measure(qreal width, bool withInsideWord);
    qreal lay(QTextLayout &layout, qreal width) const;

    ParagraphInputs m_inputs;
    QHash<qreal, Measure> m_measures;
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_layoutWidth = -1;
};

} // namespace ui
