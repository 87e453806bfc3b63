#pragma once

#include "screens/green_energy/pv_energy_yield_pr.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QWidget;

namespace ui {
class AppBar;
class Card;
class ComparisonBarChart;
class DropDown;
class NumberField;
class Switch;
class TextField;
class WrapButton;
} // namespace ui

namespace pv {
struct ReportButtons;
}

// Monthly energy yield of a PV array with a performance ratio, compared with measured production.
class PvEnergyYieldAdvancedScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // One month of the last calculation; label and flag in the language it ran in.
    struct MonthRow
    {
        QString label;
        double psh = 0;
        double expected = 0;
        std::optional<double> actual;
        std::optional<double> deviation;
        QString flag;
    };

    explicit PvEnergyYieldAdvancedScreen(QWidget *parent = nullptr);
    ~PvEnergyYieldAdvancedScreen() override;

    void retranslate() override;

    const QString &summary() const { return m_summary; }
    const QList<MonthRow> &rows() const { return m_rows; }
    const QString &notes() const { return m_notes; }
    QString reportText() const;
    // The month line of the results card in the current language.
    QString outLine(const MonthRow &row) const;

private:
    void calc();
    void refresh();
    void applyCityPreset(const QString &key);
    QString cityName() const;
    QStringList monthLabels() const;
    void copy();
    void share();
    void pdf();

    ui::AppBar *m_appBar = nullptr;
    QLabel *m_intro = nullptr;
    QLabel *m_basicTitle = nullptr;
    ui::NumberField *m_pdcCtrl = nullptr;
    ui::DropDown *m_city = nullptr;
    ui::TextField *m_customCityCtrl = nullptr;
    ui::DropDown *m_model = nullptr;
    QWidget *m_huldRow = nullptr;
    ui::DropDown *m_tech = nullptr;
    ui::NumberField *m_tambCtrl = nullptr;
    QLabel *m_defsTitle = nullptr;
    QList<QLabel *> m_defTerms;
    QList<QLabel *> m_defTexts;
    QLabel *m_prTitle = nullptr;
    QLabel *m_prAutoTitle = nullptr;
    QLabel *m_prAutoSub = nullptr;
    ui::Switch *m_prAuto = nullptr;
    ui::NumberField *m_prManualCtrl = nullptr;
    QLabel *m_lossesTitle = nullptr;
    // Soiling, shading, mismatch, wiring, inverter, availability, degradation.
    std::array<ui::NumberField *, 7> m_lossCtrls{};
    QLabel *m_geomTitle = nullptr;
    QLabel *m_geomSwitchTitle = nullptr;
    QLabel *m_geomSwitchSub = nullptr;
    ui::Switch *m_geom = nullptr;
    ui::NumberField *m_tiltCtrl = nullptr;
    ui::NumberField *m_azimuthCtrl = nullptr;
    ui::NumberField *m_tiltOptCtrl = nullptr;
    QLabel *m_monthlyTitle = nullptr;
    QLabel *m_colMonth = nullptr;
    QLabel *m_colPsh = nullptr;
    QLabel *m_colActual = nullptr;
    std::array<QLabel *, 12> m_monthLabels{};
    std::array<ui::NumberField *, 12> m_pshCtrls{};
    std::array<ui::NumberField *, 12> m_actualCtrls{};
    QLabel *m_thresholdsTitle = nullptr;
    ui::NumberField *m_warnCtrl = nullptr;
    ui::NumberField *m_critCtrl = nullptr;
    ui::WrapButton *m_calcButton = nullptr;

    ui::Card *m_outCard = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QLabel *m_summaryLabel = nullptr;
    QLabel *m_monthLines = nullptr;
    QLabel *m_notesLabel = nullptr;
    ui::Card *m_chartCard = nullptr;
    QLabel *m_chartTitle = nullptr;
    ui::ComparisonBarChart *m_chart = nullptr;
    QLabel *m_chartNote = nullptr;
    std::unique_ptr<pv::ReportButtons> m_actions;
    QLabel *m_refusal = nullptr;

    QString m_cityKey = u"istanbul"_qs;
    QString m_summary;
    QList<MonthRow> m_rows;
    QString m_notes;
    // Whether every energy of the rows is finite, so that the chart can draw them.
    bool m_chartFinite = true;
};
