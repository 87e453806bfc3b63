#pragma once

#include "screens/process/psv_relief_field_check.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <utility>

class AppLocalizations;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace pdf {
class Document;
}

namespace ui {
class AppBar;
class Card;
class DropDown;
class IconButton;
class LazyPages;
class NumberField;
class StatusBox;
class TabBar;
class TextField;
class WrapButton;
} // namespace ui

// The relief field check of a safety valve: four graded criteria, the relieving and reseat
// pressures and a very rough orifice capacity, with a text and a PDF report. A tab is built when
// first shown.
class PsvReliefFieldCheckScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PsvReliefFieldCheckScreen(QWidget *parent = nullptr);
    ~PsvReliefFieldCheckScreen() override;

    void retranslate() override;

    // What the page holds, for tests.
    QString resultText() const { return m_result; }
    psv::Inputs inputs() const;

    // The report of the current inputs; an empty document when the calculation stops.
    static pdf::Document buildPdf(const psv::Inputs &in, const psv::Result &r, const AppLocalizations &l,
                                  const QString &dateTime, Qt::LayoutDirection direction);
    // The result text of a calculation in the catalogue's language.
    static QString composeResult(const psv::Inputs &in, const psv::Result &r, const AppLocalizations &l);

private:
    QWidget *buildQuickTab();
    QWidget *buildBackpressureTab();
    QWidget *buildOrificeTab();
    QWidget *buildNotesTab();
    // The texts of tab `index`, once it is built.
    void retranslateTab(int index, const AppLocalizations &l);
    ui::WrapButton *calculateButton();
    ui::DropDown *unitDrop(psv::PressureUnit *unit, ui::TextField *field);
    // The refused values' messages under their fields, the others' cleared; again in a new
    // language.
    void showRefused(const psv::Result &r, const psv::Inputs &in);
    void showRefused(const AppLocalizations &l);
    void recalc();
    void copyReport();
    void printPdf();
    void showService();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_calcAction = nullptr;
    ui::IconButton *m_pdfAction = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::TabBar *m_tab = nullptr;
    ui::LazyPages *m_pages = nullptr;

    psv::PressureUnit m_setUnit = psv::PressureUnit::barG;
    psv::PressureUnit m_opUnit = psv::PressureUnit::barG;
    psv::PressureUnit m_superUnit = psv::PressureUnit::barG;
    psv::PressureUnit m_builtUnit = psv::PressureUnit::barG;
    psv::PressureUnit m_dpUnit = psv::PressureUnit::barA;
    psv::Discharge m_discharge = psv::Discharge::conventional;
    psv::ServiceType m_service = psv::ServiceType::gasVapor;
    psv::TempUnit m_tempUnit = psv::TempUnit::c;
    QString m_letter = u"D"_qs;
    QString m_result;
    psv::Refused m_refused;
    psv::Inputs m_refusedInputs;

    QList<ui::WrapButton *> m_calcButtons;
    // Each unit drop-down and the field it belongs to.
    QList<std::pair<ui::DropDown *, ui::TextField *>> m_unitDrops;

    // Quick Check.
    QLabel *m_basicTitle = nullptr;
    ui::TextField *m_tagCtrl = nullptr;
    ui::NumberField *m_setCtrl = nullptr;
    ui::NumberField *m_opCtrl = nullptr;
    ui::NumberField *m_accCtrl = nullptr;
    ui::NumberField *m_blowCtrl = nullptr;
    ui::DropDown *m_dischargeDrop = nullptr;
    ui::DropDown *m_serviceDrop = nullptr;
    QLabel *m_resultTitle = nullptr;
    QLabel *m_resultLabel = nullptr;

    // Backpressure.
    QLabel *m_bpTitle = nullptr;
    ui::NumberField *m_superCtrl = nullptr;
    ui::NumberField *m_builtCtrl = nullptr;
    ui::StatusBox *m_bpInfo = nullptr;
    QLabel *m_fieldNoteTitle = nullptr;
    QLabel *m_fieldNoteText = nullptr;

    // Orifice.
    QLabel *m_orificeTitle = nullptr;
    ui::DropDown *m_letterDrop = nullptr;
    ui::NumberField *m_kdCtrl = nullptr;
    QWidget *m_gasBox = nullptr;
    QWidget *m_liquidBox = nullptr;
    ui::NumberField *m_kCtrl = nullptr;
    ui::NumberField *m_mwCtrl = nullptr;
    ui::NumberField *m_zCtrl = nullptr;
    ui::DropDown *m_tempUnitDrop = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    ui::NumberField *m_dpCtrl = nullptr;
    ui::StatusBox *m_orificeInfo = nullptr;

    // Notes.
    QLabel *m_notesTitle = nullptr;
    QLabel *m_notesText = nullptr;
    QLabel *m_notesLabel = nullptr;
    QPlainTextEdit *m_notesCtrl = nullptr;
    ui::StatusBox *m_notesInfo = nullptr;
    QPushButton *m_copyButton = nullptr;
};
