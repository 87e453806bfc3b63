/*
 * Builds the deadweight form, checks what was typed and shows the result text. The constructor
 * creates the widgets, and retranslate() gives them their translated texts. Calculate runs
 * validate(), then passes the raw texts from inputs() to deadweight::calc() and its Result to
 * deadweight::resultText(); a refused form empties the result instead. The two point lists are
 * indexed by point and walked together from 0 to kPoints − 1, so both must hold that many fields.
 * refreshUnits() repeats the chosen pressure unit in the suffixes and the reading heading.
 */
#include "screens/calibration/pressure_gauge_deadweight_screen.h"

#include "core/decimal_text.h"
#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "screens/calibration/calibration_sheet.h"
#include "ui/kernel/accessibility.h"
#include "ui/page/action_row.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/text/fit_label.h"
#include "ui/fields/form_grid.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace deadweight;
using ui::fieldRow;

namespace {

// The unit name is given as both arguments, and inputs() later hands the shown text on as the key
// that areaFactor() and pascalPerUnit() compare.
void fill(ui::DropDown *drop, const QStringList &items)
{
    for (const QString &item : items)
        drop->addItem(item, item);
}

} // namespace

// The widgets are mostly created without a parent; Qt gives them one when their layout is
// installed on a widget, and that parent then owns them.
PressureGaugeDeadweightScreen::PressureGaugeDeadweightScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Leading, this))
{
    setUpAppBar(m_appBar);
    ui::fitOnOneLine(m_appBar->titleLabel());

    auto *columnWidget = new QWidget;
    ui::setDensity(columnWidget, ui::Density::Compact);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    m_generalTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    column->addWidget(m_generalTitle);

    m_areaCtrl = ui::numberField();
    m_areaUnit = new ui::DropDown;
    fill(m_areaUnit, areaUnits());
    m_areaUnit->setWidthToChoices(true);
    column->addLayout(fieldRow({{m_areaCtrl, 0}, {m_areaUnit, ui::OwnWidth}}));
    m_areaNote = ui::textLabel(ui::TextRole::BodySmall);
    column->addWidget(m_areaNote);

    // This default, like those of the class and the reference temperature, appears again in
    // clear() and in deadweight::Inputs; the three places must change together.
    m_gCtrl = ui::numberField(u"9.80665"_qs, {.hint = u"9.80665"_qs});
    m_gCtrl->setSuffix(u"m/s²"_qs);
    m_tareCtrl = ui::numberField();
    m_tareCtrl->setSuffix(u"kg"_qs);
    column->addLayout(fieldRow({{m_gCtrl, 0}, {m_tareCtrl, 0}}));

    m_fsCtrl = ui::numberField();
    m_unit = new ui::DropDown;
    fill(m_unit, pressureUnits());
    m_unit->setWidthToChoices(true);
    m_classCtrl = ui::numberField(u"1.0"_qs, {.hint = u"1.0"_qs});
    m_classCtrl->setSuffix(u"%"_qs);
    column->addLayout(fieldRow({{m_fsCtrl, 0}, {m_unit, ui::OwnWidth}, {m_classCtrl, 0}}));
    // Connected only after both lists are filled: refreshUnits() writes to the column headings,
    // which do not exist yet at this point, so an index change during filling would follow a null
    // pointer.
    connect(m_areaUnit, &ui::DropDown::currentIndexChanged, this, &PressureGaugeDeadweightScreen::refreshUnits);
    connect(m_unit, &ui::DropDown::currentIndexChanged, this, &PressureGaugeDeadweightScreen::refreshUnits);

    // The switch and its label (up to two lines, then cut).
    m_advancedSwitch = new ui::Switch;
    m_advancedLabel = new ui::FitLabel;
    m_advancedLabel->setMinimumScale(1.0);
    m_advancedLabel->setMaximumLines(2);
    m_advancedLabel->setBuddy(m_advancedSwitch);
    auto *switchRow = new QHBoxLayout;
    switchRow->setSpacing(8);
    switchRow->addWidget(m_advancedSwitch, 0);
    switchRow->addWidget(m_advancedLabel, 1);
    column->addLayout(switchRow);
    connect(m_advancedSwitch, &ui::Switch::toggled, this, &PressureGaugeDeadweightScreen::setAdvanced);

    m_advancedRows = new QWidget;
    auto *advanced = new QVBoxLayout(m_advancedRows);
    advanced->setContentsMargins(0, 0, 0, 0);
    advanced->setSpacing(10);
    m_alphaCtrl = ui::numberField({}, {.hint = u"2.2e-5"_qs});
    m_alphaCtrl->setSuffix(u"1/°C"_qs);
    m_tempCtrl = ui::numberField();
    m_tempCtrl->setSuffix(u"°C"_qs);
    m_trefCtrl = ui::numberField(u"20"_qs, {.hint = u"20"_qs});
    m_trefCtrl->setSuffix(u"°C"_qs);
    advanced->addLayout(fieldRow({{m_alphaCtrl, 0}, {m_tempCtrl, 0}, {m_trefCtrl, 0}}));
    m_rhoAirCtrl = ui::numberField({}, {.hint = u"1.2"_qs});
    m_rhoAirCtrl->setSuffix(u"kg/m³"_qs);
    m_rhoWeightCtrl = ui::numberField({}, {.hint = u"8000"_qs});
    m_rhoWeightCtrl->setSuffix(u"kg/m³"_qs);
    advanced->addLayout(fieldRow({{m_rhoAirCtrl, 0}, {m_rhoWeightCtrl, 0}}));
    // Matches m_advanced, which starts as false; from here on setAdvanced() changes the two
    // together.
    m_advancedRows->hide();
    column->addWidget(m_advancedRows);

    // The eight points in a framed box.
    m_pointsTitle = ui::textLabel(ui::TextRole::TitleMedium, QFont::Bold);
    column->addWidget(m_pointsTitle);
    auto *box = new ui::Card;
    box->setElevation(0);
    box->setRadius(12);
    box->setBorderColor(theme::colors().outlineVariant);
    box->setPadding(10);
    ui::setDensity(box, ui::Density::Mini);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    auto *hash = ui::plainLabel();
    hash->setText(u"#"_qs);
    hash->setAlignment(Qt::AlignCenter);
    m_massHeading = ui::plainLabel();
    m_readHeading = ui::plainLabel();
    for (QLabel *l : {hash, m_massHeading, m_readHeading}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(13);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    grid->addWidget(hash, 0, 0);
    grid->addWidget(m_massHeading, 0, 1);
    grid->addWidget(m_readHeading, 0, 2);
    grid->setColumnMinimumWidth(0, 28);
    // Equal stretch shares the width left by the number column evenly between masses and readings.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    for (int i = 0; i < kPoints; ++i) {
        auto *no = ui::plainLabel();
        no->setText(QString::number(i + 1));
        no->setAlignment(Qt::AlignCenter);
        ui::NumberField *mass = ui::numberField();
        mass->setSuffix(u"kg"_qs);
        ui::NumberField *read = ui::numberField();
        for (ui::NumberField *f : {mass, read}) {
            // With no minimum width and an ignored size hint the fields take the width their
            // column gives them, so both columns stay equal on a narrow page.
            f->setMinimumWidth(0);
            f->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        // Row 0 holds the headings, so the point with index i sits in grid row i + 1.
        grid->addWidget(no, i + 1, 0, Qt::AlignBottom);
        grid->addWidget(mass, i + 1, 1);
        grid->addWidget(read, i + 1, 2);
        // Appended in point order, index 0 being point 1; inputs(), validate(), clear() and
        // retranslate() rely on it.
        m_massCtrls << mass;
        m_readCtrls << read;
    }
    box->contentLayout()->addLayout(grid);
    column->addWidget(box);

    m_calculateButton = ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18);
    m_clearButton = ui::oneLineIconButton(u"refresh", ui::ButtonVariant::Outlined, 18);
    connect(m_calculateButton, &QPushButton::clicked, this, &PressureGaugeDeadweightScreen::calc);
    addCalculateAction(m_calculateButton);
    connect(m_clearButton, &QPushButton::clicked, this, &PressureGaugeDeadweightScreen::clear);
    m_buttons = new ui::ActionRow;
    m_buttons->addButton(m_calculateButton);
    m_buttons->addButton(m_clearButton);
    column->addWidget(m_buttons);

    // The result text as composed: the pipe table keeps its lines and scrolls sideways.
    auto *resultCard = new ui::Card;
    resultCard->setPadding(12);
    m_resultLabel = ui::resultLabel();
    m_resultLabel->setWordWrap(false);
    ui::setTextRole(m_resultLabel, ui::TextRole::BodySmall);
    auto *scroll = new ui::SidewaysScroll;
    scroll->setContent(m_resultLabel);
    resultCard->contentLayout()->addWidget(scroll);
    m_resultCard = resultCard;
    // Stays hidden until calc() has a text to show.
    m_resultCard->hide();
    column->addWidget(m_resultCard);
    // Takes up the spare height, so the form keeps to the top of a tall page.
    column->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, columnWidget));
    // Must come last: it writes to widgets created all through the constructor, and its call to
    // refreshUnits() gives the suffixes and column headings their first texts.
    retranslate();
}

