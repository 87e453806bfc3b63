#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// The voltage divider: its output unloaded and with a load across the lower resistor, and the drop the load causes.
class VoltageDividerScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit VoltageDividerScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    void setUnit(int position);

    ui::NumberField *m_vinCtrl = nullptr;
    ui::NumberField *m_r1Ctrl = nullptr;
    ui::NumberField *m_r2Ctrl = nullptr;
    ui::NumberField *m_rlCtrl = nullptr;
    // One unit for R1, R2 and RL, shown by all three selectors.
    int m_unit = 1;
    ui::DropDown *m_units[3] = {};
    QLabel *m_idealLabel = nullptr;
    QLabel *m_ideal = nullptr;
    QLabel *m_loadedLabel = nullptr;
    QLabel *m_loaded = nullptr;
    QLabel *m_dropLabel = nullptr;
    QLabel *m_drop = nullptr;
};
