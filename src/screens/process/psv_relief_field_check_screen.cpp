/*
 * Shows the valve check on four tabs and turns the typed fields into a text report, a clipboard
 * copy and a PDF. Widgets exist only once their tab is built, while units and choices live in
 * members, so inputs() can collect a complete set as soon as the first tab exists. Each output
 * starts from inputs() and calculate(), marks refused fields through showRefused(), and then goes
 * through composeResult() or buildPdf(). Texts are set apart from the building, in retranslate()
 * and retranslateTab(), so the same widgets can change language.
 */
#include "screens/process/psv_relief_field_check_screen.h"

#include "core/field_rule.h"
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/device_page.h"
#include "screens/process/process_page_parts.h"
#include "screens/shown_bound.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/field_length.h"
#include "ui/fields/drop_down.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/layout/lazy_pages.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/frame/snack_bar.h"
#include "ui/page/result_value.h"
#include "ui/page/status_box.h"
#include "ui/kernel/style.h"
#include "ui/frame/swipe.h"
#include "ui/frame/tab_bar.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace psv;

namespace {

// Info leaves the switch and takes the final return, which also gives the function a value on
// every path.
QString gradeLabel(const AppLocalizations &l, Grade g)
{
    switch (g) {
    case Grade::Ok:
        return l.psv_msg_1();
    case Grade::Warn:
        return l.psv_msg_2();
    case Grade::Bad:
        return l.psv_msg_3();
    case Grade::Info:
        break;
    }
    return l.psv_msg_4();
}

QString serviceLabel(const AppLocalizations &l, ServiceType s)
{
    switch (s) {
    case ServiceType::gasVapor:
        return l.psv_msg_20();
    case ServiceType::steam:
        return l.psv_msg_21();
    case ServiceType::liquid:
        break;
    }
    return l.psv_msg_22();
}

// The message under a field whose value is refused, or nothing. The page writes its numbers
// with a decimal comma, the bounds of its rules too.
QString refusalText(const AppLocalizations &l, const Refused &r, const Inputs &in, Field field)
{
    const auto rule = [&l](const core::FieldRule &rule) { return ui::ruleMessage(l, rule.withDecimalComma()); };
    const auto vacuum = [&](PressureUnit unit) {
        // A backpressure exactly at vacuum is accepted by calculate(), hence "at least" here,
        // while the operating pressure has to lie above vacuum.
        return rule(core::FieldRule::atLeast(screens::shownPressureBound(vacuumIn(unit), true), unitLabel(unit)));
    };
    // calculate() lists a field as not finite only when it has set no bound flag for it, so this
    // early return never hides a bound message.
    if (std::find(r.notFinite.begin(), r.notFinite.end(), field) != r.notFinite.end())
        return rule(core::FieldRule::finite());
    switch (field) {
    case Field::set:
        return r.set ? l.psv_set_below_atm() : QString();
    case Field::op:
        if (!r.op)
            return {};
        // At or below vacuum: 0 bar absolute.
        if (vacuumIn(in.opUnit) == 0)
            return rule(core::FieldRule::positive());
        // Reached for gauge units only, where vacuum is a negative number, such as about -14.696
        // for psi(g). An absolute unit has already returned with the rule for 0.
        return rule(core::FieldRule::above(screens::shownPressureBound(vacuumIn(in.opUnit), true), unitLabel(in.opUnit)));
    case Field::accumulation:
        return r.accumulation ? l.psv_acc_negative() : QString();
    case Field::blowdown:
        if (r.blowdown)
            return l.psv_blow_negative();
        // The bound itself is refused too, so the rule has to be "below" and not "at most". With a
        // set pressure of 10 bar(g) maxBlowdown is 110.1325.
        if (r.blowdownPastVacuum)
            return rule(core::FieldRule::below(screens::shownBound(r.maxBlowdown, false), u"%"_qs));
        return {};
    case Field::superimposed:
        return r.superimposed ? vacuum(in.superimposedUnit) : QString();
    case Field::builtUp:
        return r.builtUp ? vacuum(in.builtUpUnit) : QString();
    case Field::kd:
        return r.kd ? rule(core::FieldRule::positive()) : QString();
    case Field::temperature:
        return r.temperature ? rule(core::FieldRule::aboveAbsoluteZero(in.tempUnit == TempUnit::c
                                                                           ? core::TemperatureScale::Celsius
                                                                           : core::TemperatureScale::Kelvin))
                             : QString();
    // calculate() has no refusing bound for these fields, and a value that is not finite was
    // answered above, so there is nothing left to say.
    case Field::k:
    case Field::molecularWeight:
    case Field::z:
    case Field::density:
    case Field::deltaP:
        break;
    }
    return {};
}

// The label of a number field.
QString fieldLabel(const AppLocalizations &l, Field field)
{
    // These getters have to match the labels retranslateTab() puts on the fields, or an error
    // would name a field differently from the page.
    switch (field) {
    case Field::set: return l.psv_msg_8();
    case Field::op: return l.psv_msg_9();
    case Field::accumulation: return l.psv_msg_10();
    case Field::blowdown: return l.psv_msg_11();
    case Field::superimposed: return l.psv_msg_15();
    case Field::builtUp: return l.psv_msg_16();
    case Field::kd: return l.psv_msg_54();
    case Field::k: return l.psv_msg_55();
    case Field::molecularWeight: return l.psv_msg_56();
    case Field::z: return l.psv_msg_57();
    case Field::temperature: return l.psv_msg_58();
    case Field::density: return l.psv_msg_59();
    case Field::deltaP: break;
    }
    return l.psv_msg_60();
}

// The result text in place of a calculation that stopped: the field's own message, with the
// field's label before a rule's standard one.
QString errorText(const AppLocalizations &l, const Result &r, const Inputs &in)
{
    const auto labelled = [&](Field field) { return fieldLabel(l, field) + u": "_qs + refusalText(l, r.refused, in, field); };
    switch (r.error) {
    case Error::Missing:
        return l.psv_msg_5();
    case Error::SetBelowAtmosphere:
        return l.psv_set_below_atm();
    case Error::NegativeAccumulation:
        return l.psv_acc_negative();
    case Error::NegativeBlowdown:
        return l.psv_blow_negative();
    case Error::BlowdownPastVacuum:
        return labelled(Field::blowdown);
    case Error::NotFinite:
        // front() is valid because calculate() reports NotFinite only with a list that is not
        // empty. When several fields are affected, the first one is named and all of them carry
        // their message.
        return labelled(r.refused.notFinite.front());
    case Error::BackpressureBelowVacuum:
        // Both backpressures may be refused at once. The superimposed one is then named here, and
        // each field still shows its own message.
        return labelled(r.refused.superimposed ? Field::superimposed : Field::builtUp);
    case Error::KdNotPositive:
        return labelled(Field::kd);
    case Error::TemperatureNotAboveAbsoluteZero:
        return labelled(Field::temperature);
    // None does not get here from composeResult() or printPdf(), which test for it first. Invalid
    // can come from an overflow or from a ratio of two fields, so it gets the general text without
    // a field label.
    case Error::None:
    case Error::Invalid:
        break;
    }
    return l.psv_msg_6();
}

// A ratio of 0.9 gives 90 for the ratio itself and 10 for the margin left up to the set pressure.
// Without a ratio the empty value is passed on, and fmt() writes the dash for it.
std::optional<double> ratioPercent(const Result &r, bool margin)
{
    if (!r.ratio)
        return std::nullopt;
    return margin ? (1 - *r.ratio) * 100 : *r.ratio * 100;
}

// A computed value with `frac` decimals after `before` and before `unit`; the dash with its word
// where it is too large to compute.
QString computed(const AppLocalizations &l, std::optional<double> value, int frac, const QString &unit,
                 const QString &before = {})
{
    // Finite inputs can still overflow: 10000000000 bar(g) with an accumulation of 1e305 % gives a
    // relieving pressure of about 1e313, which is an infinity. The word then stands alone, without
    // `before` and `unit`.
    if (value && !std::isfinite(*value))
        return ui::tooLargeResult(l);
    return before + fmt(value, frac) + unit;
}

QString capacityText(const AppLocalizations &l, const Result &r)
{
    // The flow that is present decides, not the service, because calculate() fills exactly one of
    // them on success. The start values read ~427 kg/h, and ~2,24 m³/h once the service is liquid.
    return r.volumeFlow ? computed(l, r.volumeFlow, 2, u" m³/h"_qs, u"~"_qs) : computed(l, r.massFlow, 0, u" kg/h"_qs, u"~"_qs);
}

// The look of the page's flat, outlined cards, under their heavy titles.
ui::CardStyle flatLook()
{
    return {.radius = 16, .elevation = 0, .spacing = 10, .border = theme::colors().outlineVariant};
}

ui::StatusBox *infoBox()
{
    // Starts empty; retranslateTab() supplies the text.
    return new ui::StatusBox(ui::StatusBox::Kind::Info, QString());
}

// The values the fields start with; a tab not built yet reads as these.
const Inputs kInitial;

} // namespace

