/*
 * Builds the control-valve page and turns its fields into a result text. The mode, the
 * characteristic and the density switch are kept in members that the controls' signals update; a
 * change of mode or characteristic lays the fields out again through arrangeFields, and a change
 * of mode or density switch renews the labels through retranslate. On Calculate, the field texts
 * and these members are gathered into Inputs, handed to control_valve::calculate, and the returned
 * variant is put into words. setResult is the one place that shows the outcome, either in the
 * result label or in the error box. All field widgets exist for the page's whole life, so typed
 * text survives a change of mode.
 */
#include "screens/measurement/control_valve_calculator_screen.h"

#include "ui/theme/theme.h"
#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/report_words.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/controls/hub_button.h"
#include "ui/layout/page_parts.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

using namespace control_valve;

namespace {

// "1,000" for one: three decimals with a decimal comma.
QString commaDecimals(double v)
{
    return core::toFixedComma(v, 3);
}

} // namespace

ControlValveCalculatorScreen::ControlValveCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(16);

    m_modeDropDown = new ui::DropDown;
    m_modeDropDown->setObjectName(u"modeDropDown"_qs);
    // The items get empty texts here because retranslate supplies the translated ones; the codes
    // stay the same in every language.
    for (Mode mode : {Mode::FlowToKv, Mode::KvToFlow, Mode::CvKvConversion})
        m_modeDropDown->addItem(QString(), modeCode(mode));
    // Connected after the items are added, because setMode uses the result label and the fields,
    // which are created further down. The cast needs the items in the order of the enum, 0 to 2;
    // qBound turns an index of -1 into the first mode.
    connect(m_modeDropDown, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { setMode(Mode(qBound(0, index, 2))); });
    body->addWidget(m_modeDropDown);

    m_unitDropDown = new ui::DropDown;
    // Unit symbols are not translated, so the code doubles as the visible text and retranslate
    // sets just the label of this list.
    for (PressureUnit unit : {PressureUnit::Bar, PressureUnit::KPa, PressureUnit::MPa})
        m_unitDropDown->addItem(pressureUnitCode(unit), pressureUnitCode(unit));
    connect(m_unitDropDown, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { m_pressureUnit = PressureUnit(qBound(0, index, 2)); });
    // A list row: the title at the leading edge, the switch at the trailing one.
    m_densitySwitch = new ui::Switch;
    m_densitySwitch->setTextSide(ui::Switch::TextSide::Before);
    connect(m_densitySwitch, &QAbstractButton::toggled, this, [this](bool on) {
        // The flag must be set before retranslate, which reads it to choose the switch text and
        // the label and suffix of the density field.
        m_useDensity = on;
        retranslate();
    });
    auto *options = new QGridLayout;
    options->setHorizontalSpacing(12);
    options->setColumnStretch(0, 1);
    options->setColumnStretch(1, 1);
    options->addWidget(m_unitDropDown, 0, 0);
    options->addWidget(m_densitySwitch, 0, 1, Qt::AlignBottom);
    body->addLayout(options);

    m_flowCtrl = ui::numberField();
    m_flowCtrl->setSuffix(u"m³/h"_qs);
    m_p1Ctrl = ui::numberField();
    m_p2Ctrl = ui::numberField();
    m_densityCtrl = ui::numberField(u"1.0"_qs);
    m_kvCtrl = ui::numberField();
    m_cvValueCtrl = ui::numberField();
    m_openingCtrl = ui::numberField(u"100"_qs);
    m_openingCtrl->setSuffix(u"%"_qs);
    m_rangeabilityCtrl = ui::numberField(u"50"_qs);
    m_characteristicDropDown = new ui::DropDown;
    m_characteristicDropDown->addItem(QString(), characteristicCode(Characteristic::Linear));
    m_characteristicDropDown->addItem(QString(), characteristicCode(Characteristic::EqualPercentage));
    // The rangeability field appears for equal percentage alone, so a change here needs a new
    // layout. Like the mode list, this is connected after its items are in, since m_fields does
    // not exist yet at that point.
    connect(m_characteristicDropDown, &ui::DropDown::currentIndexChanged, this, [this](int index) {
        m_characteristic = index == 1 ? Characteristic::EqualPercentage : Characteristic::Linear;
        arrangeFields();
    });
    m_fields = new QVBoxLayout;
    m_fields->setSpacing(12);
    // The column owns the fields from the start, whether or not the current mode places them in a
    // layout. Without a parent, a field that is shown would open as a window of its own, and one
    // that is never placed would not be deleted with the page.
    for (QWidget *w : std::initializer_list<QWidget *>{m_flowCtrl, m_kvCtrl, m_cvValueCtrl, m_openingCtrl,
                                                       m_characteristicDropDown, m_rangeabilityCtrl, m_p1Ctrl,
                                                       m_p2Ctrl, m_densityCtrl})
        w->setParent(column);
    body->addLayout(m_fields);

    m_calculateButton = ui::HubButton::action(theme::toColor(0xFFFF5722), 16);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &ControlValveCalculatorScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addWidget(m_calculateButton);

    m_resultLabel = ui::resultLabel(18, QFont::DemiBold);
    m_resultLabel->setObjectName(u"kvResult"_qs);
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

    // The first layout, for the default mode FlowToKv. The labels, still empty until now, are
    // filled by the same retranslate that later changes use.
    arrangeFields();
    retranslate();
}

