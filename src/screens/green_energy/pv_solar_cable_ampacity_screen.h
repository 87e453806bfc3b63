/*
 * Holds the widgets and current choices of the cable page and hands them out in plain form.
 * inputs() returns the entries as one pv_cable::Inputs value, while the text and state getters
 * give strings and integers, so a caller can check what is shown without touching a widget.
 * Method, conductor, group count and design factor have value members beside their drop-downs; the
 * number fields have no such copy.
 */
#pragma once

#include "screens/green_energy/pv_solar_cable_ampacity.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <QList>

class QLabel;

namespace ui {
// Names are enough for these classes because the members below only point to them.
class AppBar;
class CapsuleLabel;
class Card;
class DropDown;
class NumberField;
class StatusBox;
} // namespace ui

// The smallest solar cable cross-section for a load, live on every edit, with a size table.
class PvSolarCableAmpacityScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvSolarCableAmpacityScreen(QWidget *parent = nullptr);

    void retranslate() override;

    pv_cable::Inputs inputs() const;
    // The texts of the result card, top to bottom, as shown.
    QStringList resultLines() const;
    // Per size: whether its row is tinted as carrying the load (1), not (0) or neutral (-1).
    QList<int> rowStates() const;
    QStringList rowTexts() const;
    QStringList pillTexts() const;

private:
    void refresh();
    QString methodLabel(pv_cable::PvInstallMethod m) const;
    QString conductorLabel(pv_cable::PvConductor c) const;

    // The pointers start as null, so they have a defined value until widgets are assigned.
    ui::AppBar *m_appBar = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_vdropTitle = nullptr;
    ui::NumberField *m_loadCtrl = nullptr;
    ui::NumberField *m_ambientCtrl = nullptr;
    ui::DropDown *m_methodDrop = nullptr;
    ui::DropDown *m_conductorDrop = nullptr;
    ui::DropDown *m_groupDrop = nullptr;
    ui::DropDown *m_dfDrop = nullptr;
    ui::NumberField *m_lengthCtrl = nullptr;
    ui::NumberField *m_voltageCtrl = nullptr;
    ui::NumberField *m_dropCtrl = nullptr;
    QList<ui::CapsuleLabel *> m_pills;
    QLabel *m_resultTitle = nullptr;
    QLabel *m_hint = nullptr;
    QLabel *m_suggest = nullptr;
    QLabel *m_allow = nullptr;
    ui::StatusBox *m_ampPill = nullptr;
    QLabel *m_summary = nullptr;
    ui::StatusBox *m_dropPill = nullptr;
    ui::StatusBox *m_tip = nullptr;
    QLabel *m_tableTitle = nullptr;
    QLabel *m_conditions = nullptr;
    QLabel *m_vdropInputs = nullptr;
    // Stored by value, so pv::SizeRow has to be a complete type here, unlike the widget classes.
    QList<pv::SizeRow> m_rows;
    QList<QLabel *> m_rowBaseAllow;
    QList<QLabel *> m_rowDrop;
    QLabel *m_tipsTitle = nullptr;
    QList<QLabel *> m_tipLines;
    QLabel *m_tipsNote = nullptr;
    QLabel *m_notesTitle = nullptr;
    QLabel *m_notesBody = nullptr;
    // Starting choices: free air, copper, one group and a factor of 0.80.
    pv_cable::PvInstallMethod m_method = pv_cable::PvInstallMethod::freeAir;
    pv_cable::PvConductor m_conductor = pv_cable::PvConductor::copper;
    int m_groupCount = 1;
    double m_designFactor = 0.80;
};
