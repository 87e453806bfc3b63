/*
 * Builds a page where the user picks a signal range, types a value and gets its percentage and its
 * equivalents in the standard ranges. select() stores the picked index, drops the old result and
 * shows the two bound fields only for the custom range. The bounds are parsed as they are typed,
 * while the value itself is read only when calculate() runs. Both methods leave their outcome in
 * m_result and m_resultIsError, and showResult() decides from these whether the label or the error
 * box gets the text.
 */
#include "screens/measurement/analog_signal_simulator_screen.h"

#include "ui/theme/theme.h"
#include "l10n/app_localizations.h"
#include "screens/measurement/analog_signal_simulator.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace analog_signal;

namespace {

const QColor kAppBarColor = theme::toColor(0xFF546E7A);
const QColor kConvertColor = theme::toColor(0xFF2E7D32);

} // namespace

AnalogSignalSimulatorScreen::AnalogSignalSimulatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kAppBarColor);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 18, 12);

    m_rangeDropDown = new ui::DropDown;
    // Items are added in the order of ranges(), so a position in the list is also the index that
    // select() and convert() use. The custom entry has an empty label until retranslate() names
    // it.
    for (int i = 0; i < int(ranges().size()); ++i)
        m_rangeDropDown->addItem(ranges()[std::size_t(i)].label, i);
    // Connected only once the list is filled: select() uses the custom fields and other widgets
    // that do not exist yet.
    connect(m_rangeDropDown, &ui::DropDown::currentIndexChanged, this, &AnalogSignalSimulatorScreen::select);
    body->addWidget(m_rangeDropDown);

    m_customRow = new QWidget;
    auto *customLayout = new QHBoxLayout(m_customRow);
    customLayout->setContentsMargins(0, 0, 0, 0);
    customLayout->setSpacing(12);
    m_customMinCtrl = ui::numberField();
    m_customMaxCtrl = ui::numberField();
    customLayout->addWidget(m_customMinCtrl, 1, Qt::AlignTop);
    customLayout->addWidget(m_customMaxCtrl, 1, Qt::AlignTop);
    // Each edit replaces the stored bound. Text that does not parse leaves it without a value, and
    // convert() then answers CustomRangeMissing.
    connect(m_customMinCtrl, &ui::TextField::textChanged, this,
            [this](const QString &text) { m_customMin = parseValue(text); });
    connect(m_customMaxCtrl, &ui::TextField::textChanged, this,
            [this](const QString &text) { m_customMax = parseValue(text); });
    m_customRow->hide();
    body->addWidget(m_customRow);

    m_valueCtrl = ui::numberField();
    body->addWidget(m_valueCtrl);

    m_convertButton = ui::HubButton::action(kConvertColor, 16);
    connect(m_convertButton, &QAbstractButton::clicked, this, &AnalogSignalSimulatorScreen::calculate);
    addCalculateAction(m_convertButton);
    body->addWidget(m_convertButton);

    m_resultLabel = ui::resultLabel(16, QFont::DemiBold);
    // The constructor does not call showResult(), so the label and the error box are hidden here
    // until there is a result.
    m_resultLabel->hide();
    body->addWidget(m_resultLabel);
    // A message in place of the result: in the error's colour, with its icon.
    m_errorBox = new ui::StatusBox(ui::StatusBox::Kind::Fail, QString());
    m_errorBox->hide();
    body->addWidget(m_errorBox);

    m_note = ui::noteLabel();
    body->addWidget(m_note);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

void AnalogSignalSimulatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.analog_msg_1());
    // The labels stay in the order of ranges(), with the catalogue's text in place of the custom
    // entry's empty one. The value field's label below picks from the same list by
    // m_selectedIndex.
    QStringList labels;
    for (const SignalRange &range : ranges())
        labels << (range.label.isEmpty() ? l10n.analog_msg_2() : range.label);
    m_rangeDropDown->setItemTexts(labels);
    // Shown without a label: screen readers know it by the page's title.
    m_rangeDropDown->setHiddenLabel(l10n.analog_msg_1());
    m_customMinCtrl->setLabel(l10n.analog_msg_7());
    m_customMaxCtrl->setLabel(l10n.analog_msg_8());
    m_valueCtrl->setLabel(m_selectedIndex == kCustomIndex ? l10n.analog_msg_9()
                                                          : l10n.analog_msg_10(labels[m_selectedIndex]));
    m_convertButton->setLabel(l10n.analog_msg_11());
    m_note->setText(l10n.analog_msg_12());
}

void AnalogSignalSimulatorScreen::select(int index)
{
    // Kept within the table because retranslate() indexes its labels with it; an index of -1, for
    // no selection, becomes 0.
    m_selectedIndex = qBound(0, index, int(ranges().size()) - 1);
    m_result.clear();
    m_resultIsError = false;
    const bool custom = m_selectedIndex == kCustomIndex;
    if (!custom) {
        // The custom bounds are forgotten: the fields come back empty.
        m_customMinCtrl->setText(QString());
        m_customMaxCtrl->setText(QString());
        // Cleared directly as well, so that no bound remains whatever the fields' textChanged
        // handlers do when the text is emptied.
        m_customMin.reset();
        m_customMax.reset();
    }
    m_customRow->setVisible(custom);
    // Must follow the change of m_selectedIndex, since the value field's label depends on it. The
    // typed value itself is kept for the new range.
    retranslate();
    showResult();
}

void AnalogSignalSimulatorScreen::calculate()
{
    const Result r = convert(m_selectedIndex, m_valueCtrl->text(), m_customMin, m_customMax);
    const AppLocalizations &l10n = AppLocalizations::of();
    // Every outcome except Converted is a message for the error box. The flag is set before
    // showResult(), which chooses the widget by it.
    m_resultIsError = r.outcome != Outcome::Converted;
    switch (r.outcome) {
    case Outcome::ValueMissing:
        m_result = l10n.analog_msg_3();
        break;
    case Outcome::CustomRangeMissing:
        m_result = l10n.analog_msg_4();
        break;
    case Outcome::OutOfRange:
        m_result = l10n.analog_msg_5();
        break;
    case Outcome::Converted:
        // For 12 in 4-20 mA the text is the message with "50.00", followed by six lines from "4-20
        // mA: 12.00 mA" to "2-10 V: 6.00 V".
        m_result = l10n.analog_msg_6(r.percent) + u'\n' + r.lines.join(u'\n');
        break;
    }
    showResult();
}

void AnalogSignalSimulatorScreen::showResult()
{
    // At most one of the two widgets gets text, so an error replaces an earlier result and the
    // other way round. After select() m_result is empty, both texts are empty and the box is
    // hidden.
    ui::showResultLines(m_resultLabel, m_resultIsError ? QString() : m_result);
    m_errorBox->setText(m_resultIsError ? m_result : QString());
    ui::setShown(m_errorBox, m_resultIsError && !m_result.isEmpty());
}
