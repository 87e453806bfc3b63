/*
 * Offers four battery fields and shows energy and runtime. refresh() reads the fields anew,
 * calculates, and writes the same formatted values to the report and to the labels.
 */
#include "screens/electronic/battery_runtime_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electronic/battery_runtime.h"
#include "ui/fields/text_field.h"

#include <QLabel>

using namespace electronic;

BatteryRuntimeScreen::BatteryRuntimeScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_battery_runtime, &AppLocalizations::elec_batt_hint, parent)
{
    CalculatorColumn *c = column();
    // With the starting values, 12 V · 7 Ah is 84 Wh; 85 % of it at 10 W lasts 7.14 h, shown as
    // "7h 8m".
    m_voltageCtrl = c->addField(&AppLocalizations::elec_batt_v, u"12"_qs, {}, u"V"_qs);
    m_capacityCtrl = c->addField(&AppLocalizations::elec_batt_ah, u"7"_qs, {}, u"Ah"_qs);
    m_loadCtrl = c->addField(&AppLocalizations::elec_load_w, u"10"_qs, {}, u"W"_qs);
    m_efficiencyCtrl = c->addField(&AppLocalizations::elec_eff, u"0.85"_qs, u"0.8…1.0"_qs);
    c->addResult(TextStyle::Body)->setText(u"Wh"_qs);
    m_energy = c->addResult(TextStyle::Value);
    c->addGap();
    m_runtimeLabel = c->addResult(TextStyle::Body);
    m_runtime = c->addResult(TextStyle::Value);
    // Called after all members are set, since refresh() uses each of them.
    finish();
}

void BatteryRuntimeScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // An emptied efficiency field counts as 1, while an empty voltage or capacity leaves every
    // result missing.
    const battery_runtime::Result r =
        battery_runtime::calc(readNumber(m_voltageCtrl->text()), readNumber(m_capacityCtrl->text()),
                              readNumber(m_loadCtrl->text()), readNumber(m_efficiencyCtrl->text()));
    const QString runtime = battery_runtime::runtimeText(r.hours);
    // The report repeats the inputs exactly as typed and adds the usable energy, which has no
    // label on the page.
    column()->setReportText(QStringList{
        l10n.elec_batt_v() + u": "_qs + m_voltageCtrl->text() + u" V"_qs,
        l10n.elec_batt_ah() + u": "_qs + m_capacityCtrl->text() + u" Ah"_qs,
        l10n.elec_load_w() + u": "_qs + m_loadCtrl->text() + u" W"_qs,
        l10n.elec_eff() + u": "_qs + m_efficiencyCtrl->text(),
        QString(),
        u"Wh = "_qs + fmt(r.energy, 2) + u" Wh"_qs,
        l10n.elec_usable_wh() + u": "_qs + fmt(r.usable, 2) + u" Wh"_qs,
        l10n.elec_runtime() + u": "_qs + runtime,
    }.join(u'\n'));
    m_energy->setText(fmt(r.energy, 2) + u" Wh"_qs);
    m_runtimeLabel->setText(l10n.elec_runtime());
    m_runtime->setText(runtime);
}
