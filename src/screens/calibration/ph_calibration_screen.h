#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class ActionRow;
class AppBar;
class NumberField;
class ResultTextCard;
} // namespace ui

// The pH electrode two- or three-point calibration: buffer readings and temperature in, the
// slope, its efficiency against the Nernst slope and the linearity at pH 10 out as one text.
class PhCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PhCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QString &resultText() const { return m_result; }

    void calc();
    void clear();

private:
    bool validate();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::NumberField *m_ph4 = nullptr;
    ui::NumberField *m_ph7 = nullptr;
    ui::NumberField *m_ph10 = nullptr;
    ui::NumberField *m_temp = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    ui::ActionRow *m_buttons = nullptr;
    ui::ResultTextCard *m_resultCard = nullptr;
    QLabel *m_note = nullptr;

    QString m_result;
};
