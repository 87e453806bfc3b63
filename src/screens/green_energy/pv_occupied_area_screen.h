#pragma once

#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

// Ground footprint and land-use figures of a block of module rows, with a text, share and PDF
// report.
class PvOccupiedAreaScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvOccupiedAreaScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    QString messageText() const { return m_messageText; }
    QString reportText() const;
    // The report document as the PDF action builds it; nothing when a font cannot be read.
    std::optional<pdf::Document> pdfDocument();

private:
    void calc();
    void refreshResults();
    void printPdf();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::NumberField *m_lenCtrl = nullptr;
    ui::NumberField *m_widCtrl = nullptr;
    ui::NumberField *m_tiltCtrl = nullptr;
    ui::NumberField *m_perRowCtrl = nullptr;
    ui::NumberField *m_rowsCtrl = nullptr;
    ui::NumberField *m_gapCtrl = nullptr;
    ui::NumberField *m_pitchCtrl = nullptr;
    ui::NumberField *m_powerCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    pv::TextResultCard m_results;
    pv::ReportButtons m_buttons;
    QString m_resultText;
    QString m_messageText;
    pv::PdfFontPair m_pdfFonts;
};
