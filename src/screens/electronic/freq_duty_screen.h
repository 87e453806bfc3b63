#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class SegmentedButton;
} // namespace ui

// Frequency and period of a rectangular signal, entered either way, and its high and low times at a duty cycle.
class FreqDutyScreen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit FreqDutyScreen(QWidget *parent = nullptr);

private:
    void refresh() override;

    ui::SegmentedButton *m_mode = nullptr;
    ui::NumberField *m_frequencyCtrl = nullptr;
    ui::NumberField *m_periodCtrl = nullptr;
    ui::NumberField *m_dutyCtrl = nullptr;
    QLabel *m_fLabel = nullptr;
    QLabel *m_f = nullptr;
    QLabel *m_tLabel = nullptr;
    QLabel *m_t = nullptr;
    QLabel *m_ton = nullptr;
    QLabel *m_toff = nullptr;
};
