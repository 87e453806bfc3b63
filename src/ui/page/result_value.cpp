#include "ui/page/result_value.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"

#include <cmath>

namespace ui {

QString tooLargeResult(const AppLocalizations &l)
{
    return l.common_result_too_large();
}

QString fixedOrTooLarge(const AppLocalizations &l, double value, int decimals, bool decimalComma)
{
    if (!std::isfinite(value))
        return tooLargeResult(l);
    return decimalComma ? core::toFixedComma(value, decimals) : core::toFixed(value, decimals);
}

} // namespace ui
