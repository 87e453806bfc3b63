/*
 * Lays out four plain inputs, in volts and amperes, and three results for a Zener regulator's
 * series resistor. The constructor creates the widgets; refresh() reads the texts, lets
 * series_resistor::zener() do the arithmetic and writes the same formatted strings to the labels
 * and the report, so the two agree.
 */
#include "screens/electronic/zener_resistor_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/series_resistor.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

ZenerResistorScreen::ZenerResistorScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_zener, &AppLocalizations::elec_zener_hint, parent)
{
    CalculatorColumn *c = column();
    m_vinCtrl = c->addField(&AppLocalizations::elec_vin, u"12"_qs, {}, u"V"_qs);
    m_vzCtrl = c->addField(&AppLocalizations::elec_vz, u"5.1"_qs, {}, u"V"_qs);
    m_iloadCtrl = c->addField(&AppLocalizations::elec_iload, u"0.02"_qs, {}, u"A"_qs);
    m_izCtrl = c->addField(&AppLocalizations::elec_iz, u"0.005"_qs, {}, u"A"_qs);
    // The captions are fixed symbols that need no translation, so they are set once here and their
    // labels are not kept. Only the three value labels are stored for refresh().
    c->addResult(TextStyle::Title)->setText(u"Rs"_qs);
    m_rs = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"PRs"_qs);
    m_prs = c->addResult(TextStyle::Value);
    c->addGap();
    c->addResult(TextStyle::Body)->setText(u"Pz"_qs);
    m_pz = c->addResult(TextStyle::Value);
    finish();
}

void ZenerResistorScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const series_resistor::Zener r =
        series_resistor::zener(readNumber(m_vinCtrl->text()), readNumber(m_vzCtrl->text()),
                               readNumber(m_iloadCtrl->text()), readNumber(m_izCtrl->text()));
    const QString rs = fmt(r.rs, 2) + u" Ω"_qs;
    const QString prs = fmt(r.prs, 3) + u" W"_qs;
    const QString pz = fmt(r.pz, 3) + u" W"_qs;
    column()->setReportText(QStringList{
        // The report repeats the inputs exactly as typed, not the numbers read from them; the
        // empty string below puts a blank line before the results.
        l10n.elec_vin() + u": "_qs + m_vinCtrl->text() + u" V"_qs,
        l10n.elec_vz() + u": "_qs + m_vzCtrl->text() + u" V"_qs,
        l10n.elec_iload() + u": "_qs + m_iloadCtrl->text() + u" A"_qs,
        l10n.elec_iz() + u": "_qs + m_izCtrl->text() + u" A"_qs,
        QString(),
        u"Rs = "_qs + rs,
        u"PRs = "_qs + prs,
        u"Pz = "_qs + pz,
    }.join(u'\n'));
    m_rs->setText(rs);
    m_prs->setText(prs);
    m_pz->setText(pz);
}
