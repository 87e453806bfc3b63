#include "screens/electronic/inductive_reactance_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/reactance.h"
#include "ui/drop_down.h"
#include "ui/text_field.h"

#include <QLabel>

using namespace electronic;

InductiveReactanceScreen::InductiveReactanceScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_xl, &AppLocalizations::elec_xl_hint, parent)
{
    CalculatorColumn *c = column();
    m_fCtrl = c->addUnitField(&AppLocalizations::elec_f, u"50"_qs, {}, frequencyUnits(), &m_fUnit);
    m_lCtrl = c->addUnitField(&AppLocalizations::elec_l, u"10"_qs, {}, inductanceUnits(), &m_lUnit);
    m_vCtrl = c->addUnitField(&AppLocalizations::elec_v, u"230"_qs, {}, voltageUnits(), &m_vUnit);
    m_lUnit->setCurrentIndex(1);
    c->addResult(TextStyle::Title)->setText(u"Xl"_qs);
    m_x = c->addResult(TextStyle::Value);
    c->addGap();
    m_currentLabel = c->addResult(TextStyle::Body);
    m_current = c->addResult(TextStyle::Value);
    finish();
}

void InductiveReactanceScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &fu = unitAt(frequencyUnits(), m_fUnit->currentIndex());
    const UnitScale &lu = unitAt(inductanceUnits(), m_lUnit->currentIndex());
    const UnitScale &vu = unitAt(voltageUnits(), m_vUnit->currentIndex());
    const reactance::Result r = reactance::inductive(readNumber(m_fCtrl->text(), fu),
                                                      readNumber(m_lCtrl->text(), lu), readNumber(m_vCtrl->text(), vu));
    column()->setReportText(QStringList{
        l10n.elec_f() + u": "_qs + m_fCtrl->text() + u' ' + fu.text(),
        l10n.elec_l() + u": "_qs + m_lCtrl->text() + u' ' + lu.text(),
        l10n.elec_v() + u": "_qs + m_vCtrl->text() + u' ' + vu.text(),
        QString(),
        u"Xl = "_qs + fmt(r.reactance, 3) + u" Ω"_qs,
        u"I = "_qs + fmt(r.current, 3) + u" A (yaklaşık)"_qs,
    }.join(u'\n'));
    m_x->setText(fmt(r.reactance, 3) + u" Ω"_qs);
    m_currentLabel->setText(l10n.elec_current_approx());
    m_current->setText(fmt(r.current, 3) + u" A"_qs);
}
