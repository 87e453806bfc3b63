#pragma once

// The level, valve and switch sheets, each with the steps that give it a result; the steps
// find fields and buttons by position, so that they work in every language.

#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/radar_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"
#include "ui/hub_button.h"

#include <QLineEdit>

#include <functional>
#include <vector>

namespace level_sheets {

inline void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            edits << e;
    if (index < edits.size())
        edits[index]->setText(text);
}

inline void pressAt(ui::ToolScreen *screen, int index = 0)
{
    QList<ui::HubButton *> buttons;
    for (ui::HubButton *b : screen->findChildren<ui::HubButton *>())
        if (b->isVisibleTo(screen))
            buttons << b;
    if (index < buttons.size())
        buttons[index]->click();
}

struct SheetCase
{
    QString name;
    std::function<ui::ToolScreen *()> make;
    std::function<void(ui::ToolScreen *)> fill;
    int height = 1000;
};

inline std::vector<SheetCase> sheetCases()
{
    return {
        {u"Displacer"_qs, [] { return new DisplacerCalibrationScreen; },
         [](ui::ToolScreen *s) {
             typeAt(s, 0, u"1000"_qs);
             typeAt(s, 1, u"100"_qs);
             typeAt(s, 2, u"1000"_qs);
             pressAt(s);
         }},
        {u"DeltaPLevel"_qs, [] { return new DeltaPLevelCalibScreen; }, [](ui::ToolScreen *) {}, 1600},
        {u"ValveStroke"_qs, [] { return new ValveStrokeCalibrationScreen; },
         [](ui::ToolScreen *s) {
             typeAt(s, 11, u"50.4"_qs);
             pressAt(s);
         },
         1300},
        {u"LevelSwitch"_qs, [] { return new LevelSwitchCalibrationScreen; }, [](ui::ToolScreen *s) { pressAt(s); },
         1400},
        {u"AlarmSwitch"_qs, [] { return new AlarmSwitchCalibrationScreen; },
         [](ui::ToolScreen *s) {
             auto *alarm = static_cast<AlarmSwitchCalibrationScreen *>(s);
             alarm->selectTemplate(u"LAL / LAH"_qs);
             alarm->addTemplateAlarms();
             alarm->setRow(0, u"20"_qs, u"20.5"_qs, u"22"_qs);
             alarm->setRow(1, u"80"_qs, u"79.6"_qs, u""_qs);
             alarm->calculate();
         },
         1500},
        {u"Radar"_qs, [] { return new RadarCalibrationScreen; },
         [](ui::ToolScreen *s) {
             const QStringList values{u"3000"_qs, u"2000"_qs, u"200"_qs, u"0"_qs, u"300"_qs, u"100"_qs};
             for (int i = 0; i < values.size(); ++i)
                 typeAt(s, i, values[i]);
             pressAt(s);
         },
         1500},
    };
}

} // namespace level_sheets
