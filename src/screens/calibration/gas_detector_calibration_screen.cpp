/*
 * Builds the gas detector page and keeps the chosen gas, the signal type, the last calibration and
 * its note as the state behind it. The button runs validate(), reads the points, calls
 * gas_detector::calibrate() and stores the result; refresh() then rewrites every text that depends
 * on that state or on the units. The bump test is separate from the line: its verdict is worked
 * out from its three fields each time it is asked for. Widgets are created once, in the
 * constructor, and only the preset chips are added or deleted later.
 */
#include "screens/calibration/gas_detector_calibration_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_numbers.h"
#include "screens/calibration/calibration_sheet.h"
#include "screens/calibration/calibration_widgets.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/page/expansion_tile.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

using namespace gas_detector;

namespace {

// A label in a 140 wide column and its value beside it.
std::pair<QLabel *, QLabel *> kvRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(8);
    QLabel *label = ui::plainLabel();
    label->setFixedWidth(140);
    QLabel *value = ui::resultLabel();
    // Both labels sit at the top of the row, so that where one of them runs over several lines the
    // other stays beside its first line.
    row->addWidget(label, 0, Qt::AlignTop);
    row->addWidget(value, 1, Qt::AlignTop);
    layout->addLayout(row);
    return {label, value};
}

// Two fields side by side sharing the width; where one label wraps, both fields still line up.
ui::FormGrid *pair(QWidget *first, QWidget *second)
{
    auto *grid = new ui::FormGrid(1);
    grid->setSpacing(12, 8);
    grid->addCell(first);
    grid->addCell(second);
    return grid;
}

QString withUnit(const QString &label, const QString &unit)
{
    // "Span" and "ppm" give "Span (ppm)".
    return label + u" ("_qs + unit + u')';
}

} // namespace

