#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// Ohm's law: any two of voltage, current and resistance give the third and the power.
class OhmsLawScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit OhmsLawScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_vCtrl = nullptr;
    ui::NumberField *m_iCtrl = nullptr;
    ui::NumberField *m_rCtrl = nullptr;
    QLabel *m_lines = nullptr;
    QLabel *m_note = nullptr;
};
