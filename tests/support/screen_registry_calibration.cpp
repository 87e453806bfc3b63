#include "support/screen_registry.h"

#include "screens/calibration/calibration.h"
#include "screens/calibration/displacer_calibration_screen.h"

namespace testing_ui {

void addCalibrationScreens(ScreenTable &table)
{
    table.insert({
        {u"DisplacerCalibrationScreen"_qs, [] { return new DisplacerCalibrationScreen; }},
        {u"CalibrationScreen"_qs, [] { return new CalibrationScreen; }},
    });
}

} // namespace testing_ui
