/*
 * Collects the data of an AC cable, calculates its voltage drop and shows the outcome as
 * ready-made texts in a card and a report. calc validates the fields, passes an Inputs to
 * calculate and turns the Result into four strings: summary, drop, warnings and suggestion.
 * refreshResults and reportText work from these strings and not from a Result, and an empty
 * m_summary stands for no result. The constructor builds the widgets and hands over to
 * retranslate, which sets their texts and redraws the card.
 */
#include "screens/green_energy/pv_ac_cable_drop_screen.h"

#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "pdf/document.h"
#include "platform/haptics.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_ac_drop;

namespace {

// The fields two by two in equal halves, their labels lined up in each row.
ui::FormGrid *halves(std::initializer_list<QWidget *> fields)
{
    auto *grid = new ui::FormGrid(1);
    grid->setSpacing(12, 12);
    for (QWidget *f : fields)
        grid->addCell(f);
    return grid;
}

// Keeps a report section from standing empty under its heading, for example when a calculation
// gave no warnings.
QString orDash(const QString &text)
{
    return text.isEmpty() ? u"-"_qs : text;
}

} // namespace

PvAcCableDropScreen::PvAcCableDropScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *intro = ui::card(pv::flatLook());
    m_intro = ui::plainLabel();
    intro->contentLayout()->addWidget(m_intro);
    body->addWidget(intro);

    m_inputsTitle = ui::styledLabel({16, 900});
    body->addWidget(m_inputsTitle);
    // The two empty items get their texts in retranslate. Index 1 has to agree with the initial
    // m_phase, which the handler below changes only on a later choice.
    m_phaseDrop = new ui::DropDown;
    m_phaseDrop->addItem(QString());
    m_phaseDrop->addItem(QString());
    m_phaseDrop->setCurrentIndex(1);
    // Records the choice for the next calc and redraws nothing. Item 0 must stay the single-phase
    // one in retranslate.
    connect(m_phaseDrop, &ui::DropDown::activated, this,
            [this](int i) { m_phase = i == 0 ? PhaseMode::onePhase : PhaseMode::threePhase; });
    body->addWidget(m_phaseDrop);
    m_powerCtrl = ui::numberField(u"10"_qs, {.unit = u"kW"_qs});
    m_voltageCtrl = ui::numberField(u"400"_qs, {.unit = u"V"_qs});
    m_cosphiCtrl = ui::numberField(u"0.99"_qs);
    m_effCtrl = ui::numberField(u"0.98"_qs);
    body->addWidget(halves({m_powerCtrl, m_voltageCtrl, m_cosphiCtrl, m_effCtrl}));

    m_cableTitle = ui::styledLabel({16, 900});
    body->addWidget(m_cableTitle);
    const ui::SwitchRow sw = ui::switchRow(ui::styledLabel({0, 700}));
    m_matTitle = sw.title;
    m_copperSwitch = sw.toggle;
    // The switch itself holds the material; calc and matLabel read it from there. It is set before
    // the connection because retranslate reaches widgets that are created further down, such as
    // m_lengthCtrl.
    m_copperSwitch->setChecked(true);
    // The title beside the switch names the chosen material, so a toggle has to renew it.
    connect(m_copperSwitch, &ui::Switch::toggled, this, [this] { retranslate(); });
    body->addWidget(sw.row);
    m_lengthCtrl = ui::numberField(u"40"_qs, {.unit = u"m"_qs});
    m_crossCtrl = ui::numberField(u"6"_qs, {.unit = u"mm²"_qs});
    m_targetCtrl = ui::numberField(u"1.5"_qs, {.unit = u"%"_qs});
    body->addWidget(halves({m_lengthCtrl, m_crossCtrl, m_targetCtrl}));
    // Typing checks the edited field alone; the others keep their state until the next calc.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_cosphiCtrl, m_effCtrl, m_lengthCtrl, m_crossCtrl, m_targetCtrl})
        connect(f, &ui::TextField::textEdited, this, [this, f] { validate(f); });

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvAcCableDropScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    // m_resultTitle is assigned within the call, so the label that the card shows is the one
    // retranslate fills.
    m_resultCard = ui::titledCard(m_resultTitle = ui::styledLabel({16, 900}), pv::flatLook(14, 12, 8));
    QVBoxLayout *card = m_resultCard->contentLayout();
    m_summaryLabel = ui::plainLabel();
    m_summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_dropLabel = ui::plainLabel();
    m_dropLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // These two rules are members because refreshResults hides each together with its label. The
    // rule under the summary needs no member, as it shows whenever the card does.
    m_warningsRule = ui::divider();
    m_warningsLabel = ui::styledLabel({0, 700});
    m_suggestionRule = ui::divider();
    m_suggestionLabel = ui::styledLabel({0, 700});
    card->addWidget(m_summaryLabel);
    card->addWidget(ui::divider());
    for (QWidget *w : std::initializer_list<QWidget *>{m_dropLabel, m_warningsRule, m_warningsLabel, m_suggestionRule,
                                                        m_suggestionLabel})
        card->addWidget(w);
    body->addWidget(m_resultCard);

    m_buttons = pv::reportButtons();
    // Passed as functions, so the report is put together when it is asked for and not while the
    // form is being built.
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_ac_drop_snack_copied(); },
        [] { return AppLocalizations::of().pv_ac_drop_share_subject(); }, [this] { pv::printReport(pdfReport()); });
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Has to come after all widgets exist. As m_summary is still empty, it also hides the result
    // card and the report buttons.
    retranslate();
}

