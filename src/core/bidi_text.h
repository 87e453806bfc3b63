#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextBoundaryFinder;

namespace core {

// True where the text holds a Hebrew or Arabic letter.
bool hasRightToLeftLetters(QStringView text);

// For a right-to-left paragraph: Latin words, numbers with their signs and units, and formulas
// wrapped in Unicode isolates, so that each reads as written ("-5 °C", "4-20mA"). A text
// without right-to-left letters comes back unchanged; isolates it holds already stay as they
// are, one of Latin text joining the run before it.
QString isolateLatinRuns(const QString &text);

// The longest Latin term that keepTermsWhole keeps on one line.
inline constexpr qsizetype kLongestWholeTerm = 30;

// A text with its Latin runs isolated (isolateLatinRuns) and no line break chance inside each
// isolated term of up to kLongestWholeTerm characters whose advance, with what no line breaks
// from it on either side, is at most width less one unit (so that a layout surely keeps it on
// one line; a no-break space beside it that holds it to words it does not fit a line with is
// a space again: "[المكونات → " moves apart from it): its spaces become no-break spaces and a
// word joiner stands at each other break chance ("(Loss Budget)", "FS/Span", "(±%FS)" move to
// the next line whole).
// A term wider than that keeps its break chances at its spaces only (one without spaces keeps
// them all), and the terms it holds are kept whole where they fit.
QString keepTermsWhole(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

// Appends term to out with every line break chance inside it taken away: its spaces as no-break
// spaces and a word joiner at each other chance (after "/" and "-", between "±" and "%").
void appendUnbroken(QString &out, QStringView term);

// Where keepTermsWhole keeps a term whole: the isolated terms' insides, in order, for a layout
// that chooses its own line breaks (a line never ends inside one) rather than lose the breaks.
struct TermSpan
{
    qsizetype start = 0;
    qsizetype end = 0; // past the term's last character

    bool operator==(const TermSpan &other) const = default;
};
QList<TermSpan> wholeTermSpans(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

// What a line keeps on it with text[start, end): the characters before and after it up to the
// nearest line break chances (breaks: a line boundary finder over text, "型”（…）。"), within its
// paragraph and without the spaces and marks after it.
TermSpan unbreakableAround(QTextBoundaryFinder &breaks, const QString &text, qsizetype start, qsizetype end);

// Isolate marks (U+2066..U+2069).
bool isIsolateMark(QChar c);

// The direction a page reads a paragraph in: right to left where the page does and the
// paragraph holds right-to-left letters (whatever its first letter, "MPN / …"); every other
// paragraph ("-0.0138 Ω", "cos φ = 0.95") left to right, in its own order.
Qt::LayoutDirection paragraphDirection(Qt::LayoutDirection page, QStringView paragraph);

// How a page lays out one line of a text of several lines.
struct LineShape
{
    Qt::LayoutDirection reading = Qt::LeftToRight;
    // Laid out from the left whatever the page's side: a block of left-to-right report lines.
    bool fromLeft = false;

    bool operator==(const LineShape &other) const = default;
};

// The shape of each line: its own direction (paragraphDirection), and, on a right-to-left page
// in a text that also holds right-to-left lines, a block of left-to-right lines (two or more in
// a row) and every row of a table drawn with "|" laid out left to right from the left, so that
// its columns and bullets stay in place.
QList<LineShape> lineShapes(Qt::LayoutDirection page, const QStringList &lines);

} // namespace core
