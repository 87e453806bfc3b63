#pragma once

// The buttons of a tool page's actions and report: Calculate, Copy and their kin, each with its
// icon before its text (set by the caller).

#include "ui/style.h"

#include <QString>

class QPushButton;

namespace ui {

// A push button in the given look with a Material icon of this size before its text, in the
// look's text colour. Its label wraps onto further lines where the button is too narrow for it,
// unless it must stay on one line.
QPushButton *iconButton(QStringView icon, ButtonVariant variant = ButtonVariant::Filled, int iconSize = 20,
                        bool wraps = true);
// The filled Calculate button with the calculator icon.
QPushButton *calculateButton();
// The outlined Copy button with the copy icon.
QPushButton *copyButton();

} // namespace ui
