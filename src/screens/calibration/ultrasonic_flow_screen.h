#pragma once

#include "screens/calibration/ultrasonic_flow.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class NumberField;
class SegmentedButton;
} // namespace ui

// The ultrasonic flow meter check: transit-time or Doppler, the pipe and liquid, and the
// velocity, flow, Reynolds number and expected reading for a target flow.
class UltrasonicFlowScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class Mode { TransitTime, Doppler };

    explicit UltrasonicFlowScreen(QWidget *parent = nullptr);

    void retranslate() override;

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The result rows as shown: label and value.
    QList<std::pair<QString, QString>> resultRows() const;

    void calcTransit();
    void calcDoppler();
    // Refuses under its field each value of the pipe and of these fields that is not finite, and
    // withholds the result; whether one is refused.
    bool refuseNotFinite(std::initializer_list<ui::NumberField *> fields);

private:
    ultrasonic::Pipe pipe() const;
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::SegmentedButton *m_modeButton = nullptr;
    QLabel *m_pipeTitle = nullptr;
    ui::NumberField *m_outerDiameter = nullptr;
    ui::NumberField *m_wallThickness = nullptr;
    ui::NumberField *m_density = nullptr;
    ui::NumberField *m_viscosity = nullptr;
    ui::NumberField *m_soundSpeed = nullptr;
    ui::Card *m_transitCard = nullptr;
    QLabel *m_transitTitle = nullptr;
    ui::NumberField *m_transitAngle = nullptr;
    ui::NumberField *m_pathCount = nullptr;
    ui::NumberField *m_deltaT = nullptr;
    ui::Card *m_dopplerCard = nullptr;
    QLabel *m_dopplerTitle = nullptr;
    ui::NumberField *m_carrierFrequency = nullptr;
    ui::NumberField *m_dopplerAngle = nullptr;
    ui::NumberField *m_deltaF = nullptr;
    // One target flow field, shown in the card of the chosen principle.
    ui::NumberField *m_targetFlow = nullptr;
    QPushButton *m_transitButton = nullptr;
    QPushButton *m_dopplerButton = nullptr;
    ui::Card *m_resultsCard = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QList<std::pair<QLabel *, QLabel *>> m_rows; // velocity, flow, Reynolds, expected Δt, expected Δf
    QLabel *m_tipsTitle = nullptr;
    QLabel *m_tips = nullptr;

    Mode m_mode = Mode::TransitTime;
    std::optional<ultrasonic::Result> m_result;
};
