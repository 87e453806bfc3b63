#pragma once

#include "pdf/document.h"
#include "screens/measurement/valve_leakage.h"
#include "ui/frame/tool_screen.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>

class AppLocalizations;
class QBoxLayout;
class QLabel;
class QPushButton;

namespace ui {
class AppBar;
class DropDown;
class FormGrid;
class IconButton;
class NumberField;
class ResultRow;
class TextField;
} // namespace ui

namespace valve_leakage {

// What the PDF report reads from the screen: the field texts as typed, the choices, the
// results of the last Calculate and the date printed.
struct ReportData
{
    QString tag, manufacturer, serial, cv, size, seat, pressure, measured;
    Choices choices;
    std::optional<double> limit;
    std::optional<bool> pass;
    bool invalid = false; // a value the verdict reads is not finite
    QDate date = QDate::currentDate();
};

// The report's catalogue texts, taken in the language active when the export starts.
struct ReportTexts
{
    QString title, section1, section2, section3, finalStatus;
    QString tagNo, typeModel, manufacturer, rating, serialNo, fluid, valveSize, leakageClass;
    QString standard, cvValue, seatDiameter, testPressure;
    QString exactLimit, roundedLimit, measuredLeakage;
    QString waiting, pass, fail, invalid;

    static ReportTexts from(const AppLocalizations &l10n);
};

struct ReportFonts
{
    pdf::Font regular;
    pdf::Font bold;
    pdf::Font fallback; // the Hindi texts
};

// The final status: its text and colour, and the box fill.
struct ReportStatus
{
    QString text;
    QColor color;
    QColor fill;
};
// Invalid input gives no verdict and says so, in the grey of no verdict.
ReportStatus reportStatus(std::optional<bool> pass, const ReportTexts &texts, bool invalid = false);

// The one-page A4 report. The status text and colour are given; the box fill follows data.pass.
pdf::Document buildReport(const ReportData &data, const ReportTexts &texts, const ReportFonts &fonts,
                          const ReportStatus &status, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace valve_leakage

namespace valve_leakage_detail {
class StatusBanner;
class ViTable;
class Panel;
class TopBarTitle;
} // namespace valve_leakage_detail

// The valve seat-leakage test: valve identity, standard and class, the values they call for,
// the measured leakage; Calculate gives the allowed leakage and the verdict, the PDF button a
// one-page report in the print dialog.
class ValveLeakageScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit ValveLeakageScreen(QWidget *parent = nullptr);
    ~ValveLeakageScreen() override;

    void retranslate() override;

    const valve_leakage::Choices &choices() const { return m_choices; }
    std::optional<double> limit() const { return m_limit; }
    std::optional<bool> pass() const { return m_pass; }
    bool invalid() const { return m_invalid; }
    std::optional<double> roundedLimit() const;
    // What the report prints now: the identity as typed, the calculation inputs of the result
    // shown (as typed while there is none).
    valve_leakage::ReportData reportData() const;

    void calculate();
    void reset();
    void exportToPdf();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setStandard(const QString &code);
    void setLeakClass(const QString &code);
    void setCriterion(const QString &code);
    void dropResults();
    // The drop-downs show the choices held.
    void showChoices();
    // Shows the state: fields by choice, formula, class VI table, results.
    void refresh();
    void refreshResults();
    void updateColumns();
    QString formulaText() const;
    valve_leakage::Readings readings() const;

    valve_leakage::Choices m_choices;
    std::optional<double> m_limit;
    std::optional<bool> m_pass;
    bool m_invalid = false;
    // The field texts of the last Calculate.
    valve_leakage::Readings m_calculated;

    ui::AppBar *m_appBar = nullptr;
    valve_leakage_detail::TopBarTitle *m_topTitle = nullptr;
    ui::IconButton *m_pdfButton = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_headerNote = nullptr;

    QLabel *m_identityTitle = nullptr;
    ui::TextField *m_tagCtrl = nullptr;
    ui::TextField *m_manufacturerCtrl = nullptr;
    ui::TextField *m_serialCtrl = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    ui::DropDown *m_ratingDrop = nullptr;
    ui::DropDown *m_fluidDrop = nullptr;
    ui::TextField *m_classInfo = nullptr;

    QLabel *m_calcTitle = nullptr;
    ui::DropDown *m_standardDrop = nullptr;
    ui::DropDown *m_classDrop = nullptr;
    ui::NumberField *m_cvCtrl = nullptr;
    ui::NumberField *m_sizeCtrl = nullptr;
    ui::NumberField *m_seatCtrl = nullptr;
    ui::NumberField *m_pressureCtrl = nullptr;
    QLabel *m_formula = nullptr;
    QWidget *m_viSection = nullptr;
    QLabel *m_viTitle = nullptr;
    valve_leakage_detail::ViTable *m_viTable = nullptr;
    QLabel *m_viNote = nullptr;

    QLabel *m_measureTitle = nullptr;
    ui::NumberField *m_measuredValueCtrl = nullptr;
    ui::DropDown *m_criterionDrop = nullptr;
    QLabel *m_unitHint = nullptr;
    valve_leakage_detail::Panel *m_resultBox = nullptr;
    ui::ResultRow *m_exactRow = nullptr;
    ui::ResultRow *m_roundedRow = nullptr;
    valve_leakage_detail::StatusBanner *m_status = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QBoxLayout *m_buttons = nullptr;

    QList<ui::FormGrid *> m_grids;
    bool m_updating = false;
};
