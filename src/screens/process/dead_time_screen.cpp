/*
 * Shows the dead-time page and keeps it in step with its inputs: a stopwatch panel or a typed
 * panel supplies L, and optional τ and damping refine the result. Handlers change the marks, flags
 * or fields and then call refresh, which derives the results anew from that state and stores none
 * of them. The report is built from the same inputs through the same functions, so its figures
 * follow the page. A timer updates just the running reading between refreshes. Widgets are built
 * without most of their texts; retranslate fills those in and ends with a refresh for the texts
 * that depend on state.
 */
#include "screens/process/dead_time_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/process/process_initial_inputs.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/capsule_label.h"
#include "ui/text/caption_label.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/page/key_value_row.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace dead_time;

namespace {

const QColor kGrey = theme::toColor(0xFF9E9E9E);
const QColor kGreen = theme::toColor(0xFF2E7D32);
const QColor kOrange = theme::toColor(0xFFEF6C00);
const QColor kRed = theme::toColor(0xFFC62828);

struct RiskLook
{
    // The icon points at a string literal, which lives as long as the program, so the struct can
    // be returned and copied freely.
    QColor color;
    const char16_t *icon;
    QString label;
};

// Maps a classification to its colour, icon and wording. Low, Medium and High each have two
// wordings, one for a verdict on L/τ and one for a verdict on seconds. The label is looked up at
// each call, so a refresh after a language change picks up the new text.
RiskLook riskLook(const Classification &c)
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (c.risk) {
    case Risk::None:
        return {kGrey, u"info_outline", l10n.deadtime_msg_5()};
    case Risk::Low:
        return {kGreen, u"check_circle", c.byRatio ? l10n.deadtime_msg_6() : l10n.deadtime_msg_9()};
    case Risk::Medium:
        return {kOrange, u"warning_amber", c.byRatio ? l10n.deadtime_msg_7() : l10n.deadtime_msg_10()};
    case Risk::High:
        return {kRed, u"error", c.byRatio ? l10n.deadtime_msg_8() : l10n.deadtime_msg_11()};
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new Risk is added without a look.
    return {kGrey, u"info_outline", QString()};
}

// A key of a key-value line: semi-bold, selectable as the results are.
QLabel *keyLabel()
{
    auto *label = new ui::CaptionLabel;
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// A key-value line: the key semi-bold at its own width (wrapping only where the line is short),
// the value right after it.
const ui::KeyValueStyle kValueLine{.keyStretch = 0, .valueStretch = 1, .spacing = 8, .alignment = Qt::AlignTop};


} // namespace

// Delegates with default-constructed clocks; the other constructor lets the caller supply the time
// sources.
DeadTimeScreen::DeadTimeScreen(QWidget *parent)
    : DeadTimeScreen(Clocks(), parent)
{
}

// Builds the page from top to bottom, connects the inputs, starts the ticker and fills in the
// texts last. The stopwatch takes its clock from m_clocks because the parameter has already been
// moved from, so m_clocks has to be initialised before m_stopwatch. The texts come last because
// retranslate and the refresh it ends with touch widgets of every panel.
DeadTimeScreen::DeadTimeScreen(Clocks clocks, QWidget *parent)
    : ui::ToolScreen(parent)
    , m_clocks(std::move(clocks))
    , m_stopwatch(m_clocks.monotonic)
    , m_ticker(new QTimer(this))
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    // The start values set the mode and flags before any panel is built, since the visibility of
    // the two input panels is decided from m_manualMode further down.
    const process::initial::DeadTime init;
    m_manualMode = init.manualMode;
    m_useTau = init.useTau;
    m_useDamping = init.useDamping;

    m_copyAction = ui::addWrappingAction(m_appBar, u"content_copy"_qs);
    m_modeAction = ui::addWrappingAction(m_appBar, u"edit"_qs);
    m_resetAction = ui::addWrappingAction(m_appBar, u"restart_alt"_qs);
    connect(m_copyAction, &QAbstractButton::clicked, this, &DeadTimeScreen::copyReport);
    connect(m_modeAction, &QAbstractButton::clicked, this, &DeadTimeScreen::toggleMode);
    connect(m_resetAction, &QAbstractButton::clicked, this, &DeadTimeScreen::resetAll);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(12);

