#pragma once

#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/pv_string_short_circuit_current.h"
#include "ui/frame/tool_screen.h"

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class NumberField;
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

// The string short-circuit current corrected to irradiance and cell temperature, with a
// text, share and PDF report.
class PvStringShortCircuitCurrentScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvStringShortCircuitCurrentScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    QString warningsText() const { return m_warningsText; }
    QString reportText() const;
    // The report document as the PDF action builds it; nothing when a font cannot be read.
    std::optional<pdf::Document> pdfDocument();

private:
    void calc();
    void refreshResults();
    QString sfLabel(pv_string_isc::SafetyFactorMode mode) const;
    void printPdf();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::NumberField *m_iscStcCtrl = nullptr;
    ui::NumberField *m_parallelCtrl = nullptr;
    ui::NumberField *m_gCtrl = nullptr;
    ui::NumberField *m_tcellCtrl = nullptr;
    ui::NumberField *m_alphaCtrl = nullptr;
    ui::DropDown *m_sfDrop = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    pv::TextResultCard m_results;
    pv::ReportButtons m_buttons;
    pv_string_isc::SafetyFactorMode m_mode = pv_string_isc::SafetyFactorMode::nec156;
    QString m_resultText;
    QString m_warningsText;
    // The last Calculate found alpha x (Tcell - 25) past the linear correction's range.
    bool m_outsideLinearRange = false;
    pv::PdfFontPair m_pdfFonts;
};
