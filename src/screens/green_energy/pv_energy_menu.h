#pragma once

// The search of the photovoltaic tool menu.

#include <QString>
#include <QStringList>

namespace pv_menu {

// The search box's text without surrounding white space, lower-cased by the Unicode mapping
// (never the Turkish dotless i).
QString query(const QString &text);

// Whether the item's title, subtitle and keywords, joined by blanks and lower-cased, hold the
// query as one run; an empty query matches every item.
bool matches(const QString &title, const QString &subtitle, const QStringList &keywords, const QString &query);

} // namespace pv_menu