    // Header: classification, mode badge, L, L corrected, L/τ.
    auto *header = ui::card({.radius = 16, .spacing = 10});
    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    m_riskIcon = new QLabel;
    m_riskIcon->setFixedSize(28, 28);
    m_riskLabel = ui::textLabel(ui::TextRole::TitleMedium);
    // The mode's name in the classification's colour on a light tint of it.
    m_badge = new ui::CapsuleLabel({.pixelSize = 12, .weight = QFont::Bold, .padding = {10, 4, 10, 4}, .wraps = false});
    first->addWidget(m_riskIcon, 0, Qt::AlignVCenter);
    first->addWidget(m_riskLabel, 1, Qt::AlignVCenter);
    first->addWidget(m_badge, 0, Qt::AlignVCenter);
    header->contentLayout()->addLayout(first);
    // The labels are stored in members while the line is built: retranslate later writes the keys
    // and refresh writes the values.
    header->contentLayout()->addLayout(ui::keyValueLine(m_lKey = keyLabel(),
                                                        m_lValue = ui::resultLabel(), kValueLine));
    header->contentLayout()->addLayout(ui::keyValueLine(m_lcKey = keyLabel(),
                                                        m_lcValue = ui::resultLabel(), kValueLine));
    header->contentLayout()->addLayout(ui::keyValueLine(m_ratioKey = keyLabel(),
                                                        m_ratioValue = ui::resultLabel(), kValueLine));
    body->addWidget(header);

    // Stopwatch panel.
    auto *stopwatch = ui::card({.radius = 16, .spacing = 10});
    m_swTitle = ui::textLabel(ui::TextRole::TitleMedium);
    auto *frame = new ui::Card;
    frame->setElevation(0);
    frame->setRadius(14);
    frame->setBorderColor(theme::colors().outlineVariant);
    frame->setPadding(14);
    frame->contentLayout()->setSpacing(12);
    m_reading = ui::resultLabel(34, QFont::Black);
    m_reading->setAlignment(Qt::AlignCenter);
    // The buttons start without text. The pause button's text and icon also change with the
    // running state, so refresh sets them and not retranslate.
    m_stepButton = ui::iconButton(u"play_arrow");
    m_pauseButton = ui::iconButton(u"pause", ui::ButtonVariant::Outlined);
    m_markButton = ui::iconButton(u"flag", ui::ButtonVariant::Outlined);
    m_swCopyButton = ui::copyButton();
    auto *buttons = new ui::FormGrid(520);
    buttons->setSpacing(8, 8);
    for (QPushButton *b : {m_stepButton, m_pauseButton, m_markButton, m_swCopyButton})
        buttons->addCell(b);
    frame->contentLayout()->addWidget(m_reading);
    frame->contentLayout()->addWidget(buttons);
    m_swNote = new ui::StatusBox(ui::StatusBox::Kind::Info, QString());
    stopwatch->contentLayout()->addWidget(m_swTitle);
    stopwatch->contentLayout()->addWidget(frame);
    stopwatch->contentLayout()->addLayout(ui::keyValueLine(m_t0Key = keyLabel(),
                                                           m_t0Value = ui::resultLabel(), kValueLine));
    stopwatch->contentLayout()->addLayout(ui::keyValueLine(m_t1Key = keyLabel(),
                                                           m_t1Value = ui::resultLabel(), kValueLine));
    stopwatch->contentLayout()->addWidget(m_swNote);
    connect(m_stepButton, &QPushButton::clicked, this, &DeadTimeScreen::startStepNow);
    connect(m_pauseButton, &QPushButton::clicked, this, &DeadTimeScreen::toggleRunPause);
    connect(m_markButton, &QPushButton::clicked, this, &DeadTimeScreen::markResponseNow);
    // The copy buttons of both panels and the one in the app bar share one slot, and the report
    // itself picks the lines that suit the current mode.
    connect(m_swCopyButton, &QPushButton::clicked, this, &DeadTimeScreen::copyReport);

    // Manual panel.
    auto *manual = ui::card({.radius = 16, .spacing = 10});
    m_manualTitle = ui::textLabel(ui::TextRole::TitleMedium);
    m_t0Ctrl = ui::numberField(init.t0);
    m_t1Ctrl = ui::numberField(init.t1);
    m_zeroButton = ui::iconButton(u"exposure_zero", ui::ButtonVariant::Outlined);
    m_manualCopyButton = ui::copyButton();
    auto *manualButtons = new ui::FormGrid(420);
    manualButtons->setSpacing(8, 8);
    manualButtons->addCell(m_zeroButton);
    manualButtons->addCell(m_manualCopyButton);
    m_manualAdvice = new ui::StatusBox(ui::StatusBox::Kind::Warning, QString());
    manual->contentLayout()->addWidget(m_manualTitle);
    manual->contentLayout()->addLayout(ui::sideBySide(m_t0Ctrl, m_t1Ctrl, 12));
    manual->contentLayout()->addWidget(manualButtons);
    manual->contentLayout()->addWidget(m_manualAdvice);
    // Sets only t0, so L then equals the typed t1: with t1 at 3.5 the result is 3.5 s. The page
    // follows through the field's textChanged signal.
    connect(m_zeroButton, &QPushButton::clicked, this, [this] { m_t0Ctrl->setText(u"0"_qs); });
    connect(m_manualCopyButton, &QPushButton::clicked, this, &DeadTimeScreen::copyReport);

