// Pictures of the photovoltaic tools with a computed result, for looking at by hand:
//   shots PvToolShots
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"
#include "screens/green_energy/pv_ac_cable_drop_screen.h"
#include "screens/green_energy/pv_air_mass_screen.h"
#include "screens/green_energy/pv_array_isc_screen.h"
#include "screens/green_energy/pv_array_short_circuit_current_screen.h"
#include "screens/green_energy/pv_cell_temperature_screen.h"
#include "screens/green_energy/pv_combiner_builder_screen.h"
#include "screens/green_energy/pv_dc_cable_size_screen.h"
#include "screens/green_energy/pv_dc_cable_string_screen.h"
#include "screens/green_energy/pv_energy_yield_pr_screen.h"
#include "screens/green_energy/pv_fill_factor_screen.h"
#include "screens/green_energy/pv_inverter_sizing_screen.h"
#include "screens/green_energy/pv_panel_efficiency_screen.h"
#include "screens/green_energy/pv_protection_screen.h"
#include "screens/green_energy/pv_series_parallel_screen.h"
#include "screens/green_energy/pv_solar_cable_ampacity_screen.h"
#include "screens/green_energy/pv_solar_position_screen.h"
#include "screens/green_energy/pv_spd_fuse_combiner_assistant_screen.h"
#include "screens/green_energy/pv_spd_selector_screen.h"
#include "screens/green_energy/pv_string_short_circuit_current_screen.h"
#include "screens/green_energy/pv_string_sizing_screen.h"
#include "screens/green_energy/pv_string_sizing_voc_screen.h"
#include "screens/green_energy/pv_sun_hours_screen.h"
#include "screens/green_energy/pv_temperature_effect_screen.h"
#include "screens/green_energy/pv_yield_pr_screen.h"
#include "tools/shots/tool_shots.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

void calculate(ui::ToolScreen *s)
{
    for (QAbstractButton *b : s->calculateActions())
        b->click();
}

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make,
           const std::function<void(ui::ToolScreen *)> &fill = calculate)
{
    testing_ui::shoot(name, make, fill, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400},
                      [](int width) { return width < 800 ? 2600 : 1600; });
}

} // namespace

TEST(PvToolShots, StringSizingVoc)
{
    shoot(u"PvStringSizingVoc"_qs, [] { return new PvStringSizingVocScreen; });
}

TEST(PvToolShots, StringSizing)
{
    shoot(u"PvStringSizing"_qs, [] { return new PvStringSizingScreen; });
}

TEST(PvToolShots, SeriesParallel)
{
    shoot(u"PvSeriesParallel"_qs, [] { return new PvSeriesParallelScreen; });
}

TEST(PvToolShots, InverterSizing)
{
    shoot(u"PvInverterSizing"_qs, [] { return new PvInverterSizingScreen; });
}

TEST(PvToolShots, CombinerBuilder)
{
    shoot(u"PvCombinerBuilder"_qs, [] { return new PvCombinerBuilderScreen; });
}

TEST(PvToolShots, Protection)
{
    shoot(u"PvProtection"_qs, [] { return new PvProtectionScreen; });
}

TEST(PvToolShots, SpdSelector)
{
    shoot(u"PvSpdSelector"_qs, [] { return new PvSpdSelectorScreen; });
}

TEST(PvToolShots, SpdFuseCombinerAssistant)
{
    shoot(u"PvSpdFuseCombinerAssistant"_qs, [] { return new PvSpdFuseCombinerAssistantScreen; });
}

TEST(PvToolShots, ArrayIsc)
{
    shoot(u"PvArrayIsc"_qs, [] { return new PvArrayIscScreen; });
}

TEST(PvToolShots, ArrayShortCircuitCurrent)
{
    shoot(u"PvArrayShortCircuitCurrent"_qs, [] { return new PvArrayShortCircuitCurrentScreen; });
}

TEST(PvToolShots, StringShortCircuitCurrent)
{
    shoot(u"PvStringShortCircuitCurrent"_qs, [] { return new PvStringShortCircuitCurrentScreen; });
}

TEST(PvToolShots, SolarCableAmpacity)
{
    shoot(u"PvSolarCableAmpacity"_qs, [] { return new PvSolarCableAmpacityScreen; });
}

TEST(PvToolShots, DcCableSize)
{
    shoot(u"PvDcCableSize"_qs, [] { return new PvDcCableSizeScreen; });
}