PsvReliefFieldCheckScreen::PsvReliefFieldCheckScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    m_calcAction = ui::addWrappingAction(m_appBar, u"calculate"_qs);
    m_pdfAction = ui::addWrappingAction(m_appBar, u"picture_as_pdf"_qs);
    m_copyAction = ui::addWrappingAction(m_appBar, u"content_copy"_qs);
    setUpAppBar(m_appBar);
    connect(m_calcAction, &QToolButton::clicked, this, &PsvReliefFieldCheckScreen::recalc);
    connect(m_pdfAction, &QToolButton::clicked, this, &PsvReliefFieldCheckScreen::printPdf);
    connect(m_copyAction, &QToolButton::clicked, this, &PsvReliefFieldCheckScreen::copyReport);
    addCalculateAction(m_calcAction);

    m_tab = new ui::TabBar(this);
    // The texts come from retranslate(). The number of tabs has to equal the number of entries in
    // `builds`, since a tab and its page share an index.
    for (int i = 0; i < 4; ++i)
        m_tab->addTab(QString());
    m_pages = new ui::LazyPages(this);
    using Build = QWidget *(PsvReliefFieldCheckScreen::*)();
    // The position in this array is also the index retranslateTab() switches on, so moving a tab
    // means changing the array, the switch and the tab texts in retranslate() together.
    const Build builds[] = {&PsvReliefFieldCheckScreen::buildQuickTab, &PsvReliefFieldCheckScreen::buildBackpressureTab,
                            &PsvReliefFieldCheckScreen::buildOrificeTab, &PsvReliefFieldCheckScreen::buildNotesTab};
    // Each tab is built when first shown or asked for, and takes the page's texts then.
    for (int i = 0; i < int(std::size(builds)); ++i)
        m_pages->addLazyPage([this, i, build = builds[i]](QWidget *holder) {
            // The build function has to finish before the texts are set, because retranslateTab()
            // reaches the widgets through the members that function fills.
            QWidget *page = ui::centredScrollPage(holder, (this->*build)());
            retranslateTab(i, AppLocalizations::of());
            return page;
        });
    connect(m_tab, &ui::TabBar::currentChanged, m_pages, &ui::LazyPages::showPage);
    ui::swipeBetweenTabs(m_pages, m_tab);
    setPage({m_appBar, m_tab}, m_pages);

    // Has to come last, since it writes to the actions, the tab bar, the buttons and the pages set
    // up above.
    retranslate();
}

