#pragma once

#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class AppBar;
class NumberField;
class TabBar;
class TextField;
class WrapButton;
} // namespace ui


class AppLocalizations;

// Quick energy yield from installed power, peak sun hours and performance ratio, and a loss
// budget that derives the performance ratio; both with text and PDF reports.
class PvYieldPrScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvYieldPrScreen(QWidget *parent = nullptr);

    void retranslate() override;

    int currentTab() const;
    std::optional<double> dailyYield() const { return m_daily; }
    std::optional<double> monthlyYield() const { return m_monthly; }
    std::optional<double> yearlyYield() const { return m_yearly; }
    std::optional<double> totalLoss() const { return m_totalLoss; }
    std::optional<double> prFromLosses() const { return m_prFromLoss; }
    QString largestLossText() const { return m_largestLoss; }
    QStringList yieldRowValues() const;
    QStringList lossRowValues() const;
    QString yieldReportText() const;
    QString lossReportText() const;

private:
    using Message = QString (AppLocalizations::*)() const;

    QWidget *buildYieldTab();
    QWidget *buildLossTab();
    QWidget *buildProjectMeta();
    void showTab(int index);
    void calcYield();
    void calcLossBudget();
    void goToYield();
    // The tab's Calculate button running calc, the results heading and a card of three rows.
    ui::WrapButton *addResults(QVBoxLayout *column, void (PvYieldPrScreen::*calc)(), QLabel **title,
                               QList<pv::ResRow *> &rows, QLabel **note);
    // The tab's Copy, Share and PDF row for its report, hidden at first.
    pv::ReportButtons reportBar(QVBoxLayout *column, const std::function<QString()> &report, Message subject,
                                Message title);
    void exportPdf(const QString &report, const QString &title);
    QStringList metaBlock() const;
    QList<ui::NumberField *> yieldFields() const;
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tab = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<QVBoxLayout *> m_columns;

    QWidget *m_meta = nullptr;
    QLabel *m_metaTitle = nullptr;
    ui::TextField *m_projectCtrl = nullptr;
    ui::TextField *m_customerCtrl = nullptr;
    ui::TextField *m_locationCtrl = nullptr;
    QLabel *m_noteLabel = nullptr;
    QPlainTextEdit *m_noteCtrl = nullptr;

    pv::InfoCard *m_yieldInfo = nullptr;
    ui::NumberField *m_kwpCtrl = nullptr;
    ui::NumberField *m_pshCtrl = nullptr;
    ui::NumberField *m_prCtrl = nullptr;
    ui::NumberField *m_daysCtrl = nullptr;
    ui::WrapButton *m_yieldCalc = nullptr;
    QLabel *m_yieldResultsTitle = nullptr;
    QList<pv::ResRow *> m_yieldRows;
    QLabel *m_yieldNote = nullptr;
    pv::ReportButtons m_yieldBar;

    pv::InfoCard *m_lossInfo = nullptr;
    QList<ui::NumberField *> m_lossCtrls;
    ui::WrapButton *m_lossCalc = nullptr;
    QLabel *m_lossResultsTitle = nullptr;
    QList<pv::ResRow *> m_lossRows;
    QLabel *m_lossNote = nullptr;
    pv::ReportButtons m_lossBar;
    ui::WrapButton *m_goYield = nullptr;

    QList<Message> m_yieldErrors; // per field of yieldFields(), nullptr for none
    QList<Message> m_lossErrors;  // per loss field
    std::optional<double> m_daily;
    std::optional<double> m_monthly;
    std::optional<double> m_yearly;
    std::optional<double> m_totalLoss;
    std::optional<double> m_prFromLoss;
    QString m_largestLoss;
};
