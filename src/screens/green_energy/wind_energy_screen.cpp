#include "screens/green_energy/wind_energy_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/energy_numbers.h"
#include "screens/green_energy/energy_page_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/wind_energy.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using energy::fmt;

WindEnergyScreen::WindEnergyScreen(QWidget *parent)
    : energy::TabbedScreen(parent, 3)
{
    buildPowerTab();
    buildAnnualTab();
    buildOffgridTab();
    finishPage();
}

void WindEnergyScreen::buildPowerTab()
{
    const wind::PowerInputs defaults;
    QVBoxLayout *column = addTabPage();
    column->addWidget(inputsTitle());
    m_diameterCtrl = ui::numberField(defaults.diameter);
    m_vCtrl = ui::numberField(defaults.speed);
    column->addLayout(ui::sideBySide(m_diameterCtrl, m_vCtrl, 12));
    m_speedInKmh = new ui::Switch;
    m_speedInKmh->setChecked(defaults.speedInKmh);
    connect(m_speedInKmh, &QAbstractButton::toggled, this, &WindEnergyScreen::refresh);
    column->addWidget(m_speedInKmh);
    m_cpCtrl = ui::numberField(defaults.cp);
    m_etaCtrl = ui::numberField(defaults.eta);
    column->addLayout(ui::sideBySide(m_cpCtrl, m_etaCtrl, 12));
    m_rhoCtrl = ui::numberField(defaults.rho);
    m_rhoCtrl->setSuffix(u"kg/m³"_qs);
    column->addWidget(m_rhoCtrl);
    column->addWidget(resultsTitle());
    for (energy::ResultTile **tile : {&m_area, &m_pWind, &m_pMech, &m_pElec}) {
        *tile = new energy::ResultTile;
        column->addWidget(*tile);
    }
    m_powerNote = new energy::HintBox;
    m_powerWarning = new energy::HintBox;
    column->addWidget(m_powerNote);
    column->addWidget(m_powerWarning);
    column->addStretch(1);
}

void WindEnergyScreen::buildAnnualTab()
{
    const wind::AnnualInputs defaults;
    QVBoxLayout *column = addTabPage();
    column->addWidget(inputsTitle());
    m_ratedKwCtrl = ui::numberField(defaults.ratedKw);
    m_ratedKwCtrl->setSuffix(u"kW"_qs);
    m_cfCtrl = ui::numberField(defaults.cfPct);
    m_cfCtrl->setSuffix(u"%"_qs);
    column->addLayout(ui::sideBySide(m_ratedKwCtrl, m_cfCtrl, 12));
    column->addWidget(resultsTitle());
    m_avgPower = new energy::ResultTile;
    m_annualEnergy = new energy::ResultTile;
    m_cfNote = new energy::HintBox;
    column->addWidget(m_avgPower);
    column->addWidget(m_annualEnergy);
    column->addWidget(m_cfNote);
    column->addStretch(1);
}

void WindEnergyScreen::buildOffgridTab()
{
    const wind::OffgridInputs defaults;
    QVBoxLayout *column = addTabPage();
    m_offgridTitle = ui::sectionTitle();
    column->addWidget(m_offgridTitle);
    m_dailyKwhCtrl = ui::numberField(defaults.dailyKwh);
    m_autonomyDaysCtrl = ui::numberField(defaults.autonomyDays);
    column->addLayout(ui::sideBySide(m_dailyKwhCtrl, m_autonomyDaysCtrl, 12));
    m_sysVCtrl = ui::numberField(defaults.sysV);
    m_sysVCtrl->setSuffix(u"V"_qs);
    m_effCtrl = ui::numberField(defaults.eff);
    m_effCtrl->setSuffix(u"%"_qs);
    column->addLayout(ui::sideBySide(m_sysVCtrl, m_effCtrl, 12));
    m_dodCtrl = ui::numberField(defaults.dod);
    m_dodCtrl->setSuffix(u"%"_qs);
    m_windShareCtrl = ui::numberField(defaults.windShare);
    m_windShareCtrl->setSuffix(u"%"_qs);
    column->addLayout(ui::sideBySide(m_dodCtrl, m_windShareCtrl, 12));
    m_assumedCfCtrl = ui::numberField(defaults.assumedCf);
    m_assumedCfCtrl->setSuffix(u"%"_qs);
    column->addWidget(m_assumedCfCtrl);
    column->addWidget(resultsTitle());
    for (energy::ResultTile **tile : {&m_battery, &m_capacity, &m_suggested}) {
        *tile = new energy::ResultTile;
        column->addWidget(*tile);
    }
    m_offgridNote = new energy::HintBox;
    column->addWidget(m_offgridNote);
    column->addStretch(1);
}

void WindEnergyScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    retranslateFrame(l.wind_title(), {l.wind_tab_power(), l.wind_tab_annual(), l.wind_tab_offgrid()});
    m_offgridTitle->setText(l.wind_offgrid_section());

    m_diameterCtrl->setLabel(l.wind_rotor_diameter());
    m_diameterCtrl->setSuffix(u"m"_qs);
    m_vCtrl->setLabel(l.wind_speed());
    m_speedInKmh->setText(ui::escapeMnemonic(l.wind_speed_as_kmh()));
    m_cpCtrl->setLabel(l.wind_cp_label());
    m_cpCtrl->setHelperText(l.wind_cp_helper());
    m_etaCtrl->setLabel(l.wind_eta_label());
    m_etaCtrl->setHelperText(l.wind_eta_helper());
    m_rhoCtrl->setLabel(l.wind_air_density());
    m_rhoCtrl->setHelperText(l.wind_air_density_helper());

    m_ratedKwCtrl->setLabel(l.wind_rated_power());
    m_cfCtrl->setLabel(l.wind_capacity_factor());
    m_cfCtrl->setHelperText(l.wind_capacity_factor_helper());

    m_dailyKwhCtrl->setLabel(l.wind_daily_consumption());
    m_dailyKwhCtrl->setSuffix(l.wind_unit_kwh_per_day());
    m_autonomyDaysCtrl->setLabel(l.wind_autonomy());
    m_autonomyDaysCtrl->setSuffix(l.wind_unit_days());
    m_autonomyDaysCtrl->setHelperText(l.wind_autonomy_helper());
    m_sysVCtrl->setLabel(l.wind_system_voltage());
    m_sysVCtrl->setHelperText(l.wind_system_voltage_helper());
    m_effCtrl->setLabel(l.wind_overall_efficiency());
    m_effCtrl->setHelperText(l.wind_overall_efficiency_helper());
    m_dodCtrl->setLabel(l.wind_allowed_dod());
    m_dodCtrl->setHelperText(l.wind_allowed_dod_helper());
    m_windShareCtrl->setLabel(l.wind_share());
    m_windShareCtrl->setHelperText(l.wind_share_helper());
    m_assumedCfCtrl->setLabel(l.wind_assumed_cf());
    m_assumedCfCtrl->setHelperText(l.wind_assumed_cf_helper());
    refresh();
}

void WindEnergyScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();

    const wind::Power p = wind::calcPower({m_diameterCtrl->text(), m_vCtrl->text(), m_speedInKmh->isChecked(),
                                           m_rhoCtrl->text(), m_cpCtrl->text(), m_etaCtrl->text()});
    m_vCtrl->setSuffix(m_speedInKmh->isChecked() ? u"km/h"_qs : u"m/s"_qs);
    // A diameter, a wind speed and an air density are never negative: the power in the wind goes
    // with the cube of the speed, and a negative one would give a negative power. No field takes
    // NaN or an infinity. A refused field leaves what is computed from it as a dash, and no
    // warning.
    const auto refuses = [](std::initializer_list<ui::NumberField *> fields, const core::FieldRule &rule) {
        bool any = false;
        for (ui::NumberField *field : fields) {
            field->checkRule(energy::readDecimal(field->text()), rule);
            any = field->ruleRefused() || any;
        }
        return any;
    };
    const auto figures = [](bool refused) {
        return [refused](double value, int decimals, const QString &unit) {
            return refused ? core::kLongDash.toString() : fmt(value, decimals) + unit;
        };
    };
    const core::FieldRule finite = core::FieldRule::finite();
    const bool diameterRefused = refuses({m_diameterCtrl}, core::FieldRule::notNegative());
    const bool windRefused = refuses({m_vCtrl, m_rhoCtrl}, core::FieldRule::notNegative()) || diameterRefused;
    const bool cpRefused = refuses({m_cpCtrl}, finite);
    const bool etaRefused = refuses({m_etaCtrl}, finite);
    const bool refused = windRefused || cpRefused || etaRefused;
    m_area->set(l.wind_rotor_area(), figures(diameterRefused)(p.area, 2, u" m²"_qs), l.wind_area_formula());
    m_pWind->set(l.wind_power_in_wind(), figures(windRefused)(p.pWind / 1000, 2, u" kW"_qs), l.wind_pwind_formula());
    m_pMech->set(l.wind_captured_mech(), figures(windRefused || cpRefused)(p.pMech / 1000, 2, u" kW"_qs),
                 u"Cp = "_qs + figures(cpRefused)(p.cp, 3, {}));
    m_pElec->set(l.wind_electrical_est(), figures(refused)(p.pElec / 1000, 2, u" kW"_qs),
                 u"η = "_qs + figures(etaRefused)(p.eta, 3, {}));
    m_powerNote->setText(l.wind_note_v3());
    QString warning;
    switch (refused ? wind::PowerWarning::None : wind::powerWarning(p)) {
    case wind::PowerWarning::NeedInputs:
        warning = l.wind_warn_need_inputs();
        break;
    case wind::PowerWarning::LowWind:
        warning = l.wind_warn_low_wind();
        break;
    case wind::PowerWarning::CpHigh:
        warning = l.wind_warn_cp_high();
        break;
    case wind::PowerWarning::None:
        break;
    }
    m_powerWarning->setText(warning);
    m_powerWarning->setVisible(!warning.isEmpty());

    const wind::Annual a = wind::calcAnnual({m_ratedKwCtrl->text(), m_cfCtrl->text()});
    const auto annual = figures(refuses({m_ratedKwCtrl, m_cfCtrl}, finite));
    m_avgPower->set(l.wind_avg_power(), annual(a.avgKw, 2, u" kW"_qs), l.wind_pavg_formula());
    m_annualEnergy->set(l.wind_annual_energy(), annual(a.annualKwh, 0, u" kWh/y"_qs), l.wind_energy_formula());
    m_cfNote->setText(l.wind_cf_explain());

    const wind::Offgrid o = wind::calcOffgrid({m_dailyKwhCtrl->text(), m_autonomyDaysCtrl->text(), m_sysVCtrl->text(),
                                               m_dodCtrl->text(), m_effCtrl->text(), m_windShareCtrl->text(),
                                               m_assumedCfCtrl->text()});
    const bool offgridRefused = refuses({m_dailyKwhCtrl, m_autonomyDaysCtrl, m_sysVCtrl, m_dodCtrl, m_effCtrl,
                                         m_windShareCtrl, m_assumedCfCtrl},
                                        finite);
    const auto offgrid = figures(offgridRefused);
    m_battery->set(l.wind_required_battery(), offgrid(o.requiredStoredKwh, 2, u" kWh"_qs),
                   l.wind_required_battery_sub());
    m_capacity->set(l.wind_approx_capacity(), offgrid(o.requiredAh, 0, u" Ah @ "_qs) + offgrid(o.sysV, 0, u"V"_qs),
                    l.wind_ah_formula());
    m_suggested->set(l.wind_suggested_rated(), offgrid(o.suggestedRatedKw, 2, u" kW"_qs),
                     l.wind_suggested_rated_sub_prefix() + u' ' + offgrid(o.windShare * 100, 0, u"%"_qs) + u", "_qs
                         + l.wind_suggested_rated_sub_cf() + u' ' + offgrid(o.assumedCF * 100, 0, u"%"_qs));
    QString note = l.wind_offgrid_note();
    if (!offgridRefused && wind::lowVoltageNote(o))
        note += u"\n\n"_qs + l.wind_offgrid_low_voltage_note();
    m_offgridNote->setText(note);
}
