// Pictures of the electric tools with a computed result, for looking at by hand:
//   test_screens_electric --gtest_also_run_disabled_tests --gtest_filter='*ElectricToolShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "screens/electric/cable_compensation_calculator_screen.h"
#include "screens/electric/delta_yildiz_tool_screen.h"
#include "screens/electric/electric_formulas_screen.h"
#include "screens/electric/groundingmultiscreen.h"
#include "screens/electric/iletken_kesit_converter_screen.h"
#include "screens/electric/motor_calculators_screen.h"
#include "screens/electric/resistivity_conductivity_screen.h"
#include "screens/electric/vfd_motor_speed_screen.h"
#include "support/tool_shots.h"
#include "support/ui_driver.h"
#include "ui/expansion_tile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;
using testing_ui::pressAt;
using testing_ui::typeAt;

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill, int height = 0)
{
    testing_ui::shoot(name, make, fill, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400},
                      [height](int) { return height > 0 ? height : 900; });
}

} // namespace

TEST(ElectricToolShots, DISABLED_CableCompensation)
{
    shoot(u"CableCompensation"_qs, [] { return new CableCompensationCalculatorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        typeAt(s, 1, u"1.5"_qs);
        typeAt(s, 2, u"60"_qs);
        typeAt(s, 3, u"20"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, DISABLED_DeltaYildiz)
{
    shoot(u"DeltaYildiz"_qs, [] { return new DeltaYildizTool; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"30"_qs);
        typeAt(s, 1, u"20"_qs);
        typeAt(s, 2, u"10"_qs);
        pressAt(s, 0);
    }, 1000);
}

TEST(ElectricToolShots, DISABLED_Conductor)
{
    shoot(u"Conductor"_qs, [] { return new IletkenKesitConverterScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"16"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, DISABLED_Grounding)
{
    shoot(u"Grounding"_qs, [] { return new GroundingMultiScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 2, u"2.4"_qs);
        pressAt(s, 1);
    }, 1500);
}

TEST(ElectricToolShots, DISABLED_Resistivity)
{
    shoot(u"Resistivity"_qs, [] { return new ResistivityConductivityScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"75"_qs);
        pressAt(s, 0);
    });
}

TEST(ElectricToolShots, DISABLED_Vfd)
{
    shoot(u"Vfd"_qs, [] { return new VfdMotorSpeedScreen; }, [](ui::ToolScreen *s) { pressAt(s, 1); }, 1900);
}

TEST(ElectricToolShots, DISABLED_Motor)
{
    shoot(u"Motor"_qs, [] { return new MotorCalculatorsScreen; }, [](ui::ToolScreen *s) { typeAt(s, 0, u"11"_qs); }, 1200);
}

TEST(ElectricToolShots, DISABLED_Catalogue)
{
    const auto make = [] { return new CalcHomeScreen; };
    const auto list = [](ui::ToolScreen *s) { typeAt(s, 0, u"Ω"_qs); };
    const auto card = [](ui::ToolScreen *s) {
        typeAt(s, 0, u"ρ·L/A"_qs);
        pressAt(s, 0);
        testing_ui::settle(50);
        for (DetailScreen *d : s->window()->findChildren<DetailScreen *>())
            for (ui::ExpansionTile *tile : d->findChildren<ui::ExpansionTile *>())
                tile->setExpanded(true);
    };
    shoot(u"CatalogueList"_qs, make, list);
    shoot(u"CatalogueCard"_qs, make, card);
    testing_ui::shoot(u"CatalogueCard"_qs, make, card, {u"de"_qs}, {360, 1400}, [](int) { return 900; });
}