    // One panel at a time, each as high as its own content: the hidden one takes no room.
    m_stopwatchPanel = stopwatch;
    m_manualPanel = manual;
    body->addWidget(stopwatch);
    body->addWidget(manual);
    // Both panels stay alive whichever is shown, so switching the mode loses neither the marks nor
    // the typed times.
    stopwatch->setVisible(!m_manualMode);
    manual->setVisible(m_manualMode);

    // τ panel.
    auto *tau = ui::card({.radius = 16, .spacing = 10});
    m_tau = ui::switchRow(ui::titleLabel(), nullptr, u"tune"_qs);
    m_tauCtrl = ui::numberField(init.tau);
    m_tauCaption = ui::mutedLabel();
    tau->contentLayout()->addWidget(m_tau.row);
    tau->contentLayout()->addWidget(m_tauCtrl);
    tau->contentLayout()->addWidget(m_tauCaption);
    connect(m_tau.toggle, &ui::Switch::toggled, this, [this](bool on) {
        // The flag must be stored before the refresh, because refresh reads m_useTau and not the
        // switch.
        m_useTau = on;
        refresh();
    });
    body->addWidget(tau);

    // Damping panel.
    auto *damping = ui::card({.radius = 16, .spacing = 10});
    m_damping = ui::switchRow(ui::titleLabel(), nullptr, u"filter_alt"_qs);
    m_dampingCtrl = ui::numberField(init.damping);
    m_dampingCaption = ui::mutedLabel();
    damping->contentLayout()->addWidget(m_damping.row);
    damping->contentLayout()->addWidget(m_dampingCtrl);
    damping->contentLayout()->addWidget(m_dampingCaption);
    connect(m_damping.toggle, &ui::Switch::toggled, this, [this](bool on) {
        // As with τ, refresh reads the flag, so it is set first.
        m_useDamping = on;
        refresh();
    });
    body->addWidget(damping);

    // Tips.
    auto *tips = ui::card({.radius = 16, .spacing = 8});
    m_tipsTitle = ui::titleLabel(16, QFont::Black);
    m_tipsBody = ui::plainLabel();
    tips->contentLayout()->addWidget(m_tipsTitle);
    tips->contentLayout()->addWidget(m_tipsBody);
    body->addWidget(tips);
    body->addStretch(1);

    // Connected once all panels exist, because refresh writes to labels in several of them and a
    // signal during construction would reach pointers that are not set yet.
    for (ui::NumberField *f : {m_t0Ctrl, m_t1Ctrl, m_tauCtrl, m_dampingCtrl})
        connect(f, &ui::TextField::textChanged, this, &DeadTimeScreen::refresh);

    setPage({m_appBar}, ui::centredScrollPage(this, column));

    // The refresh of the reading lives as long as the screen.
    m_ticker->setInterval(TickMs);
    connect(m_ticker, &QTimer::timeout, this, &DeadTimeScreen::tick);
    m_ticker->start();
    retranslate();
}

// The timer is a child of the screen and is deleted by the base class destructor, after the
// members of this class are gone. It is stopped here, while the stopwatch that tick reads still
// exists.
DeadTimeScreen::~DeadTimeScreen()
{
    m_ticker->stop();
}