// Can run any number of times. It sets labels, hints and names but leaves typed values and
// m_result alone, so a shown result keeps the language it was calculated in.
void PressureGaugeDeadweightScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.dead_msg_1());
    m_generalTitle->setText(l10n.dead_msg_2());
    m_areaCtrl->setLabel(l10n.dead_msg_3());
    m_areaCtrl->setHint(l10n.dead_msg_31());
    m_areaUnit->setLabel(l10n.dead_msg_20());
    // Not to be heard as the pressure unit below.
    ui::nameInRow(m_areaUnit->combo(), m_areaUnit->labelWidget(), ui::itemName(l10n.dead_msg_20(), l10n.dead_msg_3()));
    m_areaNote->setText(l10n.dead_msg_4());
    m_gCtrl->setLabel(l10n.dead_msg_5());
    m_tareCtrl->setLabel(l10n.dead_msg_6());
    m_tareCtrl->setHint(l10n.dead_msg_30());
    m_fsCtrl->setLabel(l10n.dead_msg_7());
    m_fsCtrl->setHint(l10n.dead_msg_32());
    m_unit->setLabel(l10n.dead_msg_20());
    m_classCtrl->setLabel(l10n.dead_msg_8());
    m_advancedLabel->setText(l10n.dead_msg_9());
    // Room for two lines as the text's own script draws them (Arabic lines stand taller).
    m_advancedLabel->ensurePolished();
    // Two copies of the text joined by a line break measure as two lines even where the text
    // itself would fit on one. The label is polished first so that font() is the styled font it is
    // drawn with.
    const QString twoLines = l10n.dead_msg_9() + u'\n' + l10n.dead_msg_9();
    // The huge rectangle keeps the width from limiting the measurement, and the height is rounded
    // up so that a fraction of a pixel is not cut off.
    m_advancedLabel->setMinimumHeight(int(std::ceil(
        QFontMetricsF(m_advancedLabel->font()).boundingRect(QRectF(0, 0, 1 << 20, 1 << 20), 0, twoLines).height())));
    // The visible text belongs to a separate label, so a screen reader needs the name set on the
    // switch itself.
    m_advancedSwitch->setAccessibleName(l10n.dead_msg_9());
    // The same label in every language.
    m_alphaCtrl->setLabel(u"α_area"_qs);
    m_tempCtrl->setLabel(l10n.dead_msg_10());
    m_trefCtrl->setLabel(l10n.dead_msg_11());
    m_rhoAirCtrl->setLabel(l10n.dead_msg_12());
    m_rhoWeightCtrl->setLabel(l10n.dead_msg_13());
    m_pointsTitle->setText(l10n.dead_msg_14());
    // The eight fields of a column share one label, so each gets a name with its point number. The
    // labels are set first because the name is built from f->label().
    for (int i = 0; i < kPoints; ++i) {
        m_massCtrls[i]->setLabel(l10n.dead_msg_15());
        m_readCtrls[i]->setLabel(l10n.dead_msg_16());
        for (ui::NumberField *f : {m_massCtrls[i], m_readCtrls[i]})
            ui::nameInRow(f->edit(), f->labelWidget(), ui::pointName(i + 1, f->label()));
    }
    // Qt reads "&" in a button text as the mark of a shortcut key; a translation that contains one
    // must be escaped to appear as written.
    m_calculateButton->setText(ui::escapeMnemonic(l10n.dead_msg_17()));
    m_clearButton->setText(ui::escapeMnemonic(l10n.dead_msg_18()));
    m_buttons->refit();
    // A field's message stays in the language it was shown in until the next check.
    refreshUnits();
}

