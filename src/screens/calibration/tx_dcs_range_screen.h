#pragma once

#include "screens/calibration/tx_dcs_range.h"
#include "ui/frame/tool_screen.h"

#include <optional>

class QPushButton;

namespace ui {
class AppBar;
class DataTable;
class NumberField;
} // namespace ui

// The transmitter and DCS range table: four range fields and, on Calculate Table, the TX value,
// the square-root DCS value and its allowed deviation at 0, 25, 50, 75 and 100 %.
class TxDcsRangeScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TxDcsRangeScreen(QWidget *parent = nullptr);

    void retranslate() override;

    void calculateTable();
    const std::optional<tx_dcs_range::Table> &tableData() const { return m_tableData; }

private:
    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_txMin = nullptr;
    ui::NumberField *m_txMax = nullptr;
    ui::NumberField *m_dcsMin = nullptr;
    ui::NumberField *m_dcsMax = nullptr;
    QPushButton *m_calculate = nullptr;
    ui::DataTable *m_table = nullptr;
    // Why a cell shows the long dash.
    QLabel *m_tooLarge = nullptr;
    std::optional<tx_dcs_range::Table> m_tableData;
};
