#pragma once

#include "screens/green_energy/pv_combiner_builder.h"
#include "ui/frame/tool_screen.h"

#include <memory>

class QLabel;

namespace ui {
class AppBar;
class DropDown;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class InfoCard;
struct ReportButtons;
} // namespace pv

// The combiner box builder: a design report for the DC combiner box of an array.
class PvCombinerBuilderScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvCombinerBuilderScreen(QWidget *parent = nullptr);
    ~PvCombinerBuilderScreen() override;

    void retranslate() override;

    QString reportText() const { return m_report; }

private:
    void buildReport();
    void reset();
    void refreshReport();
    QString composeReport(const pv_combiner::Inputs &in, const pv_combiner::Design &d,
                          pv_combiner::EarthingSystem earthing) const;

    ui::AppBar *m_appBar = nullptr;
    pv::InfoCard *m_info = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_reportTitle = nullptr;
    ui::NumberField *m_npCtrl = nullptr;
    ui::NumberField *m_iscCtrl = nullptr;
    ui::NumberField *m_maxFuseCtrl = nullptr;
    ui::NumberField *m_vocColdCtrl = nullptr;
    ui::NumberField *m_invMaxCtrl = nullptr;
    ui::NumberField *m_distanceCtrl = nullptr;
    ui::DropDown *m_location = nullptr;
    ui::DropDown *m_earthing = nullptr;
    ui::DropDown *m_lps = nullptr;
    ui::WrapButton *m_buildButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    std::unique_ptr<pv::ReportButtons> m_actions;
    QLabel *m_reportLabel = nullptr;
    QString m_report;
};
