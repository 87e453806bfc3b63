#pragma once

// The frame of the process calculators.

#include "ui/frame/tool_screen.h"

#include <QFont>
#include <QString>

class AppLocalizations;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ui {
class AppBar;
class Card;
class IconButton;
} // namespace ui

namespace process {

// A centred app bar over a centred scroll page whose column holds the cards 12 apart. The helpers
// make the blocks such pages share: the app bar's Copy and Calculate actions, text cards, the
// Calculate and Copy buttons, the error card and the results card under its title;
// retranslateFrame() sets their texts.
class CalculatorScreen : public ui::ToolScreen
{
    Q_OBJECT

public:
    // The validation message of the last calculation, in the language it was set in.
    QString errorMessage() const { return m_error; }

protected:
    using Text = QString (AppLocalizations::*)() const;

    // The app bar's title, the text of Calculate and, for a page with a report, of Copy.
    CalculatorScreen(QWidget *parent, Text title, Text calculate, Text copy = nullptr);

    virtual void calculate() = 0;
    // Puts the page's report on the clipboard; for a page made with a Copy text.
    virtual void copyReport() {}

    ui::AppBar *appBar() const { return m_appBar; }
    QVBoxLayout *body() const { return m_body; }

    // Copy and, where asked, Calculate as app-bar actions that may wrap below a long title;
    // before startColumn().
    void addBarActions(bool withCalculate);
    // Sets the app bar up and starts the column: at most maxContent wide, with 48 more margin on
    // each side on a page wider than 800; or, for 0, with the plain padding on a page up to 760.
    QVBoxLayout *startColumn(int maxContent = 0);
    // A card holding the text, under a card title where one is asked for; returns the text.
    QLabel *addTextCard(QLabel *text, QLabel **title = nullptr);
    // The Calculate button, running calculate(), and Copy, running copyReport(), for a page with
    // a report; Calculate is the page's calculate action where asked.
    void addActionButtons(bool calculateAction = true);
    // The hidden card of the validation message, the message in this weight.
    void addErrorCard(int weight = QFont::Bold);
    // The results card with its rows this far apart, under its title in this weight.
    ui::Card *addResultsCard(Text title, int spacing, int titleWeight = QFont::Bold);
    // Ends the column with a stretch, lays the page out and reads its texts.
    void finishPage();
    // The texts of the frame and of the blocks made above, in the current language.
    void retranslateFrame();

    void setError(const QString &message) { m_error = message; }
    // The error card showing the message, hidden while there is none.
    void showError();
    // The report on the clipboard, and the confirmation while the page is shown.
    void copyToClipboard(const QString &report, const QString &confirmation);

private:
    Text m_title;
    Text m_calculateText;
    Text m_copyText;
    Text m_resultsText = nullptr;
    int m_pageWidth = 760;
    ui::AppBar *m_appBar = nullptr;
    ui::IconButton *m_copyAction = nullptr;
    ui::IconButton *m_calcAction = nullptr;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_body = nullptr;
    QPushButton *m_calcButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    ui::Card *m_errorCard = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_resultsTitle = nullptr;
    QString m_error;
};

} // namespace process
