/*
 * Declares the efficiency page, which keeps its last result apart from the widgets that show it.
 * `calc` and `reset` change that state, and `retranslate` and `refresh` bring the page into line
 * with it. The public getters read the stored state without recalculating.
 */
#pragma once

#include "screens/green_energy/pv_calculator_screen.h"
#include "screens/green_energy/pv_panel_efficiency.h"

#include <QList>

#include <optional>

class QLabel;
class QWidget;

namespace ui {
class DropDown;
class NumberField;
class Switch;
} // namespace ui

namespace pv {
class ResRow;
}

class AppLocalizations;

// Module efficiency from power, irradiance and a typed or measured area.
class PvPanelEfficiencyScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvPanelEfficiencyScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Empty before the first successful calculation, after a reset and after an efficiency above
    // 100 % was rejected.
    const std::optional<pv_eff::Result> &result() const { return m_result; }
    QString noteText() const { return m_note; }
    QString summaryText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc() override;
    void reset() override;
    void refresh();
    pv_eff::DimUnit unit() const;
    QList<ui::NumberField *> fields() const;

    ui::NumberField *m_pmaxCtrl = nullptr;
    ui::NumberField *m_gCtrl = nullptr;
    ui::NumberField *m_countCtrl = nullptr;
    QLabel *m_directTitle = nullptr;
    ui::Switch *m_direct = nullptr;
    ui::NumberField *m_areaCtrl = nullptr;
    // Holds the two sides and the unit, and is shown when the direct area switch is off.
    QWidget *m_dimensions = nullptr;
    ui::NumberField *m_widthCtrl = nullptr;
    ui::NumberField *m_heightCtrl = nullptr;
    ui::DropDown *m_unit = nullptr;
    // Three rows in a fixed order: area, efficiency, power.
    QList<pv::ResRow *> m_rows;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_noCalcLabel = nullptr;
    QWidget *m_reportRow = nullptr;
    QLabel *m_formulaTitle = nullptr;
    QLabel *m_formula = nullptr;
    QList<Message> m_errors; // per field of fields(), nullptr for none
    std::optional<pv_eff::Result> m_result;
    // Says which way the area was obtained; set and cleared together with `m_result`.
    QString m_note;
};
