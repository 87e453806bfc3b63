#pragma once

#include "screens/green_energy/battery_page_parts.h"
#include "screens/green_energy/battery_storage.h"
#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class DropDown;
class LazyPages;
class NumberField;
class Switch;
class TabBar;
} // namespace ui

namespace battery_storage_ui {
class ChemCard;
}

// Battery pack sizing in six tabs: chemistries, pack, runtime, charge, the BMS checklist and the
// size of a pack of cylindrical cells. Every edit, switch or choice computes every tab again; a tab
// is built when first shown.
class BatteryStorageScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit BatteryStorageScreen(QWidget *parent = nullptr);
    ~BatteryStorageScreen() override;

    void retranslate() override;

    ui::TabBar *tabBar() const { return m_tab; }
    battery::Inputs inputs() const;
    // The checklist's title for a key (the key itself when unknown) and its description
    // (empty when unknown).
    static QString bmsLabel(const QString &key);
    static QString bmsDesc(const QString &key);
    const std::vector<std::pair<QString, bool>> &bmsChecks() const { return m_bmsChecks; }

private:
    QWidget *buildChemistryTab();
    QWidget *buildPackTab();
    QWidget *buildRuntimeTab();
    QWidget *buildChargeTab();
    QWidget *buildBmsTab();
    QWidget *buildSizeTab();
    // The texts of tab `index`, once it is built.
    void retranslateTab(int index, const AppLocalizations &l);
    void setChem(battery::BatteryChem chem);
    void refresh();
    void watch(ui::NumberField *field);

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tab = nullptr;
    ui::LazyPages *m_pages = nullptr;

    battery::BatteryChem m_chem = battery::BatteryChem::lfp;
    battery::CellLayout m_layout = battery::CellLayout::hex;

    // Chemistry
    QLabel *m_chemTitle = nullptr;
    QList<battery_storage_ui::ChemCard *> m_chemCards;
    QLabel *m_selectedTitle = nullptr;
    QList<battery::ResultTile *> m_chemTiles;
    battery::HintBox *m_chemHint = nullptr;

    // Pack
    QLabel *m_packInputsTitle = nullptr;
    ui::DropDown *m_chemDrop = nullptr;
    battery::PackFields m_pack;
    QLabel *m_packResultsTitle = nullptr;
    QList<battery::ResultTile *> m_packTiles;

    // Runtime
    QLabel *m_loadTitle = nullptr;
    battery::RuntimeFields m_runtime;
    QLabel *m_runtimeResultsTitle = nullptr;
    QList<battery::ResultTile *> m_runtimeTiles;

    // Charge
    QLabel *m_chargeTitle = nullptr;
    ui::NumberField *m_chargerWCtrl = nullptr;
    ui::NumberField *m_chargerEffCtrl = nullptr;
    ui::NumberField *m_fromSocCtrl = nullptr;
    ui::NumberField *m_toSocCtrl = nullptr;
    QLabel *m_useCcLimitTitle = nullptr;
    ui::Switch *m_useCcLimit = nullptr;
    ui::NumberField *m_ccLimitCtrl = nullptr;
    QLabel *m_chargeResultsTitle = nullptr;
    QList<battery::ResultTile *> m_chargeTiles;

    // BMS
    QLabel *m_checklistTitle = nullptr;
    battery::ResultTile *m_statusTile = nullptr;
    std::vector<std::pair<QString, bool>> m_bmsChecks;
    QList<QLabel *> m_bmsTitles;
    QList<QLabel *> m_bmsDescs;
    QList<ui::Switch *> m_bmsSwitches;
    battery::HintBox *m_bmsHint = nullptr;

    // Size
    QLabel *m_sizeTitle = nullptr;
    ui::DropDown *m_layoutDrop = nullptr;
    QLabel *m_useSpTitle = nullptr;
    QLabel *m_useSpSub = nullptr;
    ui::Switch *m_useSpCount = nullptr;
    ui::NumberField *m_cellCountCtrl = nullptr;
    ui::NumberField *m_cellDiaCtrl = nullptr;
    ui::NumberField *m_cellLenCtrl = nullptr;
    ui::NumberField *m_gapCtrl = nullptr;
    ui::NumberField *m_perRowCtrl = nullptr;
    ui::NumberField *m_packFactorCtrl = nullptr;
    battery::HintBox *m_hexNote = nullptr;
    QLabel *m_sizeResultsTitle = nullptr;
    QList<battery::ResultTile *> m_sizeTiles;
    battery::HintBox *m_sizeHint = nullptr;
};
