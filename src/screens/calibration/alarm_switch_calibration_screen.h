#pragma once

#include "pdf/document.h"
#include "screens/calibration/alarm_switch_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QStringList>

#include <optional>

class AppLocalizations;
class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class NumberField;
class TextField;
} // namespace ui

namespace calibration {
class ResultSection;
}

namespace alarm_switch {

// The report's catalogue texts, taken when the export starts.
struct ReportTexts
{
    QString title, tag, unspecified, span, summary, maxError, meanError, maxHysteresis;
    QStringList header;

    static ReportTexts from(const AppLocalizations &l10n);
};

// What the report prints: the tag, span and unit texts at the export, the stored results.
struct ReportData
{
    QString tag, spanMin, spanMax, unit;
    std::vector<AlarmResult> results;
    Summary summary;
};

// The A4 report in Roboto.
pdf::Document buildReport(const ReportData &data, const ReportTexts &texts, const pdf::Font &regular,
                          const pdf::Font &bold, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace alarm_switch

// The pressure / level alarm switch sheet: span, unit and tag, alarm rows added from templates,
// SET, ON and OFF per alarm; CALCULATE / UPDATE gives the errors, hysteresis and summary, PDF
// the report.
class AlarmSwitchCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit AlarmSwitchCalibrationScreen(QWidget *parent = nullptr);
    ~AlarmSwitchCalibrationScreen() override;

    void retranslate() override;

    int rowCount() const { return int(m_rows.size()); }
    std::vector<alarm_switch::RowText> rowTexts() const;
    bool hasResult() const { return m_hasResult; }
    const std::vector<alarm_switch::AlarmResult> &results() const { return m_results; }
    QStringList summaryLines() const;
    alarm_switch::ReportData reportData() const;

    void selectTemplate(const QString &templateName);
    void addTemplateAlarms();
    // Fills one row's SET, ON and OFF fields.
    void setRow(int index, const QString &set, const QString &on, const QString &off);
    void removeRow(int index);
    void calculate();
    void exportPdf();

private:
    class AlarmRow;

    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_spanTitle = nullptr;
    QLabel *m_templateTitle = nullptr;
    ui::NumberField *m_spanMinCtrl = nullptr;
    ui::NumberField *m_spanMaxCtrl = nullptr;
    ui::TextField *m_unitCtrl = nullptr;
    ui::TextField *m_tagCtrl = nullptr;
    ui::DropDown *m_measureDrop = nullptr;
    ui::DropDown *m_templateDrop = nullptr;
    ui::HubButton *m_addButton = nullptr;
    ui::Card *m_rowsCard = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::HubButton *m_pdfButton = nullptr;
    calibration::ResultSection *m_resultSection = nullptr;

    QList<AlarmRow *> m_rows;
    alarm_switch::AlarmMeasureType m_measureType = alarm_switch::AlarmMeasureType::level;
    std::optional<QString> m_selectedTemplate;
    bool m_hasResult = false;
    std::vector<alarm_switch::AlarmResult> m_results;
    alarm_switch::Summary m_summary;
};
