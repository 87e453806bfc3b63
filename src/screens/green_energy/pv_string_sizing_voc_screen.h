#pragma once

#include "screens/green_energy/pv_string_sizing_voc.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace ui {
class AppBar;
class Card;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
struct ReportButtons;
} // namespace pv

// String sizing by temperature-corrected voltages: series counts against the inverter's limits.
class PvStringSizingVocScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvStringSizingVocScreen(QWidget *parent = nullptr);
    ~PvStringSizingVocScreen() override;

    void retranslate() override;

    const std::optional<pv_string_voc::Result> &result() const { return m_result; }
    QString reportText() const;

private:
    void calc();
    void refreshResults();
    QString recommendedRange() const;
    QString statusText() const;
    QColor statusColor() const;
    void copy();
    void share();
    void pdf();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_panelTitle = nullptr;
    QLabel *m_inverterTitle = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_vmppCtrl = nullptr;
    ui::NumberField *m_tcCtrl = nullptr;
    ui::NumberField *m_tminCtrl = nullptr;
    ui::NumberField *m_tmaxCtrl = nullptr;
    ui::NumberField *m_marginCtrl = nullptr;
    ui::NumberField *m_invMaxCtrl = nullptr;
    ui::NumberField *m_mpptMinCtrl = nullptr;
    ui::NumberField *m_mpptMaxCtrl = nullptr;
    ui::Switch *m_marginSwitch = nullptr;
    QLabel *m_marginTitle = nullptr;
    QLabel *m_marginSubtitle = nullptr;
    ui::WrapButton *m_calcButton = nullptr;

    ui::Card *m_resultCard = nullptr;
    pv::StatusHead m_head;
    pv::ResRow *m_coldVocRow = nullptr;
    pv::ResRow *m_hotVmppRow = nullptr;
    pv::ResRow *m_nVocRow = nullptr;
    pv::ResRow *m_nMinRow = nullptr;
    pv::ResRow *m_nMpptRow = nullptr;
    QLabel *m_warnings = nullptr;
    QLabel *m_footer = nullptr;
    std::unique_ptr<pv::ReportButtons> m_actions;

    bool m_useMargin = true;
    std::optional<pv_string_voc::Result> m_result;
    QString m_warningsText;
};
