#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace ui {

// The date picker: a dialog over the window with the chosen date in large type above a month
// calendar, in the current language and direction, and Cancel and OK.
class DatePicker
{
public:
    // Waits for the user's choice: the date when OK is pressed (or a day double-clicked),
    // nullopt when cancelled or dismissed. Only days from first to last can be chosen; the
    // initial date is clamped into them. The title, when given, heads the dialog and names the
    // calendar for screen readers.
    static std::optional<QDate> pick(QWidget *owner, const QDate &initial, const QDate &first, const QDate &last,
                                     const QString &title = {});
};

} // namespace ui