// Sets the texts from the current language and the current state. It also runs after a change of
// mode or density switch, so it must be repeatable and must depend on members alone, not on what
// was shown before.
void ControlValveCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.val_msg_1());
    m_modeDropDown->setItemTexts({l10n.val_msg_2(), l10n.val_msg_3(), l10n.val_msg_4()});
    // Shown without a label: screen readers know it by the page's title.
    m_modeDropDown->setHiddenLabel(l10n.val_msg_1());
    m_unitDropDown->setLabel(l10n.val_p_unit());
    m_densitySwitch->setText(m_useDensity ? l10n.val_density_rho() : l10n.val_density_sg());
    // Named by both of its titles (off / on), whatever its state.
    m_densitySwitch->setAccessibleName(l10n.val_density_sg() + u" / "_qs + l10n.val_density_rho());
    m_flowCtrl->setLabel(l10n.val_msg_20());
    m_p1Ctrl->setLabel(l10n.val_msg_21());
    m_p2Ctrl->setLabel(l10n.val_msg_22());
    m_densityCtrl->setLabel(m_useDensity ? l10n.val_density_label_rho() : l10n.val_density_label_sg());
    m_densityCtrl->setSuffix(m_useDensity ? l10n.val_unit_kg_m3() : l10n.val_unit_sg_water1());
    // The Kv and Cv fields serve two modes: in one they describe the valve, in the other they are
    // the numbers to convert, so their labels follow the mode.
    const bool conversion = m_mode == Mode::CvKvConversion;
    m_kvCtrl->setLabel(conversion ? l10n.val_msg_28() : l10n.val_msg_24());
    m_cvValueCtrl->setLabel(conversion ? l10n.val_msg_29() : l10n.val_msg_25());
    m_openingCtrl->setLabel(l10n.val_msg_26());
    m_characteristicDropDown->setLabel(l10n.val_msg_27());
    m_characteristicDropDown->setItemTexts({l10n.val_msg_5(), l10n.val_msg_6()});
    m_rangeabilityCtrl->setLabel(l10n.val_rangeability_r());
    m_rangeabilityCtrl->setSuffix(l10n.val_rangeability_hint());
    m_calculateButton->setLabel(l10n.val_msg_30());
    m_note->setText(l10n.val_msg_31());
}

// Switches the page to another mode. m_mode is stored first because both arrangeFields and
// retranslate read it, and the old result is cleared since it answers a question the page no
// longer asks.
void ControlValveCalculatorScreen::setMode(Mode mode)
{
    m_mode = mode;
    setResult(QString());
    arrangeFields();
    retranslate();
}

// Rebuilds the rows for the current mode and characteristic in three steps: hide every field, take
// the old rows apart, then add and show the fields needed. A field missing from the list below
// would stay visible after a change of mode.
void ControlValveCalculatorScreen::arrangeFields()
{
    const QList<QWidget *> all = {m_flowCtrl, m_kvCtrl, m_cvValueCtrl, m_openingCtrl, m_characteristicDropDown,
                                  m_rangeabilityCtrl, m_p1Ctrl, m_p2Ctrl, m_densityCtrl};
    for (QWidget *w : all)
        w->hide();
    // The rows of the mode before; the fields stay, the rows that held them go.
    while (QLayoutItem *item = m_fields->takeAt(0)) {
        // An entry is either a single field or a row layout holding two. Deleting a layout item
        // does not delete its widget, so the fields live on under the column with their text. The
        // row is emptied before it is deleted itself.
        if (QLayout *row = item->layout()) {
            while (QLayoutItem *inner = row->takeAt(0))
                delete inner;
        }
        delete item;
    }
    // Two fields side by side line up below their labels, whatever lines the labels take.
    const auto pair = [&](QWidget *a, QWidget *b) {
        m_fields->addLayout(ui::fieldRow({{a, 0}, {b, 0}}, 12));
        a->show();
        b->show();
    };
    const auto single = [&](QWidget *w) {
        m_fields->addWidget(w);
        w->show();
    };
    switch (m_mode) {
    case Mode::FlowToKv:
        single(m_flowCtrl);
        pair(m_p1Ctrl, m_p2Ctrl);
        single(m_densityCtrl);
        break;
    case Mode::KvToFlow:
        pair(m_kvCtrl, m_cvValueCtrl);
        pair(m_openingCtrl, m_characteristicDropDown);
        // A linear valve's Kv does not depend on rangeability, so its field is left out.
        if (m_characteristic == Characteristic::EqualPercentage)
            single(m_rangeabilityCtrl);
        pair(m_p1Ctrl, m_p2Ctrl);
        single(m_densityCtrl);
        break;
    case Mode::CvKvConversion:
        single(m_kvCtrl);
        single(m_cvValueCtrl);
        break;
    }
}