TEST(PvToolShots, FillFactor)
{
    shoot(u"PvFillFactor"_qs, [] { return new PvFillFactorScreen; });
}

TEST(PvToolShots, PanelEfficiency)
{
    shoot(u"PvPanelEfficiency"_qs, [] { return new PvPanelEfficiencyScreen; });
}

TEST(PvToolShots, CellTemperature)
{
    shoot(u"PvCellTemperature"_qs, [] { return new PvCellTemperatureScreen; });
}

TEST(PvToolShots, AirMass)
{
    shoot(u"PvAirMass"_qs, [] { return new PvAirMassScreen; });
}

TEST(PvToolShots, TemperatureEffect)
{
    shoot(u"PvTemperatureEffect"_qs, [] { return new PvTemperatureEffectScreen; });
}

TEST(PvToolShots, SunHours)
{
    shoot(u"PvSunHours"_qs, [] { return new PvSunHoursScreen; });
}

TEST(PvToolShots, EnergyYieldAdvanced)
{
    // Actual production for January to March (line edits 12, 14 and 16: PSH and actual alternate).
    testing_ui::shoot(
        u"PvEnergyYieldAdvanced"_qs, [] { return new PvEnergyYieldAdvancedScreen; },
        [](ui::ToolScreen *s) {
            testing_ui::typeAt(s, 12, u"400"_qs);
            testing_ui::typeAt(s, 14, u"600"_qs);
            testing_ui::typeAt(s, 16, u"930"_qs);
            calculate(s);
        },
        {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400}, [](int width) { return width < 800 ? 4600 : 3800; });
}

TEST(PvToolShots, AcCableBreaker)
{
    // 400 kW: the breaker warning and the not-met note.
    shoot(u"PvAcCableBreaker"_qs, [] { return new PvAcCableBreakerScreen; }, [](ui::ToolScreen *s) {
        testing_ui::typeAt(s, 0, u"400"_qs);
        calculate(s);
    });
}

TEST(PvToolShots, AcCableDrop)
{
    shoot(u"PvAcCableDrop"_qs, [] { return new PvAcCableDropScreen; }, [](ui::ToolScreen *s) {
        testing_ui::typeAt(s, 2, u"1.2"_qs);
        calculate(s);
    });
}

TEST(PvToolShots, DcCableString)
{
    shoot(u"PvDcCableString"_qs, [] { return new PvDcCableStringScreen; }, [](ui::ToolScreen *s) {
        testing_ui::typeAt(s, 2, u"2"_qs);
        testing_ui::typeAt(s, 3, u"300"_qs);
        testing_ui::typeAt(s, 4, u"0.5"_qs);
        calculate(s);
    });
}

TEST(PvToolShots, DcCableStringPreview)
{
    // The preview page the PDF action opens, after a calculation.
    PvDcCableStringScreen tool;
    tool.resize(420, 900);
    tool.show();
    calculate(&tool);
    std::unique_ptr<ui::ToolScreen> preview;
    QObject::connect(&tool, &ui::ToolScreen::pushRequested, &tool, [&preview](ui::ToolScreen *p) { preview.reset(p); });
    testing_ui::pressAt(&tool, 3);
    ASSERT_TRUE(preview);
    preview->resize(420, 900);
    preview->show();
    QCoreApplication::processEvents();
    QDir().mkpath(u"/tmp/shots"_qs);
    preview->grab().save(u"/tmp/shots/PvDcCableStringPreview_420.png"_qs);
}

TEST(PvToolShots, YieldPr)
{
    shoot(u"PvYieldPrYield"_qs, [] { return new PvYieldPrScreen; });
    shoot(u"PvYieldPrLoss"_qs, [] { return new PvYieldPrScreen; }, [](ui::ToolScreen *s) {
        calculate(s);
        s->findChild<ui::TabBar *>()->setCurrentIndex(1);
    });
}

TEST(PvToolShots, SolarPosition)
{
    shoot(u"PvSolarPositionScreen"_qs, [] { return new PvSolarPositionScreen; }, [](ui::ToolScreen *s) {
        auto *screen = static_cast<PvSolarPositionScreen *>(s);
        screen->setDateTime(QDateTime(QDate(2025, 6, 21), QTime(12, 0)));
        screen->findChildren<ui::Switch *>().first()->click();
        calculate(s);
    });
}
