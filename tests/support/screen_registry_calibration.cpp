#include "support/screen_registry.h"

#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/calibration.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/radar_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"

namespace testing_ui {

void addCalibrationScreens(ScreenTable &table)
{
    table.insert({
        {u"RadarCalibrationScreen"_qs, [] { return new RadarCalibrationScreen; }},
        {u"AlarmSwitchCalibrationScreen"_qs, [] { return new AlarmSwitchCalibrationScreen; }},
        {u"LevelSwitchCalibrationScreen"_qs, [] { return new LevelSwitchCalibrationScreen; }},
        {u"ValveStrokeCalibrationScreen"_qs, [] { return new ValveStrokeCalibrationScreen; }},
        {u"DeltaPLevelCalibScreen"_qs, [] { return new DeltaPLevelCalibScreen; }},
        {u"DisplacerCalibrationScreen"_qs, [] { return new DisplacerCalibrationScreen; }},
        {u"CalibrationScreen"_qs, [] { return new CalibrationScreen; }},
    });
}

} // namespace testing_ui
