/*
 * Builds the vent gas page and carries its fields through the balance and back to the screen. A
 * button, a bar action or a source chip leads to calculate(), which gathers the fields with
 * inputs(), stores the error text and the results, and calls refresh() to draw them. The two mode
 * members are written by the chips and read by inputs(), refresh() and buildReport().
 * retranslate() sets the fixed texts and also ends in refresh(), since the result rows get their
 * names there. copyReport() calculates first, then puts the report on the clipboard.
 */
#include "screens/process/partial_pressure_vent_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/process/process_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/kernel/icon.h"
#include "ui/controls/icon_button.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace partial_pressure;

namespace {

// Gives the message for the error card; None gives an empty string, which refresh() takes as the
// sign to hide the card. The switch has no default, so a compiler can warn when an enumerator is
// added without a text, and the last return covers a value outside the enumerators.
QString errorText(const AppLocalizations &l, Error e)
{
    switch (e) {
    case Error::None:
        return {};
    case Error::TotalPressure:
        return l.pp_msg_12();
    case Error::Temperature:
        return l.pp_msg_13();
    case Error::Flow:
        return l.pp_msg_14();
    case Error::WaterPsat:
        return l.pp_msg_15();
    case Error::AntoineRange:
        return l.pp_msg_16();
    case Error::OrganicPsat:
        return l.pp_msg_17();
    case Error::OrganicMode:
        return l.pp_msg_18();
    case Error::Balance:
        return l.pp_msg_19();
    }
    return {};
}

const ui::CardStyle kFlatCard{.radius = 16, .elevation = 0, .padding = 14, .spacing = 10};

// Picks one figure out of the results by member pointer. Without results it gives nullopt, which
// fmt() prints as "-", so the rows and the report need no check of their own.
std::optional<double> part(const std::optional<Results> &r, double Results::*member)
{
    return r ? std::optional<double>((*r).*member) : std::nullopt;
}

} // namespace

