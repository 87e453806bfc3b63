#pragma once

#include "screens/measurement/resistor_calculator.h"
#include "ui/frame/tool_screen.h"

#include <QList>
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
class DropDown;
} // namespace ui

// Resistor colour codes of 4, 5 or 6 bands, both ways: the value, tolerance and temperature
// coefficient of the chosen bands, or the bands of a typed resistance; with a drawing.
class ResistorColorCodeScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class ResistorMode { colorsToValue, valueToColors };

    explicit ResistorColorCodeScreen(QWidget *parent = nullptr);
    ~ResistorColorCodeScreen() override;

    void retranslate() override;

    QString result() const { return m_result; }
    ResistorMode mode() const { return m_mode; }
    int bandCount() const { return m_bandCount; }
    const resistor::Bands &bands() const { return m_bands; }

private:
    class ResistorVisual;

    void setMode(ResistorMode mode);
    void setBandCount(int count);
    void updateResultUsingBands();
    void recalculateFromValue();
    void recalculate();
    void showState();
    QString colorName(const QString &code) const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_strip = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_intro = nullptr;
    std::unique_ptr<colorband::ModeChips> m_modeChips;
    std::unique_ptr<colorband::ValueInput> m_valueInput;
    ui::DropDown *m_bandCountDropDown = nullptr;
    ResistorVisual *m_visual = nullptr;
    colorband::BandRow *m_digit1Row = nullptr;
    colorband::BandRow *m_digit2Row = nullptr;
    colorband::BandRow *m_digit3Row = nullptr;
    colorband::BandRow *m_multiplierRow = nullptr;
    colorband::BandRow *m_toleranceRow = nullptr;
    colorband::BandRow *m_ppmRow = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_note1 = nullptr;
    QLabel *m_note2 = nullptr;

    int m_bandCount = 4;
    ResistorMode m_mode = ResistorMode::colorsToValue;
    resistor::Bands m_bands;
    QString m_result;
    bool m_syncing = false;
};
