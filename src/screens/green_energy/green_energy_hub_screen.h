#pragma once

#include "ui/frame/tool_screen.h"

#include <QList>
#include <QString>

class QScrollArea;

namespace ui {
class AppBar;
class Card;
} // namespace ui

// The Green Energy hub: four cards (photovoltaics, wind, hydro, battery) in a grid of two to
// four columns. Its texts are its own, in the twelve languages, picked by the language code.
class GreenEnergyHubScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    enum class Text {
        PageTitle,
        PvTitle,
        PvSubtitle,
        WindTitle,
        WindSubtitle,
        HydroTitle,
        HydroSubtitle,
        BatteryTitle,
        BatterySubtitle,
        Open,
    };

    explicit GreenEnergyHubScreen(QWidget *parent = nullptr);

    void retranslate() override;

    // The text in the language of the code: matched by its lower-cased prefix ("ua" is
    // Ukrainian, "ch" Chinese), English for any other code.
    static QString text(Text text, const QString &languageCode);

    // Columns of the card grid for the width the grid receives.
    static int columnsFor(int gridWidth);

    ui::AppBar *appBar() const { return m_appBar; }
    const QList<ui::Card *> &cards() const { return m_cards; }
    int columnCount() const;

private:
    ui::AppBar *m_appBar = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    QList<ui::Card *> m_cards;
};
