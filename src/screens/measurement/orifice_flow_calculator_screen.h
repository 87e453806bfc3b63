#pragma once

#include "screens/measurement/orifice_flow_calculator.h"
#include "ui/frame/tool_screen.h"

class QAbstractButton;
class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
} // namespace ui

// The orifice/nozzle flow calculator with its diagram of the quantities.
class OrificeFlowCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // The diagram installed with the application.
    static constexpr const char *diagramPath = ":/assets/images/orifice_diagram.png";

    explicit OrificeFlowCalculatorScreen(QWidget *parent = nullptr);
    // The same page with the diagram read from another file.
    explicit OrificeFlowCalculatorScreen(const QString &diagramFile, QWidget *parent = nullptr);

    void retranslate() override;

    QString resultText() const { return m_resultText; }
    // Whether the diagram could be loaded (otherwise its stand-in icon is shown).
    bool hasDiagram() const;

private:
    void calculateFlow();
    // Refuses under its field each value the formula cannot take; whether one is refused.
    bool refused();

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_dpCtrl = nullptr;
    ui::DropDown *m_dpUnitDropDown = nullptr;
    ui::NumberField *m_pipeDiaCtrl = nullptr;
    ui::NumberField *m_orificeDiaCtrl = nullptr;
    ui::NumberField *m_rhoCtrl = nullptr;
    ui::NumberField *m_coeffCtrl = nullptr;
    ui::DropDown *m_resultUnitDropDown = nullptr;
    QAbstractButton *m_calculateButton = nullptr;
    QLabel *m_resultLabel = nullptr;
    QLabel *m_diagramTitle = nullptr;
    QWidget *m_diagram = nullptr;
    QLabel *m_legend = nullptr;

    orifice::DpUnit m_dpUnit = orifice::DpUnit::Mbar;
    QString m_resultUnit;
    QString m_resultText = QStringLiteral("-");
};