PsvReliefFieldCheckScreen::~PsvReliefFieldCheckScreen() = default;

ui::WrapButton *PsvReliefFieldCheckScreen::calculateButton()
{
    const AppLocalizations &l = AppLocalizations::of();
    // A translated label may contain "&", which Qt would read as a shortcut mark on the button
    // face. The accessible name below takes the plain text.
    auto *button = new ui::WrapButton(ui::escapeMnemonic(l.psv_msg_34()));
    // Named apart from the bar's Calculate from the start: a tab is built when first shown.
    button->setAccessibleName(ui::itemName(l.psv_msg_34(), l.psv_msg_33()));
    button->setIcon(ui::Icon::material(u"calculate").toIcon(20, theme::colors().onPrimary));
    connect(button, &QPushButton::clicked, this, &PsvReliefFieldCheckScreen::recalc);
    // Enter in a field of the tab computes as its own button does.
    addCalculateAction(button);
    // Remembered so that retranslate() can rename the button of each built tab.
    m_calcButtons.append(button);
    return button;
}

// Creates the drop-down for one pressure field. The unit is kept in `*unit`, a member of the page,
// and not in the widget, so inputs() can read it even before the tab is built. The connection
// holds on to the pointer, which therefore has to outlive the drop-down; a local variable must not
// be passed.
ui::DropDown *PsvReliefFieldCheckScreen::unitDrop(PressureUnit *unit, ui::TextField *field)
{
    auto *dd = new ui::DropDown(AppLocalizations::of().psv_unit());
    // The field is stored along with its drop-down because retranslateTab() makes the accessible
    // name from the field's label.
    m_unitDrops.append({dd, field});
    // Each index is cast to the enumeration and stored as the item's data, so kPressureUnitCount
    // has to match the number of its members.
    for (int i = 0; i < kPressureUnitCount; ++i)
        dd->addItem(unitLabel(PressureUnit(i)), i);
    dd->setCurrentData(int(*unit));
    connect(dd, &ui::DropDown::activated, this, [dd, unit] {
        // Without a current item the unit stays as it was.
        if (dd->currentIndex() >= 0)
            *unit = PressureUnit(dd->currentData().toInt());
    });
    return dd;
}

// Builds the tab the others depend on: inputs() reads its fields without testing them, and
// recalc() writes to its result label. It therefore has to exist before a calculation, a copy or a
// print is started.
QWidget *PsvReliefFieldCheckScreen::buildQuickTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);

    ui::Card *basic = ui::titledCard(m_basicTitle = ui::titleLabel(16, QFont::Black), flatLook());
    QVBoxLayout *form = basic->contentLayout();
    m_tagCtrl = ui::textField();
    m_tagCtrl->setHint(u"PSV-101"_qs);
    // The start texts come from kInitial, the object inputs() also begins with, so a tab gives the
    // same calculation before it is built as just after.
    m_setCtrl = ui::numberField(kInitial.set);
    m_setCtrl->setHint(u"10"_qs);
    m_opCtrl = ui::numberField(kInitial.op);
    m_opCtrl->setHint(u"9"_qs);
    m_accCtrl = ui::numberField(kInitial.accumulation);
    m_accCtrl->setHint(u"10"_qs);
    m_accCtrl->setSuffix(u"%"_qs);
    m_blowCtrl = ui::numberField(kInitial.blowdown);
    m_blowCtrl->setHint(u"7"_qs);
    m_blowCtrl->setSuffix(u"%"_qs);
    m_dischargeDrop = new ui::DropDown;
    // The items get no text yet. retranslateTab() assigns texts by position, so this order has to
    // match the list there, while the handler below reads the value stored with the item.
    for (Discharge d : {Discharge::conventional, Discharge::balancedBellows, Discharge::pilot})
        m_dischargeDrop->addItem(QString(), int(d));
    m_serviceDrop = new ui::DropDown;
    for (ServiceType s : {ServiceType::gasVapor, ServiceType::steam, ServiceType::liquid})
        m_serviceDrop->addItem(QString(), int(s));
    form->addWidget(m_tagCtrl);
    form->addLayout(ui::sideBySide(m_setCtrl, unitDrop(&m_setUnit, m_setCtrl), 10));
    form->addLayout(ui::sideBySide(m_opCtrl, unitDrop(&m_opUnit, m_opCtrl), 10));
    form->addLayout(ui::sideBySide(m_accCtrl, m_blowCtrl, 10));
    form->addWidget(m_dischargeDrop);
    form->addWidget(m_serviceDrop);
    body->addWidget(basic);
    // A new choice is only stored. The report and the grades stay as they are until the next
    // calculation.
    connect(m_dischargeDrop, &ui::DropDown::activated, this, [this] {
        m_discharge = Discharge(m_dischargeDrop->currentData().toInt());
    });
    connect(m_serviceDrop, &ui::DropDown::activated, this, [this] {
        m_service = ServiceType(m_serviceDrop->currentData().toInt());
        // Swaps the gas and liquid fields on the orifice tab, provided that tab is already built.
        showService();
    });

    body->addWidget(calculateButton());

    ui::Card *result = ui::titledCard(m_resultTitle = ui::titleLabel(16, QFont::Black), flatLook());
    m_resultLabel = ui::resultLabel(0, QFont::DemiBold);
    m_resultLabel->setWordWrap(true);
    // Lets a part of the report be selected with the mouse or the keyboard, besides the copy
    // action that takes all of it.
    m_resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result->contentLayout()->addWidget(m_resultLabel);
    body->addWidget(result);
    body->addStretch(1);
    return column;
}

