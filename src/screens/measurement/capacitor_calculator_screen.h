#pragma once

#include "screens/measurement/capacitor_calculator.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace colorband {
class BandRow;
class ModeChips;
class ValueInput;
} // namespace colorband

namespace ui {
class AppBar;
} // namespace ui

// Capacitor colour codes of four bands, both ways: the capacitance and tolerance of the chosen
// bands, or the digit and multiplier bands of a typed capacitance; with a drawing.
class CapacitorCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class CapacitorMode { colorsToValue, valueToColors };

    explicit CapacitorCalculatorScreen(QWidget *parent = nullptr);
    ~CapacitorCalculatorScreen() override;

    void retranslate() override;

    QString result() const { return m_result; }
    CapacitorMode mode() const { return m_mode; }
    const capacitor::Bands &bands() const { return m_bands; }

private:
    class CapacitorVisual;

    void setMode(CapacitorMode mode);
    void updateResultUsingBands();
    void recalculateFromValue();
    void recalculate();
    void showState();
    QString localizedName(const QString &code) const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_heading = nullptr;
    std::unique_ptr<colorband::ModeChips> m_modeChips;
    std::unique_ptr<colorband::ValueInput> m_valueInput;
    CapacitorVisual *m_visual = nullptr;
    colorband::BandRow *m_digit1Row = nullptr;
    colorband::BandRow *m_digit2Row = nullptr;
    colorband::BandRow *m_multiplierRow = nullptr;
    colorband::BandRow *m_toleranceRow = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;

    CapacitorMode m_mode = CapacitorMode::colorsToValue;
    capacitor::Bands m_bands;
    QString m_result;
    bool m_syncing = false;
};