// Builds the page from top to bottom, then fills in its texts. The bar's two actions and the two
// page buttons are connected to the same slots, so either way of starting a calculation or a copy
// behaves alike.
PartialPressureVentScreen::PartialPressureVentScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    m_copyAction = ui::addWrappingAction(m_appBar, u"content_copy"_qs);
    m_calcAction = ui::addWrappingAction(m_appBar, u"calculate"_qs);
    setUpAppBar(m_appBar);
    connect(m_copyAction, &QToolButton::clicked, this, &PartialPressureVentScreen::copyReport);
    connect(m_calcAction, &QToolButton::clicked, this, &PartialPressureVentScreen::calculate);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 12);
    body->setContentsMargins(12, 12, 12, 18);

    ui::Card *intro = ui::card(kFlatCard);
    m_intro = ui::resultLabel(0, QFont::DemiBold);
    m_intro->setWordWrap(true);
    intro->contentLayout()->addWidget(m_intro);
    body->addWidget(intro);

    ui::Card *inputs = ui::card(kFlatCard);
    m_inputsTitle = ui::titleLabel(16, QFont::Black);
    m_totalCtrl = ui::numberField(u"101,325"_qs, {.unit = u"kPa"_qs, .hint = u"101,325"_qs});
    m_tempCtrl = ui::numberField(u"25"_qs, {.unit = u"°C"_qs, .hint = u"25"_qs});
    m_flowCtrl = ui::numberField(u"10"_qs, {.unit = u"kmol/h"_qs, .hint = u"10"_qs});
    m_psatTitle = ui::titleLabel(14, QFont::ExtraBold);
    inputs->contentLayout()->addWidget(m_inputsTitle);
    inputs->contentLayout()->addLayout(ui::sideBySide(m_totalCtrl, m_tempCtrl, 10));
    inputs->contentLayout()->addWidget(m_flowCtrl);
    inputs->contentLayout()->addWidget(m_psatTitle);
    // Each block is given the address of its own mode member, which its chips write to later. The
    // organic block passes false, so its Antoine chip is disabled and its mode stays manual, the
    // one organic source the calculation accepts.
    m_water = psatBlock(true, u"3,17"_qs, u"3,17"_qs, &m_waterMode);
    m_organic = psatBlock(false, u"1,00"_qs, u"1,00"_qs, &m_organicMode);
    inputs->contentLayout()->addWidget(m_water.box);
    inputs->contentLayout()->addWidget(m_organic.box);
    body->addWidget(inputs);

    m_calcButton = new ui::WrapButton;
    m_calcButton->setIcon(ui::Icon::material(u"calculate").toIcon(20, theme::colors().onPrimary));
    connect(m_calcButton, &QPushButton::clicked, this, &PartialPressureVentScreen::calculate);
    addCalculateAction(m_calcButton);
    m_copyButton = new ui::WrapButton;
    m_copyButton->setProperty("variant", u"outlined"_qs);
    m_copyButton->setIcon(ui::Icon::material(u"content_copy").toIcon(20, theme::colors().primary));
    connect(m_copyButton, &QPushButton::clicked, this, &PartialPressureVentScreen::copyReport);
    body->addWidget(m_calcButton);
    body->addWidget(m_copyButton);

    // errorCard() hands back its label through the pointer, so this call must come before the
    // label's font is changed.
    m_errorCard = ui::errorCard(&m_errorLabel);
    {
        // font() gives a read-only reference, so the weight is changed on a copy that is then set
        // back.
        QFont f = m_errorLabel->font();
        f.setWeight(QFont::ExtraBold);
        m_errorLabel->setFont(f);
    }
    body->addWidget(m_errorCard);

    ui::Card *results = ui::card(kFlatCard);
    m_resultsTitle = ui::titleLabel(16, QFont::Black);
    m_waterRow = new ui::ResultRow;
    m_organicRow = new ui::ResultRow;
    m_pNcRow = new ui::ResultRow;
    m_yNcRow = new ui::ResultRow;
    m_totalRow = new ui::ResultRow;
    m_carriedTitle = ui::titleLabel(14, QFont::Black);
    m_waterFlowRow = new ui::ResultRow;
    m_organicFlowRow = new ui::ResultRow;
    QVBoxLayout *r = results->contentLayout();
    r->addWidget(m_resultsTitle);
    r->addWidget(m_waterRow);
    r->addWidget(m_organicRow);
    r->addWidget(ui::divider());
    r->addWidget(m_pNcRow);
    r->addWidget(m_yNcRow);
    r->addWidget(m_totalRow);
    r->addWidget(ui::divider());
    r->addWidget(m_carriedTitle);
    r->addWidget(m_waterFlowRow);
    r->addWidget(m_organicFlowRow);
    body->addWidget(results);

    ui::Card *note = ui::card(kFlatCard);
    m_fieldNote = ui::plainLabel();
    m_fieldNote->setWordWrap(true);
    note->contentLayout()->addWidget(m_fieldNote);
    body->addWidget(note);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Must follow the creation of the widgets, because it uses their pointers without checking
    // them.
    retranslate();
    // The defaults' results once the page is up.
    QTimer::singleShot(0, this, &PartialPressureVentScreen::calculate);
}

// Builds one chooser: a title, two chips, the field for a typed pressure and the note shown in its
// place for Antoine. The returned struct holds plain pointers to the widgets. The mode pointer is
// kept by the click handlers, so it must point to something that lives as long as the page, such
// as a member, and not to a local variable.
PartialPressureVentScreen::PsatBlock PartialPressureVentScreen::psatBlock(bool antoineAllowed, const QString &text,
                                                                          const QString &hint, PsatMode *mode)
{
    PsatBlock b;
    b.box = new ui::Card;
    b.box->setElevation(0);
    b.box->setRadius(14);
    b.box->setPadding(12);
    b.box->setBorderColor(QColor(0, 0, 0, 31));
    b.box->contentLayout()->setSpacing(8);
    b.title = ui::titleLabel(14, QFont::Black);
    b.manual = new ui::Chip;
    b.antoine = new ui::Chip;
    // A disabled button emits no click, so the handler below cannot set a mode that is not
    // allowed.
    b.antoine->setEnabled(antoineAllowed);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(b.manual);
    chips->addWidget(b.antoine);
    chips->addStretch(1);
    // One source of the vapour pressure of two.
    ui::chipChoice({b.manual, b.antoine}, this);
    b.field = ui::numberField(text, {.unit = u"kPa"_qs, .hint = hint});
    b.note = ui::plainLabel();
    b.note->setWordWrap(true);
    ui::setTextColor(b.note, QColor(0, 0, 0, 138));
    b.box->contentLayout()->addWidget(b.title);
    b.box->contentLayout()->addLayout(chips);
    b.box->contentLayout()->addWidget(b.field);
    b.box->contentLayout()->addWidget(b.note);
    // The lambda copies the pointer, not the block, which is a local. The mode is written before
    // calculate() because inputs() reads it there, and the refresh at the end of calculate() then
    // swaps the field and the note.
    connect(b.manual, &QPushButton::clicked, this, [this, mode] {
        *mode = PsatMode::manual;
        calculate();
    });
    connect(b.antoine, &QPushButton::clicked, this, [this, mode] {
        *mode = PsatMode::antoine;
        calculate();
    });
    return b;
}

