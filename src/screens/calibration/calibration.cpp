#include "screens/calibration/calibration.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/analyzer_calibration_screen.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/gas_detector_calibration_screen.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/mass_flow_calibration_screen.h"
#include "screens/calibration/load_cell_calibration_screen.h"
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

namespace {

HubScreen::Style hubStyle()
{
    HubScreen::Style s;
    s.form = ui::HubButton::Form::Pill;
    s.appBarColor = theme::toColor(0xFF212121);
    s.labelSize = 16;
    s.labelWeight = 700;
    s.elevation = 2;
    return s;
}

std::vector<HubScreen::Entry> hubEntries()
{
    return {
        {&AppLocalizations::calib_msg_2, ui::Icon::material(u"calculate_outlined"), theme::toColor(0xFF212121),
         [] { return new TxDcsRangeScreen; }},
        {&AppLocalizations::calib_msg_3, ui::Icon::material(u"straighten"), theme::toColor(0xFF283593),
         [] { return new DisplacerCalibrationScreen; }},
        {&AppLocalizations::calib_msg_4, ui::Icon::material(u"water_drop"), theme::toColor(0xFF283593),
         [] { return new DeltaPLevelCalibScreen; }},
        {&AppLocalizations::calib_msg_5, ui::Icon::material(u"straighten"), theme::toColor(0xFF7986CB),
         [] { return new RadarCalibrationScreen; }},
        {&AppLocalizations::calib_msg_6, ui::Icon::material(u"sensors"), theme::toColor(0xFF00695C),
         [] { return new LevelSwitchCalibrationScreen; }},
        {&AppLocalizations::calib_msg_7, ui::Icon::material(u"waterfall_chart"), theme::toColor(0xFF00796B),
         [] { return new MassFlowCalibrationScreen; }},
        {&AppLocalizations::calib_msg_8, ui::Icon::material(u"thermostat_outlined"), theme::toColor(0xFFD32F2F),
         [] { return new DeviationCalibrationScreen; }},
        {&AppLocalizations::calib_msg_9, ui::Icon::fontAwesome(0xF7D9), theme::toColor(0xFF1976D2),
         [] { return new ValveStrokeCalibrationScreen; }},
        {&AppLocalizations::calib_msg_10, ui::Icon::fontAwesome(0xF7B9), theme::toColor(0xFF3949AB),
         [] { return new RadioactiveCalibrationPro; }},
        {&AppLocalizations::calib_msg_11, ui::Icon::material(u"notification_important_outlined"),
         theme::toColor(0xFFC62828), [] { return new AlarmSwitchCalibrationScreen; }},
        {&AppLocalizations::calib_msg_12, ui::Icon::material(u"water_drop"), theme::toColor(0xFF388E3C),
         [] { return new PhCalibrationScreen; }},
        {&AppLocalizations::calib_msg_13, ui::Icon::material(u"science"), theme::toColor(0xFFF57C00),
         [] { return new AnalyzerCalibrationScreen; }},
        {&AppLocalizations::calib_msg_14, ui::Icon::material(u"scale"), theme::toColor(0xFF5D4037),
         [] { return new LoadCellCalibrationScreen; }},
        {&AppLocalizations::calib_msg_15, ui::Icon::material(u"speed"), theme::toColor(0xFF5E35B1),
         [] { return new TachoPprValidationScreen; }},
        {&AppLocalizations::calib_msg_16, ui::Icon::material(u"balance"), theme::toColor(0xFF455A64),
         [] { return new PressureGaugeDeadweightScreen; }},
        {&AppLocalizations::calib_msg_17, ui::Icon::material(u"warning_amber_outlined"),
         theme::toColor(0xFF212121), [] { return new GasDetectorCalibrationScreen; }},
        {&AppLocalizations::calib_msg_18, ui::Icon::material(u"swap_calls"), theme::toColor(0xFF283593),
         [] { return new UltrasonicFlowScreen; }},
        {&AppLocalizations::calib_msg_20, ui::Icon::material(u"shield_outlined"), theme::toColor(0xFFD84315),
         [] { return new PsvCombinedScreen; }},
        {&AppLocalizations::calib_msg_19, ui::Icon::material(u"show_chart"), theme::toColor(0xFF004D40),
         [] { return new GeneralLinearityCalibrationScreen; }},
    };
}

} // namespace

CalibrationScreen::CalibrationScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::calib_msg_1, hubStyle(), hubEntries(), parent)
{
}
