#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class NumberField;
class StatusBox;
} // namespace ui

// One value of a standard analog signal range (or a custom one) as a percentage and as the
// equivalent values of the six standard ranges, on Convert.
class AnalogSignalSimulatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit AnalogSignalSimulatorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }
    int selectedIndex() const { return m_selectedIndex; }


private:
    void select(int index);
    void calculate();
    void showResult();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_rangeDropDown = nullptr;
    QWidget *m_customRow = nullptr;
    ui::NumberField *m_customMinCtrl = nullptr;
    ui::NumberField *m_customMaxCtrl = nullptr;
    ui::NumberField *m_valueCtrl = nullptr;
    ui::HubButton *m_convertButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    ui::StatusBox *m_errorBox = nullptr;
    QLabel *m_note = nullptr;

    int m_selectedIndex = 0;
    std::optional<double> m_customMin;
    std::optional<double> m_customMax;
    QString m_result;
    bool m_resultIsError = false; // the result is a message about the input
};
