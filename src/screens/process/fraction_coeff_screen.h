#pragma once

#include "screens/process/fraction_coeff.h"
#include "screens/process/process_calculator_screen.h"

#include <QString>

#include <array>

class QLabel;

namespace ui {
class Card;
class NumberField;
class ResultRow;
class SegmentedButton;
class TextField;
} // namespace ui

// Fraction coefficients: a splitter into up to four streams, or a single recycle loop, with a
// free flow unit label and a plain-text report for the clipboard.
class FractionCoeffScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit FractionCoeffScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The report for the current results (what the copy action puts on the clipboard).
    QString buildReport() const;

private:
    void setMode(fraction_coeff::Mode mode);
    void calculate() override;
    void copyReport() override;
    void refresh();

    QLabel *m_info = nullptr;
    QLabel *m_modeTitle = nullptr;
    ui::SegmentedButton *m_modeButtons = nullptr;
    ui::TextField *m_unitCtrl = nullptr;
    ui::Card *m_splitterCard = nullptr;
    QLabel *m_splitterTitle = nullptr;
    ui::NumberField *m_inStreamCtrl = nullptr;
    std::array<ui::NumberField *, 4> m_aCtrls{};
    QLabel *m_splitterTip = nullptr;
    ui::Card *m_recycleCard = nullptr;
    QLabel *m_recycleTitle = nullptr;
    ui::NumberField *m_freshCtrl = nullptr;
    ui::NumberField *m_alphaCtrl = nullptr;
    QLabel *m_recycleTip = nullptr;
    QWidget *m_splitterRows = nullptr;
    ui::ResultRow *m_sumRow = nullptr;
    std::array<ui::ResultRow *, 4> m_outRows{};
    ui::ResultRow *m_remainingRow = nullptr;
    QWidget *m_recycleRows = nullptr;
    ui::ResultRow *m_alphaRow = nullptr;
    ui::ResultRow *m_recycleRow = nullptr;
    ui::ResultRow *m_mixerRow = nullptr;
    ui::ResultRow *m_productRow = nullptr;
    QLabel *m_notes = nullptr;

    fraction_coeff::Mode m_mode = fraction_coeff::Mode::Splitter;
    fraction_coeff::Results m_results;
};
