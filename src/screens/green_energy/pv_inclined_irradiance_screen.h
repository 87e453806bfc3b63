#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_inclined_irradiance.h"
#include "ui/tool_screen.h"

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class IconButton;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
}

// Irradiance on the plane of a tilted array for one moment (beam + isotropic sky diffuse +
// ground reflected), the GHI estimated from DNI and DHI or typed.
class PvTiltedIrradianceScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvTiltedIrradianceScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_poa::Result> &results() const { return m_results; }
    QString reportText() const;

private:
    void calc();
    void reset();
    void refresh();
    void showInfo();
    ui::NumberField *numField(const QString &initial);

    // A field of the form with its bounds.
    struct Input
    {
        ui::NumberField *field = nullptr;
        bool required = true;
        double min = 0;
        double max = 0;
        pv::RangeError error;
    };

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_infoAction = nullptr;
    QLabel *m_inputsTitle = nullptr;
    Input m_dni, m_dhi, m_ghi, m_tilt, m_zenith, m_daz, m_albedo;
    QLabel *m_autoGhiTitle = nullptr;
    QLabel *m_autoGhiSubtitle = nullptr;
    ui::Switch *m_autoGhi = nullptr;
    QLabel *m_tip = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QWidget *m_shown = nullptr;
    pv::ResRow *m_cosRow = nullptr;
    pv::ResRow *m_beamRow = nullptr;
    pv::ResRow *m_diffuseRow = nullptr;
    pv::ResRow *m_groundRow = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_modelNote = nullptr;
    QLabel *m_noCalc = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
    QLabel *m_reportTitle = nullptr;
    QLabel *m_report = nullptr;
    std::optional<pv_poa::Result> m_results;
};
