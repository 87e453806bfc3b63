#pragma once

#include "screens/calibration/mass_flow_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class HubButton;
class IconButton;
class NumberField;
} // namespace ui

namespace calibration {
class CalibrationTable;
}

// The mass and volumetric flow calibration sheet: meter type, zero offset and density factor,
// five reference and device pairs; Calculate shows the error table and the correction card.
class MassFlowCalibrationScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit MassFlowCalibrationScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const QString &errorText() const { return m_error; }
    const std::vector<mass_flow::RowResult> &rows() const { return m_rows; }
    bool hasStats() const { return m_hasStats; }
    // The lines of the statistics card as shown.
    QStringList statsLines() const;

    void calculate();
    void showHelp();

private:
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_helpButton = nullptr;
    ui::DropDown *m_meterDrop = nullptr;
    ui::NumberField *m_zeroCtrl = nullptr;
    ui::NumberField *m_densityCtrl = nullptr;
    QLabel *m_pointsTitle = nullptr;
    QList<ui::NumberField *> m_refCtrls;
    QList<ui::NumberField *> m_devCtrls;
    QLabel *m_errorLine = nullptr;
    ui::HubButton *m_calculateButton = nullptr;
    ui::Card *m_tableCard = nullptr;
    calibration::CalibrationTable *m_table = nullptr;
    ui::Card *m_statsCard = nullptr;
    QList<QLabel *> m_statsLines;

    QString m_meterType = QString::fromUtf16(mass_flow::kCoriolis);
    std::vector<mass_flow::RowResult> m_rows;
    mass_flow::Stats m_stats;
    bool m_hasStats = false;
    QString m_error;
    QString m_modeNote;
};
