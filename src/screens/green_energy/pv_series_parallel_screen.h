#pragma once

#include "screens/green_energy/pv_series_parallel.h"
#include "screens/green_energy/pv_field_messages.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class InfoCard;
class ResRow;
} // namespace pv

// Series and parallel wiring of identical modules: the array's voltages, currents and power.
class PvSeriesParallelScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvSeriesParallelScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_series_parallel::Array> &result() const { return m_result; }
    // The fields' rows: 1 when all stand side by side, else one row per field.
    int moduleFieldRows() const;

private:
    void calc();
    void reset();
    void refreshResults();

    ui::AppBar *m_appBar = nullptr;
    pv::InfoCard *m_info = nullptr;
    pv::InfoCard *m_next = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_wiringTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_vmpCtrl = nullptr;
    ui::NumberField *m_impCtrl = nullptr;
    ui::NumberField *m_nsCtrl = nullptr;
    ui::NumberField *m_npCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QList<pv::ResRow *> m_rows;
    QLabel *m_note = nullptr;
    std::optional<pv_series_parallel::Array> m_result;
    pv::FieldMessages m_messages;
};
