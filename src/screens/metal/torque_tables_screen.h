#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>


namespace ui {
class AppBar;
class DataTable;
class LazyPages;
class TabBar;
} // namespace ui

class TorqueTableView;

// Stud tightening torques for bolted flanges: four fixed tables, one per tab, with the pass
// torques at 30 %, 60 % and 100 % of the total. A table is built when its tab is first shown.
class TorqueTablesScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TorqueTablesScreen(QWidget *parent = nullptr);

    void retranslate() override;

    ui::TabBar *tabBar() const { return m_tabs; }
    // The table of a tab, built now if it was not yet.
    ui::DataTable *table(int tab) const;

private:
    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabs = nullptr;
    ui::LazyPages *m_pages = nullptr;
    // Null for a tab not built yet.
    QList<TorqueTableView *> m_views;
};
