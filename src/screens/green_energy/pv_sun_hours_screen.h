#pragma once

#include "screens/green_energy/pv_calculator_screen.h"
#include "screens/green_energy/pv_sun_hours.h"

#include <QList>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace ui {
class NumberField;
class SegmentedButton;
class Switch;
} // namespace ui

// Peak sun hours from annual irradiation or daily PSH, with the annual energy of a system.
class PvSunHoursScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvSunHoursScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_psh::Result> &result() const { return m_result; }
    QString reportText() const;

private:
    struct Tile
    {
        QWidget *box = nullptr;
        QLabel *label = nullptr;
        QLabel *value = nullptr;
    };
    Tile tile(const QString &icon);
    void calc() override;
    void reset() override;
    void refresh();
    bool annualMode() const;
    QList<ui::NumberField *> fields() const;

    ui::SegmentedButton *m_mode = nullptr;
    ui::NumberField *m_annualCtrl = nullptr;
    ui::NumberField *m_dailyCtrl = nullptr;
    ui::NumberField *m_daysCtrl = nullptr;
    QLabel *m_energyTitle = nullptr;
    QLabel *m_energySub = nullptr;
    ui::Switch *m_energy = nullptr;
    QWidget *m_systemRow = nullptr;
    ui::NumberField *m_pdcCtrl = nullptr;
    ui::NumberField *m_prCtrl = nullptr;
    QWidget *m_tiles = nullptr;
    QList<Tile> m_tileList;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_noCalcLabel = nullptr;
    // Per field of fields(): the message under it, composed in the current language; empty for none.
    QList<std::function<QString()>> m_errors;
    std::optional<pv_psh::Result> m_result;
};