// m_superCtrl also serves as the sign that this tab is built: inputs() tests it alone and then
// reads m_builtCtrl as well, so both have to be created together.
QWidget *PsvReliefFieldCheckScreen::buildBackpressureTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);
    ui::Card *card = ui::titledCard(m_bpTitle = ui::titleLabel(16, QFont::Black), flatLook());
    m_superCtrl = ui::numberField(kInitial.superimposed);
    m_superCtrl->setHint(u"0"_qs);
    m_builtCtrl = ui::numberField(kInitial.builtUp);
    m_builtCtrl->setHint(u"0"_qs);
    m_bpInfo = infoBox();
    card->contentLayout()->addLayout(ui::sideBySide(m_superCtrl, unitDrop(&m_superUnit, m_superCtrl), 10));
    card->contentLayout()->addLayout(ui::sideBySide(m_builtCtrl, unitDrop(&m_builtUnit, m_builtCtrl), 10));
    card->contentLayout()->addWidget(m_bpInfo);
    body->addWidget(card);
    body->addWidget(calculateButton());
    ui::Card *note = ui::titledCard(m_fieldNoteTitle = ui::titleLabel(16, QFont::Black), flatLook());
    m_fieldNoteText = ui::plainLabel();
    note->contentLayout()->addWidget(m_fieldNoteText);
    body->addWidget(note);
    body->addStretch(1);
    return column;
}

// Creates the fields of both kinds of service and hides one group, so text typed for a gas is
// still there after a change to liquid and back. inputs() takes m_kdCtrl as the sign that the
// whole tab exists, and showService() takes m_gasBox.
QWidget *PsvReliefFieldCheckScreen::buildOrificeTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);
    ui::Card *card = ui::titledCard(m_orificeTitle = ui::titleLabel(16, QFont::Black), flatLook());
    QVBoxLayout *form = card->contentLayout();
    m_letterDrop = new ui::DropDown;
    // The letters do not depend on the language, so they are set here as both text and data, and
    // retranslateTab() changes only the label of the drop-down.
    for (const QString &letter : orificeLetters())
        m_letterDrop->addItem(letter, letter);
    connect(m_letterDrop, &ui::DropDown::activated, this, [this] {
        m_letter = m_letterDrop->currentData().toString();
    });
    m_kdCtrl = ui::numberField(kInitial.kd);
    m_kdCtrl->setHint(u"0.62"_qs);
    form->addWidget(m_letterDrop);
    form->addWidget(m_kdCtrl);

    m_gasBox = new QWidget;
    QVBoxLayout *gas = ui::columnLayout(m_gasBox, 0, 10);
    m_kCtrl = ui::numberField(kInitial.k);
    m_kCtrl->setHint(u"1.30"_qs);
    m_mwCtrl = ui::numberField(kInitial.molecularWeight);
    m_mwCtrl->setHint(u"28"_qs);
    m_zCtrl = ui::numberField(kInitial.z);
    m_zCtrl->setHint(u"1.0"_qs);
    m_tempUnitDrop = new ui::DropDown;
    m_tempUnitDrop->addItem(QString(), int(TempUnit::c));
    m_tempUnitDrop->addItem(QString(), int(TempUnit::k));
    connect(m_tempUnitDrop, &ui::DropDown::activated, this, [this] {
        // With no current item the unit falls back to Celsius, unlike in unitDrop(), which keeps
        // the previous unit.
        m_tempUnit = m_tempUnitDrop->currentIndex() < 0 ? TempUnit::c : TempUnit(m_tempUnitDrop->currentData().toInt());
    });
    m_tempCtrl = ui::numberField(kInitial.temperature);
    m_tempCtrl->setHint(u"25"_qs);
    gas->addLayout(ui::sideBySide(m_kCtrl, m_mwCtrl, 10));
    gas->addLayout(ui::sideBySide(m_zCtrl, m_tempUnitDrop, 10));
    gas->addWidget(m_tempCtrl);
    form->addWidget(m_gasBox);

    m_liquidBox = new QWidget;
    QVBoxLayout *liquid = ui::columnLayout(m_liquidBox, 0, 10);
    m_densityCtrl = ui::numberField(kInitial.density);
    m_densityCtrl->setHint(u"1000"_qs);
    m_densityCtrl->setSuffix(u"kg/m³"_qs);
    m_dpCtrl = ui::numberField(kInitial.deltaP);
    m_dpCtrl->setHint(u"1"_qs);
    liquid->addWidget(m_densityCtrl);
    liquid->addLayout(ui::sideBySide(m_dpCtrl, unitDrop(&m_dpUnit, m_dpCtrl), 10));
    form->addWidget(m_liquidBox);

    m_orificeInfo = infoBox();
    form->addWidget(m_orificeInfo);
    body->addWidget(card);
    body->addWidget(calculateButton());
    body->addStretch(1);
    // The service may have been changed on the first tab before this one was built, so the right
    // group has to be chosen now from m_service.
    showService();
    return column;
}

