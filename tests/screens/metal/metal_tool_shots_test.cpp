// Pictures of the mechanics tools with a computed result, for looking at by hand:
//   test_screens_metal --gtest_also_run_disabled_tests --gtest_filter='*MetalToolShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "screens/metal/material_equivalent_finder_screen.h"
#include "screens/metal/metalurgy_hub_screen.h"
#include "screens/metal/torque_tables_screen.h"
#include "screens/metal/weight_calculator_screen.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"
#include "support/tool_shots.h"
#include "ui/expansion_tile.h"
#include "ui/text_field.h"
#include "support/ui_driver.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Passes make and fill on with three languages and two widths, six combinations for each name. The
// narrow width gets the taller picture: 360 gives a height of 2000, 1400 gives 1400.
void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make,
           const std::function<void(ui::ToolScreen *)> &fill)
{
    testing_ui::shoot(name, make, fill, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400},
                      [](int width) { return width < 800 ? 2000 : 1400; });
}

} // namespace

TEST(MetalToolShots, DISABLED_TorqueTables)
{
    // Nothing is filled in: the empty callback leaves the tables as the screen first shows them.
    shoot(u"TorqueTables"_qs, [] { return new TorqueTablesScreen; }, [](ui::ToolScreen *) {});
}

TEST(MetalToolShots, DISABLED_WeightCalculator)
{
    shoot(u"WeightCalculator"_qs, [] { return new WeightCalculatorScreen; }, [](ui::ToolScreen *s) {
        auto *w = static_cast<WeightCalculatorScreen *>(s);
        // The shape is set before the loop, which looks up the fields by the keys of this section.
        w->selectShape(weight::ShapeType::iBeamSection);
        const QStringList keys{u"H"_qs, u"B"_qs, u"Tw"_qs, u"Tf"_qs, u"L"_qs};
        const QStringList values{u"200"_qs, u"100"_qs, u"6"_qs, u"8"_qs, u"6000"_qs};
        // Keys and values run in parallel, so H gets 200 and L gets 6000; a new key needs its
        // value at the same index and a higher bound here.
        for (int i = 0; i < 5; ++i)
            w->field(keys[i])->setText(values[i]);
        s->findChild<ui::ExpansionTile *>()->setExpanded(true);
    });
}

TEST(MetalToolShots, DISABLED_WrenchThreadLength)
{
    shoot(u"WrenchThreadLength"_qs, [] { return new WrenchThreadAllInOneScreen; }, [](ui::ToolScreen *s) {
        testing_ui::typeAt(s, 2, u"17"_qs);
        // The title is compared with the localized text, since the same callback serves three
        // languages and a fixed string would not follow them.
        for (ui::ExpansionTile *t : static_cast<WrenchThreadAllInOneScreen *>(s)->sections())
            if (t->isVisibleTo(s) && t->title() == AppLocalizations::of().wrench_msg_18())
                t->setExpanded(true);
    });
}

TEST(MetalToolShots, DISABLED_WrenchThreadThread)
{
    shoot(u"WrenchThreadThread"_qs, [] { return new WrenchThreadAllInOneScreen; }, [](ui::ToolScreen *s) {
        auto *w = static_cast<WrenchThreadAllInOneScreen *>(s);
        w->setMode(WrenchThreadAllInOneScreen::ConvertMode::thread);
        // typeAt finds its field by position, so the page settles in the new mode before the
        // indexes are used.
        testing_ui::settle();
        testing_ui::typeAt(s, 1, u"1.5"_qs);
        testing_ui::typeAt(s, 2, u"10"_qs);
        testing_ui::typeAt(s, 3, u"1.5"_qs);
        testing_ui::pressAt(s, 2);
    });
}

TEST(MetalToolShots, DISABLED_MetalurgyHub)
{
    // Calls the shared helper directly, without the height function that the local wrapper adds.
    testing_ui::shoot(u"MetalurgyHub"_qs, [] { return new MetalurgyHubScreen; }, [](ui::ToolScreen *s) {
        testing_ui::typeAt(s, 0, u"304"_qs);
        testing_ui::settle();
    }, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400});
    testing_ui::shoot(u"MetalurgyHubSheet"_qs, [] { return new MetalurgyHubScreen; }, [](ui::ToolScreen *s) {
        auto *hub = static_cast<MetalurgyHubScreen *>(s);
        testing_ui::typeAt(s, 0, u"1.4301"_qs);
        testing_ui::settle();
        // The search may leave no rows, and taking the first element of an empty list is invalid.
        if (!hub->shownMaterials().isEmpty())
            hub->openDetails(hub->shownMaterials().first());
    }, {u"tr"_qs, u"zh"_qs, u"ar"_qs}, {360, 1400});
}

TEST(MetalToolShots, DISABLED_MaterialEquivalentFinder)
{
    shoot(u"MaterialEquivalentFinder"_qs, [] { return new MaterialEquivalentFinderScreen; },
          [](ui::ToolScreen *s) { testing_ui::typeAt(s, 0, u"42CrMo4"_qs); });
}
