/*
 * Collects the drive and motor data in cards and shows either an error or a result card once
 * Calculate is pressed. calculate() copies the field texts into an Inputs, runs the vfd
 * calculation and stores its outcome in m_error and m_results; refresh() then draws from those two
 * members. Editing a field or choosing another pole count does not recalculate, so the shown
 * results belong to the last press. retranslate() sets the fixed texts and ends in refresh() for
 * the rest.
 */
#include "screens/electric/vfd_motor_speed_screen.h"

#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/kernel/icon.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace vfd;

namespace {

// Used both for the item data and for the item texts, so the two lists stay in step.
constexpr int kPoleOptions[] = {2, 4, 6, 8, 10, 12};

const ui::CardStyle kCard{.radius = 16, .spacing = 10};

} // namespace

// Builds the cards from top to bottom without their translated texts, which retranslate() fills in
// at the end.
VfdMotorSpeedScreen::VfdMotorSpeedScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *info = ui::card(kCard);
    m_info = ui::textLabel(ui::TextRole::BodyMedium);
    info->contentLayout()->addWidget(m_info);
    body->addWidget(info);

    ui::Card *vfdCard = ui::card(kCard);
    m_vfdTitle = ui::textLabel(ui::TextRole::TitleSmall, QFont::Bold);
    m_ratedFreqCtrl = ui::numberField(u"50"_qs);
    m_opFreqCtrl = ui::numberField(u"50"_qs);
    m_polesDrop = new ui::DropDown;
    // Each item carries its pole count as data and gets its text later. Reading the data rather
    // than the text keeps the choice independent of the language.
    for (int poles : kPoleOptions)
        m_polesDrop->addItem(QString(), poles);
    // The starting value of m_poles has to be one of kPoleOptions to be found here.
    m_polesDrop->setCurrentData(m_poles);
    // Only stores the choice; the next Calculate picks it up.
    connect(m_polesDrop, &ui::DropDown::currentIndexChanged, this,
            [this] { m_poles = m_polesDrop->currentData().toInt(); });
    vfdCard->contentLayout()->addWidget(m_vfdTitle);
    vfdCard->contentLayout()->addLayout(ui::sideBySide(m_ratedFreqCtrl, m_opFreqCtrl, 12));
    m_polesCaption = new ui::WrapLabel;
    vfdCard->contentLayout()->addWidget(ui::captionRow(m_polesCaption, m_polesDrop));
    body->addWidget(vfdCard);

    ui::Card *slipCard = ui::card(kCard);
    m_slipTitle = ui::textLabel(ui::TextRole::TitleSmall, QFont::Bold);
    m_manualSwitch = new ui::Switch;
    m_manualSwitch->setTextSide(ui::Switch::TextSide::Before);
    // Switching the mode updates the slip field and its note at once, but existing results stay as
    // they were until Calculate is pressed.
    connect(m_manualSwitch, &QAbstractButton::toggled, this, &VfdMotorSpeedScreen::refresh);
    m_slipCtrl = ui::numberField(u"3.0"_qs);
    m_loadCtrl = ui::numberField(u"100"_qs);
    m_slipNote = ui::textLabel(ui::TextRole::BodySmall);
    slipCard->contentLayout()->addWidget(m_slipTitle);
    slipCard->contentLayout()->addWidget(m_manualSwitch);
    slipCard->contentLayout()->addLayout(ui::sideBySide(m_slipCtrl, m_loadCtrl, 12));
    slipCard->contentLayout()->addWidget(m_slipNote);
    body->addWidget(slipCard);

    ui::Card *motorCard = ui::card(kCard);
    m_motorTitle = ui::textLabel(ui::TextRole::TitleSmall, QFont::Bold);
    m_powerCtrl = ui::numberField(u"15"_qs);
    m_voltageCtrl = ui::numberField(u"400"_qs);
    m_pfCtrl = ui::numberField(u"0.85"_qs);
    m_effCtrl = ui::numberField(u"90"_qs);
    motorCard->contentLayout()->addWidget(m_motorTitle);
    motorCard->contentLayout()->addLayout(ui::sideBySide(m_powerCtrl, m_voltageCtrl, 12));
    motorCard->contentLayout()->addLayout(ui::sideBySide(m_pfCtrl, m_effCtrl, 12));
    body->addWidget(motorCard);

    m_calculateButton = ui::HubButton::action(theme::colors().primary, 16, ui::Icon::material(u"calculate"));
    connect(m_calculateButton, &QAbstractButton::clicked, this, &VfdMotorSpeedScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    // Both this card and the result card are shown or hidden by refresh(). Before the first
    // calculation m_error and m_results are empty, so neither is visible.
    m_errorCard = ui::card(kCard);
    m_errorCard->setColor(theme::colors().errorContainer);
    m_errorLabel = ui::plainLabel();
    ui::setTextColor(m_errorLabel, theme::colors().onErrorContainer);
    m_errorCard->contentLayout()->addWidget(m_errorLabel);
    body->addWidget(m_errorCard);

    m_resultCard = ui::card(kCard);
    m_resultTitle = ui::textLabel(ui::TextRole::TitleSmall, QFont::Bold);
    m_resultCard->contentLayout()->addWidget(m_resultTitle);
    for (int i = 0; i < 7; ++i) {
        // The divider separates the speeds and slip in rows 0 to 3 from power, current and torque
        // in rows 4 to 6. The row order must match the array in refresh().
        if (i == 4)
            m_resultCard->contentLayout()->addWidget(ui::divider());
        m_rows[i] = new ui::ResultRow;
        m_resultCard->contentLayout()->addWidget(m_rows[i]);
    }
    body->addWidget(m_resultCard);

    ui::Card *noteCard = ui::card(kCard);
    m_note = ui::textLabel(ui::TextRole::BodyMedium);
    noteCard->contentLayout()->addWidget(m_note);
    body->addWidget(noteCard);
    body->addStretch(1);

    // The scroll area stands in a frame of its own, so that wide windows keep empty space beside
    // the area itself, its scroll bar included.
    auto *frame = new QWidget;
    // Kept as a member because resizeEvent() changes its margins.
    m_frame = new QHBoxLayout(frame);
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_frame->addWidget(ui::centredScrollPage(this, column, 820));
    setPage({m_appBar}, frame);
    // Must follow the creation of all widgets, since it and refresh() write to them without null
    // checks.
    retranslate();
}

