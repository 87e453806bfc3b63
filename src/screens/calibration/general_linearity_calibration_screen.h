#pragma once

#include "pdf/document.h"
#include "screens/calibration/general_linearity_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DataTable;
class NumberField;
class TextField;
} // namespace ui

namespace linearity {

// What the report prints: the field texts as typed when the export starts, the date, and the
// results of the last successful Calculate.
struct ReportData
{
    QString date; // dd.MM.yyyy HH:mm
    QString unit; // the unit text
    QString spanMin, spanMax, tag, location, technician;
    Result result;
    Qt::LayoutDirection direction = Qt::LeftToRight; // of the language the texts are in
};

// The flowing A4 report in the built-in Helvetica, with the catalogue texts of the language
// active now, laid out in the data's direction.
pdf::Document buildReport(const ReportData &data);

} // namespace linearity

namespace ui {
class ActionRow;
} // namespace ui

namespace linearity_detail {
class PointRow;
}

// The multi-point linearity calibration sheet: span and identity, a list of reference and
// measured points with their direction, and on Calculate the evaluated points and the summary;
// a PDF report of the last result goes to the print dialog.
class GeneralLinearityCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // Below this window width the point rows take two lines.
    static constexpr int CompactBelow = 420;

    explicit GeneralLinearityCalibrationScreen(QWidget *parent = nullptr);
    ~GeneralLinearityCalibrationScreen() override;

    void retranslate() override;

    void calculate();
    void exportPdf();
    void addRow();
    void initDefaultRows();

    bool hasResult() const { return m_result.has_value(); }
    const std::optional<linearity::Result> &result() const { return m_result; }
    int rowCount() const { return int(m_rows.size()); }
    bool compactRows() const { return m_compact; }
    linearity::ReportData reportData() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void deleteRow(linearity_detail::PointRow *row);
    std::vector<linearity::CalPointRow> rowInputs() const;
    void showMessage(const QString &text);
    // Rebuilds the parts that follow the state: row layouts and the result section.
    void rebuild();
    void refreshResults();
    QString dirLabel(linearity::CalDirection direction) const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_deviceTitle = nullptr;
    ui::NumberField *m_spanMinCtrl = nullptr;
    ui::NumberField *m_spanMaxCtrl = nullptr;
    ui::TextField *m_unitCtrl = nullptr;
    ui::TextField *m_tagCtrl = nullptr;
    ui::TextField *m_locationCtrl = nullptr;
    ui::TextField *m_technicianCtrl = nullptr;
    QLabel *m_pointsTitle = nullptr;
    QPushButton *m_defaultsButton = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<linearity_detail::PointRow *> m_rows;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    ui::ActionRow *m_actions = nullptr;
    QWidget *m_resultSection = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::DataTable *m_table = nullptr;
    QLabel *m_summaryTitle = nullptr;
    QList<QLabel *> m_summaryLines;

    std::optional<linearity::Result> m_result;
    QString m_shownUnit;
    bool m_compact = false;
};
