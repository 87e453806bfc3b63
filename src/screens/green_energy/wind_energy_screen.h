#pragma once

#include "screens/green_energy/energy_page_parts.h"

#include <QList>

class QLabel;

namespace ui {
class NumberField;
class Switch;
} // namespace ui

namespace energy {
class HintBox;
class ResultTile;
} // namespace energy

// Small wind turbines on three tabs: the power in the wind and what the rotor captures, the
// yearly energy from a rated power and a capacity factor, and an off-grid battery bank with a
// suggested turbine rating. Every edit recomputes all three tabs.
class WindEnergyScreen : public energy::TabbedScreen
{
    Q_OBJECT

public:
    explicit WindEnergyScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void buildPowerTab();
    void buildAnnualTab();
    void buildOffgridTab();
    void refresh() override;

    ui::NumberField *m_diameterCtrl = nullptr;
    ui::NumberField *m_vCtrl = nullptr;
    ui::Switch *m_speedInKmh = nullptr;
    ui::NumberField *m_rhoCtrl = nullptr;
    ui::NumberField *m_cpCtrl = nullptr;
    ui::NumberField *m_etaCtrl = nullptr;
    ui::NumberField *m_ratedKwCtrl = nullptr;
    ui::NumberField *m_cfCtrl = nullptr;
    ui::NumberField *m_dailyKwhCtrl = nullptr;
    ui::NumberField *m_autonomyDaysCtrl = nullptr;
    ui::NumberField *m_sysVCtrl = nullptr;
    ui::NumberField *m_dodCtrl = nullptr;
    ui::NumberField *m_effCtrl = nullptr;
    ui::NumberField *m_windShareCtrl = nullptr;
    ui::NumberField *m_assumedCfCtrl = nullptr;

    QLabel *m_offgridTitle = nullptr;

    energy::ResultTile *m_area = nullptr;
    energy::ResultTile *m_pWind = nullptr;
    energy::ResultTile *m_pMech = nullptr;
    energy::ResultTile *m_pElec = nullptr;
    energy::HintBox *m_powerNote = nullptr;
    energy::HintBox *m_powerWarning = nullptr;
    energy::ResultTile *m_avgPower = nullptr;
    energy::ResultTile *m_annualEnergy = nullptr;
    energy::HintBox *m_cfNote = nullptr;
    energy::ResultTile *m_battery = nullptr;
    energy::ResultTile *m_capacity = nullptr;
    energy::ResultTile *m_suggested = nullptr;
    energy::HintBox *m_offgridNote = nullptr;
};