GasDetectorCalibrationScreen::GasDetectorCalibrationScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    m_gasDrop = new ui::DropDown;
    // The shown label has subscript digits, while the item's data is the plain stored text that
    // the gas_detector functions compare with.
    for (const QString &gas : gasOptions())
        m_gasDrop->addItem(gasLabel(gas), gas);
    m_signalDrop = new ui::DropDown;
    // The enum value travels as an int in the item's data and is cast back in the handler below.
    // The texts come from retranslate(), in this same order.
    for (SignalType t : {SignalType::mA, SignalType::Volt, SignalType::mVV})
        m_signalDrop->addItem(QString(), int(t));
    body->addWidget(pair(m_gasDrop, m_signalDrop));
    connect(m_gasDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        const QString gas = m_gasDrop->currentData().toString();
        // Without this check, choosing the current gas again would overwrite a zero gas value the
        // user has typed. A real change does replace it, for example with 20.9 for O2. m_zeroGas
        // is created further down, so nothing before that may change the selection.
        if (gas == m_gas)
            return;
        m_gas = gas;
        m_zeroGas->setText(zeroGasFor(gas));
        refresh();
    });
    connect(m_signalDrop, &ui::DropDown::currentIndexChanged, this, [this] {
        // The signals already typed stay as they are; refresh() changes the units in the labels
        // and the points of the quick table.
        m_signal = SignalType(m_signalDrop->currentData().toInt());
        refresh();
    });

    m_presetsCaption = ui::plainLabel();
    body->addWidget(m_presetsCaption);
    auto *chips = new QWidget;
    m_chipsLayout = new ui::FlowLayout(chips, 6, 6);
    body->addWidget(chips);
    m_pointsNote = ui::textLabel(ui::TextRole::LabelMedium);
    body->addWidget(m_pointsNote);

    // The starting values match the starting gas and signal type, CO and 4 to 20 mA: calculated as
    // they stand, the two points give a slope of 3.125 and an offset of −12.5.
    m_zeroGas = ui::numberField(u"0"_qs);
    m_zeroSignal = ui::numberField(u"4"_qs);
    m_spanGas = ui::numberField(u"50"_qs);
    m_spanSignal = ui::numberField(u"20"_qs);
    body->addWidget(pair(m_zeroGas, m_zeroSignal));
    body->addWidget(pair(m_spanGas, m_spanSignal));

    m_thirdTile = new ui::ExpansionTile;
    m_thirdGas = ui::numberField();
    m_thirdSignal = ui::numberField();
    m_thirdTile->contentLayout()->addWidget(pair(m_thirdGas, m_thirdSignal));
    m_thirdTile->setExpanded(false);
    body->addWidget(m_thirdTile);

    m_calculateButton = ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    connect(m_calculateButton, &QPushButton::clicked, this, &GasDetectorCalibrationScreen::calculate);
    addCalculateAction(m_calculateButton);
    auto *buttons = new ui::ActionRow;
    buttons->addButton(m_calculateButton);
    body->addWidget(buttons);

    m_resultsCard = ui::card();
    m_resultsCard->contentLayout()->setSpacing(4);
    QVBoxLayout *results = m_resultsCard->contentLayout();
    m_resultsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    results->addWidget(m_resultsTitle);
    // refresh() addresses these rows by position: equation, slope, offset and R², so neither their
    // number nor their order can change here alone.
    for (int i = 0; i < 4; ++i)
        m_kv << kvRow(results);
    m_noteLine = ui::textLabel(ui::TextRole::BodySmall);
    results->addWidget(m_noteLine);
    results->addWidget(ui::divider());
    m_quickTitle = ui::textLabel(ui::TextRole::TitleSmall);
    results->addWidget(m_quickTitle);
    // One row for each of the three signals from quickPoints().
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        QLabel *signal = ui::resultLabel();
        QLabel *reading = ui::resultLabel();
        signal->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        reading->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        row->addWidget(signal, 1);
        row->addWidget(reading, 1);
        results->addLayout(row);
        m_quickRows << std::pair{signal, reading};
    }
    body->addWidget(m_resultsCard);
    // Stands outside the results card because the card is hidden when there is no line, and the
    // reason still has to be seen.
    m_failureNote = ui::textLabel(ui::TextRole::BodySmall);
    body->addWidget(m_failureNote);

    ui::Card *bump = ui::card();
    m_bumpTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    m_bumpHint = ui::plainLabel();
    m_measured = ui::numberField();
    m_alarm1 = ui::numberField(u"20"_qs);
    m_alarm2 = ui::numberField(u"50"_qs);
    m_placeholder = ui::numberField();
    m_placeholder->setLabel(u"—"_qs);
    m_placeholder->setEnabled(false);
    // It only keeps the grid's second column: no control for the keyboard or screen readers.
    ui::markDecoration(m_placeholder->edit());
    m_verdict = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    bump->contentLayout()->addWidget(m_bumpTitle);
    bump->contentLayout()->addWidget(m_bumpHint);
    bump->contentLayout()->addWidget(pair(m_measured, m_alarm1));
    bump->contentLayout()->addWidget(pair(m_alarm2, m_placeholder));
    bump->contentLayout()->addWidget(m_verdict);
    body->addWidget(bump);

    m_notes = ui::textLabel(ui::TextRole::BodySmall);
    body->addWidget(m_notes);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Comes last, since it writes to all the widgets above and ends in refresh().
    retranslate();
}

void GasDetectorCalibrationScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.gas_msg_1());
    m_gasDrop->setLabel(l.gas_msg_2());
    m_signalDrop->setLabel(l.gas_msg_3());
    // The two fixed ranges read the same in every language.
    m_signalDrop->setItemTexts({u"4–20 mA"_qs, u"0–5 V"_qs, l.gas_msg_33()});
    m_presetsCaption->setText(l.gas_msg_4());
    m_pointsNote->setText(l.gas_msg_5());
    m_thirdTile->setTitle(l.gas_msg_10());
    m_calculateButton->setText(ui::escapeMnemonic(l.gas_msg_13()));
    m_resultsTitle->setText(l.gas_msg_18());
    m_quickTitle->setText(l.gas_msg_23());
    m_bumpTitle->setText(l.gas_msg_24());
    m_bumpHint->setText(l.gas_msg_25());
    m_notes->setText(l.gas_msg_32());
    // The labels that carry a unit are put together in refresh(), so they get the new language
    // there. The calibration note is only shown again, not translated.
    refresh();
}

void GasDetectorCalibrationScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString gasUnitText = unit();
    const QString signal = signalUnit(m_signal);
    m_gasDrop->setCurrentData(m_gas);
    m_signalDrop->setCurrentData(int(m_signal));

    // The chips are reused and only their number is adjusted: going from CO with four presets to
    // H2S with three deletes the last one. takeLast() drops the pointer from the list before the
    // chip is deleted, so the list holds no dangling entry.
    const QStringList values = presets(m_gas);
    while (m_chips.size() > values.size())
        delete m_chips.takeLast();
    while (m_chips.size() < values.size()) {
        auto *chip = new ui::Chip;
        chip->setCheckable(false);
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A preset value shown, not pressed.
        ui::markStaticText(chip);
        m_chipsLayout->addWidget(chip);
        m_chips << chip;
    }
    for (int i = 0; i < values.size(); ++i)
        m_chips[i]->setLabel(values[i] + u' ' + gasUnitText);

    m_zeroGas->setLabel(withUnit(l.gas_msg_6(), gasUnitText));
    m_zeroSignal->setLabel(withUnit(l.gas_msg_7(), signal));
    m_spanGas->setLabel(withUnit(l.gas_msg_8(), gasUnitText));
    m_spanSignal->setLabel(withUnit(l.gas_msg_9(), signal));
    m_thirdGas->setLabel(withUnit(l.gas_msg_11(), gasUnitText));
    m_thirdSignal->setLabel(withUnit(l.gas_msg_12(), signal));
    m_measured->setLabel(withUnit(l.gas_msg_26(), gasUnitText));
    m_alarm1->setLabel(withUnit(l.gas_msg_27(), gasUnitText));
    m_alarm2->setLabel(withUnit(l.gas_msg_28(), gasUnitText));

    // Three states follow from this. With a line, the card is shown with the note inside it; after
    // a failed calculation, only the note below the card; before the first calculation, neither,
    // as the note is still empty.
    const bool haveLine = m_calibration.slope && m_calibration.offset;
    m_resultsCard->setVisible(haveLine);
    m_failureNote->setVisible(!haveLine && !m_note.isEmpty());
    m_failureNote->setText(m_note);
    // Without a line the numbers become NaN, which fmt() turns into a dash. The hidden quick table
    // then holds dashes and no stale readings, which matters because quickTable() reads those
    // labels.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double a = m_calibration.slope.value_or(nan);
    const double b = m_calibration.offset.value_or(nan);
    m_kv[0].first->setText(l.gas_msg_19());
    m_kv[0].second->setText(u"y = a·x + b   (y: "_qs + gasUnitText + u", x: "_qs + signal + u')');
    m_kv[1].first->setText(l.gas_msg_20());
    m_kv[1].second->setText(fmt(a));
    m_kv[2].first->setText(l.gas_msg_21());
    m_kv[2].second->setText(fmt(b));
    m_kv[3].first->setText(l.gas_msg_22());
    // R² exists only after a three-point fit; otherwise both halves of its row are hidden.
    m_kv[3].second->setText(m_calibration.r2 ? fmt(*m_calibration.r2, 4) : QString());
    m_kv[3].first->setVisible(m_calibration.r2.has_value());
    m_kv[3].second->setVisible(m_calibration.r2.has_value());
    m_noteLine->setText(m_note);
    m_noteLine->setVisible(!m_note.isEmpty());
    const auto points = quickPoints(m_signal);
    for (int i = 0; i < 3; ++i) {
        const double x = points[std::size_t(i)];
        m_quickRows[i].first->setText(core::toFixed(x, 2) + u' ' + signal);
        // The line applied to the signal: with slope 3.125 and offset −12.5, 12 mA reads 25.000.
        m_quickRows[i].second->setText(fmt(a * x + b, 3) + u' ' + gasUnitText);
    }

    showVerdict();
}

Verdict GasDetectorCalibrationScreen::verdict() const
{
    // No verdict while a field it reads shows its message; the calibration points are not read.
    for (const ui::NumberField *f : {m_measured, m_alarm1, m_alarm2})
        if (f->hasError())
            return Verdict::None;
    return bumpVerdict(m_measured->text(), m_alarm1->text(), m_alarm2->text());
}

