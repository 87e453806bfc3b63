#include "screens/green_energy/pv_energy_menu.h"

namespace pv_menu {

QString query(const QString &text)
{
    return text.trimmed().toLower();
}

bool matches(const QString &title, const QString &subtitle, const QStringList &keywords, const QString &query)
{
    if (query.isEmpty())
        return true;
    const QString haystack = (title + u' ' + subtitle + u' ' + keywords.join(u' ')).toLower();
    return haystack.contains(query);
}

} // namespace pv_menu
