#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// Capacitive reactance of a capacitor at a frequency and the approximate current a voltage drives through it.
class CapacitiveReactanceScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit CapacitiveReactanceScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_fCtrl = nullptr;
    ui::NumberField *m_cCtrl = nullptr;
    ui::NumberField *m_vCtrl = nullptr;
    ui::DropDown *m_fUnit = nullptr;
    ui::DropDown *m_cUnit = nullptr;
    ui::DropDown *m_vUnit = nullptr;
    QLabel *m_x = nullptr;
    QLabel *m_currentLabel = nullptr;
    QLabel *m_current = nullptr;
};
