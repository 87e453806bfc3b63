#pragma once

#include "screens/electric/cable_compensation_calculator.h"
#include "ui/frame/tool_screen.h"

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class NumberField;
} // namespace ui

// Temperature-compensated loop resistance of a cable and the voltage drop of an optional
// current, on Calculate.
class CableCompensationCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit CableCompensationCalculatorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_result; }

private:
    void calculate();
    void setResult(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_materialDrop = nullptr;
    ui::NumberField *m_customCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_areaCtrl = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::NumberField *m_currentCtrl = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_note = nullptr;

    cable_compensation::Material m_material = cable_compensation::Material::Cu;
    QString m_result;
};
