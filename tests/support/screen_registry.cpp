#include "support/screen_registry.h"

namespace testing_ui {

namespace {

const ScreenTable &registry()
{
    static const ScreenTable screens = [] {
        ScreenTable table;
        addGeneralScreens(table);
        addMeasurementScreens(table);
        addCalibrationScreens(table);
        addProcessScreens(table);
        addElectricScreens(table);
        addElectronicScreens(table);
        addGreenEnergyScreens(table);
        addMetalScreens(table);
        return table;
    }();
    return screens;
}

} // namespace

ui::ToolScreen *createScreen(const QString &name)
{
    const auto &r = registry();
    const auto it = r.find(name);
    return it == r.end() ? nullptr : it->second();
}

QStringList screenNames()
{
    QStringList names;
    for (const auto &entry : registry())
        names << entry.first;
    return names;
}

QStringList screenNames(int part, int parts)
{
    QStringList names;
    const QStringList all = screenNames();
    for (qsizetype i = part; i < all.size(); i += parts)
        names << all[i];
    return names;
}

} // namespace testing_ui