// Sets each fixed text again from the current language and computes nothing. The results stay as
// they are and are only drawn again.
void PartialPressureVentScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pp_msg_1());
    m_copyAction->setLabel(l.pp_msg_23());
    m_calcAction->setLabel(l.pp_msg_24());
    // The bar's actions repeat the page's buttons: screen readers hear the page's title with them.
    m_copyAction->setAccessibleName(ui::itemName(l.pp_msg_23(), l.pp_msg_1()));
    m_calcAction->setAccessibleName(ui::itemName(l.pp_msg_24(), l.pp_msg_1()));
    m_intro->setText(l.pp_msg_25());
    m_inputsTitle->setText(l.pp_msg_26());
    m_totalCtrl->setLabel(l.pp_msg_2());
    m_tempCtrl->setLabel(l.pp_msg_3());
    m_flowCtrl->setLabel(l.pp_msg_4());
    m_psatTitle->setText(l.pp_msg_27());
    // Both blocks get the same treatment from one table: the first text serves as the title and as
    // the field's label, the second as the note.
    const std::pair<PsatBlock *, std::pair<QString, QString>> blocks[] = {
        {&m_water, {l.pp_msg_5(), l.pp_msg_28()}}, {&m_organic, {l.pp_msg_8(), l.pp_msg_29()}}};
    for (const auto &[b, texts] : blocks) {
        b->title->setText(texts.first);
        b->field->setLabel(texts.first);
        b->note->setText(texts.second);
        b->manual->setLabel(l.pp_msg_6());
        b->antoine->setLabel(l.pp_msg_7());
        // Each block's choice says whose vapour pressure it sets.
        for (ui::Chip *chip : {b->manual, b->antoine})
            chip->setAccessibleName(ui::itemName(chip->label(), texts.first));
    }
    // A push button reads "&" as the mark of a shortcut key, so a translated text is escaped to
    // show it as written.
    m_calcButton->setText(ui::escapeMnemonic(l.pp_msg_24()));
    m_copyButton->setText(ui::escapeMnemonic(l.pp_msg_23()));
    m_resultsTitle->setText(l.pp_msg_30());
    m_carriedTitle->setText(l.pp_msg_20());
    m_fieldNote->setText(l.pp_msg_21());
    refresh();
}

// Collects raw text and leaves parsing to the calculation. The water field's text is passed even
// while it is hidden; in Antoine mode the calculation does not read it.
Inputs PartialPressureVentScreen::inputs() const
{
    Inputs in;
    in.total = m_totalCtrl->text();
    in.temperature = m_tempCtrl->text();
    in.flow = m_flowCtrl->text();
    in.waterMode = m_waterMode;
    in.water = m_water.field->text();
    in.organicMode = m_organicMode;
    in.organic = m_organic.field->text();
    return in;
}

// Brings the error and the results up to date together. After the balance has run, either m_error
// has a text and m_results is empty, or m_error is empty and m_results is filled, so the page does
// not show old numbers beside a new error.
void PartialPressureVentScreen::calculate()
{
    // No temperature lies below absolute zero: said under the field, with no result; the bound
    // with the page's decimal comma.
    if (!m_tempCtrl->checkRule(process::readNumber(m_tempCtrl->text()),
                               core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius).withDecimalComma())
        && m_tempCtrl->ruleRefused()) {
        // The refusal, for example of -300 °C, is told at the field itself, so the error card is
        // emptied. Old results go too, since they belong to another temperature.
        m_error.clear();
        m_results.reset();
        refresh();
        return;
    }
    // The namespace is spelled out because inside the class the plain name finds this member
    // function first.
    const Outcome out = partial_pressure::calculate(inputs());
    m_error = errorText(AppLocalizations::of(), out.error);
    // Assigned on failure too, which clears the figures of the calculation before.
    m_results = out.results;
    refresh();
}

