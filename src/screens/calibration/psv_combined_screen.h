#pragma once

#include "pdf/document.h"
#include "screens/calibration/psv_combined.h"
#include "ui/frame/tool_screen.h"

#include <QDateTime>
#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class AppLocalizations;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class AppBar;
class DropDown;
class FormGrid;
class IconButton;
class NumberField;
class ResultRow;
class StatusBox;
class TabBar;
class TextField;
} // namespace ui

namespace psv {

// The plain-text report of the sheet and the CSV of one test table ("AS-FOUND" or "AS-LEFT").
QString buildReportText(const Sheet &sheet, const AppLocalizations &l10n);
QString buildCsv(const std::vector<TestRow> &rows, const QString &title, const QString &unit);
// The flowing A4 test report, made at the given local time.
pdf::Document buildPdf(const Sheet &sheet, const AppLocalizations &l10n, const QDateTime &madeAt,
                       const pdf::Font &regular, const pdf::Font &bold, Qt::LayoutDirection direction);

} // namespace psv

namespace psv_detail {
class TestTab;
}

// The safety valve check and test sheet: field data with three field-check verdicts, the
// as-found and as-left bench tests judged live, and the text, CSV and PDF reports.
class PsvCombinedScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PsvCombinedScreen(QWidget *parent = nullptr);
    ~PsvCombinedScreen() override;

    void retranslate() override;

    // The sheet as the fields hold it now.
    psv::Sheet sheet() const;
    QString reportText() const;
    QString csv(bool asFound) const;

    void copyReport();
    void copyCsv(bool asFound);
    void printPdf();

    ui::TabBar *tabs() const { return m_tabs; }
    void showTab(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class psv_detail::TestTab;

    void buildFieldTab(QVBoxLayout *page);
    void buildReportTab(QVBoxLayout *page);
    void localizeDefaultMedium();
    void refresh();
    void showReportText();
    void copy(const QString &text);
    QString verdictText(psv::Message message) const;
    void showVerdict(ui::StatusBox *box, const psv::Verdict &verdict) const;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_pdfAction = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::TabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;

    // Field tab.
    QLabel *m_identityTitle = nullptr;
    ui::TextField *m_tagCtrl = nullptr;
    ui::TextField *m_serviceCtrl = nullptr;
    ui::TextField *m_unitCtrl = nullptr;
    QLabel *m_typeLabel = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    QLabel *m_setOpTitle = nullptr;
    ui::NumberField *m_setCtrl = nullptr;
    ui::NumberField *m_opCtrl = nullptr;
    ui::NumberField *m_accCtrl = nullptr;
    ui::NumberField *m_bdCtrl = nullptr;
    ui::NumberField *m_bpCtrl = nullptr;
    std::array<ui::StatusBox *, 3> m_fieldChips{};
    QLabel *m_outputsTitle = nullptr;
    ui::ResultRow *m_relievingRow = nullptr;
    ui::ResultRow *m_reseatRow = nullptr;
    ui::StatusBox *m_fieldNote = nullptr;
    QLabel *m_actionsTitle = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QPushButton *m_copyReportButton = nullptr;
    QPushButton *m_pdfButton = nullptr;

    // The two test tabs; their common settings show the same texts.
    psv_detail::TestTab *m_asFound = nullptr;
    psv_detail::TestTab *m_asLeft = nullptr;

    // Report tab.
    QLabel *m_reportTitle = nullptr;
    QPushButton *m_reportCopyButton = nullptr;
    QPushButton *m_reportPdfButton = nullptr;
    QLabel *m_reportText = nullptr;
    // The size at which the report label's height was last checked against its text.
    QSize m_reportChecked;
    QLabel *m_csvTitle = nullptr;
    QPushButton *m_csvAfButton = nullptr;
    QPushButton *m_csvAlButton = nullptr;
    QLabel *m_notSizingTitle = nullptr;
    QLabel *m_notSizingText = nullptr;

    QString m_shownReport;
    std::optional<QString> m_lastDefaultMedium;
    bool m_syncing = false;
};
