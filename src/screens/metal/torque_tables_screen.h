#pragma once

#include "ui/tool_screen.h"

#include <QList>

class QStackedWidget;

namespace ui {
class AppBar;
class DataTable;
class TabBar;
} // namespace ui

class TorqueTableView;

// Stud tightening torques for bolted flanges: four fixed tables, one per tab, with the pass
// torques at 30 %, 60 % and 100 % of the total.
class TorqueTablesScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit TorqueTablesScreen(QWidget *parent = nullptr);

    void retranslate() override;

    ui::TabBar *tabBar() const { return m_tabs; }
    // The table of a tab.
    ui::DataTable *table(int tab) const;

private:
    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tabs = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<TorqueTableView *> m_views;
};