// Sets the texts that depend on the language alone. Those that also depend on state, such as the
// mode action, the badge, the pause button and the values with their units, are left to the
// refresh at the end.
void DeadTimeScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.deadtime_msg_1());
    m_copyAction->setLabel(l10n.deadtime_msg_35());
    // The bar's copy repeats the panels' copy buttons: screen readers hear the page's title with it.
    m_copyAction->setAccessibleName(ui::itemName(l10n.deadtime_msg_35(), l10n.deadtime_msg_1()));
    m_resetAction->setLabel(l10n.deadtime_msg_4());
    m_lKey->setText(ui::breakableWords(l10n.deadtime_msg_15()));
    m_lcKey->setText(ui::breakableWords(l10n.deadtime_msg_39()));
    m_ratioKey->setText(u"L / τ"_qs);
    m_swTitle->setText(l10n.deadtime_msg_16());
    // Qt buttons read an ampersand in their text as a shortcut mark, so a translated text is
    // escaped before it is set.
    m_stepButton->setText(ui::escapeMnemonic(l10n.deadtime_msg_17()));
    m_markButton->setText(ui::escapeMnemonic(l10n.deadtime_msg_20()));
    m_swCopyButton->setText(ui::escapeMnemonic(l10n.deadtime_msg_35()));
    m_t0Key->setText(l10n.deadtime_msg_21());
    m_t1Key->setText(l10n.deadtime_msg_22());
    m_swNote->setText(l10n.deadtime_msg_23());
    m_manualTitle->setText(l10n.deadtime_msg_24());
    m_t0Ctrl->setLabel(u"t0 ("_qs + l10n.common_unit_s() + u')');
    m_t0Ctrl->setHint(l10n.deadtime_msg_25());
    m_t1Ctrl->setLabel(u"t1 ("_qs + l10n.common_unit_s() + u')');
    m_t1Ctrl->setHint(l10n.deadtime_msg_26());
    m_zeroButton->setText(ui::escapeMnemonic(l10n.deadtime_msg_40()));
    m_manualCopyButton->setText(ui::escapeMnemonic(l10n.deadtime_msg_35()));
    m_manualAdvice->setText(l10n.deadtime_msg_28());
    m_tau.setTitle(l10n.deadtime_msg_29());
    m_tauCtrl->setLabel(u"τ ("_qs + l10n.common_unit_s() + u')');
    m_tauCtrl->setHint(l10n.deadtime_msg_30());
    m_tauCaption->setText(l10n.deadtime_msg_31());
    m_damping.setTitle(l10n.deadtime_msg_36());
    m_dampingCtrl->setLabel(l10n.deadtime_msg_38());
    m_dampingCtrl->setHint(l10n.deadtime_hint_damping());
    m_dampingCaption->setText(l10n.deadtime_msg_41());
    m_tipsTitle->setText(l10n.deadtime_msg_32());
    m_tipsBody->setText(l10n.deadtime_msg_33());
    refresh();
}

// The one place that picks the source of L, used by both the page and the report. The result is
// empty until both marks are set, or until both typed texts read as numbers.
std::optional<Micros> DeadTimeScreen::deadTime() const
{
    return m_manualMode ? manualDeadTime(m_t0Ctrl->text(), m_t1Ctrl->text())
                        : stopwatchDeadTime(m_t0Elapsed, m_t1Elapsed);
}

// Begins a new measurement from zero, whether the stopwatch was running, paused or never used. The
// old response mark is dropped as well; if it stayed, it would pair with the new step and show an
// L that was not measured.
void DeadTimeScreen::startStepNow()
{
    // Reset alone keeps a running stopwatch running, and start does nothing on a running one.
    // Stopping first makes the sequence the same from either state.
    m_stopwatch.stop();
    m_stopwatch.reset();
    m_stopwatch.start();
    // The step is the stopwatch's zero, so L later equals the reading at the response mark. The
    // wall time is kept for display and the report only.
    m_t0Elapsed = 0;
    m_t0Wall = m_clocks.wall();
    m_t1Elapsed.reset();
    m_t1Wall.reset();
    // The reading on the page comes from m_elapsed, so it is cleared here instead of showing the
    // old time until the next tick.
    m_elapsed = 0;
    refresh();
}

// Pauses or resumes without touching the marks. Paused time does not count: a step, 3 s running, 5
// s paused, 1 s running and then a mark give L of 4 s, although the wall times lie 9 s apart.
void DeadTimeScreen::toggleRunPause()
{
    if (m_stopwatch.isRunning())
        m_stopwatch.stop();
    else
        m_stopwatch.start();
    refresh();
}

// Records the response without stopping the stopwatch, so a later press replaces the mark with a
// later one.
void DeadTimeScreen::markResponseNow()
{
    // Stopped at zero means nothing has been timed yet, so there is only a message and the marks
    // stay as they are. A paused stopwatch with time on it can still be marked.
    if (!m_stopwatch.isRunning() && m_stopwatch.elapsed() == 0) {
        ui::SnackBar::show(this, AppLocalizations::of().deadtime_msg_12());
        return;
    }
    // The mark reads the stopwatch itself and not m_elapsed, which is only as fresh as the last
    // tick.
    m_t1Elapsed = m_stopwatch.elapsed();
    m_t1Wall = m_clocks.wall();
    refresh();
}

