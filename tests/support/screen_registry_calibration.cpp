#include "support/screen_registry.h"

#include "screens/calibration/calibration.h"

namespace testing_ui {

void addCalibrationScreens(ScreenTable &table)
{
    table.insert({
        {u"CalibrationScreen"_qs, [] { return new CalibrationScreen; }},
    });
}

} // namespace testing_ui
