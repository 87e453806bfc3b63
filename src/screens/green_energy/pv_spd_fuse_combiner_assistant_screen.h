#pragma once

#include "screens/green_energy/pv_spd_fuse_combiner_assistant.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QStringList>

#include <memory>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv {
struct ReportButtons;
}

// SPD, fuse and combiner assistant: six advice texts for the protection of a plant.
class PvSpdFuseCombinerAssistantScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvSpdFuseCombinerAssistantScreen(QWidget *parent = nullptr);
    ~PvSpdFuseCombinerAssistantScreen() override;

    void retranslate() override;

    // DC fuse, DC SPD, AC SPD, RCD, combiner, notes; all empty before a calculation.
    QStringList advice() const { return m_advice; }
    QString reportText() const;

private:
    void calc();
    void refreshResults();
    QString riskText() const;
    QString invText() const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_dcTitle = nullptr;
    QLabel *m_acTitle = nullptr;
    QLabel *m_systemTitle = nullptr;
    ui::NumberField *m_stringsCtrl = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_impCtrl = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_invMaxCtrl = nullptr;
    ui::NumberField *m_acPowerCtrl = nullptr;
    ui::NumberField *m_acVoltageCtrl = nullptr;
    ui::NumberField *m_phaseCtrl = nullptr;
    ui::DropDown *m_earthing = nullptr;
    ui::DropDown *m_invType = nullptr;
    ui::DropDown *m_risk = nullptr;
    ui::Switch *m_lps = nullptr;
    ui::Switch *m_cbNearArray = nullptr;
    QLabel *m_lpsTitle = nullptr;
    QLabel *m_cbTitle = nullptr;
    QLabel *m_cbSubtitle = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QList<QLabel *> m_blockTitles;
    QList<QLabel *> m_blockTexts;
    QList<QWidget *> m_blocks;
    std::unique_ptr<pv::ReportButtons> m_actions;
    QStringList m_advice = QStringList(6);
};