// Kept apart from retranslate() so that a change of unit can run it alone. It relabels only and
// converts nothing: a full scale of 160 typed for bar reads as 160 psi once psi is chosen.
void PressureGaugeDeadweightScreen::refreshUnits()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString unit = m_unit->currentText();
    m_fsCtrl->setSuffix(unit);
    for (ui::NumberField *f : std::as_const(m_readCtrls))
        f->setSuffix(unit);
    m_massHeading->setText(l10n.dead_msg_15() + u" (kg)"_qs);
    m_readHeading->setText(l10n.dead_msg_16() + u" ("_qs + unit + u')');
}

// m_advanced is what validate() asks to decide whether the five fields in these rows are checked.
void PressureGaugeDeadweightScreen::setAdvanced(bool on)
{
    m_advanced = on;
    m_advancedRows->setVisible(on);
}

// Hands over the texts as typed, without checking them; deadweight::calc() does the reading and
// turns what it cannot read into not-a-number.
Inputs PressureGaugeDeadweightScreen::inputs() const
{
    Inputs in;
    in.area = m_areaCtrl->text();
    // With nothing selected the index is −1 and the first unit of the list is taken: mm² here, bar
    // below.
    in.areaUnit = m_areaUnit->currentIndex() >= 0 ? m_areaUnit->currentText() : areaUnits().front();
    in.g = m_gCtrl->text();
    in.tare = m_tareCtrl->text();
    in.fs = m_fsCtrl->text();
    in.unit = m_unit->currentIndex() >= 0 ? m_unit->currentText() : pressureUnits().front();
    in.cls = m_classCtrl->text();
    in.alpha = m_alphaCtrl->text();
    in.temp = m_tempCtrl->text();
    in.tref = m_trefCtrl->text();
    in.rhoAir = m_rhoAirCtrl->text();
    in.rhoWeight = m_rhoWeightCtrl->text();
    for (int i = 0; i < kPoints; ++i) {
        in.mass[std::size_t(i)] = m_massCtrls[i]->text();
        in.reading[std::size_t(i)] = m_readCtrls[i]->text();
    }
    return in;
}

