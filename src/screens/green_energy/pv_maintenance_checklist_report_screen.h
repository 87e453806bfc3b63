#pragma once

#include "screens/green_energy/pv_maintenance_checklist_report.h"
#include "screens/green_energy/pv_maintenance_report.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/controls/switch.h"
#include "ui/frame/tool_screen.h"

#include <QList>

#include <array>
#include <vector>

class AppLocalizations;
class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Chip;
class FlowLayout;
class Switch;
class TextArea;
class TextField;
class WrapButton;
} // namespace ui

namespace pv_maint {
class PhotoTile;
}

// The photovoltaic maintenance checklist: report information, measurements, photos, a typed
// signature and the 27 checks with their score, as a text and a PDF report. The checks' rows are
// made after the page's first frame.
class PvMaintenanceChecklistReportScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvMaintenanceChecklistReportScreen(QWidget *parent = nullptr);
    ~PvMaintenanceChecklistReportScreen() override;

    void retranslate() override;

    const std::vector<pv_maint::CheckRow> &items() const { return m_items; }
    int photoCount() const { return int(m_photos.size()); }
    // The record as the reports read it now.
    pv_maint::Record record() const;
    QString buildTextReport() const;

private:
    struct Photo
    {
        QByteArray bytes;
        QString name;
        pv_maint::PhotoTile *tile = nullptr;
    };

    QWidget *metaCard();
    QWidget *scoreCard();
    QWidget *measurementCard();
    QWidget *photosCard();
    QWidget *signatureCard();
    QWidget *checklistCard();
    // The checklist's rows not made yet, each with its texts.
    void makeChecklistRows();
    void retranslateRow(int row, const AppLocalizations &l);

    void setState(int row, pv_maint::CheckState state);
    void refreshScore();
    void refreshChips(int row);
    void refreshPhotos();
    void addPhotoFromFiles();
    void removePhotoAt(int index);
    void resetAll();
    void copy();
    void share();
    void printPdf();
    void message(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    std::vector<pv_maint::CheckRow> m_items;
    std::vector<Photo> m_photos;
    bool m_signatureEnabled = true;

    QLabel *m_metaTitle = nullptr;
    ui::TextField *m_siteCtrl = nullptr;
    ui::TextField *m_customerCtrl = nullptr;
    ui::TextArea *m_addressCtrl = nullptr;
    ui::TextField *m_powerCtrl = nullptr;
    ui::TextField *m_inverterCtrl = nullptr;
    ui::TextField *m_technicianCtrl = nullptr;
    ui::TextField *m_companyCtrl = nullptr;
    ui::TextArea *m_generalNotesCtrl = nullptr;
    QLabel *m_score = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    QLabel *m_measurementsTitle = nullptr;
    ui::TextField *m_risoCtrl = nullptr;
    ui::TextField *m_irradianceCtrl = nullptr;
    ui::TextField *m_dcVocCtrl = nullptr;
    ui::TextField *m_dcIscCtrl = nullptr;
    ui::TextField *m_acVoltCtrl = nullptr;
    ui::TextField *m_acFreqCtrl = nullptr;
    ui::TextField *m_moduleTempCtrl = nullptr;
    QLabel *m_photosTitle = nullptr;
    ui::WrapButton *m_pickButton = nullptr;
    QLabel *m_photosEmpty = nullptr;
    QWidget *m_tiles = nullptr;
    ui::FlowLayout *m_tilesLayout = nullptr;
    QLabel *m_signatureTitle = nullptr;
    ui::SwitchRow m_signatureSwitch;
    ui::TextField *m_signatureCtrl = nullptr;
    QLabel *m_checklistTitle = nullptr;
    QVBoxLayout *m_checklistRows = nullptr;
    QList<QLabel *> m_rowTitles;                  // every row
    QList<std::array<ui::Chip *, 3>> m_chips;     // items only; sections hold none
    QList<ui::TextField *> m_notes;               // items only
    pv::ReportButtons m_buttons;
};
