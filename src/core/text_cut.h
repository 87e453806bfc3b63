#pragma once

#include <QString>

namespace core {

// The text cut to its first `maxChars` characters followed by "…" when it is longer; counted in
// characters, so that a letter outside the basic plane is never split.
QString cutText(const QString &text, int maxChars);

// Where a line of text that starts at lineStart breaks at `at`, inside a word: how many closing
// marks (".", ")", "»" …) that end the word the break would leave alone at the next line's start,
// so that the line can keep them ("Гарм" | "." stays "Гарм."). 0 where the break comes at a space
// or before anything else.
qsizetype closingMarksAfter(const QString &text, qsizetype lineStart, qsizetype at);

} // namespace core