QWidget *PsvReliefFieldCheckScreen::buildNotesTab()
{
    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);
    ui::Card *card = ui::titledCard(m_notesTitle = ui::titleLabel(16, QFont::Black), flatLook());
    m_notesText = ui::plainLabel();
    m_notesCtrl = new QPlainTextEdit;
    ui::limitLength(m_notesCtrl);
    // The Tab key moves on to the next widget instead of typing a tab character, so the field can
    // be left from the keyboard.
    m_notesCtrl->setTabChangesFocus(true);
    {
        const QFontMetrics fm(m_notesCtrl->font());
        // Room for four lines, the document's margin above and below, and 8 pixels more. With a
        // line spacing of 18 and a margin of 4 this is 72 + 8 + 8 = 88.
        m_notesCtrl->setFixedHeight(4 * fm.lineSpacing() + 2 * int(m_notesCtrl->document()->documentMargin()) + 8);
    }
    m_notesLabel = ui::fieldLabel(card, m_notesCtrl);
    m_notesInfo = infoBox();
    card->contentLayout()->addWidget(m_notesText);
    card->contentLayout()->addWidget(m_notesLabel);
    card->contentLayout()->addWidget(m_notesCtrl);
    card->contentLayout()->addWidget(m_notesInfo);
    body->addWidget(card);
    m_copyButton = new ui::WrapButton;
    m_copyButton->setProperty("variant", u"outlined"_qs);
    m_copyButton->setIcon(ui::Icon::material(u"content_copy").toIcon(20, theme::colors().primary));
    connect(m_copyButton, &QPushButton::clicked, this, &PsvReliefFieldCheckScreen::copyReport);
    body->addWidget(m_copyButton);
    body->addStretch(1);
    return column;
}

void PsvReliefFieldCheckScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.psv_msg_33());
    m_calcAction->setLabel(l.psv_msg_34());
    m_pdfAction->setLabel(l.psv_btn_pdf());
    m_copyAction->setLabel(l.psv_msg_35());
    m_tab->setTabText(0, l.psv_msg_36());
    m_tab->setTabText(1, l.psv_msg_37());
    m_tab->setTabText(2, l.psv_msg_38());
    m_tab->setTabText(3, l.psv_msg_39());
    // The tabs' Calculate buttons repeat the bar's: screen readers hear the page's title with them.
    for (ui::WrapButton *b : m_calcButtons) {
        b->setText(ui::escapeMnemonic(l.psv_msg_34()));
        b->setAccessibleName(ui::itemName(l.psv_msg_34(), l.psv_msg_33()));
    }
    // The widget pointers of a tab that is not built must not be used. Such a tab misses nothing,
    // because its build callback fetches the texts of the language current at that time.
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->isBuilt(i))
            retranslateTab(i, l);
}

// Runs for one built tab, either from its build callback or from retranslate(). The switch has to
// set the field labels first, because the loop at the end makes the names of the unit drop-downs
// from them.
void PsvReliefFieldCheckScreen::retranslateTab(int index, const AppLocalizations &l)
{
    switch (index) {
    case 0:
        m_basicTitle->setText(l.psv_msg_40());
        m_tagCtrl->setLabel(l.psv_msg_41());
        m_setCtrl->setLabel(l.psv_msg_8());
        m_opCtrl->setLabel(l.psv_msg_9());
        m_accCtrl->setLabel(l.psv_msg_10());
        m_blowCtrl->setLabel(l.psv_msg_11());
        m_dischargeDrop->setLabel(l.psv_msg_42());
        // Assigned by position, in the order buildQuickTab() adds the items: conventional,
        // balancedBellows, pilot.
        m_dischargeDrop->setItemTexts({l.psv_msg_43(), l.psv_msg_44(), l.psv_msg_45()});
        m_serviceDrop->setLabel(l.psv_msg_46());
        m_serviceDrop->setItemTexts({l.psv_msg_20(), l.psv_msg_21(), l.psv_msg_22()});
        m_resultTitle->setText(l.psv_msg_47());
        // A report already composed is put back as it stands, in the language it was composed in.
        // The placeholder appears only while m_result is empty.
        m_resultLabel->setText(m_result.isEmpty() ? l.psv_msg_48() : m_result);
        break;
    case 1:
        m_bpTitle->setText(l.psv_msg_49());
        m_superCtrl->setLabel(l.psv_msg_15());
        m_builtCtrl->setLabel(l.psv_msg_16());
        m_bpInfo->setText(l.psv_msg_50());
        m_fieldNoteTitle->setText(l.psv_msg_51());
        m_fieldNoteText->setText(l.psv_msg_52());
        break;
    case 2:
        m_orificeTitle->setText(l.psv_msg_53());
        m_letterDrop->setLabel(l.psv_msg_18());
        m_kdCtrl->setLabel(l.psv_msg_54());
        m_kCtrl->setLabel(l.psv_msg_55());
        m_mwCtrl->setLabel(l.psv_msg_56());
        m_zCtrl->setLabel(l.psv_msg_57());
        m_tempUnitDrop->setLabel(l.psv_msg_69());
        m_tempUnitDrop->setItemTexts({l.psv_msg_67(), l.psv_msg_68()});
        m_tempCtrl->setLabel(l.psv_msg_58());
        m_densityCtrl->setLabel(l.psv_msg_59());
        m_dpCtrl->setLabel(l.psv_msg_60());
        m_orificeInfo->setText(l.psv_msg_61());
        break;
    case 3:
        m_notesTitle->setText(l.psv_msg_62());
        m_notesText->setText(l.psv_msg_63());
        ui::setFieldLabel(m_notesLabel, m_notesCtrl, l.psv_msg_64());
        m_notesCtrl->setPlaceholderText(l.psv_msg_65());
        m_notesInfo->setText(l.psv_msg_66());
        m_copyButton->setText(ui::escapeMnemonic(l.psv_msg_35()));
        // It repeats the bar's copy: screen readers hear its tab's name with it.
        m_copyButton->setAccessibleName(ui::itemName(l.psv_msg_35(), l.psv_msg_39()));
        break;
    }
    // The messages under refused fields, in the new language.
    showRefused(l);
    // The unit drop-downs read alike: each says whose unit it is.
    for (const auto &[drop, field] : std::as_const(m_unitDrops)) {
        // The list covers the drop-downs of all built tabs, not just this one. During a language
        // change one of them may first be named with its field's old label; the call for its own
        // tab then sets the label and names it again.
        drop->setLabel(l.psv_unit());
        ui::nameInRow(drop->combo(), drop->labelWidget(), ui::itemName(drop->label(), field->label()));
    }
}

