#pragma once

// How a page's wrapped texts fall into lines, read from what its labels and buttons draw: no
// line of one or two letters, a lone symbol or bracket, or a formula's short operand after its
// sign ("σ = 1 /" | "ρ", "ω =" | "2πf"), or in a script without spaces one character with its
// punctuation ("计" | "算。"), where the paragraph has a break before it on the line
// above that could have taken it along (a paragraph of one line, or one of nothing but short
// words, a list of symbols, stands as written); and on a right-to-left page, no left-to-right
// line of a card that stands apart from the card's other lines (at the left, under lines that
// stand at the right), but for a name and its value, which stands at the row's end.

#include <QStringList>

class QWidget;

namespace testing_ui {

// One line per fault, naming the widget; empty when every line stands right.
QStringList lineProblems(QWidget *page);

} // namespace testing_ui
