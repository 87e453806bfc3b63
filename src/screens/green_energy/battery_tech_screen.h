#pragma once

#include "screens/green_energy/battery_page_parts.h"
#include "screens/green_energy/battery_storage.h"
#include "ui/frame/tool_screen.h"

#include <QList>

class QLabel;
class QStackedWidget;

namespace ui {
class AppBar;
class DropDown;
class TabBar;
} // namespace ui

// Battery technologies in three tabs: a chemistry's typical cell voltages and usage character,
// the pack of S cells in series and P in parallel, and its runtime on an AC load. Every edit or
// choice computes every tab again.
class BatteryTechScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit BatteryTechScreen(QWidget *parent = nullptr);
    ~BatteryTechScreen() override;

    void retranslate() override;

    ui::TabBar *tabBar() const { return m_tab; }
    battery::Inputs inputs() const;

private:
    QWidget *buildChemistryTab();
    QWidget *buildPackTab();
    QWidget *buildRuntimeTab();
    void setChem(battery::BatteryChem chem);
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tab = nullptr;
    QStackedWidget *m_pages = nullptr;
    battery::BatteryChem m_chem = battery::BatteryChem::lfp;

    // Chemistry
    QLabel *m_chooseTitle = nullptr;
    ui::DropDown *m_typeDrop = nullptr;
    QLabel *m_typicalTitle = nullptr;
    QList<battery::ResultTile *> m_voltageTiles;
    QLabel *m_usageTitle = nullptr;
    QList<battery::ResultTile *> m_usageTiles;
    battery::HintBox *m_summaryHint = nullptr;

    // Pack
    QLabel *m_packInputsTitle = nullptr;
    ui::DropDown *m_chemDrop = nullptr;
    battery::PackFields m_pack;
    QLabel *m_packResultsTitle = nullptr;
    QList<battery::ResultTile *> m_packTiles;
    battery::HintBox *m_sanityHint = nullptr;

    // Runtime
    QLabel *m_loadTitle = nullptr;
    battery::RuntimeFields m_runtime;
    QLabel *m_runtimeResultsTitle = nullptr;
    QList<battery::ResultTile *> m_runtimeTiles;
    battery::HintBox *m_runtimeHint = nullptr;
};