// Serves the switch title, the drop text and the report, so the three name the material alike.
QString PvAcCableDropScreen::matLabel() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_copperSwitch->isChecked() ? l.pv_ac_drop_mat_cu() : l.pv_ac_drop_mat_al();
}

QString PvAcCableDropScreen::phaseLabel() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_phase == PhaseMode::onePhase ? l.pv_ac_drop_phase_1f() : l.pv_ac_drop_phase_3f();
}

void PvAcCableDropScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_ac_drop_title());
    m_intro->setText(l.pv_ac_drop_intro());
    m_inputsTitle->setText(l.pv_ac_drop_inputs());
    m_phaseDrop->setLabel(l.pv_ac_drop_label_phase());
    m_phaseDrop->setItemTexts({l.pv_ac_drop_phase_1f(), l.pv_ac_drop_phase_3f()});
    m_powerCtrl->setLabel(l.pv_ac_drop_label_p_kw());
    m_voltageCtrl->setLabel(l.pv_ac_drop_label_v());
    m_cosphiCtrl->setLabel(l.pv_ac_drop_label_cosphi());
    m_effCtrl->setLabel(l.pv_ac_drop_label_eff());
    m_cableTitle->setText(l.pv_ac_drop_section_cable());
    m_matTitle->setText(matLabel());
    // The title follows the state; the switch keeps one name.
    m_copperSwitch->setAccessibleName(l.pv_ac_drop_mat_cu());
    m_lengthCtrl->setLabel(l.pv_ac_drop_label_len());
    m_crossCtrl->setLabel(l.pv_ac_drop_label_cross());
    m_targetCtrl->setLabel(l.pv_ac_drop_label_target());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_ac_drop_btn_calc()));
    m_resultTitle->setText(l.pv_ac_drop_result_title());
    m_buttons.setTexts(l.pv_ac_drop_btn_copy(), l.pv_ac_drop_btn_share(), l.pv_ac_drop_btn_pdf());
    // Renews the messages in the current language. Fields without an error are skipped, so that a
    // language change does not mark a field by itself.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_cosphiCtrl, m_effCtrl, m_lengthCtrl, m_crossCtrl, m_targetCtrl})
        if (f->hasError())
            validate(f);
    refreshResults();
}

