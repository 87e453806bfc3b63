/*
 * Supplies the shared reactance page with the capacitor's texts, units and formula, and adds no
 * behaviour of its own.
 */
#include "screens/electronic/capacitive_reactance_screen.h"

#include "l10n/app_localizations.h"

CapacitiveReactanceScreen::CapacitiveReactanceScreen(QWidget *parent)
    : ReactancePage({&AppLocalizations::elec_xc, &AppLocalizations::elec_xc_hint, &AppLocalizations::elec_c,
                     electronic::capacitanceUnits(), 2, u"1"_qs, true, u"Xc", &reactance::capacitive},
                    parent)
{
}
