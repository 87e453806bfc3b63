#include "screens/measurement/tx_calculate_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/controls/check_box.h"
#include "ui/controls/hub_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace tx_calculate;

namespace {

// The written text of a derived field; the handlers run on user edits only, so writing it
// reaches no handler.
void write(ui::NumberField *field, const QString &text)
{
    field->setText(text);
}

} // namespace

TxCalculateScreen::TxCalculateScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(theme::toColor(0xFF212121));
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(18, 18, 18, 18);
    body->setSpacing(0);

    m_txMinController = ui::numberField(u"0"_qs);
    m_txMaxController = ui::numberField(u"2500"_qs);
    m_dcsMinController = ui::numberField(u"0"_qs);
    m_dcsMaxController = ui::numberField(u"1000"_qs);
    body->addLayout(ui::sideBySide(m_txMinController, m_txMaxController, 12));
    body->addSpacing(14);
    body->addLayout(ui::sideBySide(m_dcsMinController, m_dcsMaxController, 12));
    body->addSpacing(18);
    for (ui::NumberField *f : {m_txMinController, m_txMaxController})
        connect(f, &ui::TextField::textEdited, this, &TxCalculateScreen::onTxRangeChanged);
    for (ui::NumberField *f : {m_dcsMinController, m_dcsMaxController})
        connect(f, &ui::TextField::textEdited, this, &TxCalculateScreen::onDcsRangeChanged);

    m_pvController = ui::numberField();
    m_maController = ui::numberField();
    m_maController->setSuffix(u"mA"_qs);
    m_dcsController = ui::numberField();
    connect(m_pvController, &ui::TextField::textEdited, this, &TxCalculateScreen::onPvChanged);
    connect(m_maController, &ui::TextField::textEdited, this, &TxCalculateScreen::onMaChanged);
    connect(m_dcsController, &ui::TextField::textEdited, this, &TxCalculateScreen::onDcsChanged);
    body->addWidget(m_pvController);
    body->addSpacing(12);
    body->addWidget(m_maController);
    body->addSpacing(12);
    body->addWidget(m_dcsController);
    body->addSpacing(18);

    // Its text wraps beside the box rather than being cut.
    m_sqrtBox = new ui::CheckBox;
    m_sqrtBox->setChecked(m_useSqrt);
    connect(m_sqrtBox, &QCheckBox::toggled, this, &TxCalculateScreen::onSqrtChanged);
    body->addWidget(m_sqrtBox);
    body->addSpacing(22);

    m_clearButton = ui::HubButton::action(theme::toColor(0xFF2E7D32), 17);
    m_clearButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_clearButton, &QAbstractButton::clicked, this, &TxCalculateScreen::clear);
    body->addWidget(m_clearButton, 0, Qt::AlignHCenter);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void TxCalculateScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.tx_cal_msg_1());
    m_txMinController->setLabel(l10n.tx_cal_msg_2());
    m_txMaxController->setLabel(l10n.tx_cal_msg_3());
    m_dcsMinController->setLabel(l10n.tx_cal_msg_4());
    m_dcsMaxController->setLabel(l10n.tx_cal_msg_5());
    m_pvController->setLabel(l10n.tx_cal_msg_6());
    m_maController->setLabel(l10n.tx_cal_msg_7());
    m_dcsController->setLabel(l10n.tx_cal_msg_8());
    m_sqrtBox->setText(ui::escapeMnemonic(l10n.tx_cal_msg_9()));
    // The 40 px side padding of the button around its label.
    m_clearButton->setLabel(l10n.tx_cal_msg_10());
    m_clearButton->setMinimumWidth(m_clearButton->sizeHint().width() + 2 * (40 - 16));
}

Ranges TxCalculateScreen::ranges() const
{
    const Ranges defaults;
    return {readRange(m_txMinController->text(), defaults.txMin), readRange(m_txMaxController->text(), defaults.txMax),
            readRange(m_dcsMinController->text(), defaults.dcsMin),
            readRange(m_dcsMaxController->text(), defaults.dcsMax)};
}

void TxCalculateScreen::onPvChanged(const QString &text)
{
    if (m_isUpdating)
        return;
    m_isUpdating = true;
    const std::optional<double> pv = readValue(text);
    const std::optional<Pair> out = pv ? fromPv(*pv, ranges(), m_useSqrt) : std::nullopt;
    write(m_maController, out ? fieldText(out->first) : QString());
    write(m_dcsController, out ? fieldText(out->second) : QString());
    m_isUpdating = false;
}

void TxCalculateScreen::onMaChanged(const QString &text)
{
    if (m_isUpdating)
        return;
    m_isUpdating = true;
    const std::optional<double> ma = readValue(text);
    const std::optional<Pair> out = ma ? fromMa(*ma, ranges(), m_useSqrt) : std::nullopt;
    write(m_pvController, out ? fieldText(out->first) : QString());
    write(m_dcsController, out ? fieldText(out->second) : QString());
    m_isUpdating = false;
}

void TxCalculateScreen::onDcsChanged(const QString &text)
{
    if (m_isUpdating)
        return;
    m_isUpdating = true;
    const std::optional<double> v = readValue(text);
    const std::optional<Pair> out = v ? fromDcs(*v, ranges(), m_useSqrt) : std::nullopt;
    write(m_pvController, out ? fieldText(out->first) : QString());
    write(m_maController, out ? fieldText(out->second) : QString());
    m_isUpdating = false;
}

void TxCalculateScreen::recompute()
{
    if (!m_pvController->text().isEmpty())
        onPvChanged(m_pvController->text());
    else if (!m_maController->text().isEmpty())
        onMaChanged(m_maController->text());
    else if (!m_dcsController->text().isEmpty())
        onDcsChanged(m_dcsController->text());
}

void TxCalculateScreen::onTxRangeChanged(const QString &)
{
    recompute();
}

void TxCalculateScreen::onDcsRangeChanged(const QString &)
{
    recompute();
}

void TxCalculateScreen::onSqrtChanged(bool on)
{
    m_useSqrt = on;
    recompute();
}

void TxCalculateScreen::clear()
{
    for (ui::NumberField *f : {m_pvController, m_maController, m_dcsController})
        f->setText(QString());
}
