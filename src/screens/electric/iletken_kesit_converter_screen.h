#pragma once

#include "screens/electric/iletken_kesit_converter.h"
#include "ui/frame/tool_screen.h"

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class HubButton;
class NumberField;
class ResultRow;
} // namespace ui

// The conductor size converter: one size in one of five units, shown in all five. It converts
// on opening, on CONVERT, on Enter in the field and on a change of unit; typing alone does not.
class IletkenKesitConverterScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit IletkenKesitConverterScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const iletken::Results &results() const { return m_results; }
    ConductorInputUnit unit() const { return m_unit; }

private:
    void compute();
    void showResults();

    ui::AppBar *m_appBar = nullptr;
    ui::NumberField *m_inputCtrl = nullptr;
    ui::DropDown *m_unitDrop = nullptr;
    ui::HubButton *m_convertButton = nullptr;
    QLabel *m_note = nullptr;
    ui::ResultRow *m_mm2Row = nullptr;
    ui::ResultRow *m_awgRow = nullptr;
    ui::ResultRow *m_kcmilRow = nullptr;
    ui::ResultRow *m_diamMmRow = nullptr;
    ui::ResultRow *m_diamInRow = nullptr;

    ConductorInputUnit m_unit = ConductorInputUnit::mm2;
    iletken::Results m_results;
};
