#pragma once

#include "pdf/document.h"
#include "screens/calibration/radioactive_calibration.h"
#include "ui/frame/tool_screen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class AppLocalizations;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class ActionRow;
class AppBar;
class DataTable;
class DropDown;
class IconButton;
class NumberField;
class Switch;
class TextField;
} // namespace ui

namespace radioactive {

// The plain-text report of the inputs and the last computation; today is the network time
// when there is one, else the clock's now.
QString reportText(const Inputs &in, const Result &result, const AppLocalizations &l10n, const QDateTime &clockNow);
// What the charts draw, for screen readers: the decay chart's activity and count at both ends
// of its years and the marked time; the linearization chart's points from the lowest count.
QString decayDescription(const Result &result, const AppLocalizations &l10n);
QString levelDescription(const std::vector<NHPoint> &points, const AppLocalizations &l10n);
// The flowing A4 report with the report text, the abbreviations and the linearization tables,
// dated today by the device clock.
pdf::Document buildPdf(const Inputs &in, const Result &result, const AppLocalizations &l10n, const QDateTime &clockNow,
                       const pdf::Font &regular, const pdf::Font &bold, Qt::LayoutDirection direction);

} // namespace radioactive

// The decay chart: activity and count over ten years and a marker at the elapsed time.
class ActivityChartWhiteBg : public QWidget
{
    Q_OBJECT

public:
    explicit ActivityChartWhiteBg(QWidget *parent = nullptr);

    void setData(std::vector<QPointF> seriesA, std::vector<QPointF> seriesN, double years, double maxYears = 10);
    static void paint(QPainter &painter, const QSizeF &size, const radioactive::DecayChart &chart);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QPointF> m_seriesA, m_seriesN;
    double m_years = 0;
    double m_maxYears = 10;
};

// The linearization chart: the calibration points from count to level.
class NHChart : public QWidget
{
    Q_OBJECT

public:
    explicit NHChart(QWidget *parent = nullptr);

    void setPoints(std::vector<radioactive::NHPoint> points);
    static void paint(QPainter &painter, const QSizeF &size, const radioactive::LevelChart &chart);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<radioactive::NHPoint> m_points;
};

// The radiometric level calibration: source decay since installation, today's count corrected
// for background and wall absorption, the level from a multi-point table, two charts, a
// text report, a PDF report and the network time for today.
class RadioactiveCalibrationPro : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit RadioactiveCalibrationPro(QWidget *parent = nullptr);
    ~RadioactiveCalibrationPro() override;

    void retranslate() override;

    void recalc();
    radioactive::Inputs inputs() const;
    const radioactive::Result &result() const { return m_result; }
    QString reportText() const;
    const std::vector<radioactive::NHPoint> &points() const { return m_points; }
    const std::optional<QDateTime> &ntpNow() const { return m_ntpNow; }
    QDateTime installDate() const { return m_installDate; }

    void setIsotope(const QString &isotope);
    void addPoint(const radioactive::NHPoint &point);
    void removePoint(int index);
    void sortPoints();
    void loadDefaults();
    void pickInstallDate();
    void addCalPointDialog();
    void showAbbrev();
    void shareReport();
    void exportPdf();
    void syncNtpNow();

private:
    void refreshTable();
    void refreshVisibility();
    QString abbrDesc(const QString &abbr) const;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_abbrAction = nullptr;
    ui::IconButton *m_pdfAction = nullptr;
    ui::IconButton *m_shareAction = nullptr;

    ui::DropDown *m_isotopeDrop = nullptr;
    ui::TextField *m_t12Ctrl = nullptr;
    ui::Switch *m_autoTimeSwitch = nullptr;
    QPushButton *m_installButton = nullptr;
    QPushButton *m_ntpButton = nullptr;
    ui::NumberField *m_tCtrl = nullptr;
    ui::NumberField *m_a0Ctrl = nullptr;
    ui::NumberField *m_n0Ctrl = nullptr;
    ui::NumberField *m_nCtrl = nullptr;
    ui::NumberField *m_nbCtrl = nullptr;
    ui::NumberField *m_tankHCtrl = nullptr;
    ui::Switch *m_attenuationSwitch = nullptr;
    QWidget *m_materialRow = nullptr;
    ui::DropDown *m_materialDrop = nullptr;
    QLabel *m_materialInfo = nullptr; // the drop-down's info mark
    ui::NumberField *m_pathCtrl = nullptr;
    QLabel *m_attenuationNote = nullptr;
    std::array<QLabel *, 4> m_metricTitles{};
    std::array<QLabel *, 4> m_metricInfos{};
    std::array<QLabel *, 4> m_metricValues{};
    QLabel *m_decayTitle = nullptr;
    QLabel *m_decayNote = nullptr;
    ActivityChartWhiteBg *m_decayChart = nullptr;
    QLabel *m_levelTitle = nullptr;
    QLabel *m_levelNote = nullptr;
    NHChart *m_levelChart = nullptr;
    QLabel *m_tableTitle = nullptr;
    QLabel *m_tableNote = nullptr;
    QVBoxLayout *m_pointRows = nullptr;
    QPushButton *m_addPointButton = nullptr;
    QPushButton *m_sortButton = nullptr;
    QPushButton *m_defaultsButton = nullptr;
    ui::ActionRow *m_pointActions = nullptr;
    QLabel *m_checkTitle = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QLabel *m_quickTitle = nullptr;
    QLabel *m_quickNote = nullptr;
    QLabel *m_quickReport = nullptr;
    QLabel *m_quickTableTitle = nullptr;
    ui::DataTable *m_quickTable = nullptr;

    QString m_isotope = u"Cs-137"_qs;
    QString m_material = u"rad_mat_ss"_qs;
    QDateTime m_installDate;
    std::optional<QDateTime> m_ntpNow;
    std::vector<radioactive::NHPoint> m_points = radioactive::startPoints();
    radioactive::Result m_result;
    bool m_inRecalc = false;
};
