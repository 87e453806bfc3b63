#pragma once

#include "screens/metal/flange_bolted_joint_integrity.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppLocalizations;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace pdf {
class Document;
class Font;
} // namespace pdf

namespace ui {
class AppBar;
class Card;
class Chip;
class ExpansionTile;
class GrowingRows;
class IconButton;
class LazyPages;
class NumberField;
class Switch;
class TabBar;
class TextField;
class WrapButton;
} // namespace ui

// Flange bolted-joint integrity: an assembly guide, a fault finder, a bolt torque estimate, an
// inspection checklist with its job form, the saved inspection records with their PDF and JSON
// export, and the governing standards, on six tabs, each built when first shown.
class FlangeBoltedJointIntegrityScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // The one-line fields in the order of the state; the notes are a field of their own.
    enum Field {
        BoltDia, BoltLoad, KFactor,
        Tag, Location, Service, Line, Size, Rating, FlangeStd, Gasket, BoltGrade, BoltQty, Lubricant,
        ToolId, ToolCal, FinalTorque, Pattern, Passes, TestMethod, Result,
        GapTop, GapRight, GapBottom, GapLeft,
        FieldCount
    };
    enum Tab { GuideTab, FaultsTab, CalcTab, ChecklistTab, RecordsTab, StandardsTab };

    explicit FlangeBoltedJointIntegrityScreen(QWidget *parent = nullptr);
    ~FlangeBoltedJointIntegrityScreen() override;

    void retranslate() override;

    // What the page holds, for tests; each builds the tab it is on if it was not yet.
    ui::TabBar *tabBar() const { return m_tabs; }
    ui::TextField *field(Field f) const;
    QPlainTextEdit *notesField() const;
    ui::Switch *criticalSwitch() const;
    QCheckBox *checkBox(const QString &itemId) const;
    const QList<ui::ExpansionTile *> &groupTiles() const;
    const QList<ui::ExpansionTile *> &recordTiles() const;
    const flange::RecordList &records() const { return m_records; }
    bool isLoading() const { return m_loading; }
    std::optional<double> torqueNm() const { return m_torqueNm; }
    QString torqueResultText() const;
    QString calcNote() const { return m_calcNote.value_or(QString()); }

    // The record the form makes now (not stored).
    flange::BjiRecord buildRecordFromForm();

    // The report of a record as a flowing A4 document in the catalogue's language.
    static pdf::Document reportDocument(const flange::BjiRecord &record, const AppLocalizations &l,
                                        const pdf::Font &regular, const pdf::Font &bold,
                                        Qt::LayoutDirection direction);

private:
    QWidget *buildGuide();
    QWidget *buildFaults();
    QWidget *buildCalc();
    QWidget *buildChecklistAndForm();
    QWidget *buildRecords();
    QWidget *buildStandards();
    // The disclaimer card; a tracked one follows the language in retranslate().
    ui::Card *disclaimerCard(bool tracked = true);
    void retranslateGuide(const AppLocalizations &l);
    void retranslateFaults(const AppLocalizations &l);
    void retranslateCalc(const AppLocalizations &l);
    void retranslateForm(const AppLocalizations &l);
    void retranslateStandards(const AppLocalizations &l);
    // The texts of tab `index`, once it is built.
    void retranslateTab(int index, const AppLocalizations &l);
    void retranslateFrame(const AppLocalizations &l);
    // Builds tab `index` if it was not yet.
    void needTab(Tab index) const;
    void refreshGroupTitles();
    void rebuildRecords();
    void showNewFirstRecord();
    QWidget *recordCard(const flange::BjiRecord &record, const AppLocalizations &l);
    void fillRecordCard(ui::ExpansionTile *tile, const flange::BjiRecord &record, const AppLocalizations &l);

    void applyLocalizedDefaultsIfNeeded();
    // Reads the stored records now, also the rest of a read under way.
    void loadRecords();
    void startReadingRecords();
    void readRecordsInTurns();
    void recordsRead();
    // Says once, on the records tab, that the stored records could not be read.
    void tellUnreadable();
    // The records read taken from the reader, with the records saved meanwhile put first; whether
    // there were such.
    bool takeReadRecords();
    void saveRecords();
    // Hands the records saved while the stored ones were read on as the page closes: the rest is
    // read a batch a turn, then they are added and written, and the outcome is told on the page
    // that shows. The list counts as being written meanwhile.
    static void handOnSavedRecords(std::unique_ptr<flange::RecordReader> reader, std::vector<flange::BjiRecord> saved);
    // Runs `then` once the records handed on by pages that closed are written (at once when there
    // are none), unless this page has ended: a page reads the stored records after them.
    void afterHandedOnRecords(std::function<void()> then);
    void calcTorque();
    void actionSaveRecord();
    void actionExportPdfForCurrent();
    void actionResetForm();
    void deleteRecord(const QString &id);
    void shareJson(const flange::BjiRecord &record);
    void exportPdf(const flange::BjiRecord &record);
    void snack(const QString &text);

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabs = nullptr;
    ui::LazyPages *m_pages = nullptr;
    QList<QLabel *> m_disclaimers;

    // Guide, faults, standards.
    QList<ui::ExpansionTile *> m_guideTiles;
    QList<ui::ExpansionTile *> m_faultTiles;
    QLabel *m_standardsTitle = nullptr;
    QList<QLabel *> m_standardDescs;
    QList<QLabel *> m_standardNames;

    // Torque estimate.
    QLabel *m_calcTitle = nullptr;
    QLabel *m_calcDesc = nullptr;
    QList<ui::Chip *> m_chips;
    ui::WrapButton *m_calcButton = nullptr;
    QLabel *m_calcResult = nullptr;
    QLabel *m_calcNoteLabel = nullptr;
    QLabel *m_calcTip = nullptr;
    std::optional<double> m_torqueNm;
    std::optional<QString> m_calcNote;

    // Form and checklist.
    std::array<ui::TextField *, FieldCount> m_fields{};
    QPlainTextEdit *m_notes = nullptr;
    QLabel *m_notesLabel = nullptr;
    QLabel *m_jobTitle = nullptr;
    QLabel *m_gapTitle = nullptr;
    ui::Switch *m_critical = nullptr;
    QLabel *m_minRule = nullptr;
    QLabel *m_checklistTitle = nullptr;
    QLabel *m_checklistSub = nullptr;
    QList<ui::ExpansionTile *> m_groupTiles;
    QList<QStringList> m_groupItems;
    QMap<QString, QCheckBox *> m_checkBoxes;
    QMap<QString, QLabel *> m_checkTitles;
    QMap<QString, QLabel *> m_checkHints;
    ui::WrapButton *m_saveButton = nullptr;
    ui::WrapButton *m_pdfButton = nullptr;
    ui::IconButton *m_resetButton = nullptr;
    QLabel *m_pdfNote = nullptr;
    qint64 m_lastBuiltMs = 0;

    // Records.
    QVBoxLayout *m_recordsColumn = nullptr;
    // The records' cards, made as they scroll into view.
    ui::GrowingRows *m_recordRows = nullptr;
    QList<ui::ExpansionTile *> m_recordTiles;
    flange::RecordList m_records;
    std::unique_ptr<flange::RecordReader> m_reader; // the stored records, while they are read
    bool m_loading = true;
    // Records saved while the stored ones are read, oldest first: added once they are read.
    std::vector<flange::BjiRecord> m_savedDuringRead;
    bool m_unreadableToTell = false;
    bool m_unreadableTold = false;

    // Localized defaults last applied.
    std::optional<QString> m_defaultsLangTag;
    std::array<QString, 4> m_lastDefaults{};
};
