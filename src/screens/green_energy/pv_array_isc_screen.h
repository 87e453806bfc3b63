#pragma once

#include "screens/green_energy/pv_array_isc.h"
#include "ui/frame/tool_screen.h"

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv_array_isc_ui {
class ValueTile;
}

// The quick array short-circuit current: string, array and design currents as three tiles.
class PvArrayIscScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvArrayIscScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_array_isc::Currents> &currents() const { return m_currents; }
    // The values of the string, array and design tiles, as shown.
    QStringList tileValues() const;

private:
    void calc();
    void refreshTiles();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_parallelCtrl = nullptr;
    ui::NumberField *m_seriesCtrl = nullptr;
    QLabel *m_applyTitle = nullptr;
    QLabel *m_applySub = nullptr;
    ui::Switch *m_apply125 = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    pv_array_isc_ui::ValueTile *m_stringTile = nullptr;
    pv_array_isc_ui::ValueTile *m_arrayTile = nullptr;
    pv_array_isc_ui::ValueTile *m_designTile = nullptr;
    QLabel *m_note = nullptr;
    std::optional<pv_array_isc::Currents> m_currents;
};
