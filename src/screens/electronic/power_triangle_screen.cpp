#include "screens/electronic/power_triangle_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/power_triangle.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

PowerTriangleScreen::PowerTriangleScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_power_triangle, &AppLocalizations::elec_power_hint, parent)
{
    CalculatorColumn *c = column();
    m_vCtrl = c->addField(&AppLocalizations::elec_v, u"230"_qs, {}, u"V"_qs);
    m_iCtrl = c->addField(&AppLocalizations::elec_i, u"5"_qs, {}, u"A"_qs);
    m_pfCtrl = c->addField(&AppLocalizations::elec_pf, u"0.9"_qs, u"0.8…1.0"_qs);
    c->addResult(TextStyle::Body)->setText(u"S"_qs);
    m_s = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"P"_qs);
    m_p = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"Q"_qs);
    m_q = c->addResult(TextStyle::Value);
    finish();
}

void PowerTriangleScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const power_triangle::Result r = power_triangle::calc(readNumber(m_vCtrl->text()), readNumber(m_iCtrl->text()),
                                                          readNumber(m_pfCtrl->text()));
    const QString s = fmt(r.s, 2) + u" VA"_qs;
    const QString p = fmt(r.p, 2) + u" W"_qs;
    const QString q = fmt(r.q, 2) + u" var"_qs;
    column()->setReportText(QStringList{
        l10n.elec_v() + u": "_qs + m_vCtrl->text() + u" V"_qs,
        l10n.elec_i() + u": "_qs + m_iCtrl->text() + u" A"_qs,
        l10n.elec_pf() + u": "_qs + m_pfCtrl->text(),
        QString(),
        u"S = "_qs + s,
        u"P = "_qs + p,
        u"Q = "_qs + q,
    }.join(u'\n'));
    m_s->setText(s);
    m_p->setText(p);
    m_q->setText(q);
}
