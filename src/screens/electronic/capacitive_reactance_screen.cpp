#include "screens/electronic/capacitive_reactance_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/reactance.h"
#include "ui/drop_down.h"
#include "ui/text_field.h"

#include <QLabel>

using namespace electronic;

CapacitiveReactanceScreen::CapacitiveReactanceScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_xc, &AppLocalizations::elec_xc_hint, parent)
{
    CalculatorColumn *c = column();
    m_fCtrl = c->addUnitField(&AppLocalizations::elec_f, u"50"_qs, u"50"_qs, frequencyUnits(), &m_fUnit);
    m_cCtrl = c->addUnitField(&AppLocalizations::elec_c, u"1"_qs, u"1"_qs, capacitanceUnits(), &m_cUnit);
    m_vCtrl = c->addUnitField(&AppLocalizations::elec_v, u"230"_qs, u"230"_qs, voltageUnits(), &m_vUnit);
    m_cUnit->setCurrentIndex(2);
    c->addResult(TextStyle::Title)->setText(u"Xc"_qs);
    m_x = c->addResult(TextStyle::Value);
    c->addGap();
    m_currentLabel = c->addResult(TextStyle::Body);
    m_current = c->addResult(TextStyle::Value);
    finish();
}

void CapacitiveReactanceScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &fu = unitAt(frequencyUnits(), m_fUnit->currentIndex());
    const UnitScale &cu = unitAt(capacitanceUnits(), m_cUnit->currentIndex());
    const UnitScale &vu = unitAt(voltageUnits(), m_vUnit->currentIndex());
    const reactance::Result r = reactance::capacitive(readNumber(m_fCtrl->text(), fu),
                                                      readNumber(m_cCtrl->text(), cu), readNumber(m_vCtrl->text(), vu));
    column()->setReportText(QStringList{
        l10n.elec_f() + u": "_qs + m_fCtrl->text() + u' ' + fu.text(),
        l10n.elec_c() + u": "_qs + m_cCtrl->text() + u' ' + cu.text(),
        l10n.elec_v() + u": "_qs + m_vCtrl->text() + u' ' + vu.text(),
        QString(),
        u"Xc = "_qs + fmt(r.reactance, 3) + u" Ω"_qs,
        u"I = "_qs + fmt(r.current, 3) + u" A (yaklaşık)"_qs,
    }.join(u'\n'));
    m_x->setText(fmt(r.reactance, 3) + u" Ω"_qs);
    m_currentLabel->setText(l10n.elec_current_approx());
    m_current->setText(fmt(r.current, 3) + u" A"_qs);
}
