#pragma once

#include "screens/process/density_compensation.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <optional>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class DataTable;
class DropDown;
class NumberField;
} // namespace ui

// Density compensation for a gas flow: the fluid's molar mass, the operating and standard
// conditions and the measured flow give both densities, the mass flow and the standard flow.
class DensityCompensationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DensityCompensationScreen(QWidget *parent = nullptr);

    void retranslate() override;

private:
    void calculate();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_fluidDrop = nullptr;
    ui::NumberField *m_molarMassCtrl = nullptr;
    ui::NumberField *m_flowCtrl = nullptr;
    ui::NumberField *m_opPressureCtrl = nullptr;
    ui::NumberField *m_opTemperatureCtrl = nullptr;
    ui::NumberField *m_stdPressureCtrl = nullptr;
    ui::NumberField *m_stdTemperatureCtrl = nullptr;
    QPushButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_fluidLine = nullptr;
    QLabel *m_molarMassLine = nullptr;
    ui::DataTable *m_conditions = nullptr;
    ui::DataTable *m_flows = nullptr;
    QLabel *m_ratioLabel = nullptr;
    QLabel *m_ratio = nullptr;

    int m_selectedFluid = 0;
    std::optional<density_comp::Results> m_results;
    QString m_resultFluidName; // in the language of the calculation
};
