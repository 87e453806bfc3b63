#pragma once

#include "screens/calibration/displacer_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <vector>

class QLabel;

namespace ui {
class HubButton;
class AppBar;
class DropDown;
class NumberField;
} // namespace ui

namespace calibration {
class CalibrationTable;
}

// The displacer calibration sheet: calibration type, displacer length and diameter and one or
// two densities; the button builds the five-point table of heights and weights or says what is
// missing.
class DisplacerCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit DisplacerCalibrationScreen(QWidget *parent = nullptr);
    ~DisplacerCalibrationScreen() override;

    void retranslate() override;

    const QString &calibrationType() const { return m_calibrationType; }
    const QString &errorText() const { return m_errorText; }
    const std::vector<displacer::Row> &tableRows() const { return m_tableRows; }

    void calculate();

private:
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_diameterCtrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    ui::NumberField *m_upperDensityCtrl = nullptr;
    ui::NumberField *m_lowerDensityCtrl = nullptr;
    QLabel *m_error = nullptr;
    ui::HubButton *m_button = nullptr;
    calibration::CalibrationTable *m_table = nullptr;
    QLabel *m_note = nullptr;

    QString m_calibrationType = QString::fromUtf16(displacer::kLevel);
    QString m_errorText;
    std::vector<displacer::Row> m_tableRows;
};
