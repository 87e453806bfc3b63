#pragma once

// The frame of the small photovoltaic calculators.

#include "ui/frame/tool_screen.h"

#include <QString>

#include <functional>

class AppLocalizations;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class IconButton;
class WrapButton;
} // namespace ui

namespace pv {

// A centred app bar, with an info action opening a dialog where the page has info texts, over a
// centred scroll page whose column holds the blocks 12 apart and 12 from the edges. The helpers
// make the blocks every such page has: the cards headed Inputs and Results, the Calculate and
// Reset buttons, and the Copy and Share buttons; retranslateFrame() sets their texts.
class CalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

protected:
    using Text = QString (AppLocalizations::*)() const;

    // The app bar's title; with infoTitle and infoBody, the info action and its dialog.
    CalculatorScreen(QWidget *parent, Text title, Text infoTitle = nullptr, Text infoBody = nullptr);

    virtual void calc() = 0;
    virtual void reset() = 0;

    QVBoxLayout *body() const { return m_body; }
    // Titled cards, their rows 10 apart, the title in this weight.
    ui::Card *inputsCard(int weight = 700);
    ui::Card *resultsCard(int weight = 700);
    // Calculate and Reset, equally wide or Calculate taking the free width, running calc() and
    // reset(), or one under the other where a label would not fit beside the other on one line;
    // Calculate is the page's calculate action.
    QWidget *calculateResetRow(bool equal = true);
    // Copy (outlined) and Share, equally wide, for the report under the subject.
    QHBoxLayout *reportActionsRow(const std::function<QString()> &report, const std::function<QString()> &subject);
    // Ends the column with a stretch, lays the page out and reads its texts.
    void finishPage();
    // The texts of the frame and of the blocks made above, in the current language.
    void retranslateFrame();

private:
    void showInfo();

    Text m_title;
    Text m_infoTitle;
    Text m_infoBody;
    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_infoAction = nullptr;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_body = nullptr;
    QLabel *m_inputsTitle = nullptr;
    QLabel *m_resultsTitle = nullptr;
    ui::WrapButton *m_calcButton = nullptr;
    ui::WrapButton *m_resetButton = nullptr;
    ui::WrapButton *m_copyButton = nullptr;
    ui::WrapButton *m_shareButton = nullptr;
};

} // namespace pv
