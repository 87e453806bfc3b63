#pragma once

#include "screens/calibration/radar_calibration.h"
#include "ui/frame/tool_screen.h"

#include <optional>
#include <vector>

class AppLocalizations;
class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class NumberField;
} // namespace ui

namespace calibration {
class CalibrationTable;
}

// The radar / GWR level sheet: measurement type, vessel and nozzle, the lengths each choice
// needs; the button gives the levels, currents and volumes at 0 to 100 % with a summary, or a
// message.
class RadarCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit RadarCalibrationScreen(QWidget *parent = nullptr);
    ~RadarCalibrationScreen() override;

    void retranslate() override;

    // The catalogue text of a choice's key; any other text as it is.
    static QString locStr(const QString &key, const AppLocalizations &l10n);

    const QString &resultText() const { return m_resultText; }
    const QString &warningText() const { return m_warningText; }
    const std::vector<radar::Row> &tableRows() const { return m_tableRows; }
    std::optional<double> maxUpperThickness() const { return m_maxUpperThickness; }

    void calculate();

private:
    void refresh();
    radar::Inputs inputs() const;
    QString summary(const radar::Outcome &outcome, const AppLocalizations &l10n) const;

    ui::AppBar *m_appBar = nullptr;
    ui::DropDown *m_measDrop = nullptr;
    ui::DropDown *m_vesselDrop = nullptr;
    ui::DropDown *m_nozzleDrop = nullptr;
    ui::NumberField *m_tankHeightCtrl = nullptr;
    ui::NumberField *m_tankDiameterCtrl = nullptr;
    ui::NumberField *m_nozzleLengthCtrl = nullptr;
    ui::NumberField *m_offsetCtrl = nullptr;
    ui::NumberField *m_deadZoneTopCtrl = nullptr;
    ui::NumberField *m_deadZoneBottomCtrl = nullptr;
    ui::NumberField *m_prismWidthCtrl = nullptr;
    ui::NumberField *m_prismLengthCtrl = nullptr;
    ui::NumberField *m_sphereDiameterCtrl = nullptr;
    ui::NumberField *m_probeLengthCtrl = nullptr;
    ui::NumberField *m_upperDielectricCtrl = nullptr;
    ui::NumberField *m_lowerDielectricCtrl = nullptr;
    QWidget *m_prismLine = nullptr;
    QWidget *m_dielectricLine = nullptr;
    QLabel *m_warning = nullptr;
    ui::HubButton *m_button = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_result = nullptr;
    calibration::CalibrationTable *m_table = nullptr;
    QLabel *m_note = nullptr;

    QString m_measType = radar::measTypes().at(0);
    QString m_vesselType = radar::vesselTypes().at(0);
    QString m_nozzleType = radar::nozzleTypes().at(0);
    QString m_resultText;
    QString m_warningText;
    std::vector<radar::Row> m_tableRows;
    std::optional<double> m_maxUpperThickness;
};