void PsvReliefFieldCheckScreen::showService()
{
    // The service can be changed before the orifice tab exists, and there is nothing to show or
    // hide then.
    if (!m_gasBox)
        return;
    // Steam shares the gas fields, as calculate() uses one formula for both.
    const bool liquid = m_service == ServiceType::liquid;
    m_gasBox->setVisible(!liquid);
    m_liquidBox->setVisible(liquid);
}

Inputs PsvReliefFieldCheckScreen::inputs() const
{
    // Fields of tabs not built yet keep these values. With only the first tab built, kd reads
    // "0.62" and density "1000", the same texts those fields will start with.
    Inputs in = kInitial;
    in.tag = m_tagCtrl->text();
    in.set = m_setCtrl->text();
    in.setUnit = m_setUnit;
    in.op = m_opCtrl->text();
    in.opUnit = m_opUnit;
    in.accumulation = m_accCtrl->text();
    in.blowdown = m_blowCtrl->text();
    in.discharge = m_discharge;
    in.service = m_service;
    // Units and choices are held in members, so they need no test for a built tab.
    in.superimposedUnit = m_superUnit;
    in.builtUpUnit = m_builtUnit;
    in.letter = m_letter;
    in.tempUnit = m_tempUnit;
    in.deltaPUnit = m_dpUnit;
    if (m_superCtrl) {
        in.superimposed = m_superCtrl->text();
        in.builtUp = m_builtCtrl->text();
    }
    // One pointer answers for all seven fields, since buildOrificeTab() creates them together. The
    // hidden group is read too; calculate() leaves out the fields of the other service.
    if (m_kdCtrl) {
        in.kd = m_kdCtrl->text();
        in.k = m_kCtrl->text();
        in.molecularWeight = m_mwCtrl->text();
        in.z = m_zCtrl->text();
        in.temperature = m_tempCtrl->text();
        in.density = m_densityCtrl->text();
        in.deltaP = m_dpCtrl->text();
    }
    if (m_notesCtrl)
        in.notes = m_notesCtrl->toPlainText();
    return in;
}

// Builds the report as plain text in two parts, first a summary with the four grades and the two
// pressures, then a full record of the inputs and values. An error replaces the whole report with
// one message, so members that calculate() left at 0 are not printed as if they were results.
QString PsvReliefFieldCheckScreen::composeResult(const Inputs &in, const Result &r, const AppLocalizations &l)
{
    if (r.error != Error::None)
        return errorText(l, r, in);
    QString t;
    const auto line = [&t](const QString &s) { t += s + u'\n'; };
    // With the start values the ratio is 9 / 10 and the line ends in (Op/Set=90,0%). A set
    // pressure at atmosphere has no ratio, so the dash takes the number's place.
    line(u"• "_qs + l.psv_msg_26() + u": "_qs + gradeLabel(l, r.opGrade) + u"  (Op/Set="_qs
         + fmt(ratioPercent(r, false), 1) + u"%)"_qs);
    line(u"• "_qs + l.psv_msg_27() + u": "_qs + gradeLabel(l, r.accGrade) + u"  ("_qs + fmt(r.accumulation) + u"%)"_qs);
    line(u"• "_qs + l.psv_msg_28() + u": "_qs + gradeLabel(l, r.blowGrade) + u"  ("_qs + fmt(r.blowdown) + u"%)"_qs);
    // Stored as a fraction, hence the factor: 1 bar of total backpressure against a set pressure
    // of 10 bar(g) is 0.1 and reads 10,0.
    line(u"• "_qs + l.psv_msg_29() + u": "_qs + gradeLabel(l, r.bpGrade) + u"  (BP≈"_qs
         + fmt(r.backpressure * 100, 1) + u"%)"_qs);
    line({});
    line(l.psv_msg_30());
    // The start values give 12.01325 and 10.31325 bar absolute, which read 12,013 and 10,313.
    line(l.psv_relieving() + u": "_qs + computed(l, r.relieving, 3, u" bar(a)"_qs));
    line(l.psv_reseat_approx() + u": "_qs + computed(l, r.reseat, 3, u" bar(a)"_qs));
    line({});
    line(l.psv_msg_31());

    line(u"PSV / Relief  "_qs + l.psv_msg_7());
    line(QString(32, u'-'));
    // A tag made of blanks alone counts as none and leaves no line.
    if (!in.tag.trimmed().isEmpty())
        line(u"TAG: "_qs + in.tag.trimmed());
    line({});
    line(l.psv_msg_8() + u": "_qs + fmt(r.set) + u' ' + unitLabel(in.setUnit));
    line(l.psv_msg_9() + u": "_qs + fmt(r.op) + u' ' + unitLabel(in.opUnit));
    line(l.psv_msg_10() + u": "_qs + fmt(r.accumulation) + u" %"_qs);
    line(l.psv_msg_11() + u": "_qs + fmt(r.blowdown) + u" %"_qs);
    line({});
    line(l.psv_msg_12() + u": "_qs + computed(l, r.relieving, 3, u" bar(a)"_qs));
    line(l.psv_msg_13() + u": "_qs + computed(l, r.reseat, 3, u" bar(a)"_qs));
    line(l.psv_msg_14() + u": "_qs + fmt(ratioPercent(r, true), 1) + u" %"_qs);
    line({});
    line(l.psv_msg_15() + u": "_qs + fmt(r.superimposed) + u' ' + unitLabel(in.superimposedUnit));
    line(l.psv_msg_16() + u": "_qs + fmt(r.builtUp) + u' ' + unitLabel(in.builtUpUnit));
    line(l.psv_msg_17() + u": "_qs + fmt(r.backpressure * 100, 1) + u" % of set (≈)"_qs);
    line({});
    line(l.psv_msg_18() + u": "_qs + in.letter + u"  (A="_qs + fmt(r.area, 3) + u" in²)"_qs);
    line(l.psv_msg_19() + u": "_qs + serviceLabel(l, in.service));
    if (r.volumeFlow)
        line(l.psv_msg_24() + u": "_qs + computed(l, r.volumeFlow, 2, u" m³/h  "_qs + l.psv_very_rough(), u"~"_qs));
    else
        line(l.psv_msg_23() + u": "_qs + computed(l, r.massFlow, 0, u" kg/h  "_qs + l.psv_very_rough(), u"~"_qs));
    line({});
    line(l.psv_msg_25());
    if (!in.notes.trimmed().isEmpty()) {
        line({});
        line(l.psv_note() + u": "_qs + in.notes.trimmed());
    }
    return t;
}

