#pragma once

#include <QString>

namespace core {

// True where the text holds a Hebrew or Arabic letter.
bool hasRightToLeftLetters(QStringView text);

// For a right-to-left paragraph: Latin words, numbers with their signs and units, and formulas
// wrapped in Unicode isolates, so that each reads as written ("-5 °C", "4-20mA"). A text
// without right-to-left letters, or one already holding isolates, comes back unchanged.
QString isolateLatinRuns(const QString &text);

// Isolate marks (U+2066..U+2069).
bool isIsolateMark(QChar c);

} // namespace core
