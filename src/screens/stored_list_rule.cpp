#include "screens/stored_list_rule.h"

#include <algorithm>

namespace stored_lists {

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return core::json::isSpace(c.unicode()); });
}

QString keptElement(const core::json::Value &element)
{
    return core::json::write(element);
}

QString keptElement(QStringView element)
{
    const std::optional<core::json::Value> value = core::json::parse(element.toString());
    return value ? keptElement(*value) : element.toString();
}

} // namespace stored_lists
