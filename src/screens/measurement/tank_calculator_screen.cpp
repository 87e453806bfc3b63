/*
 * Builds a form of text fields, passes their texts to tank::calculate() and shows the outcome in
 * one label. The chosen shape and the input mode live in m_type and m_transmitter; a change of
 * either drops the old result, decides anew which fields are visible and then rewrites the labels.
 * Calculating starts with refused(), which marks bad fields and stops the run, and only then fills
 * an Input. The constructor has to create the widgets before it calls arrangeInputs() and
 * retranslate(), because both use them without a null test.
 */
#include "screens/measurement/tank_calculator_screen.h"

#include "ui/theme/theme.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/flow_layout.h"
#include "ui/controls/hub_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/page/result_value.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace tank;

namespace {

const QColor kAppBarColor = theme::toColor(0xFF37474F);
const QColor kCalculateColor = theme::toColor(0xFF0D47A1);

} // namespace

TankCalculatorScreen::TankCalculatorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_appBar->setBackgroundColor(kAppBarColor);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 18, 8);

    // The items start without text; retranslate() names them by position, so its three texts must
    // keep the order of kTankTypes. The change signal is connected after the items are added, so
    // an index change during filling cannot reach setType(), which uses fields that do not exist
    // yet.
    m_typeDropDown = new ui::DropDown;
    for (TankType type : kTankTypes)
        m_typeDropDown->addItem(QString(), int(type));
    connect(m_typeDropDown, &ui::DropDown::currentIndexChanged, this,
            [this](int index) { setType(TankType(qBound(0, index, 2))); });
    body->addWidget(m_typeDropDown);

    m_dim1Ctrl = ui::numberField();
    m_dim2Ctrl = ui::numberField();
    m_dim3Ctrl = ui::numberField();
    body->addWidget(m_dim1Ctrl);
    body->addWidget(m_dim2Ctrl);
    body->addWidget(m_dim3Ctrl);

    // The label beside its switch where the row holds both whole, above it where it does not
    // (a long switch text would squeeze the label to a character per line).
    auto *modeBox = new QWidget;
    // The margins belong to this row alone: 4 above and below, none at the sides, so the label
    // lines up with the fields.
    auto *modeRow = new ui::FlowLayout(modeBox, 12, 4);
    modeRow->setContentsMargins(0, 4, 0, 4);
    m_inputTypeLabel = new QLabel;
    m_inputTypeLabel->setTextFormat(Qt::PlainText);
    m_inputTypeLabel->setWordWrap(true);
    ui::setTextRole(m_inputTypeLabel, ui::TextRole::TitleSmall);
    m_modeSwitch = new ui::Switch;
    connect(m_modeSwitch, &QAbstractButton::toggled, this, &TankCalculatorScreen::setTransmitter);
    m_inputTypeLabel->setBuddy(m_modeSwitch);
    modeRow->addWidget(m_inputTypeLabel);
    modeRow->addWidget(m_modeSwitch);
    body->addWidget(modeBox);

    m_levelCtrl = ui::numberField();
    body->addWidget(m_levelCtrl);
    // The five transmitter fields share one box, so arrangeInputs() shows or hides them with a
    // single call and the plain level field takes their place.
    m_transmitterBox = new QWidget;
    auto *tx = new QVBoxLayout(m_transmitterBox);
    tx->setContentsMargins(0, 0, 0, 0);
    tx->setSpacing(8);
    m_signalCtrl = ui::numberField();
    // The signal range and the lower level are created with 4, 20 and 0. setType() leaves these
    // three alone when it empties fields, because they describe the transmitter and not the shape.
    m_signalMinCtrl = ui::numberField(u"4"_qs);
    m_signalMaxCtrl = ui::numberField(u"20"_qs);
    m_levelMinCtrl = ui::numberField(u"0"_qs);
    m_levelMaxCtrl = ui::numberField();
    tx->addWidget(m_signalCtrl);
    tx->addLayout(ui::sideBySide(m_signalMinCtrl, m_signalMaxCtrl, 8));
    tx->addLayout(ui::sideBySide(m_levelMinCtrl, m_levelMaxCtrl, 8));
    body->addWidget(m_transmitterBox);

    m_densityCtrl = ui::numberField();
    body->addWidget(m_densityCtrl);

    m_calculateButton = ui::HubButton::action(kCalculateColor, 16);
    connect(m_calculateButton, &QAbstractButton::clicked, this, &TankCalculatorScreen::calculate);
    addCalculateAction(m_calculateButton);
    body->addSpacing(4);
    body->addWidget(m_calculateButton);

    m_resultLabel = ui::resultLabel(16, QFont::Medium);
    // Hidden until setResult() receives a text that is not empty.
    m_resultLabel->hide();
    body->addSpacing(8);
    body->addWidget(m_resultLabel);
    // The stretch takes up spare height, which keeps the form at the top of a tall window.
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Applies the starting shape and mode to the visibility; retranslate() then fills in the texts
    // that were left empty above.
    arrangeInputs();
    retranslate();
}

void TankCalculatorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.tank_msg_1());
    m_typeDropDown->setItemTexts({l10n.tank_msg_2(), l10n.tank_msg_3(), l10n.tank_msg_4()});
    // Shown without a label: screen readers know it by the page's title.
    m_typeDropDown->setHiddenLabel(l10n.tank_msg_1());
    // Each case labels just the dimension fields that arrangeInputs() shows for that shape. The
    // vertical cylinder has no second dimension and the horizontal one no third, so their labels
    // may keep an older text while hidden.
    switch (m_type) {
    case TankType::dikdortgen:
        m_dim1Ctrl->setLabel(l10n.tank_msg_15());
        m_dim2Ctrl->setLabel(l10n.tank_msg_16());
        m_dim3Ctrl->setLabel(l10n.tank_msg_17());
        break;
    case TankType::dikeySilindir:
        m_dim1Ctrl->setLabel(l10n.tank_msg_18());
        m_dim3Ctrl->setLabel(l10n.tank_msg_17());
        break;
    case TankType::yataySilindir:
        m_dim1Ctrl->setLabel(l10n.tank_msg_18());
        m_dim2Ctrl->setLabel(l10n.tank_msg_19());
        break;
    }
    m_inputTypeLabel->setText(l10n.tank_msg_26());
    // This text depends on the mode, which is why setTransmitter() has to call retranslate() after
    // changing it.
    m_modeSwitch->setText(m_transmitter ? l10n.tank_msg_27() : l10n.tank_msg_28());
    // Named by the row's label, not by the text that follows its state.
    m_modeSwitch->setAccessibleName(l10n.tank_msg_26());
    m_levelCtrl->setLabel(l10n.tank_msg_25());
    m_signalCtrl->setLabel(l10n.tank_msg_20());
    m_signalMinCtrl->setLabel(l10n.tank_msg_21());
    m_signalMaxCtrl->setLabel(l10n.tank_msg_22());
    m_levelMinCtrl->setLabel(l10n.tank_msg_23());
    m_levelMaxCtrl->setLabel(l10n.tank_msg_24());
    m_densityCtrl->setLabel(l10n.tank_msg_29());
    m_calculateButton->setLabel(l10n.tank_msg_30());
}

// A rectangle shows all three dimensions, a vertical cylinder the first and third, a horizontal
// one the first and second. The conditions must match those in refused(), or a field nobody can
// see could block the calculation.
void TankCalculatorScreen::arrangeInputs()
{
    m_dim2Ctrl->setVisible(m_type != TankType::dikeySilindir);
    m_dim3Ctrl->setVisible(m_type != TankType::yataySilindir);
    m_levelCtrl->setVisible(!m_transmitter);
    m_transmitterBox->setVisible(m_transmitter);
}

void TankCalculatorScreen::setType(TankType type)
{
    // Stored first, since arrangeInputs() and retranslate() below read m_type.
    m_type = type;
    // The shapes share the dimension fields: a new shape starts empty, with its level.
    for (ui::NumberField *field : {m_dim1Ctrl, m_dim2Ctrl, m_dim3Ctrl, m_levelCtrl, m_levelMaxCtrl})
        field->setText(QString());
    setResult(QString());
    arrangeInputs();
    retranslate();
}

// Only the visibility changes with the mode: values typed for the other mode stay in their hidden
// fields and are there again after switching back.
void TankCalculatorScreen::setTransmitter(bool on)
{
    m_transmitter = on;
    setResult(QString());
    arrangeInputs();
    retranslate();
}

