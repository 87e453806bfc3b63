#pragma once

#include "screens/green_energy/pv_calculator_screen.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_panel_degradation.h"

#include <QList>

#include <optional>

class QLabel;

namespace ui {
class DataTable;
class DropDown;
class NumberField;
} // namespace ui

namespace pdf {
class Document;
}

class AppLocalizations;

// A module's power year by year over its service life, with a text, share and PDF report.
class PvPanelDegradationScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvPanelDegradationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QList<pv_deg::YearPoint> &points() const { return m_points; }
    QString warningsText() const { return m_warningsText; }
    QString reportText() const;
    // The report document as the PDF action builds it; nothing when a font cannot be read.
    std::optional<pdf::Document> pdfDocument();

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc() override;
    void reset() override;
    void refreshResults();
    QString modelLabel(pv_deg::DegradationModel model) const;
    void printPdf();

    ui::NumberField *m_p0Ctrl = nullptr;
    ui::NumberField *m_degCtrl = nullptr;
    ui::NumberField *m_yearsCtrl = nullptr;
    ui::DropDown *m_modelDrop = nullptr;
    QWidget *m_resultsBlock = nullptr;
    QLabel *m_pn = nullptr;
    QLabel *m_remaining = nullptr;
    QLabel *m_tableTitle = nullptr;
    ui::DataTable *m_table = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_warnings = nullptr;
    QLabel *m_noCalc = nullptr;
    pv::ReportButtons m_buttons;
    QList<Message> m_errors; // per field, nullptr for none
    pv_deg::DegradationModel m_model = pv_deg::DegradationModel::compounded;
    QString m_warningsText;
    std::optional<double> m_finalPower;
    std::optional<double> m_finalPercent;
    QList<pv_deg::YearPoint> m_points;
    pv::PdfFontPair m_pdfFonts;
};
