#pragma once

#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_calculator_screen.h"

#include <QList>

class QLabel;

namespace ui {
class NumberField;
} // namespace ui

class AppLocalizations;

// A module's datasheet values at another cell temperature.
class PvTemperatureEffectScreen : public pv::CalculatorScreen
{
    Q_OBJECT

public:
    explicit PvTemperatureEffectScreen(QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    QString warningsText() const { return m_warningsText; }
    QString reportText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    void calc() override;
    void reset() override;
    void refreshResults();
    QList<ui::NumberField *> fields() const;

    ui::NumberField *m_tcellCtrl = nullptr;
    ui::NumberField *m_pmaxCtrl = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_vmpCtrl = nullptr;
    ui::NumberField *m_impCtrl = nullptr;
    QLabel *m_coeffTitle = nullptr;
    ui::NumberField *m_gammaCtrl = nullptr;
    ui::NumberField *m_betaCtrl = nullptr;
    ui::NumberField *m_alphaCtrl = nullptr;
    QLabel *m_hint = nullptr;
    pv::ResultTextBlock m_block;
    QList<Message> m_errors; // per field, nullptr for none
    QString m_resultText;
    QString m_warningsText;
};
