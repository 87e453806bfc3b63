#pragma once

#include "screens/green_energy/pv_dc_cable_size.h"
#include "screens/green_energy/pv_field_messages.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <optional>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
}

// The DC cable cross-section by the allowed voltage drop, with the drop of the chosen size.
class PvDcCableSizeScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvDcCableSizeScreen(QWidget *parent = nullptr);

    void retranslate() override;

    const std::optional<pv_dc_cable::Result> &result() const { return m_result; }
    QStringList values() const;
    QString verdict() const;

private:
    void calc();
    void reset();
    void refreshResults();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_noteTitle = nullptr;
    QLabel *m_noteBody = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::NumberField *m_currentCtrl = nullptr;
    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_dropCtrl = nullptr;
    ui::DropDown *m_materialDrop = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QList<pv::ResRow *> m_rows;
    QLabel *m_verdict = nullptr;
    pv_dc_cable::CableMaterial m_material = pv_dc_cable::CableMaterial::copper;
    std::optional<pv_dc_cable::Result> m_result;
    pv::FieldMessages m_messages;
};
