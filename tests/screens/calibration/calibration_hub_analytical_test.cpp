#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration.h"
#include "support/ui_driver.h"
#include "ui/controls/hub_button.h"

#include <gtest/gtest.h>

// The flow, analytical, weighing and speed sheets open from the hub and close again.
TEST(CalibrationHubOpens, FlowAnalyticalWeighingAndSpeedSheets)
{
    VelmoraApp app;
    app.resize(800, 900);
    app.show();
    auto *hub = new CalibrationScreen;
    app.navigator()->push(hub);
    const AppLocalizations &l10n = AppLocalizations::of();
    const std::pair<QString, const char *> entries[] = {
        {l10n.calib_msg_7(), "MassFlowCalibrationScreen"},     {l10n.calib_msg_12(), "PhCalibrationScreen"},
        {l10n.calib_msg_13(), "AnalyzerCalibrationScreen"},    {l10n.calib_msg_14(), "LoadCellCalibrationScreen"},
        {l10n.calib_msg_15(), "TachoPprValidationScreen"},     {l10n.calib_msg_17(), "GasDetectorCalibrationScreen"},
        {l10n.calib_msg_18(), "UltrasonicFlowScreen"},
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
