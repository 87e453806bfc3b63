#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_calculator_screen.h"
#include "screens/green_energy/pv_inclined_irradiance.h"

#include <optional>

class QLabel;

namespace ui {
class NumberField;
class Switch;
} // namespace ui

namespace pv {
class ResRow;
}

// Irradiance on the plane of a tilted array for one moment (beam + isotropic sky diffuse +
// ground reflected), the GHI estimated from DNI and DHI or typed.
class PvTiltedIrradianceScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvTiltedIrradianceScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_poa::Result> &results() const { return m_results; }
    QString reportText() const;

private:
    void calc() override;
    void reset() override;
    void refresh();

    // A field of the form with its bounds.
    struct Input
    {
        ui::NumberField *field = nullptr;
        bool required = true;
        double min = 0;
        double max = 0;
        pv::RangeError error;
    };

    Input m_dni, m_dhi, m_ghi, m_tilt, m_zenith, m_daz, m_albedo;
    QLabel *m_autoGhiTitle = nullptr;
    QLabel *m_autoGhiSubtitle = nullptr;
    ui::Switch *m_autoGhi = nullptr;
    QLabel *m_tip = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_cosRow = nullptr;
    pv::ResRow *m_beamRow = nullptr;
    pv::ResRow *m_diffuseRow = nullptr;
    pv::ResRow *m_groundRow = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_modelNote = nullptr;
    QLabel *m_noCalc = nullptr;
    QLabel *m_reportTitle = nullptr;
    QLabel *m_report = nullptr;
    std::optional<pv_poa::Result> m_results;
};
