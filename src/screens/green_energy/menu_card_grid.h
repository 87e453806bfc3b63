#pragma once

#include "ui/layout/card.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;

namespace ui {
class Chevron;
}

namespace green_energy {

// One text of a menu in ar, az, de, en, es, fr, hi, it, ru, tr, uk, zh.
using MenuTexts = std::array<const char16_t *, 12>;
// The text in the language of the code: matched by its lower-cased prefix, the first of tr, es,
// fr, de, it, uk, ua, az, hi, ar, ru, zh, ch that matches ("ua" is Ukrainian, "ch" Chinese);
// English for any other code.
QString pickText(const MenuTexts &texts, const QString &languageCode);

// A menu card: the icon, the title, the subtitle and, at the bottom, the open label with a
// chevron. The card is named by its title; a word too long for a narrow card breaks inside.
class MenuCard : public ui::Card
{
public:
    explicit MenuCard(const QString &iconName, QWidget *parent = nullptr);

    void setTexts(const QString &title, const QString &subtitle, const QString &openLabel);

private:
    QLabel *m_title;
    QLabel *m_subtitle;
    QLabel *m_open;
    ui::Chevron *m_chevron;
};

// The grid of menu cards inside a padding of 16: columns by the width inside the padding, cells
// 12 apart, each 1.05 times as wide as high. A row grows when a card's texts need more height
// (long titles in a narrow window).
class MenuCardGrid : public QWidget
{
public:
    static constexpr int Padding = 16;
    static constexpr int Spacing = 12;
    static constexpr qreal Ratio = 1.05;

    explicit MenuCardGrid(QWidget *parent = nullptr);

    // Takes ownership of the card.
    void addCard(ui::Card *card);

    // 4 columns from 900 up, 3 from 600 up, else 2.
    static int columnsFor(int gridWidth);
    int columns() const { return columnsFor(width() - 2 * Padding); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(width, false); }
    QSize sizeHint() const override { return {600, heightForWidth(600)}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the cards when asked; returns the height they take.
    int arrange(int width, bool place) const;

    QList<ui::Card *> m_cards;
};

} // namespace green_energy
