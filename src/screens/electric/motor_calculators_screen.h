#pragma once

#include "ui/frame/tool_screen.h"

#include <functional>
#include <vector>

class AppLocalizations;
class QLabel;

namespace ui {
class AppBar;
class ExpansionTile;
class NumberField;
class Switch;
} // namespace ui

// Ten quick motor calculators, each in its own expandable card; every result follows each
// keystroke.
class MotorCalculatorsScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    explicit MotorCalculatorsScreen(QWidget *parent = nullptr);
    ~MotorCalculatorsScreen() override;

    void retranslate() override;

    // The result line of card 0 ... 9 as shown.
    QString resultText(int card) const;
    ui::ExpansionTile *tile(int card) const;

private:
    struct Card;
    void refresh();

    ui::AppBar *m_appBar = nullptr;
    std::vector<Card> m_cards;
};
