#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

// True where the text holds a Hebrew or Arabic letter.
bool hasRightToLeftLetters(QStringView text);

// For a right-to-left paragraph: Latin words, numbers with their signs and units, and formulas
// wrapped in Unicode isolates, so that each reads as written ("-5 °C", "4-20mA"). A text
// without right-to-left letters comes back unchanged; isolates it holds already stay as they
// are, one of Latin text joining the run before it.
QString isolateLatinRuns(const QString &text);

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
