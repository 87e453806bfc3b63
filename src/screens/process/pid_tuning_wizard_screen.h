#pragma once

#include "screens/process/pid_tuning_wizard.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class NumberField;
} // namespace ui

// PID tuning wizard (Ziegler-Nichols closed loop): Ku and Pu worked back from a PID setting, the
// PID recommendation from Ku and Pu, and the comparison of the setting with the recommendation.
class PidTuningWizardScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PidTuningWizardScreen(QWidget *parent = nullptr);
    ~PidTuningWizardScreen() override;

    void retranslate() override;

    QString reverseMessage() const { return m_reverseMsg; }
    QString recommendationMessage() const { return m_znMsg; }
    // The comparison box's text and colour; empty while the box is hidden.
    QString analysisText() const;
    QColor analysisColor() const { return m_analysisColor; }

private:
    class ValueTable;

    void calculateReverse();
    void calculateZN();
    void refresh();
    void refreshAnalysis();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_reverseTitle = nullptr;
    ui::NumberField *m_kpCtrl = nullptr;
    ui::NumberField *m_tiCtrl = nullptr;
    ui::NumberField *m_tdCtrl = nullptr;
    QPushButton *m_reverseButton = nullptr;
    QLabel *m_reverseMsgLabel = nullptr;
    ValueTable *m_reverseTable = nullptr;
    QLabel *m_znTitle = nullptr;
    ui::NumberField *m_kuCtrl = nullptr;
    ui::NumberField *m_puCtrl = nullptr;
    QPushButton *m_znButton = nullptr;
    QLabel *m_znMsgLabel = nullptr;
    ValueTable *m_znTable = nullptr;
    ui::Card *m_analysisBox = nullptr;
    QLabel *m_analysisLabel = nullptr;
    QColor m_analysisColor;

    std::optional<pid_tuning::Ultimate> m_reverse;
    QString m_reverseMsg;
    std::optional<pid_tuning::Pid> m_zn;
    QString m_znMsg;
};
