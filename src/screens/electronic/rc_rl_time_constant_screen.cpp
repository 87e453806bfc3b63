#include "screens/electronic/rc_rl_time_constant_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/rc_rl_time_constant.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

RcRlTimeConstantScreen::RcRlTimeConstantScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_rc_rl_time, &AppLocalizations::elec_rc_rl_hint, parent)
{
    CalculatorColumn *c = column();
    m_rCtrl = c->addUnitField(&AppLocalizations::elec_r, u"1000"_qs, u"1000"_qs, resistanceUnits(), &m_rUnit);
    m_cCtrl = c->addUnitField(&AppLocalizations::elec_c, u"10"_qs, u"10"_qs, capacitanceUnits(), &m_cUnit);
    m_lCtrl = c->addUnitField(&AppLocalizations::elec_l, u"10"_qs, u"10"_qs, inductanceUnits(), &m_lUnit);
    m_rUnit->setCurrentIndex(1);
    m_cUnit->setCurrentIndex(2);
    m_lUnit->setCurrentIndex(1);
    c->addResult(TextStyle::Title)->setText(u"RC τ"_qs);
    m_rcTau = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"RC 5τ (~%99)"_qs);
    m_rcFiveTau = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"RC f_c"_qs);
    m_cutoff = c->addResult(TextStyle::Value);
    c->addDivider();
    c->addResult(TextStyle::Title)->setText(u"RL τ"_qs);
    m_rlTau = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"RL 5τ (~%99)"_qs);
    m_rlFiveTau = c->addResult(TextStyle::Value);
    finish();
}

void RcRlTimeConstantScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &ru = unitAt(resistanceUnits(), m_rUnit->currentIndex());
    const UnitScale &cu = unitAt(capacitanceUnits(), m_cUnit->currentIndex());
    const UnitScale &lu = unitAt(inductanceUnits(), m_lUnit->currentIndex());
    const rc_rl_time_constant::Result r = rc_rl_time_constant::calc(
        readNumber(m_rCtrl->text(), ru), readNumber(m_cCtrl->text(), cu), readNumber(m_lCtrl->text(), lu));
    const QString rcTau = fmt(r.rcTau, 6) + u" s"_qs;
    const QString rcFiveTau = fmt(r.rcFiveTau, 6) + u" s"_qs;
    const QString cutoff = fmt(r.cutoff, 3) + u" Hz"_qs;
    const QString rlTau = fmt(r.rlTau, 6) + u" s"_qs;
    const QString rlFiveTau = fmt(r.rlFiveTau, 6) + u" s"_qs;
    column()->setReportText(QStringList{
        l10n.elec_r() + u": "_qs + m_rCtrl->text() + u' ' + ru.text(),
        l10n.elec_c() + u": "_qs + m_cCtrl->text() + u' ' + cu.text(),
        l10n.elec_l() + u": "_qs + m_lCtrl->text() + u' ' + lu.text(),
        QString(),
        u"RC τ = "_qs + rcTau,
        u"RC 5τ ≈ "_qs + rcFiveTau,
        u"RC f_c = "_qs + cutoff,
        QString(),
        u"RL τ = "_qs + rlTau,
        u"RL 5τ ≈ "_qs + rlFiveTau,
    }.join(u'\n'));
    m_rcTau->setText(rcTau);
    m_rcFiveTau->setText(rcFiveTau);
    m_cutoff->setText(cutoff);
    m_rlTau->setText(rlTau);
    m_rlFiveTau->setText(rlFiveTau);
}
