/*
 * Turns a field's text into a number and leaves refusing unreadable text to core::parseDecimal.
 */
#include "screens/process/process_page_parts.h"

#include "core/decimal_text.h"

#include <cmath>

namespace process {

std::optional<double> readNumber(const QString &text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    return core::parseDecimal(t);
}

} // namespace process
