#pragma once

// Faults in how a page draws its texts, read from what its widgets paint: a line-end hyphen
// drawn after anything but a letter (a digit, a space) or alone on a line, an "&" that a buddy
// label drops as a shortcut mark, and on a right-to-left page a Latin term of up to 30
// characters holding a digit, an operator or a bracket ("(Np − 1) × (Isc × 1.25)", "AISI: 52100")
// that is not drawn whole and in order on one line. A term wider than the widget's line may
// break; a hyphen the text itself writes beside a digit ("kWh/m²-day") is the text's.

#include <QStringList>

class QWidget;

namespace testing_ui {

// Also, for every label, every button or tile that paints its own label or title, and every
// cell of an item view in sight (its delegate's drawing), that it draws its text: no glyph
// changed, doubled or dropped (in order where it draws left to right), no sign drawn beside a
// like one that the text keeps apart ("• •"), once line breaks, hyphens at breaks, direction
// marks and an ending ellipsis are set aside.

// One line per fault, naming the widget; empty when every text reads right.
QStringList textProblems(QWidget *page);

// How many labels, painted texts and cells textProblems has read the drawn text of in this
// process.
qsizetype labelsReadSoFar();

// The Latin terms of a text that must read as one left-to-right piece inside right-to-left text:
// runs of Latin letters, digits and the symbols between them, with the brackets that open and
// close within them, up to 30 characters, holding a digit, an operator or a bracket. Bold marks
// ("**") end a term.
QStringList latinTerms(const QString &text);

// The formulas of a right-to-left text that hold right-to-left words ("n_s = 120 · f / الأقطاب",
// "Kv=Kvs×(الفتحة)"), as the page isolates them: each must read as one left-to-right piece.
QStringList formulaTerms(const QString &text);

// How a left-to-right formula looks from left to right, spaces left out: its runs of
// right-to-left letters (with a number written straight after one, "الفتحة-1") drawn right to
// left, the rest as written.
QString leftToRightLook(const QString &formula);

} // namespace testing_ui
