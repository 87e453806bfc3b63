#include "screens/calibration/tx_dcs_range_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "ui/frame/app_bar.h"
#include "ui/page/data_table.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_value.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tx_dcs_range;

TxDcsRangeScreen::TxDcsRangeScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(16);

    m_txMin = ui::numberField(u"0"_qs);
    m_txMax = ui::numberField(u"2500"_qs);
    m_dcsMin = ui::numberField(u"0"_qs);
    m_dcsMax = ui::numberField(u"1000"_qs);
    body->addLayout(ui::fieldRow({{m_txMin, 0}, {m_txMax, 0}, {m_dcsMin, 0}, {m_dcsMax, 0}}, 8,
                                                Qt::AlignBottom));

    m_calculate = new QPushButton;
    connect(m_calculate, &QPushButton::clicked, this, &TxDcsRangeScreen::calculateTable);
    addCalculateAction(m_calculate);
    body->addWidget(m_calculate, 0, Qt::AlignLeading);

    m_table = new ui::DataTable;
    m_table->setColumnSpacing(20);
    m_table->setTextPixelSize(13);
    m_table->hide();
    body->addWidget(m_table);
    m_tooLarge = ui::plainLabel();
    m_tooLarge->hide();
    body->addWidget(m_tooLarge);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void TxDcsRangeScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.tx_msg_1());
    m_txMin->setLabel(l10n.tx_msg_2());
    m_txMax->setLabel(l10n.tx_msg_3());
    m_dcsMin->setLabel(l10n.tx_msg_4());
    m_dcsMax->setLabel(l10n.tx_msg_5());
    m_calculate->setText(ui::escapeMnemonic(l10n.tx_msg_6()));
    m_table->setHeader({l10n.tx_msg_7(), l10n.tx_msg_8(), l10n.tx_msg_9(), l10n.tx_msg_10()});
    if (m_tableData) {
        std::vector<QStringList> rows;
        for (const Row &row : *m_tableData)
            rows.push_back(cellTexts(row));
        m_table->setRows(rows);
    }
    m_tooLarge->setText(ui::tooLargeResult(l10n));
    m_tooLarge->setVisible(m_tableData && !tx_dcs_range::allFinite(*m_tableData));
}

void TxDcsRangeScreen::calculateTable()
{
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // A value typed that is not finite is refused under its field, and no table shown.
    bool refused = false;
    for (ui::NumberField *field : {m_txMin, m_txMax, m_dcsMin, m_dcsMax}) {
        field->checkRule(core::parseDecimal(field->text()), core::FieldRule::finite());
        refused = field->ruleRefused() || refused;
    }
    if (refused) {
        m_tableData.reset();
        m_table->hide();
        m_tooLarge->hide();
        return;
    }
    const Ranges fallback;
    const Ranges ranges{readField(m_txMin->text(), fallback.txMin), readField(m_txMax->text(), fallback.txMax),
                        readField(m_dcsMin->text(), fallback.dcsMin), readField(m_dcsMax->text(), fallback.dcsMax)};
    m_tableData = tx_dcs_range::calculateTable(ranges);
    retranslate();
    m_table->show();
}
