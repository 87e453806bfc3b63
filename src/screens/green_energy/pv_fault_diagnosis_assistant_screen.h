#pragma once

#include "screens/green_energy/pv_fault_diagnosis_assistant.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class AppLocalizations;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace ui {
class AppBar;
class Chip;
class DropDown;
class TextField;
} // namespace ui

namespace pv {
struct ReportButtons;
}

// Fault diagnosis assistant: the likely causes of a plant's symptom in the site's context, with
// checks, actions and a report.
class PvFaultDiagnosisAssistantScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvFaultDiagnosisAssistantScreen(QWidget *parent = nullptr);
    ~PvFaultDiagnosisAssistantScreen() override;

    void retranslate() override;

    pv_fault::PvFaultSymptom symptom() const { return m_symptom; }
    const pv_fault::Context &context() const { return m_context; }
    QString reportText(const AppLocalizations &l) const;
    QString headerBlock(const AppLocalizations &l) const;

private:
    void rebuild();
    void buildTop3(const QList<pv_fault::ScoredDiagnosis> &ranked);
    void buildFlow(const QList<pv_fault::ScoredDiagnosis> &ranked, qsizetype from = 0);
    QList<pv_fault::ScoredDiagnosis> scoredDiagnosis() const;
    QString contextLine(const AppLocalizations &l) const;
    void copy();
    void share();
    void pdf();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_infoTitle = nullptr;
    ui::TextField *m_siteCtrl = nullptr;
    ui::TextField *m_customerCtrl = nullptr;
    ui::TextField *m_brandCtrl = nullptr;
    ui::TextField *m_modelCtrl = nullptr;
    QLabel *m_noteLabel = nullptr;
    QPlainTextEdit *m_noteCtrl = nullptr;
    ui::DropDown *m_symptomPicker = nullptr;
    QLabel *m_contextTitle = nullptr;
    std::array<ui::Chip *, pv_fault::kFlagCount> m_chips{};
    QLabel *m_selectedContext = nullptr;
    QLabel *m_top3Title = nullptr;
    QVBoxLayout *m_top3Rows = nullptr;
    QLabel *m_scoringExplain = nullptr;
    QLabel *m_flowTitle = nullptr;
    QVBoxLayout *m_flowTiles = nullptr;
    // The steps of the flow made so far; all of them once the page has been painted.
    qsizetype m_flowShown = 0;
    bool m_painted = false;
    std::unique_ptr<pv::ReportButtons> m_actions;

    pv_fault::PvFaultSymptom m_symptom = pv_fault::PvFaultSymptom::lowProduction;
    pv_fault::Context m_context{};
};