// One rule for all fields: a missing or unreadable number, zero and below get the "required" text,
// an infinite one the "invalid" text. There is no upper limit, so a power factor of 1.2 passes
// here and leads to a warning from calculate instead. On success the empty string clears the
// earlier message.
bool PvAcCableDropScreen::validate(ui::NumberField *field) const
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(field->text());
    QString error;
    if (!v || *v <= 0)
        error = l.pv_ac_drop_required();
    else if (!std::isfinite(*v))
        error = l.common_invalid();
    field->setErrorText(error);
    return error.isEmpty();
}

// Emptying the strings and redrawing first takes the old result off the screen, so each early
// return below leaves the card hidden.
void PvAcCableDropScreen::calc()
{
    pv::dropFocus(this);
    m_summary.clear();
    m_dropText.clear();
    m_warnings.clear();
    m_suggestion.clear();
    refreshResults();

    const AppLocalizations &l = AppLocalizations::of();
    bool valid = true;
    // The call comes before && valid, so a failure does not stop the remaining fields from being
    // checked and marked.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_cosphiCtrl, m_effCtrl, m_lengthCtrl, m_crossCtrl, m_targetCtrl})
        valid = validate(f) && valid;
    if (!valid) {
        ui::SnackBar::show(this, l.pv_ac_drop_fix_inputs());
        return;
    }

    Inputs in;
    in.phase = m_phase;
    in.copper = m_copperSwitch->isChecked();
    // Power and voltage are dereferenced without a test, which holds only because the loop above
    // returned early on unreadable text.
    in.power = *pv::readDecimal(m_powerCtrl->text());
    in.voltage = *pv::readDecimal(m_voltageCtrl->text());
    in.cosphi = pv::readDecimal(m_cosphiCtrl->text()).value_or(1);
    in.eff = pv::readDecimal(m_effCtrl->text()).value_or(1);
    in.length = pv::readDecimal(m_lengthCtrl->text()).value_or(0);
    in.cross = pv::readDecimal(m_crossCtrl->text()).value_or(0);
    in.target = pv::readDecimal(m_targetCtrl->text()).value_or(1.5);
    const Result r = calculate(in);
    // A missing drop counts as finite, as it has no figures to test. Otherwise the resistance,
    // volts and percent are each tested, because all three go into the drop text.
    const bool dropFinite = !r.drop || (std::isfinite(r.drop->r) && std::isfinite(r.drop->vDrop)
                                        && std::isfinite(r.drop->pct));
    // An infinite current comes from lineCurrent, before the cable plays a part, so the power is
    // marked. With a finite current the length is marked. The text is set directly because these
    // fields have already passed validate.
    if (!std::isfinite(r.current) || !dropFinite) {
        // A current or drop past the range of numbers gives no result.
        (std::isfinite(r.current) ? m_lengthCtrl : m_powerCtrl)->setErrorText(l.common_invalid());
        ui::SnackBar::show(this, l.pv_ac_drop_fix_inputs());
        return;
    }

    const QString phase = phaseLabel();
    // The Result is local to calc, so whatever the card or the report is to show of it must go
    // into one of the member strings here.
    m_summary = QStringList{l.pv_ac_drop_summary_phase(phase),
                            l.pv_ac_drop_summary_inputs(in.power, in.voltage, in.cosphi, in.eff),
                            l.pv_ac_drop_summary_current(r.current)}
                    .join(u'\n')
                    .trimmed();
    if (r.drop) {
        const Drop &d = *r.drop;
        m_dropText = l.pv_ac_drop_drop_block(matLabel(), in.cross, in.length, kConductorTemperature, d.r, d.vDrop, d.pct);
        // Several warnings can apply at once and take a line each: a power factor of 1.2 with a
        // drop of 2.61 % against a target of 1.5 % gives two. With none the string stays empty,
        // which hides the label and its rule.
        QStringList warnings;
        if (r.warnCosphi)
            warnings << l.pv_ac_drop_warn_cosphi();
        if (r.warnEff)
            warnings << l.pv_ac_drop_warn_eff();
        if (r.exceeds)
            warnings << l.pv_ac_drop_warn_exceed(d.pct, in.target);
        m_warnings = warnings.join(u'\n').trimmed();
        // A suggestion is given whether or not the entered cable is within the target. With the
        // Inputs defaults 6 mm² drops 0.87 %, and the text still names 4 mm² with 1.30 %. If no
        // candidate fits, the text says so with the target alone.
        m_suggestion = r.suggested ? l.pv_ac_drop_suggest_ok(in.target, *r.suggested, r.suggestedPct)
                                   : l.pv_ac_drop_suggest_no(in.target);
    } else {
        m_dropText = l.pv_ac_drop_need_len_cross();
    }
    // Runs once the strings are complete. The pulse after it marks a finished calculation, as the
    // failing paths have returned before this point.
    refreshResults();
    platform::haptics().pulse(platform::Haptics::Pulse::Light);
}

