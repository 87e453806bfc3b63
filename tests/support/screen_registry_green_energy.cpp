#include "support/screen_registry.h"

#include "screens/green_energy/battery_menu_screen.h"
#include "screens/green_energy/battery_storage_screen.h"
#include "screens/green_energy/battery_tech_screen.h"
#include "screens/green_energy/green_energy_hub_screen.h"
#include "screens/green_energy/hydro_energy_screen.h"
#include "screens/green_energy/wind_energy_screen.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"
#include "screens/green_energy/pv_ac_cable_drop_screen.h"
#include "screens/green_energy/pv_air_mass_screen.h"
#include "screens/green_energy/pv_array_isc_screen.h"
#include "screens/green_energy/pv_array_short_circuit_current_screen.h"
#include "screens/green_energy/pv_cell_temperature_screen.h"
#include "screens/green_energy/pv_dc_cable_size_screen.h"
#include "screens/green_energy/pv_fault_diagnosis_assistant_screen.h"
#include "screens/green_energy/pv_energy_yield_pr_screen.h"
#include "screens/green_energy/pv_dc_cable_string_screen.h"
#include "screens/green_energy/pv_fill_factor_screen.h"
#include "screens/green_energy/pv_inclined_irradiance_screen.h"
#include "screens/green_energy/pv_optimal_tilt_screen.h"
#include "screens/green_energy/pv_panel_efficiency_screen.h"
#include "screens/green_energy/pv_solar_cable_ampacity_screen.h"
#include "screens/green_energy/pv_solar_position_screen.h"
#include "screens/green_energy/pv_string_short_circuit_current_screen.h"
#include "screens/green_energy/pv_spd_fuse_combiner_assistant_screen.h"
#include "screens/green_energy/pv_spd_selector_screen.h"
#include "screens/green_energy/pv_protection_screen.h"
#include "screens/green_energy/pv_row_spacing_screen.h"
#include "screens/green_energy/pv_combiner_builder_screen.h"
#include "screens/green_energy/pv_inverter_sizing_screen.h"
#include "screens/green_energy/pv_maintenance_checklist_report_screen.h"
#include "screens/green_energy/pv_series_parallel_screen.h"
#include "screens/green_energy/pv_string_sizing_screen.h"
#include "screens/green_energy/pv_string_sizing_voc_screen.h"
#include "screens/green_energy/pv_sun_hours_screen.h"
#include "screens/green_energy/pv_temperature_effect_screen.h"
#include "screens/green_energy/pv_yield_pr_screen.h"
#include "screens/green_energy/pv_occupied_area_screen.h"
#include "screens/green_energy/pv_yearly_daylight_hours_screen.h"
#include "screens/green_energy/pv_panel_degradation_screen.h"

namespace testing_ui {

void addGreenEnergyScreens(ScreenTable &table)
{
    table.insert({
        {u"GreenEnergyHubScreen"_qs, [] { return new GreenEnergyHubScreen; }},
        {u"PvEnergyMenuScreen"_qs, [] { return new PvEnergyMenuScreen; }},
        {u"PvSpdFuseCombinerAssistantScreen"_qs, [] { return new PvSpdFuseCombinerAssistantScreen; }},
        {u"PvSpdSelectorScreen"_qs, [] { return new PvSpdSelectorScreen; }},
        {u"PvProtectionScreen"_qs, [] { return new PvProtectionScreen; }},
        {u"PvCombinerBuilderScreen"_qs, [] { return new PvCombinerBuilderScreen; }},
        {u"PvInverterSizingScreen"_qs, [] { return new PvInverterSizingScreen; }},
        {u"PvSeriesParallelScreen"_qs, [] { return new PvSeriesParallelScreen; }},
        {u"PvStringSizingScreen"_qs, [] { return new PvStringSizingScreen; }},
        {u"PvStringSizingVocScreen"_qs, [] { return new PvStringSizingVocScreen; }},
        {u"PvArrayIscScreen"_qs, [] { return new PvArrayIscScreen; }},
        {u"PvArrayShortCircuitCurrentScreen"_qs, [] { return new PvArrayShortCircuitCurrentScreen; }},
        {u"PvStringShortCircuitCurrentScreen"_qs, [] { return new PvStringShortCircuitCurrentScreen; }},
        {u"PvSolarCableAmpacityScreen"_qs, [] { return new PvSolarCableAmpacityScreen; }},
        {u"PvDcCableSizeScreen"_qs, [] { return new PvDcCableSizeScreen; }},
        {u"PvDcCableStringScreen"_qs, [] { return new PvDcCableStringScreen; }},
        {u"PvAcCableDropScreen"_qs, [] { return new PvAcCableDropScreen; }},
        {u"PvAcCableBreakerScreen"_qs, [] { return new PvAcCableBreakerScreen; }},
        {u"PvFillFactorScreen"_qs, [] { return new PvFillFactorScreen; }},
        {u"PvPanelEfficiencyScreen"_qs, [] { return new PvPanelEfficiencyScreen; }},
        {u"PvCellTemperatureScreen"_qs, [] { return new PvCellTemperatureScreen; }},
        {u"PvAirMassScreen"_qs, [] { return new PvAirMassScreen; }},
        {u"PvTemperatureEffectScreen"_qs, [] { return new PvTemperatureEffectScreen; }},
        {u"PvSunHoursScreen"_qs, [] { return new PvSunHoursScreen; }},
        {u"PvTiltedIrradianceScreen"_qs, [] { return new PvTiltedIrradianceScreen; }},
        {u"PvOptimalTiltScreen"_qs, [] { return new PvOptimalTiltScreen; }},
        {u"PvRowSpacingScreen"_qs, [] { return new PvRowSpacingScreen; }},
        {u"PvYieldPrScreen"_qs, [] { return new PvYieldPrScreen; }},
        {u"PvSolarPositionScreen"_qs, [] { return new PvSolarPositionScreen; }},
        {u"PvOccupiedAreaScreen"_qs, [] { return new PvOccupiedAreaScreen; }},
        {u"PvYearlyDaylightHoursScreen"_qs, [] { return new PvYearlyDaylightHoursScreen; }},
        {u"PvPanelDegradationScreen"_qs, [] { return new PvPanelDegradationScreen; }},
        {u"WindEnergyScreen"_qs, [] { return new WindEnergyScreen; }},
        {u"HydroEnergyScreen"_qs, [] { return new HydroEnergyScreen; }},
        {u"PvFaultDiagnosisAssistantScreen"_qs, [] { return new PvFaultDiagnosisAssistantScreen; }},
        {u"PvEnergyYieldAdvancedScreen"_qs, [] { return new PvEnergyYieldAdvancedScreen; }},
        {u"BatteryMenuScreen"_qs, [] { return new BatteryMenuScreen; }},
        {u"BatteryStorageScreen"_qs, [] { return new BatteryStorageScreen; }},
        {u"BatteryTechScreen"_qs, [] { return new BatteryTechScreen; }},
        {u"PvMaintenanceChecklistReportScreen"_qs, [] { return new PvMaintenanceChecklistReportScreen; }},
    });
}

} // namespace testing_ui
