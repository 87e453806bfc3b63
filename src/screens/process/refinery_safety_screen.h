#pragma once

#include "ui/frame/tool_screen.h"

class QLabel;
class QStackedWidget;

namespace ui {
class AppBar;
class TabBar;
} // namespace ui

namespace refinery_page {
class TabPage;
}

// Refinery chemical safety: a searchable list of refinery fluids with their detail pages, a
// quick risk score, a hot-work checklist and a %LEL reading guide, one tab each.
class RefinerySafetyScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit RefinerySafetyScreen(QWidget *parent = nullptr);

    void retranslate() override;
    int currentTab() const;

private:
    // A tab's page starts afresh each time it comes into view.
    void showTab(int index);

    ui::AppBar *m_appBar = nullptr;
    ui::TabBar *m_tab = nullptr;
    QStackedWidget *m_pages = nullptr;
    refinery_page::TabPage *m_page = nullptr;
    QLabel *m_footer = nullptr;
};
