#pragma once

// The text a label draws, composed from the text it holds: units kept on one line with their
// number, Latin runs isolated on a right-to-left page, Latin terms kept whole. Every function
// here only adds break controls and direction marks (no-break spaces for spaces): the text
// drawn reads exactly as written (readableText).

#include "core/bidi_text.h"

#include <QList>
#include <QString>

#include <functional>

namespace core {

// Where a number and the unit written after it stand ("100 ppm/°C", "-5 °C", "12.3 m³/h", also
// "- V" with a dash for a missing value): the ranges from the number's last digit (or the dash)
// to the unit's end, within which no line may break. The ranges are in order and never overlap;
// a unit ends where a sign, a digit or a bracket follows it ("20°C-25°C", "5V/10mA").
QList<TermSpan> unitSpans(const QString &text);

// The text with no line break chance between a number and its unit nor inside the unit: the
// space before the unit becomes a no-break space and a word joiner follows each "/" of the unit
// and a dash in place of the number. Nor is there one inside an arrow ("-->", "<--": word
// joiners), nor after a colon that joins a name to its value ("DIN:1.0038": a word joiner), nor
// after the slash of a unit written alone ("kg/h") or a hyphen between a digit and a letter of
// a designation ("P1-P2"), nor after a word that ends in a tatweel ("بالـ", joined to the next
// word: a no-break space), nor before a dash, an ellipsis or a bracket alone between spaces (a
// no-break space).
QString unbrokenUnits(const QString &text);

// The text as a page in the given direction shows it: on a right-to-left page, with its Latin
// runs isolated (isolateLatinRuns); otherwise as it is.
QString pageText(Qt::LayoutDirection page, const QString &text);

// The page's text (pageText) for a drawing that takes the paragraph's direction from the text's
// first letter (a line edit's hint, a drop-down's closed box): on a right-to-left page a text
// without right-to-left letters opens with a right-to-left mark and is isolated whole.
QString paragraphText(Qt::LayoutDirection page, const QString &text);

// The text with no line break chance before the last word of each paragraph where that word is
// one or two letters, a lone symbol or a bracket ("ρ", "W)", "U₀") or the operand of a lone
// sign ("= 2πf") or a number after a label's colon ("(Rs-index): 0.253"), nor between it and the short
// words written before it ("σ = 1 / ρ"): its spaces become no-break spaces, so that such a word
// never stands alone on a line but moves there with the word before it. Only while the piece held
// together fits width (its advance measured by advance). Nor does a last word break after a slash
// or a hyphen inside it before one or two letters ("MS/NS"): a word joiner follows that sign. A
// short word after a bullet or a dash moves with the mark and the word before it ("Wärme – ΔT"),
// and a dash at the end ("00:00 • —") is such a word. In a script written without spaces, the last
// character of a paragraph (with the punctuation after it) holds to the one before it ("计算。").
QString holdShortEnds(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

// The text with its formulas, brackets and ranges held on one line where they fit (holdPieces),
// then its short last words held to the word before them (holdShortEnds).
QString holdTogether(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

// How tall a text is when laid out in a label's place (its lines times their height).
using TextHeight = std::function<int(const QString &)>;

// The text a wrapping label draws: its units held together (unbrokenUnits) where that takes no
// more height than the text as written or than room; otherwise the text as written.
QString wrappedLabelText(const QString &text, int room, const TextHeight &height);
// The same, its pieces and short last words also held together (holdTogether) where that
// takes no more height.
QString wrappedLabelText(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance, int room,
                         const TextHeight &height);

// A wrapped text on a right-to-left page with its Latin terms that fit a line of width kept
// whole (keepTermsWhole) where that takes no more height than text or than room; otherwise text.
QString wholeTermsText(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance, int room,
                       const TextHeight &height);

// What a reader reads of a composed text: without the break controls and direction marks
// (word joiners, zero-width spaces, soft hyphens, isolates, embeddings, direction marks), each
// no-break space read as a space.
QString readableText(QStringView text);

} // namespace core
