#pragma once

#include "screens/green_energy/pv_calculator_screen.h"

#include <QList>

#include <optional>

class QLabel;
class QWidget;

namespace ui {
class NumberField;
class Switch;
} // namespace ui

class AppLocalizations;

// Cell temperature by the NOCT model with an optional wind correction.
class PvCellTemperatureScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvCellTemperatureScreen(QWidget *parent = nullptr);

    void retranslate() override;

    std::optional<double> cellTemperature() const { return m_tcell; }
    QString summaryText() const { return m_summary; }
    QString warningsText() const { return m_warnings; }
    QString reportText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc() override;
    void reset() override;
    void refresh();
    QString tcellLine() const;
    QList<ui::NumberField *> fields() const;

    ui::NumberField *m_taCtrl = nullptr;
    ui::NumberField *m_gCtrl = nullptr;
    ui::NumberField *m_noctCtrl = nullptr;
    ui::NumberField *m_windCtrl = nullptr;
    QLabel *m_windTitle = nullptr;
    ui::Switch *m_wind = nullptr;
    QLabel *m_hint = nullptr;
    QWidget *m_result = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QLabel *m_tcellLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    QLabel *m_warningsLabel = nullptr;
    QLabel *m_noCalcLabel = nullptr;
    QList<Message> m_errors; // per field of fields(), nullptr for none
    std::optional<double> m_tcell;
    QString m_summary;
    QString m_warnings;
};
