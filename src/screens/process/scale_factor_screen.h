#pragma once

#include "screens/process/process_calculator_screen.h"
#include "screens/process/scale_factor.h"

#include <QString>

#include <array>

class QLabel;

namespace ui {
class Chip;
class NumberField;
class ResultRow;
class TextField;
} // namespace ui

// Capacity scale factor: a target capacity in t/y, t/d or kg/h, the annual hours, a base stream
// and up to five other streams scaled by the same factor, with a plain-text report.
class ScaleFactorScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit ScaleFactorScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString buildReport() const;

private:
    QString unitLabel(scale_factor::CapacityUnit unit) const;
    void chooseUnit(scale_factor::CapacityUnit unit);
    void calculate() override;
    void copyReport() override;
    void refresh();

    QLabel *m_info = nullptr;
    QLabel *m_targetTitle = nullptr;
    ui::NumberField *m_targetCtrl = nullptr;
    std::array<ui::Chip *, 3> m_unitChips{};
    ui::NumberField *m_hoursCtrl = nullptr;
    QLabel *m_baseTitle = nullptr;
    ui::NumberField *m_baseCtrl = nullptr;
    ui::TextField *m_baseUnitCtrl = nullptr;
    QLabel *m_baseTip = nullptr;
    QLabel *m_othersTitle = nullptr;
    std::array<ui::NumberField *, 5> m_otherCtrls{};
    std::array<ui::TextField *, 5> m_otherUnitCtrls{};
    QLabel *m_othersTip = nullptr;
    ui::ResultRow *m_targetRow = nullptr;
    ui::ResultRow *m_factorRow = nullptr;
    ui::ResultRow *m_scaledBaseRow = nullptr;
    QLabel *m_scaledOthersTitle = nullptr;
    std::array<ui::ResultRow *, 5> m_otherRows{};
    QLabel *m_notes = nullptr;

    scale_factor::CapacityUnit m_unit = scale_factor::CapacityUnit::TPerYear;
    scale_factor::Results m_results;
};
