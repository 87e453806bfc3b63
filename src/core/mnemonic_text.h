#pragma once

#include <QString>

namespace core {

// The text as a drawing with mnemonics shows it: "&&" as one "&", a lone "&" left out.
QString withoutMnemonics(const QString &text);

} // namespace core
