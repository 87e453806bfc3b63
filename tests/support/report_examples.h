#pragma once

// The example steps that give a calibration sheet a report: its example rows filled, its main
// action run. They find fields by position or by the current language's names, so they work in
// every language. Each returns what went wrong, empty once the sheet holds its result.

#include <QString>

namespace ui {
class ToolScreen;
}

namespace testing_ui {

// LAL / LAH: LAL set 20, on 20.5, off 22; LAH set 80, on 79.6, off lahOff (by default left
// empty, so that the LAH row has no hysteresis).
QString alarmSwitchExample(ui::ToolScreen *screen, const QString &lahOff = {});

// Five points, up from 0 to 100 and down again, each read slightly off.
QString linearityExample(ui::ToolScreen *screen);

// A PT100 at two points: 138.60 Ω at 100 °C and 109.7347 Ω at 25 °C.
QString deviationExample(ui::ToolScreen *screen);

// The sixth point, 50 % commanded on the way down, read back at 50.4 %.
QString valveStrokeExample(ui::ToolScreen *screen);

// The sheet's own example levels, calculated.
QString levelSwitchExample(ui::ToolScreen *screen);

} // namespace testing_ui