// Clears the measurement, the typed fields and both options, but keeps the current mode. The
// ticker goes on running and finds the stopwatch stopped.
void DeadTimeScreen::resetAll()
{
    m_stopwatch.stop();
    m_stopwatch.reset();
    m_elapsed = 0;
    m_t0Elapsed.reset();
    m_t1Elapsed.reset();
    m_t0Wall.reset();
    m_t1Wall.reset();
    // Changing a field can call refresh through textChanged. The stopwatch and the marks are
    // already cleared by then, so such a refresh cannot bring back an old L.
    for (ui::NumberField *f : {m_t0Ctrl, m_t1Ctrl, m_tauCtrl, m_dampingCtrl})
        f->setText(QString());
    m_tau.toggle->setChecked(false);
    m_damping.toggle->setChecked(false);
    // The flags are cleared directly too, so the result does not hang on the switches sending
    // their toggled signal.
    m_useTau = false;
    m_useDamping = false;
    refresh();
}

// Swaps the source of L and the panel shown. The stopwatch is not touched and goes on running
// behind the manual panel, and the refresh is needed because deadTime now reads the other inputs.
void DeadTimeScreen::toggleMode()
{
    m_manualMode = !m_manualMode;
    m_stopwatchPanel->setVisible(!m_manualMode);
    m_manualPanel->setVisible(m_manualMode);
    // The panel coming in fades in.
    ui::fadeIn(m_manualMode ? m_manualPanel : m_stopwatchPanel, 200);
    refresh();
}

void DeadTimeScreen::tick()
{
    // With the stopwatch stopped, the last reading stays on the page.
    if (!m_stopwatch.isRunning())
        return;
    // Ten times a second only the running reading changes: the rest of the page stays as laid out.
    m_elapsed = m_stopwatch.elapsed();
    m_reading->setText(fmtDuration(m_elapsed));
}

// Recomputes everything shown from the marks, fields and flags, so callers need only change the
// state first. It changes none of the inputs and can be called repeatedly.
void DeadTimeScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const std::optional<Micros> l = deadTime();
    const std::optional<double> tau = tauSeconds(m_useTau, m_tauCtrl->text());
    const std::optional<double> damping = dampingSeconds(m_useDamping, m_dampingCtrl->text());
    // The class is judged on L before the damping is taken off: L of 3 s with 1.5 s damping shows
    // 1.50 s corrected, yet without τ it is still Medium.
    const RiskLook look = riskLook(classify(l, tau));

    // The action shows the mode a click leads to, while the badge names the current one. In manual
    // mode the action therefore carries the timer glyph.
    m_modeAction->setGlyph(ui::Icon::material(m_manualMode ? u"timer" : u"edit"));
    m_modeAction->setLabel(m_manualMode ? l10n.deadtime_msg_2() : l10n.deadtime_msg_3());

    m_riskIcon->setPixmap(ui::Icon::material(look.icon).toPixmap(28, look.color));
    m_riskLabel->setText(look.label);
    m_badge->setText(m_manualMode ? l10n.deadtime_msg_13() : l10n.deadtime_msg_14());
    m_badge->setColor(look.color);

    const QString dot = u"  •  "_qs;
    const AppLocalizations &words = AppLocalizations::of();
    const core::TimeUnitWords units{words.common_unit_s(), words.common_unit_min(), words.common_unit_h()};
    if (l) {
        const double sec = toSeconds(*l);
        // The same duration in three forms: for 90 s these are 90.00 in seconds, 1.50 in minutes
        // and 01:30.00.
        m_lValue->setText(core::toFixed(sec, 2) + u' ' + units.seconds + dot + prettySeconds(sec, units) + dot
                          + fmtDuration(*l));
    } else {
        m_lValue->setText(u"—"_qs);
    }
    const std::optional<double> corrected = correctedSeconds(l, damping);
    // Damping is tested separately because correctedSeconds counts a missing one as 0 and would
    // just repeat L. The dash thus covers both no L and no usable damping.
    m_lcValue->setText(damping && corrected ? core::toFixed(*corrected, 2) + u' ' + units.seconds + dot
                                                  + prettySeconds(*corrected, units)
                                            : u"—"_qs);
    // tauSeconds lets through only values above 0, so the division needs no further test. L of 3 s
    // with τ of 10 s shows 0.300.
    m_ratioValue->setText(l && tau ? core::toFixed(toSeconds(*l) / *tau, 3) : u"—"_qs);

    // Shows the stored reading, which tick, startStepNow and resetAll write.
    m_reading->setText(fmtDuration(m_elapsed));
    const bool running = m_stopwatch.isRunning();
    m_pauseButton->setText(ui::escapeMnemonic(running ? l10n.deadtime_msg_18() : l10n.deadtime_msg_19()));
    m_pauseButton->setIcon(ui::Icon::material(running ? u"pause" : u"play_circle_outline")
                               .toIcon(20, theme::colors().primary));
    m_t0Value->setText(fmtDuration(m_t0Elapsed.value_or(0)) + dot + fmtWall(m_t0Wall));
    m_t1Value->setText(m_t1Elapsed ? fmtDuration(*m_t1Elapsed) + dot + fmtWall(m_t1Wall) : u"—"_qs);
    // The note appears only once both marks are set, when there is a measured L for it to go with.
    m_swNote->setVisible(stopwatchDeadTime(m_t0Elapsed, m_t1Elapsed).has_value());

    // A switched-off field keeps its text. Only the flag keeps the value out of the results, so
    // switching it on again restores it.
    ui::setDimmed(m_tauCtrl, !m_useTau, 0.45);
    ui::setDimmed(m_dampingCtrl, !m_useDamping, 0.45);
}

