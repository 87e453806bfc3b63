#pragma once

#include "pdf/document.h"
#include "pdf/font.h"
#include "screens/electric/compensation_calculator.h"
#include "ui/overlays/dialog.h"
#include "ui/frame/tool_screen.h"

#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QStackedWidget;
class QVBoxLayout;
class AppLocalizations;

namespace ui {
class AppBar;
class Card;
class DropDown;
class IconButton;
class NumberField;
class SegmentedButton;
class StatusBox;
class TabBar;
} // namespace ui

// The power-factor compensation calculator: six tabs computed live, and a field report shown
// as text, shared as an A4 PDF or printed on the paper chosen in the print dialog.
class CompensationCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit CompensationCalculatorScreen(QWidget *parent = nullptr);
    ~CompensationCalculatorScreen() override;

    void retranslate() override;

    compensation::Inputs inputs() const;

    // The plain-text field report of the current fields.
    QString buildReport(const AppLocalizations &l10n) const;
    // The report as a PDF for a paper size (its margins are replaced by the report's own); throws
    // platform::ReportNotMade when the report fonts cannot be read.
    pdf::Document buildPdf(const AppLocalizations &l10n, const pdf::PageFormat &format);

    void showReportDialog();
    void printPdfReport();
    void sharePdfReport();

    QMenu *reportMenu() const { return m_pdfMenu; }
    ui::Dialog *reportDialog() const { return m_reportDialog; }
    ui::TabBar *tabBar() const { return m_tab; }

private:
    void buildGeneralTab();
    void buildPCosTab();
    void buildPqTab();
    void buildCurrentTab();
    void buildUfTab();
    void buildStepsTab();
    QVBoxLayout *addTab();
    ui::NumberField *addField(QVBoxLayout *layout, const QString &text);
    void recompute();
    // Each number field with the input it holds.
    std::vector<std::pair<ui::NumberField *, QString compensation::Inputs::*>> fieldsWithInputs() const;
    bool ensurePdfFonts();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_pdfButton = nullptr;
    QMenu *m_pdfMenu = nullptr;
    ui::TabBar *m_tab = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPointer<ui::Dialog> m_reportDialog;

    compensation::PhaseMode m_phase = compensation::PhaseMode::threePhase;
    compensation::CapConnection m_conn = compensation::CapConnection::delta;
    compensation::StepScheme m_scheme = compensation::StepScheme::binary12248;

    // The seventeen fields.
    ui::NumberField *m_vLineCtrl = nullptr;
    ui::NumberField *m_freqCtrl = nullptr;
    ui::NumberField *m_pCtrl = nullptr;
    ui::NumberField *m_cos1Ctrl = nullptr;
    ui::NumberField *m_cos2Ctrl = nullptr;
    ui::NumberField *m_pqPCtrl = nullptr;
    ui::NumberField *m_pqQCtrl = nullptr;
    ui::NumberField *m_pqCosCtrl = nullptr;
    ui::NumberField *m_curKvarCtrl = nullptr;
    ui::NumberField *m_selFactorCtrl = nullptr;
    ui::NumberField *m_ufKvarCtrl = nullptr;
    ui::NumberField *m_stepTotalCtrl = nullptr;
    ui::NumberField *m_stepCountCtrl = nullptr;
    ui::NumberField *m_minStepCtrl = nullptr;
    ui::NumberField *m_detuneCtrl = nullptr;
    ui::NumberField *m_thdiCtrl = nullptr;
    ui::NumberField *m_thdvCtrl = nullptr;

    ui::SegmentedButton *m_phaseSeg = nullptr;
    ui::SegmentedButton *m_connSeg = nullptr;
    ui::DropDown *m_schemeDrop = nullptr;

    // Each sets one fixed text in the current language.
    std::vector<std::function<void(const AppLocalizations &)>> m_translators;

    // Figures and boxes that follow the fields.
    QLabel *m_connCaption = nullptr;
    QLabel *m_qcValue = nullptr;
    QLabel *m_anglesLine = nullptr;
    QLabel *m_qTypeValue = nullptr;
    QLabel *m_sCosLine = nullptr;
    QLabel *m_targetQLine = nullptr;
    QLabel *m_suggestedLine = nullptr;
    QLabel *m_netQLine = nullptr;
    ui::StatusBox *m_pqSafeBox = nullptr;
    ui::StatusBox *m_pqBadBox = nullptr;
    QLabel *m_voltagePhaseLine = nullptr;
    QLabel *m_icValue = nullptr;
    QLabel *m_icSelValue = nullptr;
    QLabel *m_connLine = nullptr;
    QLabel *m_vfLine = nullptr;
    ui::StatusBox *m_singlePhaseBox = nullptr;
    QLabel *m_ufValue = nullptr;
    QLabel *m_stepListValue = nullptr;
    QLabel *m_stepTotalLine = nullptr;
    QLabel *m_pickedValue = nullptr;
    QLabel *m_totalDiffLine = nullptr;
    ui::StatusBox *m_stdListBox = nullptr;
    ui::StatusBox *m_overTargetBox = nullptr;
    QLabel *m_tuningValue = nullptr;
    QLabel *m_capVoltageValue = nullptr;
    ui::StatusBox *m_adviceBox = nullptr;

    bool m_pdfFontsLoaded = false;
    pdf::Font m_pdfRegular;
    pdf::Font m_pdfBold;
};
