#pragma once

#include "screens/process/chemical_density_table.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QHeaderView;
class QTableView;

namespace ui {
class AppBar;
class DropDown;
class IconButton;
class NumberField;
} // namespace ui

class DensityRowsModel;

// Chemical density table: one of 39 chemicals, a temperature range and a step give a table of
// interpolated densities, which can be copied as CSV.
class ChemicalDensityTableScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ChemicalDensityTableScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::vector<chem_density::TempRho> &rows() const { return m_rows; }

private:
    void recalc();
    void copyCsv();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::DropDown *m_chemicalDrop = nullptr;
    ui::NumberField *m_tMinCtrl = nullptr;
    ui::NumberField *m_tMaxCtrl = nullptr;
    ui::NumberField *m_stepCtrl = nullptr;
    QPushButton *m_generateButton = nullptr;
    QLabel *m_info = nullptr;
    QTableView *m_table = nullptr;
    QHeaderView *m_header = nullptr;
    DensityRowsModel *m_model = nullptr;

    int m_selectedChemical = 0;
    std::vector<chem_density::TempRho> m_rows;
};
