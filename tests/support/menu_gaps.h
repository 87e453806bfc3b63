#pragma once

#include <QList>
#include <QString>

class QMenu;

namespace test {

// A line of a shown menu that has a shortcut, as drawn: its text, whether anything of it is
// drawn, and the widest stretch without ink between its first and its last ink, in the menu's
// pixels (device-independent). Where the label stands apart from its shortcut, that stretch is
// the gap between them: wider than a space between words.
struct ShortcutGap
{
    QString text;
    bool inked = false;
    qreal gap = 0;
};

QList<ShortcutGap> shortcutGaps(QMenu *menu);

} // namespace test
