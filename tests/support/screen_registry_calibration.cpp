#include "support/screen_registry.h"

#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/analyzer_calibration_screen.h"
#include "screens/calibration/calibration.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/gas_detector_calibration_screen.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/load_cell_calibration_screen.h"
#include "screens/calibration/mass_flow_calibration_screen.h"
#include "screens/calibration/ph_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/psv_combined_screen.h"
#include "screens/calibration/radar_calibration_screen.h"
#include "screens/calibration/radioactive_calibration_pro.h"
#include "screens/calibration/tacho_ppr_validation_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"
#include "screens/calibration/ultrasonic_flow_screen.h"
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
        {u"TxDcsRangeScreen"_qs, [] { return new TxDcsRangeScreen; }},
        {u"GeneralLinearityCalibrationScreen"_qs, [] { return new GeneralLinearityCalibrationScreen; }},
        {u"PressureGaugeDeadweightScreen"_qs, [] { return new PressureGaugeDeadweightScreen; }},
        {u"DeviationCalibrationScreen"_qs, [] { return new DeviationCalibrationScreen; }},
        {u"PhCalibrationScreen"_qs, [] { return new PhCalibrationScreen; }},
        {u"LoadCellCalibrationScreen"_qs, [] { return new LoadCellCalibrationScreen; }},
        {u"TachoPprValidationScreen"_qs, [] { return new TachoPprValidationScreen; }},
        {u"AnalyzerCalibrationScreen"_qs, [] { return new AnalyzerCalibrationScreen; }},
        {u"MassFlowCalibrationScreen"_qs, [] { return new MassFlowCalibrationScreen; }},
        {u"GasDetectorCalibrationScreen"_qs, [] { return new GasDetectorCalibrationScreen; }},
        {u"UltrasonicFlowScreen"_qs, [] { return new UltrasonicFlowScreen; }},
        {u"PsvCombinedScreen"_qs, [] { return new PsvCombinedScreen; }},
        {u"RadioactiveCalibrationPro"_qs, [] { return new RadioactiveCalibrationPro; }},
    });
}

} // namespace testing_ui