// Builds the text for the clipboard from the current inputs, not from the labels. Headings follow
// the language, but the units are the fixed ones of the report, so the lines can differ from those
// on the page.
QString DeadTimeScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const std::optional<Micros> l = deadTime();
    const std::optional<double> tau = tauSeconds(m_useTau, m_tauCtrl->text());
    const std::optional<double> damping = dampingSeconds(m_useDamping, m_dampingCtrl->text());
    // Quotes the field as typed, so a text that does not read as a number still appears in the
    // report while L is a dash.
    const auto typed = [](const ui::NumberField *f) {
        const QString t = f->text().trimmed();
        return t.isEmpty() ? u"-"_qs : t;
    };
    const auto mark = [](const std::optional<QTime> &wall, const std::optional<Micros> &elapsed) {
        return fmtWall(wall) + u" | "_qs + (elapsed ? fmtDuration(*elapsed) : u"-"_qs);
    };

    core::TextReport r(l10n.deadtime_msg_1());
    r.line(l10n.deadtime_msg_37(), m_manualMode ? l10n.deadtime_msg_13() : l10n.deadtime_msg_14());
    if (m_manualMode) {
        r.text(u"t0: "_qs + typed(m_t0Ctrl) + u" sn"_qs);
        r.text(u"t1: "_qs + typed(m_t1Ctrl) + u" sn"_qs);
    } else {
        r.line(l10n.deadtime_msg_21(), mark(m_t0Wall, m_t0Elapsed));
        r.line(l10n.deadtime_msg_22(), mark(m_t1Wall, m_t1Elapsed));
    }
    // prettySeconds is called without units here and so falls back to reportTimeUnits, which
    // matches the unit written before the bracket: 90 s gives "90.00 sn (1.50 dk)".
    const auto secondsText = [](double s) { return core::toFixed(s, 2) + u" sn ("_qs + prettySeconds(s) + u')'; };
    r.text(u"L: "_qs + (l ? secondsText(toSeconds(*l)) : u"-"_qs));
    // With damping off or unusable, both lines are left out. With damping but no L, the damping is
    // still listed and the corrected value is a dash.
    if (damping) {
        r.line(l10n.deadtime_msg_38(), core::toFixed(*damping, 2) + u" sn"_qs);
        const std::optional<double> corrected = correctedSeconds(l, damping);
        r.line(l10n.deadtime_msg_39(), corrected ? secondsText(*corrected) : u"-"_qs);
    }
    // τ is listed only together with L, since it serves the ratio below.
    if (tau && l) {
        r.text(u"τ: "_qs + core::toFixed(*tau, 2) + u" sn"_qs);
        r.text(u"L/τ: "_qs + core::toFixed(toSeconds(*l) / *tau, 3));
    }
    r.text(l10n.deadtime_msg_23());
    return r.toText(core::TextReport::Ending::Newline);
}

void DeadTimeScreen::copyReport()
{
    platform::clipboard().setText(buildReport());
    // The text is copied in either case; the message is shown only if the screen is visible.
    if (isVisible())
        ui::SnackBar::show(this, AppLocalizations::of().deadtime_msg_34());
}
