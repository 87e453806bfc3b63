#pragma once

// Page pieces that the calibration sheets share.

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QHBoxLayout;
class QPushButton;

namespace ui {
class ActionRow;
class TextField;
} // namespace ui

namespace calibration_sheet {

// The check of a field when Calculate is pressed: a required field, and an optional one that
// holds more than blanks, must read as a finite number (a comma read as the point; not "NaN",
// "Infinity" or "1e400"); otherwise the field shows the message under it. Returns whether the
// field passed.
bool checkNumber(ui::TextField *field, bool required, const QString &message);

// A field's label, the hint inside the empty field and the help text under it.
void describe(ui::TextField *field, const QString &label, const QString &hint, const QString &helper = {});

// The Calculate (filled, calculator icon) and Clear (outlined, refresh icon) buttons of a sheet
// side by side; their texts come later.
struct CalculateClear
{
    QPushButton *calculate;
    QPushButton *clear;
    ui::ActionRow *row;
};
CalculateClear calculateClearButtons();

} // namespace calibration_sheet
