#include "screens/electronic/led_resistor_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/series_resistor.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

LedResistorScreen::LedResistorScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_led, &AppLocalizations::elec_led_hint, parent)
{
    CalculatorColumn *c = column();
    m_vinCtrl = c->addField(&AppLocalizations::elec_vin, u"12"_qs, {}, u"V"_qs);
    m_vfCtrl = c->addField(&AppLocalizations::elec_vf, u"2.0"_qs, {}, u"V"_qs);
    m_iCtrl = c->addField(&AppLocalizations::elec_i, u"0.02"_qs, {}, u"A"_qs);
    c->addResult(TextStyle::Title)->setText(u"R"_qs);
    m_r = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"PR"_qs);
    m_pr = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"PLED"_qs);
    m_pled = c->addResult(TextStyle::Value);
    finish();
}

void LedResistorScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const series_resistor::Led r = series_resistor::led(readNumber(m_vinCtrl->text()), readNumber(m_vfCtrl->text()),
                                                        readNumber(m_iCtrl->text()));
    const QString resistance = fmt(r.r, 1) + u" Ω"_qs;
    const QString pr = fmt(r.pr, 3) + u" W"_qs;
    const QString pled = fmt(r.pled, 3) + u" W"_qs;
    column()->setReportText(QStringList{
        l10n.elec_vin() + u": "_qs + m_vinCtrl->text() + u" V"_qs,
        l10n.elec_vf() + u": "_qs + m_vfCtrl->text() + u" V"_qs,
        l10n.elec_i() + u": "_qs + m_iCtrl->text() + u" A"_qs,
        QString(),
        u"R = "_qs + resistance,
        u"PR = "_qs + pr,
        u"PLED = "_qs + pled,
    }.join(u'\n'));
    m_r->setText(resistance);
    m_pr->setText(pr);
    m_pled->setText(pled);
}