// Takes a snapshot of all fields, including those hidden in the current mode. Text left over from
// another mode does no harm, because each calculation reads just its own fields: a Kv typed
// earlier is ignored by flowToKv.
Inputs ControlValveCalculatorScreen::inputs() const
{
    Inputs in;
    in.flow = m_flowCtrl->text();
    in.p1 = m_p1Ctrl->text();
    in.p2 = m_p2Ctrl->text();
    in.density = m_densityCtrl->text();
    in.kv = m_kvCtrl->text();
    in.cv = m_cvValueCtrl->text();
    in.opening = m_openingCtrl->text();
    in.rangeability = m_rangeabilityCtrl->text();
    in.pressureUnit = m_pressureUnit;
    in.characteristic = m_characteristic;
    in.useDensity = m_useDensity;
    return in;
}

// Shows the text in one of two places and empties the other, so a result and an error are never
// visible together. An empty text hides both, which is how the page is cleared. m_result keeps the
// text in either case, so result() returns error messages too.
void ControlValveCalculatorScreen::setResult(const QString &text, bool error)
{
    m_result = text;
    m_resultLabel->setText(error ? QString() : text);
    m_resultLabel->setVisible(!error && !text.isEmpty());
    m_errorBox->setText(error ? text : QString());
    ui::setShown(m_errorBox, error && !text.isEmpty());
}

// Runs the calculation for the current mode and words its outcome. Each alternative of the variant
// has its own branch; a new one would leave the text empty, and setResult would then show nothing.
void ControlValveCalculatorScreen::calculate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // Clears the old outcome first, so that it cannot remain beside new inputs if the calculation
    // throws.
    setResult(QString());
    try {
        const Outcome outcome = control_valve::calculate(m_mode, inputs());
        QString text;
        // Kept apart from the text because failures and results both end in the same setResult
        // call, and this flag alone sends the text to the error box.
        const bool failed = std::holds_alternative<Failure>(outcome);
        if (const auto *failure = std::get_if<Failure>(&outcome)) {
            switch (*failure) {
            case Failure::MissingFlowInputs:
                text = l10n.val_msg_7();
                break;
            case Failure::PressuresNotFalling:
                text = l10n.val_msg_8();
                break;
            case Failure::BothKvsAndCv:
                text = l10n.val_msg_13();
                break;
            case Failure::MissingValveInputs:
                text = l10n.val_msg_14();
                break;
            case Failure::BothKvAndCv:
                text = l10n.val_msg_33();
                break;
            case Failure::NoKvOrCv:
                text = l10n.val_msg_19();
                break;
            }
        } else if (const auto *r = std::get_if<FlowToKvResult>(&outcome)) {
            // Kv is given with two decimals, while the pressure drop and specific gravity get
            // three and a comma.
            QStringList lines = {l10n.val_msg_9(core::toFixed(r->kv, 2)),
                                 l10n.val_dp_sg_line(commaDecimals(r->dpBar), commaDecimals(r->sg))};
            // A bound can be missing: a Kv of 0.3 lies below the series, so it has an upper
            // neighbour of 0.4 and no lower line.
            if (r->bounds.lower)
                lines << l10n.val_std_low(core::shortestDecimal(*r->bounds.lower));
            if (r->bounds.upper)
                lines << l10n.val_std_high(core::shortestDecimal(*r->bounds.upper));
            lines << (r->tooLarge ? l10n.val_msg_11() : l10n.val_msg_12());
            text = lines.join(u'\n').trimmed();
        } else if (const auto *r = std::get_if<KvToFlowResult>(&outcome)) {
            text = l10n.val_msg_15(core::toFixed(r->kv, 2)) + u'\n' + l10n.val_msg_16(core::toFixed(r->flow, 2));
        } else if (const auto *r = std::get_if<ConversionResult>(&outcome)) {
            // Each line ends with a line break so that either may stand alone; trimmed() removes
            // the last one.
            if (r->cv)
                text += l10n.val_msg_17(core::toFixed(*r->cv, 2)) + u'\n';
            if (r->kv)
                text += l10n.val_msg_18(core::toFixed(*r->kv, 2)) + u'\n';
            text = text.trimmed();
        }
        setResult(text, failed);
    } catch (...) {
        // An exception must not leave a slot into Qt's event loop, so whatever is thrown becomes a
        // message in the error box.
        setResult(l10n.val_msg_32(report_words::unexpected(std::current_exception())), true);
    }
}
