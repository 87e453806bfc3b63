/*
 * Declares a calculator page that plugs into process::CalculatorScreen by overriding its
 * calculate, copy and translation functions. The input fields, the result rows and one Results
 * value live side by side as members, and buildReport() is const, so making a report cannot change
 * the stored figures.
 */
#pragma once

#include "screens/process/process_calculator_screen.h"
#include "screens/process/time_constant_response.h"

#include <QString>

class QLabel;

namespace ui {
class Card;
class NumberField;
class ResultRow;
} // namespace ui

// Time constant and response times of first-order systems: one τ, and a composite τ_eq of
// process, sensor and transmitter, with a plain-text report.
class TimeConstantResponseScreen : public process::CalculatorScreen
{
    Q_OBJECT

public:
    explicit TimeConstantResponseScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString buildReport() const;

private:
    // Private here, so code that holds this type cannot call it directly; the call arrives through
    // the base class's virtual function.
    void calculate() override;
    void copyReport() override;
    void refresh();

    QLabel *m_info = nullptr;
    QLabel *m_singleTitle = nullptr;
    ui::NumberField *m_tauCtrl = nullptr;
    QLabel *m_singleNote = nullptr;
    QLabel *m_compositeTitle = nullptr;
    QLabel *m_compositeHint = nullptr;
    ui::NumberField *m_tauPCtrl = nullptr;
    ui::NumberField *m_tauSCtrl = nullptr;
    ui::NumberField *m_tauTCtrl = nullptr;
    QLabel *m_compositeNote = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_singleHeading = nullptr;
    ui::ResultRow *m_t63Row = nullptr;
    ui::ResultRow *m_t90Row = nullptr;
    ui::ResultRow *m_t95Row = nullptr;
    ui::ResultRow *m_t98Row = nullptr;
    QLabel *m_compositeHeading = nullptr;
    ui::ResultRow *m_tauPRow = nullptr;
    ui::ResultRow *m_tauSRow = nullptr;
    ui::ResultRow *m_tauTRow = nullptr;
    ui::ResultRow *m_tauEqRow = nullptr;
    ui::ResultRow *m_t90EqRow = nullptr;
    ui::ResultRow *m_t95EqRow = nullptr;
    ui::ResultRow *m_t98EqRow = nullptr;
    QLabel *m_notes = nullptr;

    // Held by value, so the header of time_constant has to be included above, while the widget
    // classes, used only through pointers, need no more than forward declarations.
    time_constant::Results m_results;
};
