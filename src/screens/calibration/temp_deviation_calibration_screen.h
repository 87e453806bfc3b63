#pragma once

#include "pdf/document.h"
#include "screens/calibration/temp_deviation_calibration.h"
#include "ui/frame/tool_screen.h"

#include <optional>
#include <vector>

class AppLocalizations;
class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class DataTable;
class DropDown;
class FloatingActionButton;
class NumberField;
} // namespace ui

namespace temp_deviation {

// The type's name in the current language.
QString sensorName(SensorType type, const AppLocalizations &l10n);

// What the report prints, read from the sheet when it is built.
struct ReportData
{
    SensorType type = SensorType::pt100;
    QString sensorName;
    std::vector<CalDeviationRecord> records;
    std::optional<double> tolerance;
    QString dateTime;
    Qt::LayoutDirection direction = Qt::LeftToRight; // of the language the texts are in
};

// The flowing A4 report in the given regular and bold faces, laid out in the data's direction.
pdf::Document buildReport(const ReportData &data, const AppLocalizations &l10n, const pdf::Font &regular,
                          const pdf::Font &bold);

} // namespace temp_deviation

// The temperature sensor deviation sheet: a sensor type, reference and output per point, an
// optional allowed deviation; the list of points with their expected output, deviation and
// verdict, its statistics, and a PDF report shared as a file.
class DeviationCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DeviationCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    void addRecord();
    // The typed reference where it lies above absolute zero; below it, refused under the field.
    std::optional<double> checkReference();
    void clearRecords();
    void selectSensorType(temp_deviation::SensorType type);
    void exportPdf();

    temp_deviation::SensorType sensorType() const { return m_sensorType; }
    const std::vector<temp_deviation::CalDeviationRecord> &records() const { return m_records; }
    std::optional<double> tolerance() const { return m_tolerance; }
    QString errorText() const { return m_errorText.value_or(QString()); }
    temp_deviation::ReportData reportData() const;

private:
    void updateTolerance(const QString &text);
    // Shows the state: captions, list, table, statistics, message, report button.
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_sensorLabel = nullptr;
    ui::DropDown *m_sensorDrop = nullptr;
    QLabel *m_logic = nullptr;
    ui::NumberField *m_refTempCtrl = nullptr;
    ui::NumberField *m_outputCtrl = nullptr;
    ui::NumberField *m_tolCtrl = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_deleteAllButton = nullptr;
    QLabel *m_counter = nullptr;
    QLabel *m_message = nullptr;
    QLabel *m_emptyHint = nullptr;
    QWidget *m_resultArea = nullptr;
    QLabel *m_tableTitle = nullptr;
    ui::DataTable *m_table = nullptr;
    QLabel *m_statsTitle = nullptr;
    QList<QLabel *> m_statsLines;
    QLabel *m_notes = nullptr;
    ui::FloatingActionButton *m_reportButton = nullptr;

    temp_deviation::SensorType m_sensorType = temp_deviation::SensorType::pt100;
    std::vector<temp_deviation::CalDeviationRecord> m_records;
    std::optional<double> m_tolerance;
    std::optional<QString> m_errorText;
    bool m_updating = false;
};
