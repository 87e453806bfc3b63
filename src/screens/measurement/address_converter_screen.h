#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class DropDown;
class NumberField;
class StatusBox;
} // namespace ui

// One device address checked against the HART, Profibus and Fieldbus address ranges, with its
// hexadecimal and base-2 forms, on Convert.
class AddressConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit AddressConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }
    QString selectedProtocol() const { return m_protocol; }


private:
    void selectProtocol(int index);
    void calculate();
    void showResult();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_protocolDropDown = nullptr;
    ui::NumberField *m_addressCtrl = nullptr;
    QPushButton *m_convertButton = nullptr;
    ui::StatusBox *m_errorBox = nullptr; // the lines that are errors, in the error look
    QLabel *m_resultLabel = nullptr;
    QLabel *m_note = nullptr;

    QString m_protocol = u"HART"_qs;
    QString m_result;
    QString m_errors; // the lines of m_result that are errors
    QString m_values; // the others
};
