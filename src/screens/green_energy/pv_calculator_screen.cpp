#include "screens/green_energy/pv_calculator_screen.h"

#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/overlays/dialog.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pv {

CalculatorScreen::CalculatorScreen(QWidget *parent, Text title, Text infoTitle, Text infoBody)
    : ui::ToolScreen(parent)
    , m_title(title)
    , m_infoTitle(infoTitle)
    , m_infoBody(infoBody)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    if (m_infoTitle) {
        m_infoAction = m_appBar->addIconAction(ui::Icon::material(u"info_outline"), QString());
        connect(m_infoAction, &QAbstractButton::clicked, this, &CalculatorScreen::showInfo);
    }
    setUpAppBar(m_appBar);
    m_column = new QWidget;
    m_body = ui::columnLayout(m_column, 12, 12);
}

ui::Card *CalculatorScreen::inputsCard(int weight)
{
    return ui::titledCard(m_inputsTitle = ui::styledLabel({16, weight}), pv::flatLook(14, 12, 10));
}

ui::Card *CalculatorScreen::resultsCard(int weight)
{
    return ui::titledCard(m_resultsTitle = ui::styledLabel({16, weight}), pv::flatLook(14, 12, 10));
}

QWidget *CalculatorScreen::calculateResetRow(bool equal)
{
    m_calcButton = ui::iconButton(u"calculate");
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    auto *row = new ui::ActionRow(equal ? ui::ActionRow::Widths::Equal : ui::ActionRow::Widths::FirstFills,
                                  ui::ActionRow::Stacked::FullWidth);
    row->addButton(m_calcButton);
    row->addButton(m_resetButton);
    connect(m_calcButton, &QPushButton::clicked, this, [this] { calc(); });
    connect(m_resetButton, &QPushButton::clicked, this, [this] { reset(); });
    addCalculateAction(m_calcButton);
    return row;
}

QHBoxLayout *CalculatorScreen::reportActionsRow(const std::function<QString()> &report,
                                                const std::function<QString()> &subject)
{
    const ButtonPair reports = reportActions(this, report, subject);
    m_copyButton = reports.first;
    m_shareButton = reports.second;
    return reports.row;
}

void CalculatorScreen::finishPage()
{
    m_body->addStretch(1);
    setPage({m_appBar}, ui::centredScrollPage(this, m_column));
    retranslate();
}

void CalculatorScreen::retranslateFrame()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle((l.*m_title)());
    if (m_infoAction) {
        m_infoAction->setToolTip((l.*m_infoTitle)());
        m_infoAction->setAccessibleName((l.*m_infoTitle)());
    }
    if (m_inputsTitle)
        m_inputsTitle->setText(l.pv_common_inputs());
    if (m_calcButton) {
        m_calcButton->setText(ui::escapeMnemonic(l.pv_common_calculate()));
        m_resetButton->setText(ui::escapeMnemonic(l.pv_common_reset()));
    }
    if (m_resultsTitle)
        m_resultsTitle->setText(l.pv_common_results());
    if (m_copyButton) {
        m_copyButton->setText(ui::escapeMnemonic(l.pv_common_copy()));
        m_shareButton->setText(ui::escapeMnemonic(l.pv_common_share()));
    }
}

void CalculatorScreen::showInfo()
{
    const AppLocalizations &l = AppLocalizations::of();
    auto *dialog = new ui::Dialog(this);
    dialog->setHeadline((l.*m_infoTitle)());
    QLabel *text = ui::plainLabel();
    text->setText((l.*m_infoBody)());
    dialog->contentLayout()->addWidget(text);
    dialog->addAction(l.pv_common_ok(), 0, true);
    dialog->openDialog();
}

} // namespace pv
