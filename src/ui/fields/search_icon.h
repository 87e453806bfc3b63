#pragma once

class QLineEdit;

namespace ui {

// Puts the search icon inside the edit at its leading end: a picture that takes no click and no
// focus, and that screen readers are told is a picture, not a button.
void addSearchIcon(QLineEdit *edit);

} // namespace ui
