#include "screens/electronic/lc_resonance_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/lc_resonance.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

LcResonanceScreen::LcResonanceScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_lc_resonance, &AppLocalizations::elec_lc_hint, parent)
{
    CalculatorColumn *c = column();
    m_lCtrl = c->addUnitField(&AppLocalizations::elec_l, u"10"_qs, u"10"_qs, inductanceUnits(), &m_lUnit);
    m_cCtrl = c->addUnitField(&AppLocalizations::elec_c, u"100"_qs, u"100"_qs, shortCapacitanceUnits(), &m_cUnit);
    m_lUnit->setCurrentIndex(1);
    m_cUnit->setCurrentIndex(2);
    c->addResult(TextStyle::Title)->setText(u"f0"_qs);
    m_f0 = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"ω0"_qs);
    m_omega0 = c->addResult(TextStyle::Value);
    finish();
}

void LcResonanceScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &lu = unitAt(inductanceUnits(), m_lUnit->currentIndex());
    const UnitScale &cu = unitAt(shortCapacitanceUnits(), m_cUnit->currentIndex());
    const lc_resonance::Result r = lc_resonance::calc(readNumber(m_lCtrl->text(), lu), readNumber(m_cCtrl->text(), cu));
    const QString f0 = fmt(r.f0, 3) + u" Hz"_qs;
    const QString omega0 = fmt(r.omega0, 3) + u" rad/s"_qs;
    column()->setReportText(QStringList{
        l10n.elec_l() + u": "_qs + core::echoedNumber(m_lCtrl->text()) + u' ' + lu.text(),
        l10n.elec_c() + u": "_qs + core::echoedNumber(m_cCtrl->text()) + u' ' + cu.text(),
        QString(),
        u"f0 = "_qs + f0,
        u"ω0 = "_qs + omega0,
    }.join(u'\n'));
    m_f0->setText(f0);
    m_omega0->setText(omega0);
}
