#pragma once

// A result that finite inputs cannot give finitely (an overflow such as 1e200 squared, or NaN
// after one): the page, the copy and the PDF show the long dash with the word that says why,
// never "NaN" or "Infinity", and no verdict, pass, recommendation or band is drawn from it.
//
//     const double slope = ...;
//     m_slope->setText(ui::fixedOrTooLarge(l10n, slope, 2));
//     m_verdict->setVisible(core::allFinite({slope, offset}));

#include <QString>

class AppLocalizations;

namespace ui {

// "— (too large to compute)" in the catalogue's language.
QString tooLargeResult(const AppLocalizations &l);
// The value with exactly `decimals` decimals (core::toFixed), with a decimal comma where asked;
// tooLargeResult() where it is not finite.
QString fixedOrTooLarge(const AppLocalizations &l, double value, int decimals, bool decimalComma = false);

} // namespace ui
