#pragma once

#include "screens/calibration/delta_p_level_calib.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <vector>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class FormGrid;
class IconButton;
class NumberField;
class TextField;
} // namespace ui

namespace calibration {
class CalibrationTable;
}

// The ΔP level sheet: tank, liquid and wet-leg data, the output range and the calibration
// percentages; the table of level, ΔP and current follows every edit, and the app bar copies
// it as CSV text.
class DeltaPLevelCalibScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DeltaPLevelCalibScreen(QWidget *parent = nullptr);
    ~DeltaPLevelCalibScreen() override;

    void retranslate() override;

    delta_p_level::Inputs inputs() const;
    const std::vector<delta_p_level::CalRow> &rows() const { return m_rows; }
    // The summary chips' texts; empty without rows.
    QStringList chipTexts() const;

    void copyCsv();

private:
    class SummaryChip;

    void refresh();
    // Refuses under its field each value read that is not finite; whether one is refused.
    bool refuseNotFinite();
    QList<ui::TextField *> fields() const;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyButton = nullptr;
    QLabel *m_basicTitle = nullptr;
    QLabel *m_outputTitle = nullptr;
    QLabel *m_tableTitle = nullptr;
    ui::NumberField *m_tankHeightCtrl = nullptr;
    ui::NumberField *m_lrvLevelCtrl = nullptr;
    ui::NumberField *m_urvLevelCtrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    ui::NumberField *m_gravityCtrl = nullptr;
    ui::NumberField *m_wetLegHeightCtrl = nullptr;
    ui::NumberField *m_wetLegDensityCtrl = nullptr;
    ui::NumberField *m_outMinCtrl = nullptr;
    ui::NumberField *m_outMaxCtrl = nullptr;
    ui::TextField *m_percentsCtrl = nullptr;
    ui::DropDown *m_tankTypeDrop = nullptr;
    ui::DropDown *m_unitDrop = nullptr;
    QWidget *m_wetLegLine = nullptr;
    ui::FormGrid *m_chips = nullptr;
    QList<SummaryChip *> m_chipList;
    calibration::CalibrationTable *m_table = nullptr;
    // Why a cell shows the long dash.
    QLabel *m_tooLarge = nullptr;
    QLabel *m_note = nullptr;

    delta_p_level::TankType m_tankType = delta_p_level::TankType::closedWet;
    delta_p_level::UnitDP m_unit = delta_p_level::UnitDP::mmH2O;
    // The rows of the last build; the copy action writes these.
    std::vector<delta_p_level::CalRow> m_rows;
    delta_p_level::UnitDP m_rowsUnit = delta_p_level::UnitDP::mmH2O;
};