// The summary decides for the whole card and the buttons, so calc must fill it whenever it fills
// one of the other strings.
void PvAcCableDropScreen::refreshResults()
{
    const bool shown = !m_summary.isEmpty();
    m_resultCard->setVisible(shown);
    m_buttons.row->setVisible(shown);
    m_summaryLabel->setText(m_summary);
    m_dropLabel->setText(m_dropText);
    // Rule and label are shown or hidden as a pair, so no line is left over an empty section.
    m_warningsRule->setVisible(!m_warnings.isEmpty());
    m_warningsLabel->setVisible(!m_warnings.isEmpty());
    m_warningsLabel->setText(m_warnings);
    m_suggestionRule->setVisible(!m_suggestion.isEmpty());
    m_suggestionLabel->setVisible(!m_suggestion.isEmpty());
    m_suggestionLabel->setText(m_suggestion);
}

// Lists the inputs from the fields and the current selections, then the four strings from calc
// under their headings.
QString PvAcCableDropScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport t(l.pv_ac_drop_report_title());
    t.text(dash);
    t.line(l.pv_ac_drop_r_phase(), phaseLabel());
    t.line(l.pv_ac_drop_r_p(), m_powerCtrl->text(), u"kW"_qs);
    t.line(l.pv_ac_drop_r_v(), m_voltageCtrl->text(), u"V"_qs);
    t.line(l.pv_ac_drop_r_cosphi(), m_cosphiCtrl->text());
    t.line(l.pv_ac_drop_r_eff(), m_effCtrl->text());
    t.line(l.pv_ac_drop_r_mat(), matLabel());
    t.line(l.pv_ac_drop_r_len(), m_lengthCtrl->text(), u"m"_qs);
    t.line(l.pv_ac_drop_r_cross(), m_crossCtrl->text(), u"mm²"_qs);
    t.line(l.pv_ac_drop_r_target(), m_targetCtrl->text(), u"%"_qs);
    t.text(dash);
    // The four sections keep their headings and order with or without a result; orDash fills the
    // gaps.
    t.text(l.pv_ac_drop_result_title()).blank().text(orDash(m_summary)).blank();
    t.text(l.pv_ac_drop_drop_title()).text(orDash(m_dropText)).blank();
    t.text(l.pv_ac_drop_warn_title()).text(orDash(m_warnings)).blank();
    t.text(l.pv_ac_drop_suggest_title()).text(orDash(m_suggestion)).blank();
    t.text(l.pv_ac_drop_note());
    // Ending::None and trimmed leave no line break at the end of the text.
    return t.toText(core::TextReport::Ending::None).trimmed();
}

// Used by both the print action and pdfDocument, so a change of font, text size or title gap
// reaches the two alike.
pv::PdfReport PvAcCableDropScreen::pdfReport() const
{
    return {.title = AppLocalizations::of().pv_ac_drop_report_title(), .text = reportText(), .titleGap = 8,
            .fonts = pv::PdfFonts::OpenSansPair, .textSize = 9.6};
}

std::optional<pdf::Document> PvAcCableDropScreen::pdfDocument() const
{
    return pv::reportDocument(pdfReport());
}
