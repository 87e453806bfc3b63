#pragma once

#include "screens/green_energy/pv_spd_selector.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <memory>
#include <optional>

class QButtonGroup;
class QLabel;

namespace ui {
class AppBar;
class Chip;
class DropDown;
class NumberField;
class Switch;
class WrapButton;
} // namespace ui

namespace pv {
class InfoCard;
class ResRow;
struct ReportButtons;
} // namespace pv

// DC surge protection selector: need, type, Ucpv, count and placement of the DC-side SPDs.
class PvSpdSelectorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvSpdSelectorScreen(QWidget *parent = nullptr);
    ~PvSpdSelectorScreen() override;

    void retranslate() override;

    QString reportText() const;
    QStringList rowValues() const;
    QString infoText() const { return m_infoText; }
    std::optional<pv_spd::SpdType> suggestedType() const { return m_type; }

private:
    void calc();
    void refreshResults();
    QString typeText() const;
    QString typeDesc() const;
    QString ucpvText() const;

    ui::AppBar *m_appBar = nullptr;
    pv::InfoCard *m_info = nullptr;
    pv::InfoCard *m_checklist = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::NumberField *m_vocCtrl = nullptr;
    ui::NumberField *m_invMaxCtrl = nullptr;
    ui::NumberField *m_distCtrl = nullptr;
    ui::NumberField *m_thrCtrl = nullptr;
    QLabel *m_factorTitle = nullptr;
    QLabel *m_factorHint = nullptr;
    QList<ui::Chip *> m_chips;
    QButtonGroup *m_chipGroup = nullptr;
    ui::Switch *m_lps = nullptr;
    ui::Switch *m_overhead = nullptr;
    QLabel *m_lpsTitle = nullptr;
    QLabel *m_overheadTitle = nullptr;
    ui::DropDown *m_area = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    QList<pv::ResRow *> m_rows;
    QLabel *m_infoLabel = nullptr;
    std::unique_ptr<pv::ReportButtons> m_actions;

    double m_factor = 1.2;
    std::optional<pv_spd::SpdType> m_type;
    std::optional<double> m_ucpv;
    std::optional<int> m_count;
    QString m_needText;
    QString m_placeText;
    QString m_infoText;
};
