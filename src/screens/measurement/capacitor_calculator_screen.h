#pragma once

#include "screens/measurement/capacitor_calculator.h"
#include "ui/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class DropDown;
class FormGrid;
class TextField;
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
    class BandRow;
    class CapacitorVisual;

    void setMode(CapacitorMode mode);
    void updateResultUsingBands();
    void recalculateFromValue();
    void recalculate();
    void showState();
    QString localizedName(const QString &code) const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_modeLabel = nullptr;
    QPushButton *m_colorsChip = nullptr;
    QPushButton *m_valueChip = nullptr;
    ui::FormGrid *m_chips = nullptr;
    QWidget *m_valueBox = nullptr;
    ui::TextField *m_valueCtrl = nullptr;
    ui::DropDown *m_unitDropDown = nullptr;
    CapacitorVisual *m_visual = nullptr;
    BandRow *m_digit1Row = nullptr;
    BandRow *m_digit2Row = nullptr;
    BandRow *m_multiplierRow = nullptr;
    BandRow *m_toleranceRow = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;

    CapacitorMode m_mode = CapacitorMode::colorsToValue;
    capacitor::Bands m_bands;
    QString m_unit = u"nF"_qs;
    QString m_result;
    bool m_syncing = false;
};
