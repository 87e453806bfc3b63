#pragma once

#include <QString>

namespace core {

// The text cut to its first `maxChars` characters followed by "…" when it is longer; counted in
// characters, so that a letter outside the basic plane is never split.
QString cutText(const QString &text, int maxChars);

} // namespace core
