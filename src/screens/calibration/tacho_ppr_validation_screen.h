#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class ActionRow;
class AppBar;
class NumberField;
class ResultTextCard;
} // namespace ui

// The speed and tachometer pulses-per-revolution check: gate counting and frequency or period,
// the nominal PPR and the time base; Calculate composes one result text.
class TachoPprValidationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TachoPprValidationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QString &resultText() const { return m_result; }

    void calc();
    void clear();

private:
    bool validate();

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_rpmRefCtrl = nullptr;
    ui::NumberField *m_gateCtrl = nullptr;
    ui::NumberField *m_pulseCountCtrl = nullptr;
    ui::NumberField *m_freqCtrl = nullptr;
    ui::NumberField *m_periodCtrl = nullptr;
    ui::NumberField *m_rpmMeasCtrl = nullptr;
    ui::NumberField *m_pprNominalCtrl = nullptr;
    ui::NumberField *m_ppmCtrl = nullptr;
    ui::NumberField *m_periodAvgCtrl = nullptr;
    ui::NumberField *m_tbFreqCtrl = nullptr;
    ui::NumberField *m_tickCtrl = nullptr;
    QList<QLabel *> m_headings;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    ui::ActionRow *m_buttons = nullptr;
    ui::ResultTextCard *m_resultCard = nullptr;

    QString m_result;
};
