#pragma once

#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/frame/tool_screen.h"

#include <QColor>
#include <QList>

#include <functional>
#include <vector>

class AppLocalizations;
class QLabel;
class QScrollArea;

namespace ui {
class AppBar;
}

// The page of a category hub: an app bar with the hub's title at the leading edge (scaled down
// as a whole when too wide) and the language menu, and one column of coloured buttons, at most
// 500 wide with its padding, centred both ways while it fits and scrolling when it is taller
// than the window. Each button pushes a new page of its tool; every text comes from the catalogue.
class HubScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    using CatalogueText = QString (AppLocalizations::*)() const;
    using Factory = std::function<ui::ToolScreen *()>;

    struct Entry
    {
        CatalogueText label;
        ui::Icon icon;
        QColor color;
        // The tool's page, a new one at every tap.
        Factory open;
    };

    struct Style
    {
        ui::HubButton::Form form = ui::HubButton::Form::Pill;
        QColor appBarColor;
        bool smallCapsTitle = false;
        bool titleOnOneLine = true; // scaled down to fit, never wrapped or cut
        int labelSize = 15;
        int labelWeight = 600;
        int elevation = 2;
        qreal chevronOpacity = 1.0;
        int trailingSpace = 40; // empty space after the last button
        QString labelFamily;    // the buttons' font family, the application's when empty
        CatalogueText footer = nullptr; // a note under the buttons
    };

    static constexpr int MaxColumnWidth = 500;

    // A dark app bar with its title in small capitals over one column of rows.
    static Style darkRowStyle();

    void retranslate() override;

    ui::AppBar *appBar() const { return m_appBar; }
    const QList<ui::HubButton *> &buttons() const { return m_buttons; }
    // The column of buttons with its padding.
    QWidget *column() const { return m_column; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QLabel *footer() const { return m_footer; }

protected:
    HubScreen(CatalogueText title, const Style &style, std::vector<Entry> entries, QWidget *parent = nullptr);

private:
    CatalogueText m_title;
    std::vector<Entry> m_entries;
    ui::AppBar *m_appBar = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_column = nullptr;
    QList<ui::HubButton *> m_buttons;
    CatalogueText m_footerText = nullptr;
    QLabel *m_footer = nullptr;
};
