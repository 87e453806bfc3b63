#include "screens/electronic/inductive_reactance_screen.h"

#include "l10n/app_localizations.h"

InductiveReactanceScreen::InductiveReactanceScreen(QWidget *parent)
    : ReactancePage({&AppLocalizations::elec_xl, &AppLocalizations::elec_xl_hint, &AppLocalizations::elec_l,
                     electronic::inductanceUnits(), 1, u"10"_qs, false, u"Xl", &reactance::inductive},
                    parent)
{
}
