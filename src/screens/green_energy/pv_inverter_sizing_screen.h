#pragma once

#include "screens/green_energy/pv_inverter_sizing.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <memory>
#include <optional>

class QLabel;

namespace ui {
class AppBar;
class Card;
class DropDown;
class NumberField;
class WrapButton;
} // namespace ui

namespace pv {
class ResRow;
struct ReportButtons;
} // namespace pv

// Inverter sizing: the DC/AC ratio rated against the climate's band.
class PvInverterSizingScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvInverterSizingScreen(QWidget *parent = nullptr);
    ~PvInverterSizingScreen() override;

    void retranslate() override;

    const std::optional<pv_inverter::Result> &result() const { return m_result; }
    QString reportText() const;
    QString statusText() const;
    QString riskText() const;
    QString commentText() const;
    QString warningText() const { return m_warning; }

private:
    void calc();
    void refuse();
    void refreshResults();
    QString rangeText() const;
    pv_inverter::ClimateType climate() const;

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    ui::NumberField *m_dcCtrl = nullptr;
    ui::NumberField *m_acCtrl = nullptr;
    ui::NumberField *m_maxDcCtrl = nullptr;
    ui::NumberField *m_clipCtrl = nullptr;
    ui::DropDown *m_climate = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::Card *m_resultCard = nullptr;
    pv::StatusHead m_head;
    pv::ResRow *m_rangeRow = nullptr;
    pv::ResRow *m_climateRow = nullptr;
    pv::ResRow *m_riskRow = nullptr;
    pv::ResRow *m_commentRow = nullptr;
    QLabel *m_warningLabel = nullptr;
    QLabel *m_footer = nullptr;
    std::unique_ptr<pv::ReportButtons> m_actions;
    std::optional<pv_inverter::Result> m_result;
    QString m_warning;
    bool m_ratioOutOfRange = false; // the last Calculate's DC/AC ratio was beyond a double
    bool m_refused = false;         // the last Calculate refused a field: no rating
};