// Draws the stored state and changes none of it, so it can be called at any time once the widgets
// exist.
void PartialPressureVentScreen::refresh()
{
    const AppLocalizations &l = AppLocalizations::of();
    // The mode members decide what the chips show, so a click and a redraw end in the same state.
    // Just one of field and note is visible; a hidden field keeps its text, and going back to
    // manual brings the typed value back.
    for (const auto &[b, mode] : {std::pair{&m_water, m_waterMode}, std::pair{&m_organic, m_organicMode}}) {
        b->manual->setChecked(mode == PsatMode::manual);
        b->antoine->setChecked(mode == PsatMode::antoine);
        b->field->setVisible(mode == PsatMode::manual);
        b->note->setVisible(mode == PsatMode::antoine);
    }
    m_errorLabel->setText(m_error);
    m_errorCard->setVisible(!m_error.isEmpty());
    // Each row takes its name and value together, so this also renews the names after a change of
    // language. Without results the row reads "- kPa".
    m_waterRow->set(l.pp_msg_5(), fmt(part(m_results, &Results::water)) + u" kPa"_qs);
    m_organicRow->set(l.pp_msg_8(), fmt(part(m_results, &Results::organic)) + u" kPa"_qs);
    m_pNcRow->set(l.pp_msg_9(), fmt(part(m_results, &Results::pNc)) + u" kPa"_qs);
    // A fraction without a unit, with six decimals: about 0.95896 for the default inputs, which
    // four decimals would shorten to 0,959.
    m_yNcRow->set(l.pp_msg_10(), fmt(part(m_results, &Results::yNc), 6));
    m_totalRow->set(l.pp_msg_11(), fmt(part(m_results, &Results::total)) + u" kmol/h"_qs);
    m_waterFlowRow->set(u"H2O"_qs, fmt(part(m_results, &Results::waterFlow)) + u" kmol/h"_qs);
    m_organicFlowRow->set(u"EDC"_qs, fmt(part(m_results, &Results::organicFlow)) + u" kmol/h"_qs);
}

// Mixes two sources: the inputs are read from the fields as they stand now, the figures from
// m_results. They belong together only if calculate() ran after the last edit, which is why
// copyReport() calls it first.
QString PartialPressureVentScreen::buildReport() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const auto mode = [&l](PsatMode m) { return m == PsatMode::manual ? l.pp_msg_6() : l.pp_msg_7(); };
    // One entry per line of the report; the empty strings become blank lines between the groups.
    const QStringList lines{
        l.pp_msg_1(),
        QString(30, u'-'),
        l.pp_msg_2() + u": "_qs + core::echoedNumber(m_totalCtrl->text().trimmed()) + u" kPa"_qs,
        l.pp_msg_3() + u": "_qs + core::echoedNumber(m_tempCtrl->text().trimmed()) + u" °C"_qs,
        l.pp_msg_4() + u": "_qs + core::echoedNumber(m_flowCtrl->text().trimmed()) + u" kmol/h"_qs,
        QString(),
        l.pp_msg_5() + u": "_qs + fmt(part(m_results, &Results::water)) + u" kPa  ("_qs + mode(m_waterMode) + u')',
        l.pp_msg_8() + u": "_qs + fmt(part(m_results, &Results::organic)) + u" kPa  ("_qs + mode(m_organicMode) + u')',
        QString(),
        l.pp_msg_9() + u": "_qs + fmt(part(m_results, &Results::pNc)) + u" kPa"_qs,
        l.pp_msg_10() + u": "_qs + fmt(part(m_results, &Results::yNc), 6),
        l.pp_msg_11() + u": "_qs + fmt(part(m_results, &Results::total)) + u" kmol/h"_qs,
        QString(),
        l.pp_msg_20() + u':',
        u"H2O = "_qs + fmt(part(m_results, &Results::waterFlow)) + u" kmol/h"_qs,
        u"EDC = "_qs + fmt(part(m_results, &Results::organicFlow)) + u" kmol/h"_qs,
        QString(),
        l.pp_msg_21(),
    };
    return lines.join(u'\n') + u'\n';
}

// Calculates again so that edits made since the last run get into the report. If that fails, the
// report is still copied, with "-" in place of the figures.
void PartialPressureVentScreen::copyReport()
{
    calculate();
    platform::clipboard().setText(buildReport());
    ui::SnackBar::show(this, AppLocalizations::of().pp_msg_22());
}
