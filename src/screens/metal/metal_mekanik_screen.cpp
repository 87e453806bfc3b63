/*
 * Supplies the title, the dark row style and the list of tools that HubScreen needs for the
 * mechanic hub. Each entry joins a catalogue text, an icon, a colour and a function that makes the
 * tool's screen.
 */
#include "screens/metal/metal_mekanik_screen.h"

#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/metalurgy_hub_screen.h"
#include "screens/metal/torque_tables_screen.h"
#include "screens/metal/weight_calculator_screen.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"

namespace {

// The texts are pointers to catalogue methods, not strings, so an entry is tied to no language.
// Building the list creates no screen: each lambda makes a new one per call, without a parent, so
// the caller has to take ownership.
std::vector<HubScreen::Entry> hubEntries()
{
    return {
        {&AppLocalizations::metal_msg_2, ui::Icon::material(u"construction"), theme::toColor(0xFFFFB300),
         [] { return new WrenchThreadAllInOneScreen; }},
        {&AppLocalizations::metal_msg_3, ui::Icon::material(u"speed"), theme::toColor(0xFFF57C00),
         [] { return new TorqueTablesScreen; }},
        {&AppLocalizations::metal_msg_4, ui::Icon::material(u"scale"), theme::toColor(0xFF607D8B),
         [] { return new WeightCalculatorScreen; }},
        {&AppLocalizations::metal_menu_flange_bji, ui::Icon::material(u"bolt"), theme::toColor(0xFFFF5252),
         [] { return new FlangeBoltedJointIntegrityScreen; }},
        {&AppLocalizations::metal_menu_metallurgy, ui::Icon::material(u"shield_outlined"),
         theme::toColor(0xFFE040FB), [] { return new MetalurgyHubScreen; }},
        {&AppLocalizations::metal_menu_welding_assistant, ui::Icon::material(u"architecture"),
         theme::toColor(0xFF536DFE), [] { return new WeldingFillerGuideScreen; }},
    };
}

} // namespace

// The list is built anew for each hub and handed to the base class, which gets all that sets this
// hub apart through these arguments.
MetalMekanikScreen::MetalMekanikScreen(QWidget *parent)
    : HubScreen(&AppLocalizations::metal_msg_1, darkRowStyle(), hubEntries(), parent)
{
}
