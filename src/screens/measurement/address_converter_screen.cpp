/*
 * Builds a page with a protocol picker, an address field and a button, and shows the outcome of
 * checking the typed address. Return in the field and a click on the button both run calculate(),
 * which sorts the lines of the check into m_errors and m_values. showResult() then puts the first
 * in the error box and the second in the result label. A change of protocol empties the result
 * strings and relabels the field, without a new check.
 */
#include "screens/measurement/address_converter_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/address_converter.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace fieldbus_address;

namespace {

const QColor kAppBarColor = theme::toColor(0xFF607D8B);

} // namespace

AddressConverterScreen::AddressConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kAppBarColor);
    setUpAppBar(m_appBar);

    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);

    m_protocolDropDown = new ui::DropDown;
    for (const Protocol &p : protocols())
        m_protocolDropDown->addItem(p.name, p.name);
    // Connected after the list is filled, so adding items cannot call selectProtocol(), which uses
    // widgets that are still null at this point.
    connect(m_protocolDropDown, &ui::DropDown::currentIndexChanged, this, &AddressConverterScreen::selectProtocol);
    body->addWidget(m_protocolDropDown);

    m_addressCtrl = new ui::NumberField;
    connect(m_addressCtrl, &ui::TextField::returnPressed, this, &AddressConverterScreen::calculate);
    body->addWidget(m_addressCtrl);

    m_convertButton = new QPushButton;
    connect(m_convertButton, &QPushButton::clicked, this, &AddressConverterScreen::calculate);
    addCalculateAction(m_convertButton);
    body->addWidget(m_convertButton);

    m_errorBox = new ui::StatusBox(ui::StatusBox::Kind::Fail, QString());
    body->addWidget(m_errorBox);

    m_resultLabel = ui::resultLabel();
    ui::setTextRole(m_resultLabel, ui::TextRole::BodyMedium);
    body->addWidget(m_resultLabel);

    m_note = ui::noteLabel();
    ui::addFootNote(body, m_note);

    setPage({m_appBar}, ui::centredScrollPage(this, content));
    // These two come last because they write to nearly every widget made above. With no result
    // yet, showResult() leaves the error box hidden.
    retranslate();
    showResult();
}

void AddressConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.addr_msg_1());
    // Shown without a label: screen readers know it by the page's title.
    m_protocolDropDown->setHiddenLabel(l10n.addr_msg_1());
    m_addressCtrl->setLabel(l10n.addr_msg_7(m_protocol));
    m_convertButton->setText(ui::escapeMnemonic(l10n.addr_msg_8()));
    m_note->setText(l10n.addr_msg_9());
}

void AddressConverterScreen::selectProtocol(int index)
{
    // The protocol only names the field; the check covers every protocol.
    m_protocol = m_protocolDropDown->combo()->itemData(index).toString();
    m_result.clear();
    m_errors.clear();
    m_values.clear();
    // The address field's label contains the protocol's name, so the texts are set again after
    // m_protocol changes.
    retranslate();
    showResult();
}

void AddressConverterScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Result r = check(m_addressCtrl->text());
    m_errors.clear();
    m_values.clear();
    // For unreadable text the message is the whole result: m_values stays empty and only the error
    // box has something to show.
    if (!r.readable) {
        m_result = l10n.addr_msg_2();
        m_errors = m_result;
        showResult();
        return;
    }
    QString text;
    // For 100, HART (1-15) fails and goes to m_errors, while Profibus and Fieldbus pass and go to
    // m_values. m_result gets all three lines in table order.
    for (const ProtocolCheck &c : r.checks) {
        const QString line = c.valid ? l10n.addr_msg_4(c.protocol->name, r.address)
                                     : l10n.addr_msg_3(c.protocol->name, c.protocol->lowest, c.protocol->highest);
        text += line + u'\n';
        (c.valid ? m_values : m_errors) += line + u'\n';
    }
    const QString forms = l10n.addr_msg_5(r.hex) + u'\n' + l10n.addr_msg_6(r.binary) + u'\n';
    text += u'\n' + forms;
    // The valid lines stay above the forms with an empty line between, as in the text.
    m_values += m_values.isEmpty() ? forms : u'\n' + forms;
    m_result = text;
    showResult();
}

void AddressConverterScreen::showResult()
{
    // calculate() ends each error line with a newline, and the last one would add an empty row to
    // the box. Only m_errors is trimmed; m_result keeps its own line ends.
    if (m_errors.endsWith(u'\n'))
        m_errors.chop(1);
    m_errorBox->setText(m_errors);
    ui::setShown(m_errorBox, !m_errors.isEmpty());
    ui::showResultLines(m_resultLabel, m_values);
}
