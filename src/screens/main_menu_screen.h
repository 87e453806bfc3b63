#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QPushButton;
class QScrollArea;

namespace ui {
class AppBar;
class Card;
class IconButton;
} // namespace ui

// The application's addresses outside the program, all in one place. The hosts are reserved
// example names until the product has its own.
namespace app_links {
QString storePage();     // the application's page in the app store
QString developerPage(); // the maker's applications in the same store
QString supportMail();   // a mail to the support mailbox with a fixed subject and greeting
QString website();       // the website's home page
QString privacyPage();   // the website's privacy page
} // namespace app_links

// The home page: the ten categories as a grid of tiles that adapts to the width, the footer line
// that opens the website, and a drawer with the application's links and a language picker.
class MainMenuScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    struct GridMetrics
    {
        int columns;
        int iconSize;
        qreal labelSize;
        bool operator==(const GridMetrics &) const = default;
    };

    // The grid's columns, icon and label sizes for its available width (the page width less 36).
    static GridMetrics gridMetricsFor(qreal availableWidth);

    static constexpr int TileSpacing = 16;
    static constexpr qreal TileRatio = 1.08;

    explicit MainMenuScreen(QWidget *parent = nullptr);

    void retranslate() override;

    GridMetrics gridMetrics() const;
    ui::AppBar *appBar() const { return m_appBar; }
    QList<ui::Card *> tiles() const;
    QPushButton *footer() const { return m_footer; }

    QWidget *drawer() const;
    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

private:
    void buildDrawer();
    void retranslateDrawer();
    void openUrl(const QString &link);
    void shareStorePage();

    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_drawerButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    QPushButton *m_footer = nullptr;
    QWidget *m_drawer = nullptr;
};
