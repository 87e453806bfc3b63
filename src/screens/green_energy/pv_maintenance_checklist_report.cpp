#include "screens/green_energy/pv_maintenance_checklist_report.h"

#include <algorithm>
#include <iterator>

namespace pv_maint {

namespace {

struct RowDef
{
    const char16_t *key;
    bool isSection;
};

constexpr RowDef kRows[] = {
    {u"pv_maint_sec_general_safety", true},
    {u"pv_maint_item_site_safe_access", false},
    {u"pv_maint_item_loto_signage_ok", false},
    {u"pv_maint_item_fire_ext_accessible", false},
    {u"pv_maint_item_grounding_visual_ok", false},
    {u"pv_maint_sec_module_array", true},
    {u"pv_maint_item_modules_no_damage", false},
    {u"pv_maint_item_soiling_checked", false},
    {u"pv_maint_item_shading_checked", false},
    {u"pv_maint_item_clamps_rails_ok", false},
    {u"pv_maint_sec_dc_side", true},
    {u"pv_maint_item_mc4_no_loose_burn", false},
    {u"pv_maint_item_dc_cable_route_ok", false},
    {u"pv_maint_item_combiner_fuses_labels_seal_ok", false},
    {u"pv_maint_item_dc_isolator_ok_labeled", false},
    {u"pv_maint_item_dc_spd_ok_if_any", false},
    {u"pv_maint_sec_inverter", true},
    {u"pv_maint_item_inverter_logs_checked", false},
    {u"pv_maint_item_inverter_fans_filters_clean", false},
    {u"pv_maint_item_terminals_no_hotspots", false},
    {u"pv_maint_item_inverter_no_moisture", false},
    {u"pv_maint_sec_ac_grid", true},
    {u"pv_maint_item_ac_panel_tightness_ok", false},
    {u"pv_maint_item_ac_spd_ok_if_any", false},
    {u"pv_maint_item_rcd_tests_per_procedure", false},
    {u"pv_maint_item_grid_vf_no_issues_in_logs", false},
    {u"pv_maint_sec_monitoring_scada", true},
    {u"pv_maint_item_logger_online_time_sync", false},
    {u"pv_maint_item_string_mppt_trends_compared", false},
    {u"pv_maint_item_alarm_notifications_working", false},
    {u"pv_maint_sec_thermal_recommended", true},
    {u"pv_maint_item_thermal_scan_recommended", false},
    {u"pv_maint_item_riso_test_procedure", false},
    {u"pv_maint_item_iv_curve_or_string_test", false},
};

} // namespace

std::vector<CheckRow> initialRows()
{
    std::vector<CheckRow> rows;
    rows.reserve(std::size(kRows));
    for (const RowDef &r : kRows)
        rows.push_back({QString::fromUtf16(r.key), r.isSection, r.isSection ? CheckState::na : CheckState::ok});
    return rows;
}

bool isChecklistKey(QStringView key)
{
    return std::any_of(std::begin(kRows), std::end(kRows), [key](const RowDef &r) { return key == QStringView(r.key); });
}

int scoreTotal(const std::vector<CheckRow> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const CheckRow &r) { return !r.isSection && r.state != CheckState::na; }));
}

int scoreOk(const std::vector<CheckRow> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const CheckRow &r) { return !r.isSection && r.state == CheckState::ok; }));
}

Overall overallStatus(int ok, int total)
{
    if (total <= 0)
        return Overall::na;
    // ok / total against the bounds in whole numbers, so a share on a bound counts as on it.
    const long long hundredths = 100LL * ok;
    if (hundredths >= 95LL * total)
        return Overall::veryGood;
    if (hundredths >= 85LL * total)
        return Overall::good;
    if (hundredths >= 70LL * total)
        return Overall::medium;
    return Overall::critical;
}

} // namespace pv_maint