void VfdMotorSpeedScreen::resizeEvent(QResizeEvent *event)
{
    ui::ToolScreen::resizeEvent(event);
    // Wide windows frame the page with empty space on both sides.
    const int side = event->size().width() > 900 ? 48 : 0;
    // A width of 900 still uses the full width; from 901 on, 48 pixels stay free on each side.
    m_frame->setContentsMargins(side, 0, side, 0);
}

// Replaces the fixed texts, then lets refresh() redo the slip note and the result rows in the new
// language.
void VfdMotorSpeedScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.vfd_msg_1());
    m_info->setText(l10n.vfd_msg_2());
    m_vfdTitle->setText(l10n.vfd_msg_3());
    m_ratedFreqCtrl->setLabel(l10n.vfd_msg_4());
    m_ratedFreqCtrl->setHint(l10n.vfd_msg_5());
    m_opFreqCtrl->setLabel(l10n.vfd_msg_6());
    m_opFreqCtrl->setHint(l10n.vfd_msg_7());
    ui::setCaption(m_polesCaption, m_polesDrop, l10n.vfd_msg_8());
    // Built in the order of kPoleOptions, so text n belongs to the item added as number n.
    QStringList poles;
    for (int p : kPoleOptions)
        poles << l10n.vfd_msg_9(QString::number(p));
    m_polesDrop->setItemTexts(poles);
    m_slipTitle->setText(l10n.vfd_msg_10());
    m_manualSwitch->setText(l10n.vfd_msg_11());
    m_slipCtrl->setLabel(l10n.vfd_msg_12());
    m_slipCtrl->setHint(l10n.vfd_msg_13());
    m_loadCtrl->setLabel(l10n.vfd_msg_14());
    m_loadCtrl->setHint(l10n.vfd_msg_15());
    m_motorTitle->setText(l10n.vfd_msg_18());
    m_powerCtrl->setLabel(l10n.vfd_msg_19());
    m_powerCtrl->setHint(l10n.vfd_msg_20());
    m_voltageCtrl->setLabel(l10n.vfd_msg_21());
    m_voltageCtrl->setHint(l10n.vfd_msg_22());
    m_pfCtrl->setLabel(l10n.vfd_msg_23());
    m_pfCtrl->setHint(l10n.vfd_msg_24());
    m_effCtrl->setLabel(l10n.vfd_msg_25());
    m_effCtrl->setHint(l10n.vfd_msg_26());
    m_calculateButton->setLabel(l10n.vfd_msg_27());
    m_resultTitle->setText(l10n.vfd_msg_36());
    m_note->setText(l10n.vfd_msg_44());
    refresh();
}

