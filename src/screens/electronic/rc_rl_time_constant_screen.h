#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// RC and RL time constants from one resistance, a capacitance and an inductance, with the RC cut-off frequency.
class RcRlTimeConstantScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit RcRlTimeConstantScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_rCtrl = nullptr;
    ui::NumberField *m_cCtrl = nullptr;
    ui::NumberField *m_lCtrl = nullptr;
    ui::DropDown *m_rUnit = nullptr;
    ui::DropDown *m_cUnit = nullptr;
    ui::DropDown *m_lUnit = nullptr;
    QLabel *m_rcTau = nullptr;
    QLabel *m_rcFiveTau = nullptr;
    QLabel *m_cutoff = nullptr;
    QLabel *m_rlTau = nullptr;
    QLabel *m_rlFiveTau = nullptr;
};
