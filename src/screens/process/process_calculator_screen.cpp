/*
 * Provides the frame and the shared blocks from which a calculator page is assembled in its
 * constructor. startColumn() creates the layout that the card and button helpers append to, so it
 * comes before them, and finishPage() closes the column and triggers the first retranslate().
 * Blocks a page leaves out remain null, which retranslateFrame() checks before setting texts. The
 * buttons and bar actions lead to the page's own calculate() and copyReport().
 */
#include "screens/process/process_calculator_screen.h"

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/process/process_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace process {

// The texts are kept as pointers to catalogue methods, not as strings, so that retranslateFrame()
// can read them again in the current language.
CalculatorScreen::CalculatorScreen(QWidget *parent, Text title, Text calculate, Text copy)
    : ui::ToolScreen(parent)
    , m_title(title)
    , m_calculateText(calculate)
    , m_copyText(copy)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
}

// Creates the Copy action in any case, and retranslateFrame() then calls through m_copyText, so
// the page must have been constructed with a Copy text.
void CalculatorScreen::addBarActions(bool withCalculate)
{
    m_copyAction = ui::addWrappingAction(m_appBar, u"content_copy"_qs);
    connect(m_copyAction, &QAbstractButton::clicked, this, [this] { copyReport(); });
    if (withCalculate) {
        m_calcAction = ui::addWrappingAction(m_appBar, u"calculate"_qs);
        connect(m_calcAction, &QAbstractButton::clicked, this, [this] { calculate(); });
    }
}

QVBoxLayout *CalculatorScreen::startColumn(int maxContent)
{
    setUpAppBar(m_appBar);
    m_column = new QWidget;
    if (maxContent > 0) {
        // The page is 32 wider than its content: a maxContent of 720 gives 752. With 0,
        // m_pageWidth keeps its initial 760.
        m_pageWidth = maxContent + 32;
        m_body = ui::wideMarginColumn(this, m_column, maxContent);
    } else {
        m_body = new QVBoxLayout(m_column);
        m_body->setContentsMargins(16, 16, 16, 24);
        m_body->setSpacing(12);
    }
    return m_body;
}

QLabel *CalculatorScreen::addTextCard(QLabel *text, QLabel **title)
{
    ui::Card *c = ui::card({.radius = 16, .spacing = 10});
    if (title) {
        *title = ui::titleLabel();
        c->contentLayout()->addWidget(*title);
    }
    c->contentLayout()->addWidget(text);
    m_body->addWidget(c);
    return text;
}

void CalculatorScreen::addActionButtons(bool calculateAction)
{
    m_calcButton = ui::calculateButton();
    connect(m_calcButton, &QPushButton::clicked, this, [this] { calculate(); });
    // The Copy text decides whether the button exists; without one m_copyButton stays null and is
    // skipped below and in retranslateFrame().
    if (m_copyText) {
        m_copyButton = ui::copyButton();
        connect(m_copyButton, &QPushButton::clicked, this, [this] { copyReport(); });
    }
    m_body->addWidget(m_calcButton);
    if (m_copyButton)
        m_body->addWidget(m_copyButton);
    if (calculateAction)
        addCalculateAction(m_calcButton);
}

void CalculatorScreen::addErrorCard(int weight)
{
    m_errorCard = ui::errorCard(&m_errorLabel, weight);
    m_body->addWidget(m_errorCard);
}

ui::Card *CalculatorScreen::addResultsCard(Text title, int spacing, int titleWeight)
{
    // Stored along with the title label, because retranslateFrame() calls through this pointer as
    // soon as the label exists.
    m_resultsText = title;
    ui::Card *c = ui::card({.radius = 16, .spacing = spacing});
    m_resultsTitle = ui::titleLabel(16, titleWeight);
    c->contentLayout()->addWidget(m_resultsTitle);
    m_body->addWidget(c);
    return c;
}

// The stretch takes up spare height so that the cards stay at the top. retranslate() is virtual
// and reaches the page's own version when called from that page's constructor, so the page's
// widgets must exist by then.
void CalculatorScreen::finishPage()
{
    m_body->addStretch(1);
    setPage({m_appBar}, ui::centredScrollPage(this, m_column, m_pageWidth));
    retranslate();
}

void CalculatorScreen::retranslateFrame()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString title = (l10n.*m_title)();
    m_appBar->setTitle(title);
    // The bar's actions repeat the page's buttons: screen readers hear the page's title with
    // them, so that the two differ.
    if (m_copyAction) {
        m_copyAction->setLabel((l10n.*m_copyText)());
        m_copyAction->setAccessibleName(ui::itemName((l10n.*m_copyText)(), title));
    }
    if (m_calcAction) {
        m_calcAction->setLabel((l10n.*m_calculateText)());
        m_calcAction->setAccessibleName(ui::itemName((l10n.*m_calculateText)(), title));
    }
    // A single "&" in a QPushButton's text would mark a shortcut letter instead of being shown,
    // hence the escaping.
    if (m_calcButton)
        m_calcButton->setText(ui::escapeMnemonic((l10n.*m_calculateText)()));
    if (m_copyButton)
        m_copyButton->setText(ui::escapeMnemonic((l10n.*m_copyText)()));
    if (m_resultsTitle)
        m_resultsTitle->setText((l10n.*m_resultsText)());
}

// Uses the card and label without a null check, so the page must have called addErrorCard() first.
void CalculatorScreen::showError()
{
    m_errorLabel->setText(m_error);
    m_errorCard->setVisible(!m_error.isEmpty());
}

void CalculatorScreen::copyToClipboard(const QString &report, const QString &confirmation)
{
    platform::clipboard().setText(report);
    if (isVisible())
        ui::SnackBar::show(this, confirmation);
}

} // namespace process
