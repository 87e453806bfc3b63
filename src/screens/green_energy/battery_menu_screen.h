#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

namespace ui {
class AppBar;
class Card;
} // namespace ui

// The battery menu: two cards, battery pack sizing and battery technologies, in a grid of two to
// four columns. Its texts are its own, in the twelve languages, picked by the language code.
class BatteryMenuScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class Text { PageTitle, StorageTitle, StorageSubtitle, TechTitle, TechSubtitle, Open };

    explicit BatteryMenuScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The text in the language of the code ("ua" is Ukrainian, "ch" Chinese; English for any
    // other code).
    static QString text(Text text, const QString &languageCode);

    ui::AppBar *appBar() const { return m_appBar; }
    const QList<ui::Card *> &cards() const { return m_cards; }
    int columnCount() const;

private:
    ui::AppBar *m_appBar = nullptr;
    QWidget *m_grid = nullptr;
    QList<ui::Card *> m_cards;
};
