/*
 * Builds the divider's input fields and result labels, then turns the typed texts into those
 * labels and a plain-text report. The texts and one shared unit position are the input; refresh()
 * reads them afresh on each run and passes them to voltage_divider::calc(). A pick in one of the
 * three unit selectors goes through setUnit(), which brings the others into line before
 * recalculating.
 */
#include "screens/electronic/voltage_divider_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/electronic/voltage_divider.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QSignalBlocker>

using namespace electronic;

VoltageDividerScreen::VoltageDividerScreen(QWidget *parent)
    : CalculatorScreen(&AppLocalizations::elec_voltage_divider, &AppLocalizations::elec_vdiv_hint, parent)
{
    CalculatorColumn *c = column();
    m_vinCtrl = c->addField(&AppLocalizations::elec_vin, u"12"_qs, {}, u"V"_qs);
    m_r1Ctrl = c->addUnitField(&AppLocalizations::elec_r1, u"10000"_qs, u"10000"_qs, resistanceUnits(), &m_units[0]);
    m_r2Ctrl = c->addUnitField(&AppLocalizations::elec_r2, u"10000"_qs, u"10000"_qs, resistanceUnits(), &m_units[1]);
    m_rlCtrl = c->addUnitField(&AppLocalizations::elec_rl, {}, {}, resistanceUnits(), &m_units[2]);
    c->setFieldHint(m_rlCtrl, &AppLocalizations::elec_optional);
    for (ui::DropDown *drop : m_units) {
        // Set before the connection is made, so this first selection does not reach setUnit(),
        // whose refresh() writes to result labels that are created further down.
        drop->setCurrentIndex(m_unit);
        // A pick without a value keeps the shared unit.
        connect(drop, &ui::DropDown::currentIndexChanged, this, [this](int index) { setUnit(index < 0 ? m_unit : index); });
    }
    m_idealLabel = c->addResult(TextStyle::Body);
    m_ideal = c->addResult(TextStyle::Value);
    c->addGap();
    m_loadedLabel = c->addResult(TextStyle::Body);
    m_loaded = c->addResult(TextStyle::Value);
    c->addGap();
    m_dropLabel = c->addResult(TextStyle::Body);
    m_drop = c->addResult(TextStyle::Value);
    finish();
}

// The typed digits stay as they are: 10000 remains 10000 and is read in the new unit. As R1, R2
// and RL scale together, the voltages keep their ratio and mainly the units in the report change.
void VoltageDividerScreen::setUnit(int position)
{
    m_unit = position;
    for (ui::DropDown *drop : m_units) {
        // Without the blocker, each selector that changes here would call setUnit() again from
        // inside the loop.
        const QSignalBlocker block(drop);
        drop->setCurrentIndex(position);
    }
    refresh();
}

void VoltageDividerScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const UnitScale &unit = unitAt(resistanceUnits(), m_unit);
    const voltage_divider::Result r =
        voltage_divider::calc(readNumber(m_vinCtrl->text()), readNumber(m_r1Ctrl->text(), unit),
                              readNumber(m_r2Ctrl->text(), unit), readNumber(m_rlCtrl->text(), unit));
    const QString ideal = fmt(r.ideal, 4) + u" V"_qs;
    const QString loaded = fmt(r.loaded, 4) + u" V"_qs;
    const QString drop = fmt(r.drop, 2) + u" %"_qs;
    // An empty load shows as a dash without a unit, since RL is optional.
    const QString rl = core::echoedNumber(m_rlCtrl->text()).isEmpty() ? u"-"_qs : core::echoedNumber(m_rlCtrl->text()) + u' ' + unit.text();
    column()->setReportText(QStringList{
        l10n.elec_vin() + u": "_qs + core::echoedNumber(m_vinCtrl->text()) + u" V"_qs,
        l10n.elec_r1() + u": "_qs + core::echoedNumber(m_r1Ctrl->text()) + u' ' + unit.text(),
        l10n.elec_r2() + u": "_qs + core::echoedNumber(m_r2Ctrl->text()) + u' ' + unit.text(),
        l10n.elec_rl() + u": "_qs + rl,
        QString(),
        l10n.elec_vout_ideal() + u": "_qs + ideal,
        l10n.elec_vout_loaded() + u": "_qs + loaded,
        l10n.elec_drop_pct() + u": "_qs + drop,
    }.join(u'\n'));
    m_idealLabel->setText(l10n.elec_vout_ideal());
    m_ideal->setText(ideal);
    m_loadedLabel->setText(l10n.elec_vout_loaded());
    m_loaded->setText(loaded);
    m_dropLabel->setText(l10n.elec_drop_pct());
    m_drop->setText(drop);
}
