#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class NumberField;
class StatusBox;
} // namespace ui

// Two converters on one page: a Modbus slave ID in decimal, hexadecimal and base 2, and a
// five-digit register address as type, document address and zero-based offset.
class ModbusAddressConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ModbusAddressConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString slaveResult() const { return m_slaveResult; }
    QString registerResult() const { return m_registerResult; }


private:
    void calculateSlave();
    void calculateRegister();
    void showResults();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_slaveHeading = nullptr;
    ui::NumberField *m_slaveCtrl = nullptr;
    QPushButton *m_slaveButton = nullptr;
    QLabel *m_slaveLabel = nullptr;
    ui::StatusBox *m_slaveError = nullptr;
    QLabel *m_registerHeading = nullptr;
    ui::NumberField *m_registerCtrl = nullptr;
    QPushButton *m_registerButton = nullptr;
    QLabel *m_registerLabel = nullptr;
    ui::StatusBox *m_registerError = nullptr;
    QLabel *m_note = nullptr;

    QString m_slaveResult;
    QString m_registerResult;
    // Whether each result is an error message, shown in the error look.
    bool m_slaveFailed = false;
    bool m_registerFailed = false;
};
