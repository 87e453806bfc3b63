#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// A series or parallel RLC circuit: resonance, quality factor, bandwidth and damping.
class RlcQBandwidthScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit RlcQBandwidthScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::SegmentedButton *m_topology = nullptr;
    ui::NumberField *m_rCtrl = nullptr;
    ui::NumberField *m_lCtrl = nullptr;
    ui::NumberField *m_cCtrl = nullptr;
    ui::DropDown *m_rUnit = nullptr;
    ui::DropDown *m_lUnit = nullptr;
    ui::DropDown *m_cUnit = nullptr;
    QLabel *m_f0 = nullptr;
    QLabel *m_q = nullptr;
    QLabel *m_bandwidth = nullptr;
    QLabel *m_zetaTitle = nullptr;
    QLabel *m_zeta = nullptr;
};
