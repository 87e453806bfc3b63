#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace testing_ui {

// Screens by class name, for the screenshot tool and for tests that open a screen directly.
ui::ToolScreen *createScreen(const QString &name);
QStringList screenNames();
// Every parts-th screen from the part-th on: the walks over every screen run as a few cases of
// alike length, which spread over the test processes.
QStringList screenNames(int part, int parts);

using ScreenFactory = std::function<ui::ToolScreen *()>;
using ScreenTable = std::map<QString, ScreenFactory>;

// Each domain adds its screens in a file of its own (screen_registry_<domain>.cpp).
void addGeneralScreens(ScreenTable &table);
void addMeasurementScreens(ScreenTable &table);
void addCalibrationScreens(ScreenTable &table);
void addProcessScreens(ScreenTable &table);
void addElectricScreens(ScreenTable &table);
void addElectronicScreens(ScreenTable &table);
void addGreenEnergyScreens(ScreenTable &table);
void addMetalScreens(ScreenTable &table);

} // namespace testing_ui
