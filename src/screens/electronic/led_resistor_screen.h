#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// The series resistor of an LED: its resistance and power, and the power the LED takes.
class LedResistorScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit LedResistorScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_vinCtrl = nullptr;
    ui::NumberField *m_vfCtrl = nullptr;
    ui::NumberField *m_iCtrl = nullptr;
    QLabel *m_r = nullptr;
    QLabel *m_pr = nullptr;
    QLabel *m_pled = nullptr;
};
