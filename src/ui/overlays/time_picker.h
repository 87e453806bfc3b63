#pragma once

#include <QString>
#include <QTime>

#include <optional>

class QWidget;

namespace ui {

// The time picker: a dialog over the window with an hour and minute field on the 24-hour clock
// (in every language, as the program shows times), hours first and left to right in either
// direction, typed digits filling the hours first, and Cancel and OK.
class TimePicker
{
public:
    // Waits for the user's choice: the time (seconds 0) when OK is pressed, nullopt when
    // cancelled or dismissed. The title, when given, heads the dialog and names the field.
    static std::optional<QTime> pick(QWidget *owner, const QTime &initial, const QString &title = {});
};

} // namespace ui
