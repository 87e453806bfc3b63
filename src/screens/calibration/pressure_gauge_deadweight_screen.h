#pragma once

#include "screens/calibration/pressure_gauge_deadweight.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class ActionRow;
class AppBar;
class DropDown;
class FitLabel;
class NumberField;
class Switch;
} // namespace ui

// The deadweight tester sheet: piston area, gravity, tare, gauge full scale and class, optional
// area temperature and air buoyancy corrections, and eight mass/indicated points; Calculate
// checks the form and shows the result text.
class PressureGaugeDeadweightScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PressureGaugeDeadweightScreen(QWidget *parent = nullptr);

    void retranslate() override;

    void calc();
    void clear();
    QString resultText() const { return m_result; }
    deadweight::Inputs inputs() const;

private:
    // Runs every shown field's check; false when one fails.
    bool validate();
    void setAdvanced(bool on);
    void refreshUnits();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_generalTitle = nullptr;
    ui::NumberField *m_areaCtrl = nullptr;
    ui::DropDown *m_areaUnit = nullptr;
    QLabel *m_areaNote = nullptr;
    ui::NumberField *m_gCtrl = nullptr;
    ui::NumberField *m_tareCtrl = nullptr;
    ui::NumberField *m_fsCtrl = nullptr;
    ui::DropDown *m_unit = nullptr;
    ui::NumberField *m_classCtrl = nullptr;
    ui::Switch *m_advancedSwitch = nullptr;
    ui::FitLabel *m_advancedLabel = nullptr;
    QWidget *m_advancedRows = nullptr;
    ui::NumberField *m_alphaCtrl = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::NumberField *m_trefCtrl = nullptr;
    ui::NumberField *m_rhoAirCtrl = nullptr;
    ui::NumberField *m_rhoWeightCtrl = nullptr;
    QLabel *m_pointsTitle = nullptr;
    QLabel *m_massHeading = nullptr;
    QLabel *m_readHeading = nullptr;
    QList<ui::NumberField *> m_massCtrls;
    QList<ui::NumberField *> m_readCtrls;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    ui::ActionRow *m_buttons = nullptr;
    QWidget *m_resultCard = nullptr;
    QLabel *m_resultLabel = nullptr;

    bool m_advanced = false;
    QString m_result;
};
