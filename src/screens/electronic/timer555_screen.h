#pragma once

#include "screens/electronic/electronic_page.h"

class QLabel;
class QStackedWidget;

namespace ui {
class DropDown;
class NumberField;
class Switch;
class TabBar;
} // namespace ui

// The 555 timer on two tabs: the astable oscillator (with or without a diode bypassing RB while
// C charges) and the monostable one-shot, each with its own result card and report text.
class Timer555Screen : public electronic::CalculatorScreen
{
    Q_OBJECT

public:
    explicit Timer555Screen(QWidget *parent = nullptr);

    void retranslate() override;

    int currentTab() const;
    void setCurrentTab(int index);
    electronic::CalculatorColumn *astableColumn() const { return m_astable; }
    electronic::CalculatorColumn *monostableColumn() const { return m_monostable; }

private:
    void refresh() override;
    void setAstableResistanceUnit(int position);
    void refreshAstable();
    void refreshMonostable();

    ui::TabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    electronic::CalculatorColumn *m_astable = nullptr;
    electronic::CalculatorColumn *m_monostable = nullptr;

    ui::Switch *m_diodeMode = nullptr;
    QLabel *m_diodeHint = nullptr;
    ui::NumberField *m_raCtrl = nullptr;
    ui::NumberField *m_rbCtrl = nullptr;
    ui::NumberField *m_astableCCtrl = nullptr;
    ui::NumberField *m_monoRCtrl = nullptr;
    ui::NumberField *m_monoCCtrl = nullptr;
    // RA and RB share one unit, shown by both selectors.
    int m_astableResistanceUnit = 1;
    ui::DropDown *m_raUnit = nullptr;
    ui::DropDown *m_rbUnit = nullptr;
    ui::DropDown *m_astableCUnit = nullptr;
    ui::DropDown *m_monoRUnit = nullptr;
    ui::DropDown *m_monoCUnit = nullptr;

    QLabel *m_frequency = nullptr;
    QLabel *m_dutyLabel = nullptr;
    QLabel *m_duty = nullptr;
    QLabel *m_ton = nullptr;
    QLabel *m_toff = nullptr;
    QLabel *m_pulseLabel = nullptr;
    QLabel *m_pulse = nullptr;
};
