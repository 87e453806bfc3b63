#pragma once

// Where words break at the end of a line: at syllables where the language has hyphenation
// patterns (bundled from Debian's hyphen-* packages), otherwise only with at least three letters
// on either side.

#include <QList>
#include <QString>

#include <functional>

namespace core {

// The fewest letters a broken word keeps on either line.
inline constexpr int kFewestLettersAtBreak = 3;

// Starts reading the language's patterns on a thread of their own;
// the first function below that needs them waits for them.
void prepareHyphenation(QStringView language);

// Whether the language ("de", "ru", ...) has hyphenation patterns.
bool hasHyphenationPatterns(QStringView language);

// The positions in word before which it may break at a syllable in the language, each at least
// kFewestLettersAtBreak letters from either end and from the one before; none where the language has no patterns or
// they do not cover the word's script.
QList<qsizetype> syllableBreaks(QStringView word, QStringView language);

// The text with a soft hyphen (a break chance drawn as a hyphen where the line breaks) inside
// each word that is alone wider than width (advance): at its syllables where the language has
// patterns for it, otherwise at every letter with kFewestLettersAtBreak letters on either side
// (in scripts whose letters stand apart: Latin, Cyrillic, Greek).
// Words that fit, and every other character, stay as they are.
QString withWordBreaks(const QString &text, QStringView language, qreal width,
                       const std::function<qreal(QStringView)> &advance);

} // namespace core
