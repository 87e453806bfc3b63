#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class HubButton;
class NumberField;
} // namespace ui

// Scales a raw count linearly to an engineering value and back, with presets of the common raw
// ranges.
class RawToEngineeringConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit RawToEngineeringConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString result() const { return m_result; }

private:
    void rawToEng();
    void engToRaw();
    void setResult(const QString &text);
    // Refuses under its field each range value and the direction's value that is not finite;
    // whether one is refused.
    bool refuseNotFinite(ui::NumberField *value);

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_rawMinCtrl = nullptr;
    ui::NumberField *m_rawMaxCtrl = nullptr;
    ui::NumberField *m_engMinCtrl = nullptr;
    ui::NumberField *m_engMaxCtrl = nullptr;
    ui::NumberField *m_rawCtrl = nullptr;
    ui::NumberField *m_engCtrl = nullptr;
    QList<QPushButton *> m_presetButtons;
    ui::HubButton *m_rawToEngButton = nullptr;
    ui::HubButton *m_engToRawButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_note = nullptr;

    QString m_result;
};
