#pragma once

#include "pdf/document.h"
#include "screens/calibration/level_switch_calibration.h"
#include "ui/frame/tool_screen.h"

class AppLocalizations;
class QLabel;

namespace ui {
class HubButton;
class AppBar;
class Card;
class DropDown;
class NumberField;
} // namespace ui

namespace calibration {
class ResultSection;
}

namespace level_switch {

// The switch type's label in the catalogue's language.
QString switchTypeLabel(LevelSwitchType type, const AppLocalizations &l10n);
AdviceTexts adviceTexts(const AppLocalizations &l10n);

// What the report prints: the level texts as they stand, the type chosen now, the stored result.
struct ReportData
{
    QString expectedOn, expectedOff, measuredOn, measuredOff;
    LevelSwitchType type = LevelSwitchType::magneticFloat;
    Result result;
    QString date;
};

// The report's catalogue texts (sw_msg_13 to sw_msg_30 by name), taken when the export starts.
struct ReportTexts
{
    QString title, date, plant, tagNo, deviceType, technician, calibrationData;
    QStringList header;
    QString summary, maxError, meanError, hysteresis, comments, note;
    QStringList typeLabels; // by LevelSwitchType
    AdviceTexts advice;

    static ReportTexts from(const AppLocalizations &l10n);
};

// The A4 sign-off report in the built-in Helvetica.
pdf::Document buildReport(const ReportData &data, const ReportTexts &texts,
                          Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace level_switch

// The level switch sheet: tank height and switch type, the expected and measured ON and OFF
// levels; CALCULATE gives the deviations and the hysteresis, EXPORT PDF the sign-off report.
class LevelSwitchCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit LevelSwitchCalibrationScreen(QWidget *parent = nullptr);
    ~LevelSwitchCalibrationScreen() override;

    void retranslate() override;

    bool hasResult() const { return m_hasResult; }
    const level_switch::Result &result() const { return m_result; }
    level_switch::LevelSwitchType switchType() const { return m_switchType; }
    QStringList summaryLines() const;
    level_switch::ReportData reportData() const;

    void calculate();
    void exportPdf();

private:
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_configTitle = nullptr;
    QLabel *m_expectedTitle = nullptr;
    QLabel *m_measuredTitle = nullptr;
    ui::NumberField *m_tankHeightCtrl = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    ui::NumberField *m_expectedOnCtrl = nullptr;
    ui::NumberField *m_expectedOffCtrl = nullptr;
    ui::NumberField *m_measuredOnCtrl = nullptr;
    ui::NumberField *m_measuredOffCtrl = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::HubButton *m_exportButton = nullptr;
    calibration::ResultSection *m_results = nullptr;

    level_switch::LevelSwitchType m_switchType = level_switch::LevelSwitchType::magneticFloat;
    bool m_hasResult = false;
    level_switch::Result m_result;
};
