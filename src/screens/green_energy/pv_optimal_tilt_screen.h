#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_calculator_screen.h"
#include "screens/green_energy/pv_optimal_tilt.h"

#include <optional>

class QLabel;

namespace ui {
class DropDown;
class NumberField;
class Switch;
} // namespace ui

namespace pv {
class ResRow;
}

// The tilt to give a fixed array at a latitude, for the whole year or one season, with the
// direction to face, the months it applies to and a rough comparison with a fixed roof.
class PvOptimalTiltScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvOptimalTiltScreen(QWidget *parent = nullptr);

    void retranslate() override;

    struct Results
    {
        std::optional<double> absLatitude;
        std::optional<bool> northern;
        std::optional<pv_tilt::Recommendations> recommendations;
        std::optional<double> selected;
        std::optional<double> roof;
        std::optional<double> diff;
        std::optional<double> loss;
        // Finished texts in the language of the calculation.
        std::optional<QString> facing;
        std::optional<QString> months;
    };
    const Results &results() const { return m_results; }
    QString reportText() const;

private:
    void calc() override;
    void reset() override;
    void refresh();
    pv_tilt::SeasonMode mode() const;
    QString roofCompareLine() const;
    QString lossLine() const;
    static QString seasonTitle(pv_tilt::SeasonMode mode);
    static QString noteByDiff(double absDiff);

    ui::NumberField *m_latCtrl = nullptr;
    ui::DropDown *m_mode = nullptr;
    QLabel *m_roofFixedTitle = nullptr;
    ui::Switch *m_roofFixed = nullptr;
    ui::NumberField *m_roofCtrl = nullptr;
    QLabel *m_tip = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_selectedRow = nullptr;
    pv::ResRow *m_facingRow = nullptr;
    pv::ResRow *m_whenRow = nullptr;
    pv::ResRow *m_annualRow = nullptr;
    pv::ResRow *m_winterRow = nullptr;
    pv::ResRow *m_summerRow = nullptr;
    pv::ResRow *m_springFallRow = nullptr;
    QWidget *m_roofBlock = nullptr;
    pv::ResRow *m_roofRow = nullptr;
    pv::ResRow *m_diffRow = nullptr;
    pv::ResRow *m_lossRow = nullptr;
    QLabel *m_diffNote = nullptr;
    QLabel *m_azimuthNote = nullptr;
    QLabel *m_noCalc = nullptr;
    pv::RangeError m_latError;
    pv::RangeError m_roofError;
    Results m_results;
};