// Keeps the refusals together with the inputs they were found in. retranslateTab() shows the
// messages again without a new calculation, and their bounds are written in the units of that
// calculation, which may have been changed on the page since.
void PsvReliefFieldCheckScreen::showRefused(const Result &r, const Inputs &in)
{
    m_refused = r.refused;
    m_refusedInputs = in;
    showRefused(AppLocalizations::of());
}

void PsvReliefFieldCheckScreen::showRefused(const AppLocalizations &l)
{
    // Each built field is updated on every call. An accepted one gets an empty text, so that a
    // message from an earlier calculation does not stay under it.
    const std::pair<ui::NumberField *, Field> fields[] = {
        {m_setCtrl, Field::set},
        {m_opCtrl, Field::op},
        {m_accCtrl, Field::accumulation},
        {m_blowCtrl, Field::blowdown},
        {m_superCtrl, Field::superimposed},
        {m_builtCtrl, Field::builtUp},
        {m_kdCtrl, Field::kd},
        {m_kCtrl, Field::k},
        {m_mwCtrl, Field::molecularWeight},
        {m_zCtrl, Field::z},
        {m_tempCtrl, Field::temperature},
        {m_densityCtrl, Field::density},
        {m_dpCtrl, Field::deltaP},
    };
    // The tabs not built yet hold their start values, which are never refused.
    for (const auto &[field, which] : fields)
        if (field)
            field->setErrorText(refusalText(l, m_refused, m_refusedInputs, which));
}

// Marks the refused fields and renews the report. The text goes into m_result as well as into the
// label, because copyReport() and retranslateTab() take it from there.
void PsvReliefFieldCheckScreen::recalc()
{
    const Inputs in = inputs();
    const Result r = calculate(in);
    showRefused(r, in);
    m_result = composeResult(in, r, AppLocalizations::of());
    m_resultLabel->setText(m_result);
}

void PsvReliefFieldCheckScreen::copyReport()
{
    // Computes first, so that the clipboard matches the fields as they stand now and not the
    // report last shown. When the calculation stops, its message is what gets copied.
    recalc();
    platform::clipboard().setText(m_result);
    ui::SnackBar::show(this, AppLocalizations::of().psv_msg_32());
}

