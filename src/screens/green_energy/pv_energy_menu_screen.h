#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QStringList>

class QLabel;
class QScrollArea;

namespace ui {
class AppBar;
class Card;
class TextField;
} // namespace ui

// The searchable menu of every photovoltaic tool: seven sections of cards under a search box.
class PvEnergyMenuScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit PvEnergyMenuScreen(QWidget *parent = nullptr);

    void retranslate() override;

    ui::AppBar *appBar() const { return m_appBar; }
    ui::TextField *searchBox() const { return m_search; }
    // What the list shows now, in order.
    QStringList shownSectionTitles() const;
    QStringList shownItemTitles() const;
    // The item numbers (1 to 33) of the cards shown now, in order.
    QList<int> shownItems() const;
    bool showsNoResults() const;
    ui::Card *card(int number) const { return m_cards.value(number - 1); }

    // The screen that the item opens; none for a number no item has.
    static ui::ToolScreen *openItem(int number);

private:
    void applyFilter();

    ui::AppBar *m_appBar = nullptr;
    ui::TextField *m_search = nullptr;
    QLabel *m_noResults = nullptr;
    QList<QLabel *> m_sectionTitles;
    QList<QWidget *> m_sections;
    QList<ui::Card *> m_cards;
    QList<QLabel *> m_cardTitles;
    QList<QLabel *> m_cardSubtitles;
};
