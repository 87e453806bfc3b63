#pragma once

#include "l10n/text_entry.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace l10n {

// A whole number as plain decimal digits, "-" when negative, no grouping.
QString formatWhole(qint64 value);

// A real number in its shortest round-trip form: "2.0", "0.30000000000000004", "1e+21",
// "1.5e-7", "0.000001", "NaN", "Infinity", "-Infinity"; a zero never carries a sign ("0.0"). The
// same in every language.
QString formatReal(double value);

// Replaces {1}, {2}, ... in the template by the argument texts, unchanged.
// A placeholder beyond the arguments stays as written.
QString composeMessage(QStringView templ, std::initializer_list<QString> args);

} // namespace l10n
