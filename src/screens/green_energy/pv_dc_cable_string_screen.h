#pragma once

#include "pdf/geometry.h"
#include "screens/green_energy/pv_dc_cable_string.h"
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
class WrapButton;
} // namespace ui

namespace pdf {
class Document;
}

// The smallest DC string cable within the voltage-drop limit, with a comparison of the sizes,
// a text report and a PDF that opens in a preview page.
class PvDcCableStringScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvDcCableStringScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_dc_string::Result> &result() const { return m_result; }
    QString note() const { return m_note; }
    QStringList resultValues() const;
    // Per size: the row's texts, and whether it passes (1), fails (0) or has no numbers (-1).
    QStringList tableRows() const;
    QList<int> tableStates() const;
    QString reportText() const;
    // The one-page report for a page format: the report at 11 points inside the format's
    // margins plus 24 points. Throws when a font cannot be read.
    pdf::Document pdfDocument(const pdf::PageFormat &format) const;

private:
    void calc();
    bool validate(ui::NumberField *field) const;
    void refreshResults();
    void refreshTable();
    void openPdf();
    QString matTxt() const;

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_impCtrl = nullptr;
    ui::NumberField *m_vmppCtrl = nullptr;
    ui::NumberField *m_parallelCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_limitCtrl = nullptr;
    ui::DropDown *m_conductorDrop = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    QList<pv::ResRow *> m_rows;
    QLabel *m_noteLabel = nullptr;
    ui::Card *m_tableCard = nullptr;
    QLabel *m_tableTitle = nullptr;
    QList<pv::SizeRow> m_table;
    QList<QLabel *> m_tableTexts;
    pv::ReportButtons m_buttons;
    pv_dc_string::DcConductor m_conductor = pv_dc_string::DcConductor::copper;
    std::optional<pv_dc_string::Result> m_result;
    QString m_note;
};
