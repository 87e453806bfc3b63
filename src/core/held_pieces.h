#pragma once

// Pieces of a text that a line must not break: a formula ("I = V / Xc", "Kv=Kvs×R^(开度-1)"), a
// bracket with what it holds ("(% of span)"), a bracket straight after the number it belongs to
// ("0.7905 (79.05%)") and a range of two numbers ("0.85 إلى 1.15", "4 bis 20").

#include "core/bidi_text.h"

#include <QList>
#include <QString>

#include <functional>

namespace core {

// The longest bracket, with its brackets, that heldSpans keeps on one line.
inline constexpr qsizetype kLongestHeldBracket = 32;

// The pieces of text that fit a line of width (their advance measured by advance) and are held
// on one, in order and never overlapping:
// - a formula: operands joined by signs with at least one relation ("=", "≈", "≤", "≥", "≠")
//   among them, brackets and the words they hold in any script included; its first operand
//   starts after the words of a script written without spaces. A formula wider than the line
//   is held in pieces that break only after the signs outside its brackets that bind least (its
//   relations, else the signs of its sums, else those of its products), a piece still too wide
//   after the next signs in rank (inside the outermost brackets where no such sign breaks it,
//   and so on);
// - a bracket of up to kLongestHeldBracket characters with its contents, and with the number
//   (and unit) written a space before it;
// - a number, a sign or short word of a range ("–", "to", "إلى") and the number after it, and a
//   date's day, month and year ("21 ديسمبر 2026", "December 21, 2026"), and its year, the bullet
//   and the time after it ("2026 • 12:00").
QList<TermSpan> heldSpans(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

// The text with no break chance inside its held pieces (heldSpans): their spaces become no-break
// spaces and a word joiner stands at each other break chance.
QString holdPieces(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance);

} // namespace core
