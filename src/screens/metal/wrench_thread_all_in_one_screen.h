#pragma once

#include "screens/metal/wrench_thread.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Chip;
class DropDown;
class ExpansionTile;
class IconButton;
class NumberField;
class TextField;
} // namespace ui

class CopyRowList;

// Bolt, wrench and thread assistant: inch/mm conversion with the nearest wrench sizes, pitch/TPI
// identification, a tap-drill estimate, one-tap thread presets and searchable reference lists.
class WrenchThreadAllInOneScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class ConvertMode { length, thread };

    explicit WrenchThreadAllInOneScreen(QWidget *parent = nullptr);

    void retranslate() override;

    ConvertMode mode() const { return m_mode; }
    void setMode(ConvertMode mode);
    QString result() const { return m_result; }
    QString tapResult() const { return m_tapResult; }
    // The rows each collapsible section shows now, by its title.
    QList<ui::ExpansionTile *> sections() const;
    std::vector<wrench::CopyRow> rowsOf(const ui::ExpansionTile *section) const;
    void showCheatSheet();

private:
    void onInchChanged();
    void onMmChanged();
    void onThreadChanged();
    void choosePrecision(int index);
    void chooseTapSystem(int index);
    void calcTapDrill();
    void refresh();
    void refreshTapChoices();
    wrench::Words words() const;

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_helpAction = nullptr;
    ui::TextField *m_searchCtrl = nullptr;
    ui::IconButton *m_clearSearch = nullptr;
    ui::Chip *m_lengthChip = nullptr;
    ui::Chip *m_threadChip = nullptr;

    QWidget *m_lengthCard = nullptr;
    ui::TextField *m_inchCtrl = nullptr;
    ui::NumberField *m_mmCtrl = nullptr;
    QLabel *m_precisionLabel = nullptr;
    ui::DropDown *m_precisionDrop = nullptr;
    QLabel *m_lengthResult = nullptr;

    QWidget *m_threadCard = nullptr;
    ui::TextField *m_threadCtrl = nullptr;
    ui::DropDown *m_threadUnitDrop = nullptr;
    QLabel *m_threadResult = nullptr;

    QWidget *m_tapCard = nullptr;
    QLabel *m_tapTitle = nullptr;
    ui::DropDown *m_tapSystemDrop = nullptr;
    ui::DropDown *m_tapMajorUnitDrop = nullptr;
    ui::DropDown *m_tapPitchUnitDrop = nullptr;
    ui::TextField *m_tapMajorCtrl = nullptr;
    ui::TextField *m_tapPitchCtrl = nullptr;
    QPushButton *m_tapButton = nullptr;
    QLabel *m_tapResultLabel = nullptr;
    QLabel *m_tapNote = nullptr;

    QList<CopyRowList *> m_sections;
    QList<CopyRowList *> m_presetLists;
    CopyRowList *m_saeSuggest = nullptr;
    CopyRowList *m_afSuggest = nullptr;
    CopyRowList *m_pitchSuggest = nullptr;
    CopyRowList *m_unSuggest = nullptr;
    CopyRowList *m_saeRef = nullptr;
    CopyRowList *m_oversizeRef = nullptr;
    CopyRowList *m_afRef = nullptr;
    CopyRowList *m_pitchRef = nullptr;
    CopyRowList *m_unRef = nullptr;
    CopyRowList *m_nptRef = nullptr;
    CopyRowList *m_bspRef = nullptr;
    ui::ExpansionTile *m_cheatCard = nullptr;
    QLabel *m_cheatText = nullptr;
    QLabel *m_tips = nullptr;

    ConvertMode m_mode = ConvertMode::length;
    // The inch field holds a negative length, refused under it.
    bool m_inchRefused = false;
    bool m_syncing = false;
    int m_fracDen = 16;
    bool m_threadTpi = false;
    QString m_tapSystem = u"Metric"_qs;
    QString m_tapMajorUnit = u"mm"_qs;
    QString m_tapPitchUnit = u"mm/diş"_qs;
    QString m_result;
    // What the presets and references were last listed for (search, precision, words): a key
    // typed into a number field changes none of them.
    QStringList m_listedFor;
    QString m_tapResult;
};
