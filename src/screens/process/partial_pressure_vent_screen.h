#pragma once

#include "screens/process/partial_pressure_vent.h"
#include "ui/frame/tool_screen.h"

#include <QString>

class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class Card;
class Chip;
class IconButton;
class NumberField;
class ResultRow;
class WrapButton;
} // namespace ui

// Vent flow of a condenser or vent line from the partial pressure of its non-condensable gas,
// with the water and organic vapour it carries, and a plain-text report.
class PartialPressureVentScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PartialPressureVentScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The report of the last calculation in the current language.
    QString buildReport() const;

private:
    // A vapour-pressure source chooser with its field or note.
    struct PsatBlock
    {
        ui::Card *box = nullptr;
        QLabel *title = nullptr;
        ui::Chip *manual = nullptr;
        ui::Chip *antoine = nullptr;
        ui::NumberField *field = nullptr;
        QLabel *note = nullptr;
    };
    PsatBlock psatBlock(bool antoineAllowed, const QString &text, const QString &hint,
                        partial_pressure::PsatMode *mode);
    partial_pressure::Inputs inputs() const;
    void calculate();
    void copyReport();
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::IconButton *m_calcAction = nullptr;

    partial_pressure::PsatMode m_waterMode = partial_pressure::PsatMode::antoine;
    partial_pressure::PsatMode m_organicMode = partial_pressure::PsatMode::manual;
    QString m_error;
    std::optional<partial_pressure::Results> m_results;

    QLabel *m_intro = nullptr;
    QLabel *m_inputsTitle = nullptr;
    ui::NumberField *m_totalCtrl = nullptr;
    ui::NumberField *m_tempCtrl = nullptr;
    ui::NumberField *m_flowCtrl = nullptr;
    QLabel *m_psatTitle = nullptr;
    PsatBlock m_water;
    PsatBlock m_organic;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::ResultRow *m_waterRow = nullptr;
    ui::ResultRow *m_organicRow = nullptr;
    ui::ResultRow *m_pNcRow = nullptr;
    ui::ResultRow *m_yNcRow = nullptr;
    ui::ResultRow *m_totalRow = nullptr;
    QLabel *m_carriedTitle = nullptr;
    ui::ResultRow *m_waterFlowRow = nullptr;
    ui::ResultRow *m_organicFlowRow = nullptr;
    QLabel *m_fieldNote = nullptr;
};
