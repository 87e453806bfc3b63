#pragma once

// The level, valve and switch sheets, each with the steps that give it a result; the steps
// find fields and buttons by position, so that they work in every language (the switch and valve
// sheets take the report examples' steps).

#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/radar_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"
#include "support/report_examples.h"
#include "support/ui_driver.h"
#include "ui/controls/hub_button.h"

#include <functional>
#include <vector>

namespace level_sheets {

inline bool typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    return testing_ui::setTextAt(screen, index, text);
}

inline bool pressAt(ui::ToolScreen *screen, int index = 0)
{
    QList<ui::HubButton *> buttons;
    for (ui::HubButton *b : screen->findChildren<ui::HubButton *>())
        if (b->isVisibleTo(screen))
            buttons << b;
    if (index >= buttons.size())
        return false;
    buttons[index]->click();
    return true;
}

// A fill by position's outcome: empty when every field and button it used was there.
inline QString found(bool all)
{
    return all ? QString() : u"a field or button is missing"_qs;
}

struct SheetCase
{
    QString name;
    std::function<ui::ToolScreen *()> make;
    // What went wrong, empty when the steps went through.
    std::function<QString(ui::ToolScreen *)> fill;
    int height = 1000;
};

inline std::vector<SheetCase> sheetCases()
{
    return {
        {u"Displacer"_qs, [] { return new DisplacerCalibrationScreen; },
         [](ui::ToolScreen *s) {
             return found(typeAt(s, 0, u"1000"_qs) && typeAt(s, 1, u"100"_qs) && typeAt(s, 2, u"1000"_qs)
                          && pressAt(s));
         }},
        // It computes as its fields change: nothing to fill.
        {u"DeltaPLevel"_qs, [] { return new DeltaPLevelCalibScreen; }, [](ui::ToolScreen *) { return QString(); },
         1600},
        {u"ValveStroke"_qs, [] { return new ValveStrokeCalibrationScreen; }, testing_ui::valveStrokeExample, 1300},
        {u"LevelSwitch"_qs, [] { return new LevelSwitchCalibrationScreen; }, testing_ui::levelSwitchExample, 1400},
        {u"AlarmSwitch"_qs, [] { return new AlarmSwitchCalibrationScreen; },
         [](ui::ToolScreen *s) { return testing_ui::alarmSwitchExample(s); }, 1500},
        {u"Radar"_qs, [] { return new RadarCalibrationScreen; },
         [](ui::ToolScreen *s) {
             const QStringList values{u"3000"_qs, u"2000"_qs, u"200"_qs, u"0"_qs, u"300"_qs, u"100"_qs};
             for (int i = 0; i < values.size(); ++i)
                 if (!typeAt(s, i, values[i]))
                     return found(false);
             return found(pressAt(s));
         },
         1500},
    };
}

} // namespace level_sheets