// Goes through the fields without stopping at the first failure, so one press of Calculate marks
// all the wrong ones.
bool PressureGaugeDeadweightScreen::validate()
{
    const QString message = AppLocalizations::of().dead_msg_19();
    bool ok = true;
    // Sets the message on each run, an empty one when the field is valid, so a corrected field
    // does not keep its old message.
    auto check = [&](ui::NumberField *field, bool required) {
        const bool valid = validNumber(field->text(), required);
        field->setErrorText(valid ? QString() : message);
        ok = ok && valid;
    };
    check(m_areaCtrl, true);
    check(m_gCtrl, true);
    // The piston's area and g give the pressure: neither is zero or below.
    for (ui::NumberField *f : {m_areaCtrl, m_gCtrl}) {
        // An unreadable text already has its message from check(); the rule is dropped so that a
        // refusal from an earlier run does not linger.
        if (!validNumber(f->text(), true)) {
            f->clearRule();
            continue;
        }
        // "-5" passes check() because it is a number, and is refused only by this rule.
        f->checkRule(core::parseDecimalComma(f->text()), core::FieldRule::positive());
        ok = ok && !f->ruleRefused();
    }
    for (ui::NumberField *f : {m_tareCtrl, m_fsCtrl, m_classCtrl})
        check(f, false);
    // A message on a hidden field would stop Calculate without showing the user why.
    if (m_advanced)
        for (ui::NumberField *f : {m_alphaCtrl, m_tempCtrl, m_trefCtrl, m_rhoAirCtrl, m_rhoWeightCtrl})
            check(f, false);
    for (int i = 0; i < kPoints; ++i) {
        // Points 1 and 2 must be filled in; in points 3 to 8 the mass, the reading or both may
        // stay blank.
        check(m_massCtrls[i], i < 2);
        check(m_readCtrls[i], i < 2);
    }
    return ok;
}

void PressureGaugeDeadweightScreen::calc()
{
    // A refused field leaves only the fields' messages: no result, and no verdict, from before.
    if (!validate()) {
        m_result.clear();
        m_resultLabel->clear();
        m_resultCard->hide();
        return;
    }
    const AppLocalizations &l = AppLocalizations::of();
    // Filled by position in the member order of Texts, which the message numbers do not follow.
    // The members are all QString, so a swapped pair would compile and put the wrong word in the
    // result.
    const Texts texts{l.dead_msg_1(),  l.dead_msg_20(), l.dead_msg_26(), l.dead_msg_25(), l.dead_msg_15(),
                      l.dead_msg_16(), l.dead_msg_27(), l.dead_msg_28(), l.dead_msg_22(), l.dead_msg_23(),
                      l.dead_msg_24(), l.dead_msg_21(), l.dead_msg_29()};
    // The prefixes are needed: inside the class, plain calc and resultText name the member
    // functions, in spite of the using directive above.
    m_result = deadweight::resultText(deadweight::calc(inputs()), texts);
    m_resultLabel->setText(m_result);
    m_resultCard->show();
}

// Puts the texts back to what the constructor gives them. The chosen units and the advanced switch
// stay as they are.
void PressureGaugeDeadweightScreen::clear()
{
    m_areaCtrl->setText(QString());
    m_gCtrl->setText(u"9.80665"_qs);
    m_tareCtrl->setText(QString());
    m_fsCtrl->setText(QString());
    m_classCtrl->setText(u"1.0"_qs);
    m_alphaCtrl->setText(QString());
    m_tempCtrl->setText(QString());
    m_trefCtrl->setText(u"20"_qs);
    m_rhoAirCtrl->setText(QString());
    m_rhoWeightCtrl->setText(QString());
    for (int i = 0; i < kPoints; ++i) {
        m_massCtrls[i]->setText(QString());
        m_readCtrls[i]->setText(QString());
    }
    // Emptied along with the label, since resultText() hands out this copy and not the label's
    // text.
    m_result.clear();
    m_resultLabel->clear();
    m_resultCard->hide();
}
