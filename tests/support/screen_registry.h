#pragma once

#include "ui/tool_screen.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace testing_ui {

// Screens by class name, for the screenshot tool and for tests that open a screen directly.
ui::ToolScreen *createScreen(const QString &name);
QStringList screenNames();

} // namespace testing_ui
