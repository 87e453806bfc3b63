#include "screens/electric/motor_calculators_screen.h"

#include "l10n/app_localizations.h"
#include "screens/electric/motor_calculators.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/page/expansion_tile.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace motor;

namespace {

using Text = QString (AppLocalizations::*)() const;

struct FieldDef
{
    Text label; // nullptr: the voltage field, labelled by the card's three-phase flag
    const char16_t *suffix;
    const char16_t *text;
};

} // namespace

struct MotorCalculatorsScreen::Card
{
    Text title;
    bool hasSwitch;
    std::vector<FieldDef> defs;
    Text note;
    // The result line from the card's readings (in field order) and its three-phase flag.
    std::function<QString(const AppLocalizations &, const std::vector<double> &, bool)> result;

    ui::ExpansionTile *tile = nullptr;
    ui::Switch *threePhase = nullptr;
    std::vector<ui::NumberField *> fields{};
    QLabel *resultLabel = nullptr;
    QLabel *noteLabel = nullptr;
};

MotorCalculatorsScreen::MotorCalculatorsScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);
    using L = AppLocalizations;
    const FieldDef power{&L::motor_msg_4, u"kW", u"7.5"};
    const FieldDef voltage{nullptr, u"V", u"400"};
    const FieldDef cosPhi{&L::motor_msg_7, u"", u"0.85"};
    const FieldDef eta{&L::motor_msg_8, u"", u"0.9"};
    const FieldDef current{&L::motor_msg_11, u"A", u"14.0"};
    m_cards = {
        {&L::motor_msg_2, true, {power, voltage, cosPhi, eta}, nullptr,
         [](const L &l, const std::vector<double> &v, bool tp) { return l.motor_msg_9(f(motorCurrent(v[0], v[1], v[2], v[3], tp))); }},
        {&L::motor_msg_10, true, {current, voltage, cosPhi, eta}, nullptr,
         [](const L &l, const std::vector<double> &v, bool tp) { return l.motor_msg_12(f(motorPowerKw(v[0], v[1], v[2], v[3], tp))); }},
        {&L::motor_msg_13, true, {power, current, cosPhi, eta}, nullptr,
         [](const L &l, const std::vector<double> &v, bool tp) { return l.motor_msg_14(f(motorVoltage(v[0], v[1], v[2], v[3], tp))); }},
        {&L::motor_msg_15, true, {power, voltage, current, eta}, nullptr,
         [](const L &l, const std::vector<double> &v, bool tp) { return l.motor_msg_16(f(powerFactor(v[0], v[1], v[2], v[3], tp))); }},
        {&L::motor_msg_17, true, {power, voltage, current, cosPhi}, nullptr,
         [](const L &l, const std::vector<double> &v, bool tp) { return l.motor_msg_18(f(efficiency(v[0], v[1], v[2], v[3], tp) * 100, 2)); }},
        {&L::motor_msg_19, false, {{&L::motor_msg_20, u"kW", u"1.5"}, {&L::motor_msg_21, u"V", u"230"}}, &L::motor_msg_23,
         [](const L &l, const std::vector<double> &v, bool) { return l.motor_msg_22(f(runCapacitorUf(v[0], v[1]), 1)); }},
        {&L::motor_msg_24, false,
         {{&L::motor_msg_25, u"Hz", u"50"}, {&L::motor_msg_26, u"", u"4"}, {&L::motor_msg_27, u"", u"0.03"}}, nullptr,
         [](const L &l, const std::vector<double> &v, bool) {
             const double ns = syncSpeed(v[0], v[1]);
             return l.motor_msg_28(f(ns, 0), f(rotorSpeed(ns, v[2]), 0));
         }},
        {&L::motor_msg_29, false, {{&L::motor_msg_30, u"d/d", u"1500"}, {&L::motor_msg_31, u"d/d", u"1450"}}, nullptr,
         [](const L &l, const std::vector<double> &v, bool) { return l.motor_msg_32(f(slip(v[0], v[1]) * 100, 2)); }},
        {&L::motor_msg_33, false, {{&L::motor_msg_34, u"Nm", u"40"}}, &L::motor_msg_36,
         [](const L &l, const std::vector<double> &v, bool) { return l.motor_msg_35(f(maxTorque(v[0]), 1)); }},
        {&L::motor_msg_37, false, {{&L::motor_msg_38, u"kW", u"7.5"}}, &L::motor_msg_40,
         [](const L &l, const std::vector<double> &v, bool) { return l.motor_msg_39(f(fullLoadCurrentNec(v[0]), 2)); }},
    };

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 8);
    for (std::size_t c = 0; c < m_cards.size(); ++c) {
        Card &card = m_cards[c];
        card.tile = new ui::ExpansionTile;
        card.tile->setLeadingIcon(ui::Icon::material(u"electrical_services"));
        QVBoxLayout *content = card.tile->contentLayout();
        content->setSpacing(10);
        if (card.hasSwitch) {
            card.threePhase = new ui::Switch;
            card.threePhase->setChecked(true);
            connect(card.threePhase, &QAbstractButton::toggled, this, [this] { retranslate(); });
            content->addWidget(card.threePhase);
        }
        for (const FieldDef &def : card.defs) {
            auto *field = new ui::NumberField;
            field->setText(QString::fromUtf16(def.text));
            field->setSuffix(QString::fromUtf16(def.suffix));
            connect(field, &ui::TextField::textChanged, this, &MotorCalculatorsScreen::refresh);
            content->addWidget(field);
            card.fields.push_back(field);
        }
        card.resultLabel = ui::resultLabel(16, QFont::Bold);
        content->addWidget(card.resultLabel);
        if (card.note) {
            card.noteLabel = ui::plainLabel();
            content->addWidget(card.noteLabel);
        }
        card.tile->setExpanded(c == 0);
        body->addWidget(card.tile);
    }
    body->addSpacing(24);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
}

MotorCalculatorsScreen::~MotorCalculatorsScreen() = default;

void MotorCalculatorsScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.motor_msg_1());
    for (Card &card : m_cards) {
        // The cards repeat their fields and switch: screen readers hear the card's title too.
        const QString title = (l10n.*card.title)();
        card.tile->setTitle(title);
        if (card.threePhase) {
            card.threePhase->setText(l10n.motor_msg_3());
            card.threePhase->setAccessibleName(ui::itemName(l10n.motor_msg_3(), title));
        }
        const bool three = !card.threePhase || card.threePhase->isChecked();
        for (std::size_t i = 0; i < card.defs.size(); ++i) {
            const QString label = card.defs[i].label ? (l10n.*card.defs[i].label)()
                                                     : (three ? l10n.motor_msg_5() : l10n.motor_msg_6());
            card.fields[i]->setLabel(label);
            ui::nameInRow(card.fields[i]->edit(), card.fields[i]->labelWidget(), ui::itemName(label, title));
        }
        if (card.noteLabel)
            card.noteLabel->setText((l10n.*card.note)());
    }
    refresh();
}

void MotorCalculatorsScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    for (Card &card : m_cards) {
        std::vector<double> values;
        for (ui::NumberField *field : card.fields)
            values.push_back(read(field->text()));
        card.resultLabel->setText(card.result(l10n, values, !card.threePhase || card.threePhase->isChecked()));
    }
}

QString MotorCalculatorsScreen::resultText(int card) const
{
    return m_cards[std::size_t(card)].resultLabel->text();
}

ui::ExpansionTile *MotorCalculatorsScreen::tile(int card) const
{
    return m_cards[std::size_t(card)].tile;
}
