#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"
#include "support/ui_driver.h"
#include "ui/controls/hub_button.h"

#include <gtest/gtest.h>

TEST(CalibrationHubOpens, RangeLinearityDeadweightAndTemperatureSheets)
{
    VelmoraApp app;
    app.resize(800, 900);
    app.show();
    auto *hub = new CalibrationScreen;
    app.navigator()->push(hub);
    const AppLocalizations &l10n = AppLocalizations::of();
    const std::pair<QString, const char *> entries[] = {
        {l10n.calib_msg_2(), "TxDcsRangeScreen"},
        {l10n.calib_msg_8(), "DeviationCalibrationScreen"},
        {l10n.calib_msg_16(), "PressureGaugeDeadweightScreen"},
        {l10n.calib_msg_19(), "GeneralLinearityCalibrationScreen"},
        {l10n.calib_msg_20(), "PsvCombinedScreen"},
        {l10n.calib_msg_10(), "RadioactiveCalibrationPro"},
    };
    for (const auto &[label, className] : entries) {
        ui::HubButton *button = nullptr;
        for (ui::HubButton *b : hub->buttons())
            if (b->label() == label)
                button = b;
        ASSERT_TRUE(button) << className;
        button->click();
        testing_ui::settle();
        ASSERT_TRUE(app.navigator()->top()->inherits(className)) << className;
        app.navigator()->pop();
        testing_ui::settle();
        EXPECT_EQ(app.navigator()->top(), hub);
    }
}
