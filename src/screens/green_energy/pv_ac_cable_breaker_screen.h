#pragma once

#include "screens/green_energy/pv_ac_cable_breaker.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

// An AC feeder: line current, a standard breaker and the smallest cable that carries it after
// derating within the allowed voltage drop, with a text, share and PDF report.
class PvAcCableBreakerScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvAcCableBreakerScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_ac_breaker::Result> &result() const { return m_result; }
    QString notes() const { return m_notes; }
    QString breakerWarning() const { return m_breakerWarning; }
    // The values of the result card, top to bottom.
    QStringList resultValues() const;
    QString reportText() const;
    // The report document as the PDF action builds it; nothing when a font cannot be read.
    std::optional<pdf::Document> pdfDocument() const;

private:
    void calc();
    bool validate(ui::NumberField *field) const;
    void refreshResults();
    void refreshDerating();
    QString phaseLabel() const;
    QString materialLabel() const;
    pv::PdfReport pdfReport() const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    ui::DropDown *m_phaseDrop = nullptr;
    ui::DropDown *m_materialDrop = nullptr;
    ui::NumberField *m_powerCtrl = nullptr;
    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_pfCtrl = nullptr;
    ui::NumberField *m_effCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_dropCtrl = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    QLabel *m_switchTitle = nullptr;
    QLabel *m_switchSubtitle = nullptr;
    ui::Switch *m_deratingSwitch = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QList<pv::ResRow *> m_rows;
    QLabel *m_breakerWarningLabel = nullptr;
    QLabel *m_notesLabel = nullptr;
    pv::ReportButtons m_buttons;
    pv_ac_breaker::PhaseType m_phase = pv_ac_breaker::PhaseType::three;
    pv_ac_breaker::ConductorMaterial m_material = pv_ac_breaker::ConductorMaterial::copper;
    std::optional<pv_ac_breaker::Result> m_result;
    QString m_notes;
    QString m_breakerWarning;
};
