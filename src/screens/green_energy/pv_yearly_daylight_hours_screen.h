#pragma once

#include "screens/green_energy/pv_calculator_screen.h"

class QLabel;

namespace ui {
class NumberField;
} // namespace ui

class AppLocalizations;

// Day length and declination of one day at a latitude, with the daylight hours of a year.
class PvYearlyDaylightHoursScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvYearlyDaylightHoursScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    QString warningText() const { return m_warningText; }
    QString reportText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc() override;
    void reset() override;
    void refreshResults();

    ui::NumberField *m_latCtrl = nullptr;
    ui::NumberField *m_doyCtrl = nullptr;
    QWidget *m_resultsBlock = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_warning = nullptr;
    Message m_latError = nullptr;
    Message m_doyError = nullptr;
    QString m_resultText;
    QString m_warningText;
};