bool TankCalculatorScreen::refused()
{
    // A dimension is a length greater than zero; a density not negative; the level and the
    // transmitter's values finite (a negative level has the tool's own message).
    using core::FieldRule;
    const bool rectangular = m_type == TankType::dikdortgen;
    const bool horizontal = m_type == TankType::yataySilindir;
    bool refused = false;
    // A field that the current shape or mode does not read loses any earlier refusal and does not
    // count. For the others the outcome is accumulated rather than returned at once, so one press
    // marks each bad field and not just the first.
    const auto check = [&](ui::NumberField *field, bool read, const FieldRule &rule) {
        if (!read) {
            field->clearRule();
            return;
        }
        field->checkRule(parseValue(field->text()), rule);
        refused = field->ruleRefused() || refused;
    };
    check(m_dim1Ctrl, true, FieldRule::positive());
    check(m_dim2Ctrl, rectangular || horizontal, FieldRule::positive());
    check(m_dim3Ctrl, !horizontal, FieldRule::positive());
    // Either the level or the five transmitter fields are checked, never both groups, as the two
    // conditions are opposites.
    check(m_levelCtrl, !m_transmitter, FieldRule::finite());
    for (ui::NumberField *f : {m_signalCtrl, m_signalMinCtrl, m_signalMaxCtrl, m_levelMinCtrl, m_levelMaxCtrl})
        check(f, m_transmitter, FieldRule::finite());
    check(m_densityCtrl, true, FieldRule::notNegative());
    return refused;
}

void TankCalculatorScreen::calculate()
{
    // Clears the figures of an earlier run, so that no old result stands beside a field now marked
    // as wrong.
    if (refused()) {
        setResult(QString());
        return;
    }
    // Texts of hidden fields are copied too; type and transmitter travel with them to tell which
    // ones apply.
    Input in;
    in.type = m_type;
    in.transmitter = m_transmitter;
    in.dimension1 = m_dim1Ctrl->text();
    in.dimension2 = m_dim2Ctrl->text();
    in.dimension3 = m_dim3Ctrl->text();
    in.level = m_levelCtrl->text();
    in.signal = m_signalCtrl->text();
    in.signalMin = m_signalMinCtrl->text();
    in.signalMax = m_signalMaxCtrl->text();
    in.levelMin = m_levelMinCtrl->text();
    in.levelMax = m_levelMaxCtrl->text();
    in.density = m_densityCtrl->text();
    // The namespace is needed despite the using directive: inside this class a bare calculate
    // would find the member function, which takes no argument.
    const Result r = tank::calculate(in);

    const AppLocalizations &l10n = AppLocalizations::of();
    // A failed check shows its message and returns before the figures are read. There is no
    // default case, so a compiler can warn when a new Message is not handled here.
    switch (r.message) {
    case Message::RectangularDimensionsMissing:
        setResult(l10n.tank_msg_5());
        return;
    case Message::VerticalDimensionsMissing:
        setResult(l10n.tank_msg_6());
        return;
    case Message::HorizontalDimensionsMissing:
        setResult(l10n.tank_msg_7());
        return;
    case Message::TransmitterMissing:
        setResult(l10n.tank_msg_8());
        return;
    case Message::LevelMissing:
        setResult(l10n.tank_msg_9());
        return;
    case Message::None:
        break;
    }
    // Four lines appear without a density: current volume, total volume, fill percentage and the
    // closing text. A mass adds a line after the percentage, and a figure that is too large adds
    // one before the closing text.
    QStringList lines = {l10n.tank_msg_10(r.currentVolume), l10n.tank_msg_11(r.totalVolume),
                         l10n.tank_msg_12(r.fillPercentage)};
    if (r.mass)
        lines << l10n.tank_msg_13(*r.mass);
    if (r.tooLarge)
        lines << ui::tooLargeResult(l10n);
    lines << l10n.tank_msg_14();
    setResult(lines.join(u'\n'));
}

// The one place that writes the result, which keeps result() and the label equal. An empty text
// also hides the label, and callers use that to clear.
void TankCalculatorScreen::setResult(const QString &text)
{
    m_result = text;
    m_resultLabel->setText(text);
    m_resultLabel->setVisible(!text.isEmpty());
}
