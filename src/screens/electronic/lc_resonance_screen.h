#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// LC resonance: the resonant and angular frequency of an inductance and a capacitance.
class LcResonanceScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit LcResonanceScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_lCtrl = nullptr;
    ui::NumberField *m_cCtrl = nullptr;
    ui::DropDown *m_lUnit = nullptr;
    ui::DropDown *m_cUnit = nullptr;
    QLabel *m_f0 = nullptr;
    QLabel *m_omega0 = nullptr;
};
