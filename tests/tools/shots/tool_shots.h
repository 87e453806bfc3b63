#pragma once

// Pictures of tool screens with a computed result, for looking at by hand: the screen is pushed
// on a fresh window as a user would open it, filled in, and grabbed for each language and width.

#include "ui/frame/tool_screen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace testing_ui {

// Fields and buttons found by their position, so that the same steps work in every language.
// typeAt: the index-th visible line edit. pressAt: the index-th visible button of the page's
// body (the app bar's tool buttons and check boxes left out).
void typeAt(ui::ToolScreen *screen, int index, const QString &text);
void pressAt(ui::ToolScreen *screen, int index = 0);

// Writes /tmp/shots/<name>_<width>_<language>.png; height 0 picks 900.
void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make,
           const std::function<void(ui::ToolScreen *)> &fill, const QStringList &languages,
           std::initializer_list<int> widths, const std::function<int(int width)> &height = {});

} // namespace testing_ui
