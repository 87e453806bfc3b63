/*
 * Declares the air mass page, which keeps the outcome of the last accepted calculation apart from
 * the widgets that show it. calc() and reset() replace m_results and the two range errors, and
 * refresh() and reportText() only read them. Others can read the numbers through results() without
 * parsing the shown text.
 */
#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_calculator_screen.h"

#include <optional>

class QLabel;

namespace ui {
class DropDown;
class NumberField;
} // namespace ui

namespace pv {
class ResRow;
}

// Air mass from the sun's elevation or zenith angle, corrected for the site's altitude.
class PvAirMassScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    enum class AngleMode { elevation, zenith };

    explicit PvAirMassScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Every value is empty before the first calculation and after a reset. The two air masses are
    // set together, and only when the elevation is above 0.
    struct Results
    {
        std::optional<double> elevation, zenith, airMass, pressure, airMassCorrected;
    };
    const Results &results() const { return m_results; }
    QString reportText() const;

private:
    void calc() override;
    void reset() override;
    void refresh();
    AngleMode mode() const;

    ui::DropDown *m_mode = nullptr;
    ui::NumberField *m_angleCtrl = nullptr;
    ui::NumberField *m_altitudeCtrl = nullptr;
    QLabel *m_tip = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_elevationRow = nullptr;
    pv::ResRow *m_zenithRow = nullptr;
    pv::ResRow *m_amRow = nullptr;
    pv::ResRow *m_pressureRow = nullptr;
    pv::ResRow *m_amCorrectedRow = nullptr;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_noCalcLabel = nullptr;
    // Kept as error values rather than texts, so that retranslate() can word them again; the
    // default state means no error.
    pv::RangeError m_angleError;
    pv::RangeError m_altitudeError;
    Results m_results;
};
