/*
 * Declares the page for an AC cable run: input widgets, a calc() step and results kept as
 * ready-made strings. The getters return those strings as they stand, and reportText() and
 * pdfDocument() are const, so asking for a report cannot alter them. Widgets are held as pointers
 * that start null, so nothing may use them before they are created.
 */
#pragma once

#include "screens/green_energy/pv_ac_cable_drop.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <optional>

class QLabel;
class QFrame;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pdf {
// Declared only: enough for the return type of pdfDocument(), but a caller of it needs the full
// definition of the class.
class Document;
}

// An AC cable run: line current, the drop at 60 °C and the smallest size within a target, as
// finished texts with a text, share and PDF report.
class PvAcCableDropScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvAcCableDropScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString summaryText() const { return m_summary; }
    QString dropText() const { return m_dropText; }
    QString warningsText() const { return m_warnings; }
    QString suggestionText() const { return m_suggestion; }
    QString reportText() const;
    std::optional<pdf::Document> pdfDocument() const;

private:
    void calc();
    bool validate(ui::NumberField *field) const;
    void refreshResults();
    QString matLabel() const;
    QString phaseLabel() const;
    pv::PdfReport pdfReport() const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_cableTitle = nullptr;
    ui::DropDown *m_phaseDrop = nullptr;
    ui::NumberField *m_powerCtrl = nullptr;
    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_cosphiCtrl = nullptr;
    ui::NumberField *m_effCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_crossCtrl = nullptr;
    ui::NumberField *m_targetCtrl = nullptr;
    QLabel *m_matTitle = nullptr;
    ui::Switch *m_copperSwitch = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultTitle = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QLabel *m_dropLabel = nullptr;
    QFrame *m_warningsRule = nullptr;
    QLabel *m_warningsLabel = nullptr;
    QFrame *m_suggestionRule = nullptr;
    QLabel *m_suggestionLabel = nullptr;
    // Held by value, so its full type must come from an include, unlike the ui classes above.
    pv::ReportButtons m_buttons;
    pv_ac_drop::PhaseMode m_phase = pv_ac_drop::PhaseMode::threePhase;
    // Texts, not numbers: after a change of language they keep the old wording until they are
    // built again.
    QString m_summary;
    QString m_dropText;
    QString m_warnings;
    QString m_suggestion;
};
