#include "support/screen_registry.h"

#include "screens/calibration/calibration.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"

namespace testing_ui {

void addCalibrationScreens(ScreenTable &table)
{
    table.insert({
        {u"CalibrationScreen"_qs, [] { return new CalibrationScreen; }},
        {u"TxDcsRangeScreen"_qs, [] { return new TxDcsRangeScreen; }},
        {u"GeneralLinearityCalibrationScreen"_qs, [] { return new GeneralLinearityCalibrationScreen; }},
        {u"PressureGaugeDeadweightScreen"_qs, [] { return new PressureGaugeDeadweightScreen; }},
        {u"DeviationCalibrationScreen"_qs, [] { return new DeviationCalibrationScreen; }},
    });
}

} // namespace testing_ui