// Hands the raw texts over unparsed; reading and range checks happen in the vfd function, whose
// error code is turned into a message here.
void VfdMotorSpeedScreen::calculate()
{
    Inputs in;
    in.ratedFrequency = m_ratedFreqCtrl->text();
    in.operatingFrequency = m_opFreqCtrl->text();
    in.slip = m_slipCtrl->text();
    in.load = m_loadCtrl->text();
    in.ratedPower = m_powerCtrl->text();
    in.voltage = m_voltageCtrl->text();
    in.powerFactor = m_pfCtrl->text();
    in.efficiency = m_effCtrl->text();
    // Taken from the stored choice, which the drop-down keeps current.
    in.poles = m_poles;
    in.manualSlip = m_manualSwitch->isChecked();
    // The vfd:: prefix is needed: inside this class a plain calculate would find the member
    // function instead.
    const Outcome out = vfd::calculate(in);
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (out.error) {
    // Clearing the text is what hides the error card after a successful run.
    case Error::None: m_error.clear(); break;
    case Error::RatedFrequency: m_error = l10n.vfd_msg_28(); break;
    case Error::OperatingFrequency: m_error = l10n.vfd_msg_29(); break;
    case Error::Load: m_error = l10n.vfd_msg_30(); break;
    case Error::Power: m_error = l10n.vfd_msg_31(); break;
    case Error::Voltage: m_error = l10n.vfd_msg_32(); break;
    case Error::PowerFactor: m_error = l10n.vfd_msg_33(); break;
    case Error::Efficiency: m_error = l10n.vfd_msg_34(); break;
    case Error::Slip: m_error = l10n.vfd_msg_35(); break;
    }
    // Assigned on failure too. The outcome then holds no results, so the values of an earlier run
    // disappear instead of standing beside the error.
    m_results = out.results;
    refresh();
}

void VfdMotorSpeedScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const bool manual = m_manualSwitch->isChecked();
    // The slip field can be edited only in manual mode; otherwise the slip is estimated from the
    // load.
    m_slipCtrl->setEnabled(manual);
    m_slipNote->setText(manual ? l10n.vfd_msg_16() : l10n.vfd_msg_17());
    m_errorLabel->setText(m_error);
    m_errorCard->setVisible(!m_error.isEmpty());
    m_resultCard->setVisible(m_results.has_value());
    // With no results the card is hidden, so its rows need no update.
    if (!m_results)
        return;
    const Results &r = *m_results;
    // Current and torque are optional: a missing one reads "-" followed by its unit.
    const std::pair<QString, QString> rows[7] = {
        {l10n.vfd_msg_37(), fmt(r.syncRated) + u" rpm"_qs},   {l10n.vfd_msg_38(), fmt(r.syncOperating) + u" rpm"_qs},
        {l10n.vfd_msg_39(), fmt(r.slip) + u" %"_qs},          {l10n.vfd_msg_40(), fmt(r.shaftSpeed) + u" rpm"_qs},
        {l10n.vfd_msg_41(), fmt(r.outputPower) + u" kW"_qs},  {l10n.vfd_msg_42(), fmt(r.current) + u" A"_qs},
        {l10n.vfd_msg_43(), fmt(r.torque) + u" Nm"_qs},
    };
    for (int i = 0; i < 7; ++i)
        m_rows[i]->set(rows[i].first, rows[i].second);
}
