#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// The power triangle: apparent, active and reactive power from voltage, current and power factor.
class PowerTriangleScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PowerTriangleScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::NumberField *m_vCtrl = nullptr;
    ui::NumberField *m_iCtrl = nullptr;
    ui::NumberField *m_pfCtrl = nullptr;
    QLabel *m_s = nullptr;
    QLabel *m_p = nullptr;
    QLabel *m_q = nullptr;
};
