#pragma once

#include "pdf/document.h"
#include "pdf/font.h"
#include "screens/electric/harmonics_calculator.h"
#include "ui/frame/tool_screen.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class AppLocalizations;

namespace platform {
class PdfPreview;
}

namespace ui {
class AppBar;
class DropDown;
class FormGrid;
class NumberField;
class SegmentedButton;
class TabBar;
} // namespace ui

// The harmonic analysis calculator: a spectrum typed in on the first tab, graded results,
// the per-order table, grading notes and a PDF preview (A4 or Letter) with print and share.
class HarmonicsCalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit HarmonicsCalculatorScreen(QWidget *parent = nullptr);
    ~HarmonicsCalculatorScreen() override;

    void retranslate() override;

    harmonics::Inputs inputs() const;
    // The report for a paper size, in the page's language.
    pdf::Document buildPdf(const AppLocalizations &l10n, const pdf::PageFormat &format);
    // The Share button: always A4.
    void sharePdf();

    ui::TabBar *tabBar() const { return m_tab; }
    platform::PdfPreview *preview() const { return m_preview; }
    int harmonicFieldCount() const { return int(m_harmonicControllers.size()); }

    static QString reportName() { return u"harmonics_report.pdf"_qs; }

private:
    class ResultTile;

    void buildInputTab();
    void buildSummaryTab();
    void buildDetailsTab();
    void buildNotesTab();
    void buildPdfTab();
    QVBoxLayout *addScrollTab();
    void rebuildHarmonicControllers();
    void reset();
    void recompute();
    // Which entries are refused: those that are not a number.
    struct Refused
    {
        bool fund = false;
        bool il = false;
        bool peak = false;
        std::set<int> orders;
        bool anyOrder() const { return !orders.empty(); }
    };
    // Refuses under its field each entry that is not a number.
    Refused checkInputs();
    static harmonics::Grade finiteGrade(double value, harmonics::Grade grade);
    static QString entryText(const ui::NumberField *field, int decimals);
    void refreshDetails();
    void refreshPreview();
    void refreshShownTabLater();
    void ensurePdfFonts();

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tab = nullptr;
    QStackedWidget *m_pages = nullptr;

    harmonics::HarmonicMode m_mode = harmonics::HarmonicMode::current;
    int m_maxOrder = 25;
    ui::SegmentedButton *m_modeSeg = nullptr;
    ui::DropDown *m_maxDrop = nullptr;
    QPushButton *m_resetButton = nullptr;
    ui::NumberField *m_fundController = nullptr;
    ui::NumberField *m_ilController = nullptr;
    ui::NumberField *m_peakController = nullptr;
    ui::FormGrid *m_harmonicGrid = nullptr;
    std::map<int, ui::NumberField *> m_harmonicControllers;

    ResultTile *m_thdTile = nullptr;
    ResultTile *m_rmsTile = nullptr;
    ResultTile *m_distTile = nullptr;
    ResultTile *m_tddTile = nullptr;
    ResultTile *m_crestTile = nullptr;
    ResultTile *m_kTile = nullptr;
    QLabel *m_readText = nullptr;

    QWidget *m_detailsRows = nullptr;
    QVBoxLayout *m_detailsLayout = nullptr;
    std::vector<QWidget *> m_currentOnlyNotes;
    bool m_refreshQueued = false;
    Refused m_refused;
    // Beside the table: the word for a ratio too large to compute.
    QLabel *m_detailsNote = nullptr;

    QWidget *m_pdfTab = nullptr;
    QPushButton *m_shareButton = nullptr;
    platform::PdfPreview *m_preview = nullptr;

    std::vector<std::function<void(const AppLocalizations &)>> m_translators;

    pdf::Font m_pdfFont;
    pdf::Font m_pdfFontBold;
};
