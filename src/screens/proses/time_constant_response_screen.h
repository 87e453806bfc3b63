/*
 * Declares a tool page built directly on ui::ToolScreen, which therefore carries its own app bar,
 * copy action, buttons and error card beside the inputs and result rows. Calculating, copying and
 * refreshing are private steps; from outside, the page offers its translation, its error text and
 * its report. The last error and the last results are kept as members, apart from the widgets.
 */
#pragma once

#include "screens/proses/time_constant_response.h"
#include "ui/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class IconButton;
class NumberField;
class ResultRow;
} // namespace ui

// Time constant and response times of first-order systems: one τ, and a composite τ_eq of
// process, sensor and transmitter, with a plain-text report.
class TimeConstantResponseScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TimeConstantResponseScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // Returns the stored text as it is and calculates nothing, so it tells of the last time
    // m_error was set and not of what is in the fields now.
    QString errorMessage() const { return m_error; }
    QString buildReport() const;

private:
    void calculate();
    void copyReport();
    void refresh();

    // The widget pointers start as null, so none of them may be used before it has been assigned.
    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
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
    QPushButton *m_calcButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    ui::Card *m_resultCard = nullptr;
    QLabel *m_resultTitle = nullptr;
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

    QString m_error;
    // A full object and not a pointer, which is why the header of time_constant is included above;
    // there is a value to read even before a first calculation.
    time_constant::Results m_results;
};
