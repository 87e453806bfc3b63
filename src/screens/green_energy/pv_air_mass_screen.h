#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "ui/tool_screen.h"

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class IconButton;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
}

// Air mass from the sun's elevation or zenith angle, corrected for the site's altitude.
class PvAirMassScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class AngleMode { elevation, zenith };

    explicit PvAirMassScreen(QWidget *parent = nullptr);

    void retranslate() override;

    struct Results
    {
        std::optional<double> elevation, zenith, airMass, pressure, airMassCorrected;
    };
    const Results &results() const { return m_results; }
    QString reportText() const;

private:
    void calc();
    void reset();
    void refresh();
    void showInfo();
    AngleMode mode() const;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_infoAction = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::DropDown *m_mode = nullptr;
    ui::NumberField *m_angleCtrl = nullptr;
    ui::NumberField *m_altitudeCtrl = nullptr;
    QLabel *m_tip = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_elevationRow = nullptr;
    pv::ResRow *m_zenithRow = nullptr;
    pv::ResRow *m_amRow = nullptr;
    pv::ResRow *m_pressureRow = nullptr;
    pv::ResRow *m_amCorrectedRow = nullptr;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_noCalcLabel = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
    pv::RangeError m_angleError;
    pv::RangeError m_altitudeError;
    Results m_results;
};
