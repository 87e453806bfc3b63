#pragma once

#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class NumberField;
} // namespace ui

// The Pt100 converter: temperature ↔ resistance with the class A and B tolerance bands.
class Pt100UI : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit Pt100UI(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }

private:
    void calculate();
    void setResult(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_modeDropDown = nullptr;
    ui::NumberField *m_inputController = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::Card *m_resultBox = nullptr;
    QLabel *m_resultLabel = nullptr;

    QString m_mode = QStringLiteral("temp_to_res");
    QString m_result;
};
