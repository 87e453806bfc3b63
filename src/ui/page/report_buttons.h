#pragma once

// The buttons of a tool page's actions and report: Calculate, Copy and their kin, each with its
// icon before its text (set by the caller).

#include "ui/kernel/style.h"
#include "ui/controls/wrap_button.h"

#include <QString>

namespace ui {

// A push button in the given look with a Material icon of this size before its text, in the
// look's text colour; its label wraps onto further lines where the button is too narrow for it.
WrapButton *iconButton(QStringView icon, ButtonVariant variant = ButtonVariant::Filled, int iconSize = 20);
// The same whose label stays on one line.
QPushButton *oneLineIconButton(QStringView icon, ButtonVariant variant = ButtonVariant::Filled, int iconSize = 20);
// The filled Calculate button with the calculator icon.
QPushButton *calculateButton();
// The outlined Copy button with the copy icon.
QPushButton *copyButton();

} // namespace ui
