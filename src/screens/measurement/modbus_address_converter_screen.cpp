#include "screens/measurement/modbus_address_converter_screen.h"

#include "ui/kernel/accessibility.h"
#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/modbus_address_converter.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace modbus;

namespace {

const QColor kAppBarColor = theme::toColor(0xFF607D8B);

// A field with its Convert button, level with the field's box.
QHBoxLayout *fieldRow(QWidget *field, QPushButton *button)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(field, 1, Qt::AlignBottom);
    row->addWidget(button, 0, Qt::AlignBottom);
    return row;
}

} // namespace

ModbusAddressConverterScreen::ModbusAddressConverterScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kAppBarColor);
    setUpAppBar(m_appBar);

    auto *content = new QWidget;
    auto *body = new QVBoxLayout(content);
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(12);

    m_slaveHeading = ui::textLabel(ui::TextRole::TitleMedium);
    m_slaveCtrl = new ui::NumberField;
    m_slaveButton = new QPushButton;
    m_slaveLabel = ui::resultLabel();
    ui::setTextRole(m_slaveLabel, ui::TextRole::BodyMedium);
    connect(m_slaveButton, &QPushButton::clicked, this, &ModbusAddressConverterScreen::calculateSlave);
    addCalculateAction(m_slaveButton);
    connect(m_slaveCtrl, &ui::TextField::returnPressed, this, &ModbusAddressConverterScreen::calculateSlave);
    body->addWidget(m_slaveHeading);
    body->addLayout(fieldRow(m_slaveCtrl, m_slaveButton));
    body->addWidget(m_slaveLabel);
    m_slaveError = new ui::StatusBox(ui::StatusBox::Kind::Fail, QString());
    body->addWidget(m_slaveError);

    body->addWidget(ui::divider());

    m_registerHeading = ui::textLabel(ui::TextRole::TitleMedium);
    m_registerCtrl = new ui::NumberField;
    m_registerButton = new QPushButton;
    m_registerLabel = ui::resultLabel();
    ui::setTextRole(m_registerLabel, ui::TextRole::BodyMedium);
    connect(m_registerButton, &QPushButton::clicked, this, &ModbusAddressConverterScreen::calculateRegister);
    addCalculateAction(m_registerButton);
    connect(m_registerCtrl, &ui::TextField::returnPressed, this, &ModbusAddressConverterScreen::calculateRegister);
    body->addWidget(m_registerHeading);
    body->addLayout(fieldRow(m_registerCtrl, m_registerButton));
    body->addWidget(m_registerLabel);
    m_registerError = new ui::StatusBox(ui::StatusBox::Kind::Fail, QString());
    body->addWidget(m_registerError);

    m_note = ui::noteLabel();
    ui::addFootNote(body, m_note);

    setPage({m_appBar}, ui::centredScrollPage(this, content));
    retranslate();
    showResults();
}

void ModbusAddressConverterScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.modbus_msg_1());
    m_slaveHeading->setText(l10n.modbus_msg_2());
    m_slaveCtrl->setLabel(l10n.modbus_msg_3());
    m_slaveButton->setText(ui::escapeMnemonic(l10n.modbus_msg_4()));
    m_registerHeading->setText(l10n.modbus_msg_10());
    m_registerCtrl->setLabel(l10n.modbus_msg_11());
    m_registerButton->setText(ui::escapeMnemonic(l10n.modbus_msg_4()));
    // The two Convert buttons say which conversion they run.
    m_slaveButton->setAccessibleName(ui::itemName(l10n.modbus_msg_4(), l10n.modbus_msg_2()));
    m_registerButton->setAccessibleName(ui::itemName(l10n.modbus_msg_4(), l10n.modbus_msg_10()));
    m_note->setText(l10n.modbus_msg_21());
}

void ModbusAddressConverterScreen::calculateSlave()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const SlaveResult r = convertSlave(m_slaveCtrl->text());
    m_slaveFailed = r.outcome != SlaveOutcome::Valid;
    switch (r.outcome) {
    case SlaveOutcome::Missing:
        m_slaveResult = l10n.modbus_msg_5();
        break;
    case SlaveOutcome::OutOfRange:
        m_slaveResult = l10n.modbus_msg_6() + u'\n';
        break;
    case SlaveOutcome::Valid: {
        const QStringList lines = {l10n.modbus_msg_7(r.decimal), l10n.modbus_msg_8(r.hex), l10n.modbus_msg_9(r.binary),
                                   QString(),
                                   l10n.modbus_msg_22(r.decimal), l10n.modbus_msg_23(r.decimal),
                                   l10n.modbus_msg_24(r.decimal)};
        m_slaveResult = lines.join(u'\n') + u'\n';
        break;
    }
    }
    showResults();
}

void ModbusAddressConverterScreen::calculateRegister()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const RegisterResult r = convertRegister(m_registerCtrl->text());
    m_registerFailed = r.outcome != RegisterOutcome::Valid;
    switch (r.outcome) {
    case RegisterOutcome::Missing:
        m_registerResult = l10n.modbus_msg_12();
        break;
    case RegisterOutcome::Unreadable:
        m_registerResult = l10n.modbus_msg_13();
        break;
    case RegisterOutcome::NoType:
        m_registerResult = l10n.modbus_msg_14();
        break;
    case RegisterOutcome::Valid: {
        QString type;
        switch (r.type) {
        case RegisterType::Coil:
            type = l10n.modbus_msg_15();
            break;
        case RegisterType::InputStatus:
            type = l10n.modbus_msg_16();
            break;
        case RegisterType::InputRegister:
            type = l10n.modbus_msg_17();
            break;
        case RegisterType::HoldingRegister:
            type = l10n.modbus_msg_18();
            break;
        }
        m_registerResult = QStringList{type, l10n.modbus_msg_19(QString::number(r.number)),
                                       l10n.modbus_msg_20(QString::number(r.offset)), l10n.modbus_msg_8(r.hexOffset)}
                               .join(u'\n');
        break;
    }
    }
    showResults();
}

void ModbusAddressConverterScreen::showResults()
{
    const auto show = [](QLabel *label, ui::StatusBox *error, const QString &text, bool failed) {
        ui::showResultLines(label, failed ? QString() : text);
        error->setText(text.trimmed());
        ui::setShown(error, failed && !text.isEmpty());
    };
    show(m_slaveLabel, m_slaveError, m_slaveResult, m_slaveFailed);
    show(m_registerLabel, m_registerError, m_registerResult, m_registerFailed);
}
