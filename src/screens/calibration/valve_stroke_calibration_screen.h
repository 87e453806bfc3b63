#pragma once

#include "pdf/document.h"
#include "screens/calibration/valve_stroke_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QDate>
#include <QList>

class AppLocalizations;
class QLabel;
class QVBoxLayout;

namespace ui {
class HubButton;
class AppBar;
class Card;
class IconButton;
} // namespace ui

namespace valve_stroke {

// The report's catalogue texts, in the language of the page when the export starts.
struct ReportTexts
{
    QString title, date, no, command, stroke, error, absError;
    QString summary, maxAbsError, meanError, meanAbsError, noHysteresis, hysteresis, comments;
    AdviceTexts advice;

    static ReportTexts from(const AppLocalizations &l10n);
};

// The A4 report of a result: title, date, the points table, the summary and the advice.
pdf::Document buildReport(const Result &result, const QDate &date, const ReportTexts &texts,
                          const pdf::Font &regular, const pdf::Font &bold,
                          Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace valve_stroke

// The control valve stroke sheet: command and stroke feedback points that can be added and
// deleted; CALCULATE gives the errors and the hysteresis, EXPORT PDF the report with advice.
class ValveStrokeCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ValveStrokeCalibrationScreen(QWidget *parent = nullptr);
    ~ValveStrokeCalibrationScreen() override;

    void retranslate() override;

    int rowCount() const { return int(m_rows.size()); }
    std::vector<valve_stroke::RowText> rowTexts() const;
    bool hasResult() const { return m_hasResult; }
    const valve_stroke::Result &result() const { return m_result; }
    // The summary card's lines; empty before the first result.
    QStringList summaryLines() const;

    void addRow(const QString &command = {}, const QString &stroke = {});
    void removeRow(int index);
    void calculate();
    void exportPdf();

private:
    class StrokeRow;

    void renumber();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_instructions = nullptr;
    QLabel *m_pointsTitle = nullptr;
    ui::IconButton *m_addButton = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::HubButton *m_exportButton = nullptr;
    ui::Card *m_summaryCard = nullptr;
    QLabel *m_summaryTitle = nullptr;
    QLabel *m_maxLine = nullptr;
    QLabel *m_meanLine = nullptr;
    QLabel *m_hysteresisLine = nullptr;

    QList<StrokeRow *> m_rows;
    bool m_hasResult = false;
    valve_stroke::Result m_result;
};