// No change signal of the three bump fields is connected in this class, so the shown verdict is
// brought up to date when this runs: at the end of refresh() and after a failed validate().
void GasDetectorCalibrationScreen::showVerdict()
{
    const Verdict v = verdict();
    m_verdict->setText(verdictText());
    if (v == Verdict::None)
        ui::setTextColor(m_verdict, theme::colors().onSurface);
    else
        ui::setTextColor(m_verdict, v == Verdict::Fail ? theme::toColor(0xFFD32F2F) : theme::toColor(0xFF388E3C));
}

QString GasDetectorCalibrationScreen::verdictText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    // Works the verdict out again from the fields and does not read the label, so it follows their
    // current texts.
    switch (verdict()) {
    case Verdict::Alarm2:
        return l.gas_msg_29();
    case Verdict::Alarm1:
        return l.gas_msg_30();
    case Verdict::Fail:
        return l.gas_msg_31();
    case Verdict::None:
        break;
    }
    return u"—"_qs;
}

QList<std::pair<QString, QString>> GasDetectorCalibrationScreen::quickTable() const
{
    QList<std::pair<QString, QString>> out;
    // Returns the label texts with their units, such as "4.00 mA" and "0.000 ppm", in the order of
    // the rows on the page.
    for (const auto &[signal, reading] : m_quickRows)
        out.append({signal->text(), reading->text()});
    return out;
}

bool GasDetectorCalibrationScreen::validate()
{
    const AppLocalizations &l = AppLocalizations::of();
    // Gives one field its message and tells whether it passed. The text is set in either case, so
    // a corrected field loses its earlier message. An empty field fails only where it is required.
    const auto check = [&](ui::NumberField *f, bool required) {
        const QString text = f->text();
        QString error;
        if (text.isEmpty())
            error = required ? l.disp_msg_13() : QString();
        else if (!calibration::readNumber(text))
            error = l.anal_msg_9();
        f->setErrorText(error);
        return error.isEmpty();
    };
    bool ok = true;
    for (ui::NumberField *f : {m_zeroGas, m_zeroSignal, m_spanGas, m_spanSignal, m_measured, m_alarm1, m_alarm2})
        ok = check(f, true) && ok;
    // The third point is optional, so an empty field passes here. While the section is closed its
    // fields are not checked, since a message in them could not be seen.
    if (m_thirdTile->isExpanded())
        for (ui::NumberField *f : {m_thirdGas, m_thirdSignal})
            ok = check(f, false) && ok;
    return ok;
}

void GasDetectorCalibrationScreen::calculate()
{
    // The earlier line, note and table stay when a field fails. Only the verdict is redone,
    // because a message on one of the bump fields now takes it away.
    if (!validate()) {
        showVerdict();
        return;
    }
    const auto p = [](const ui::NumberField *f) { return calibration::readOrNaN(f->text()); };
    std::optional<Point> third;
    // Both halves are needed; with only one filled in, the calculation falls back to two points. A
    // readable pair counts even when the section is closed.
    if (!m_thirdGas->text().isEmpty() && !m_thirdSignal->text().isEmpty()) {
        // A pair left unreadable in the closed section is not used.
        const std::optional<double> x2 = calibration::readNumber(m_thirdSignal->text());
        const std::optional<double> y2 = calibration::readNumber(m_thirdGas->text());
        if (x2 && y2)
            third = Point{*x2, *y2};
    }
    // Point takes the signal first and the gas second, while the page shows the gas first. Swapped
    // values would still compile and give the line from gas to signal.
    m_calibration = calibrate({p(m_zeroSignal), p(m_zeroGas)}, {p(m_spanSignal), p(m_spanGas)}, third);
    const AppLocalizations &l = AppLocalizations::of();
    // The note is stored as finished text beside the result, so refresh() can show it again
    // without knowing how the line was found.
    switch (m_calibration.note) {
    case Note::SameSignal:
        m_note = l.gas_msg_14();
        break;
    case Note::TwoPoint:
        m_note = l.gas_msg_15();
        break;
    case Note::Unsolvable:
        m_note = l.gas_msg_16();
        break;
    case Note::ThreePoint:
        m_note = l.gas_msg_17();
        break;
    case Note::None:
        m_note.clear();
        break;
    }
    refresh();
}