// Composes the document from its arguments and the report fonts and reads no widget, so it does
// not need the page to be there. `r` has to be a result without an error, since that is not tested
// here; printPdf() sees to it.
pdf::Document PsvReliefFieldCheckScreen::buildPdf(const Inputs &in, const Result &r, const AppLocalizations &l,
                                                  const QString &dateTime, Qt::LayoutDirection direction)
{
    platform::FontSource &fonts = platform::fontSource();
    const pdf::Font regular = fonts.assetFont(u"NotoSans-Regular.ttf"_qs);
    const pdf::Font bold = fonts.assetFont(u"NotoSans-Bold.ttf"_qs);
    platform::requireReportFonts({regular, bold});
    pdf::Document document(pdf::Theme::withFonts(regular, bold), direction);
    document.setTitle(l.psv_msg_33());

    const QString tag = in.tag.trimmed();
    const QString notes = in.notes.trimmed();
    // Holds the parts in the order they appear in the document; `add` appends the rest below.
    std::vector<pdf::WidgetPtr> content{
        pdf::heading(pdf::row({pdf::text(l.psv_msg_33(), {.size = 18, .bold = true}), pdf::text(dateTime, {.size = 10})},
                              {.main = pdf::MainAxis::SpaceBetween, .cross = pdf::CrossAxis::Center}),
                     0),
        pdf::vgap(10),
    };
    const auto add = [&content](pdf::WidgetPtr w) { content.push_back(std::move(w)); };

    pdf::TableStyle inputStyle;
    inputStyle.headerText = {.bold = true, .color = QColor(Qt::white)};
    inputStyle.headerFill = QColor(0x37, 0x47, 0x4F);
    // Accumulation and blowdown are looked up in the typed text and not in `r`. printPdf() may
    // have computed with 0 in place of an empty field, and `r` alone could not tell that from a
    // typed 0.
    add(pdf::table({l.psv_pdf_h_param(), l.psv_pdf_h_value(), l.psv_pdf_h_unit()},
                   {
                       {l.psv_msg_41(), tag.isEmpty() ? u"—"_qs : tag, QString()},
                       {l.psv_msg_8(), fmt(r.set), unitLabel(in.setUnit)},
                       {l.psv_msg_9(), fmt(r.op), unitLabel(in.opUnit)},
                       {l.psv_msg_10(), readInput(in.accumulation) ? fmt(r.accumulation) : u"—"_qs, u"%"_qs},
                       {l.psv_msg_11(), readInput(in.blowdown) ? fmt(r.blowdown) : u"—"_qs, u"%"_qs},
                       {l.psv_msg_42(), dischargeName(in.discharge), QString()},
                   },
                   inputStyle));
    add(pdf::vgap(15));
    add(pdf::text(l.psv_msg_47(), {.bold = true}));
    add(pdf::divider());

    pdf::TableStyle resultStyle;
    // With no header row the relieving pressure is an ordinary first row and not a heading.
    resultStyle.headerRows = 0;
    resultStyle.border.reset();
    resultStyle.cellPadding = pdf::Insets{0, 3, 0, 3};
    resultStyle.columnWidths = {pdf::ColumnWidth::flex(3.2), pdf::ColumnWidth::flex(1.2)};
    // Columns count from 0, so this is the column of values.
    resultStyle.columnAlign = {{1, pdf::HAlign::End}};
    add(pdf::table(std::vector<QStringList>{
                       {l.psv_msg_12(), computed(l, r.relieving, 3, u' ' + l.psv_pdf_bar_abs())},
                       {l.psv_msg_13(), computed(l, r.reseat, 3, u' ' + l.psv_pdf_bar_abs())},
                       {l.psv_msg_49(), l.psv_pdf_super() + u": "_qs + fmt(r.superimposed) + u" / "_qs + l.psv_pdf_built()
                                            + u": "_qs + fmt(r.builtUp) + u' ' + unitLabel(in.builtUpUnit)},
                   },
                   resultStyle));
    add(pdf::vgap(15));
    add(pdf::text(l.psv_msg_53(), {.bold = true}));
    add(pdf::divider());
    add(pdf::row({pdf::text(l.psv_msg_18() + u": "_qs + in.letter + u" (A="_qs + fmt(r.area, 3) + u" in²)"_qs),
                  pdf::text(l.psv_pdf_est_capacity() + u": "_qs + capacityText(l, r), {.bold = true})},
                 {.main = pdf::MainAxis::SpaceBetween}));
    // Notes made of blanks alone were trimmed to nothing above and leave out both the heading and
    // the box.
    if (!notes.isEmpty()) {
        add(pdf::vgap(20));
        add(pdf::text(l.psv_msg_62(), {.bold = true}));
        add(pdf::box(pdf::text(notes), {.border = pdf::Border{1, QColor(0xBD, 0xBD, 0xBD)},
                                        .radius = 4,
                                        .padding = pdf::Insets::all(8),
                                        .fillWidth = true}));
    }
    add(pdf::vgap(30));
    add(pdf::text(l.psv_msg_25(), {.size = 8, .color = QColor(0x75, 0x75, 0x75)}));

    pdf::MultiPage pages;
    pages.format = pdf::PageFormat::a4().withMargins(24);
    // The list is captured by copy because the builder goes into the document and outlives this
    // function's local variables. It returns a copy as well, so it can run more than once.
    pages.build = [content](const pdf::PageContext &) { return content; };
    document.addPage(std::move(pages));
    return document;
}

// Calculates and reports errors before a dialog opens, then gives the print service a callback
// that composes the document on demand. The numbers are fixed here; the callback does not
// calculate again.
void PsvReliefFieldCheckScreen::printPdf()
{
    const AppLocalizations *l = &AppLocalizations::of();
    const Inputs in = inputs();
    Result r = calculate(in);
    showRefused(r, in);
    // The document needs the set and operating pressures; a missing accumulation or blowdown
    // reads "—" in it and counts as 0.
    if (r.error == Error::Missing && readInput(in.set) && readInput(in.op)) {
        // Only the copy is changed, so `in` still shows which field was empty. With an empty
        // accumulation and 10 bar(g) the relieving pressure becomes 10 × 1 + 1.01325 = 11.01325
        // bar absolute.
        Inputs zeroed = in;
        for (QString *text : {&zeroed.accumulation, &zeroed.blowdown})
            if (!readInput(*text))
                *text = u"0"_qs;
        // This pass can stop for a reason the missing value had hidden, such as a refused Kd, so
        // the error has to be tested after it.
        r = calculate(zeroed);
        showRefused(r, in);
    }
    if (r.error != Error::None) {
        ui::SnackBar::show(this, errorText(*l, r, in));
        return;
    }
    platform::FontSource &fonts = platform::fontSource();
    // buildPdf() takes the same two fonts inside the callback. Testing them here ends the action
    // before the print service is called.
    if (!platform::reportFontsRead({fonts.assetFont(u"NotoSans-Regular.ttf"_qs), fonts.assetFont(u"NotoSans-Bold.ttf"_qs)}))
        return;
    // Read now, because the page may no longer exist when the callback runs.
    const Qt::LayoutDirection direction = layoutDirection();
    const QPointer<PsvReliefFieldCheckScreen> self(this);
    // Captured by value, since this function may have returned by the time the document is asked
    // for. The page format offered is not used: buildPdf() sets A4 with margins of 24.
    platform::printService().layoutPdf([=](const pdf::PageFormat &) {
        // Tag, notes and type as they stand when the dialog asks for the document.
        Inputs now = in;
        // The pointer becomes null when the page is destroyed; the document then uses the inputs
        // taken when printing began.
        if (self) {
            const Inputs current = self->inputs();
            now.tag = current.tag;
            now.notes = current.notes;
            // A new discharge type still fits the earlier `r`: calculate() uses it for two grades
            // only, and the document prints no grades. Pressures and other values stay as
            // calculated, so they are not taken from the page again.
            now.discharge = current.discharge;
        }
        return buildPdf(now, r, *l, QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm"_qs), direction);
    });
}
