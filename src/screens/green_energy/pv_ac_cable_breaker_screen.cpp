/*
 * Builds the input form, runs the feeder calculation on request and shows the outcome as a card
 * and a text report. Control runs from the button through calc, which validates the fields, fills
 * an Inputs and stores the outcome in m_result, m_notes and m_breakerWarning. refreshResults draws
 * the card from these three, and an empty m_result hides it. The constructor ends in retranslate,
 * which leads through refreshDerating to refreshResults, so a change of language, phase or
 * derating redraws along the same chain. The printed and PDF reports wrap the text that reportText
 * builds.
 */
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/device_page.h"
#include "screens/green_energy/pv_calculator_parts.h"
#include "pdf/document.h"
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

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace pv_ac_breaker;

namespace {

// The card's rows: phase, conductor | Ib, breaker, cable, R | drop, drop %.
enum Row { rowPhase, rowMaterial, rowIb, rowBreaker, rowCable, rowR, rowDrop, rowDropPct, rowCount };

// The text is looked up at each call, so validating a field again after a language change renews
// its message. FieldError::none gives an empty string, which validate passes on to clear an
// earlier error.
QString message(FieldError e)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (e) {
    case FieldError::none:
        return {};
    case FieldError::required:
        return l.pv_ac_breaker_required();
    case FieldError::invalid:
        return l.pv_ac_breaker_invalid();
    case FieldError::range01:
        return l.pv_ac_breaker_range_01();
    case FieldError::rangePct:
        return l.pv_ac_breaker_range_pct();
    }
    return {};
}

} // namespace

// Creates the widgets without their translated texts; retranslate fills those in at the end, so
// each widget it touches must exist by then.
PvAcCableBreakerScreen::PvAcCableBreakerScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    loadDevicesWithPage(this);
    pv::useOpenSans(this);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 16, 12);

    ui::Card *intro = ui::card(pv::flatLook());
    m_intro = ui::plainLabel();
    intro->contentLayout()->addWidget(m_intro);
    body->addWidget(intro);

    // The empty items hold the places for the texts from retranslate. Index 1 must agree with the
    // initial m_phase, three, because the handler that sets m_phase is connected later.
    m_phaseDrop = new ui::DropDown;
    m_phaseDrop->addItem(QString());
    m_phaseDrop->addItem(QString());
    m_phaseDrop->setCurrentIndex(1);
    m_materialDrop = new ui::DropDown;
    m_materialDrop->addItem(QString());
    m_materialDrop->addItem(QString());
    body->addLayout(ui::sideBySide(m_phaseDrop, m_materialDrop, 12));
    // The voltage helper text depends on the phase, so this handler needs retranslate, where the
    // material handler gets by with refreshResults. Both handlers go by index, which ties them to
    // the order of the item texts in retranslate.
    connect(m_phaseDrop, &ui::DropDown::activated, this, [this](int i) {
        m_phase = i == 0 ? PhaseType::single : PhaseType::three;
        retranslate();
    });
    connect(m_materialDrop, &ui::DropDown::activated, this, [this](int i) {
        m_material = i == 1 ? ConductorMaterial::aluminum : ConductorMaterial::copper;
        refreshResults();
    });

    m_powerCtrl = ui::numberField(u"10"_qs, {.unit = u"kW"_qs});
    m_voltageCtrl = ui::numberField(u"400"_qs, {.unit = u"V"_qs});
    m_pfCtrl = ui::numberField(u"0.98"_qs);
    m_effCtrl = ui::numberField(u"0.98"_qs);
    m_lengthCtrl = ui::numberField(u"30"_qs, {.unit = u"m"_qs});
    m_dropCtrl = ui::numberField(u"1.5"_qs, {.unit = u"%"_qs});
    m_tempCtrl = ui::numberField(u"30"_qs, {.unit = u"°C"_qs});
    // The temperature field is left out here because it belongs below the derating switch, which
    // is added next.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_pfCtrl, m_effCtrl, m_lengthCtrl, m_dropCtrl})
        body->addWidget(f);
    const ui::SwitchRow sw = ui::switchRow(ui::styledLabel({0, 700}), ui::styledLabel({13, 0, pv::greyText()}));
    m_switchTitle = sw.title;
    m_switchSubtitle = sw.subtitle;
    m_deratingSwitch = sw.toggle;
    // Set before the connection: a toggled signal that reached refreshDerating now would use
    // m_resultCard, which is still null.
    m_deratingSwitch->setChecked(true);
    body->addWidget(sw.row);
    body->addWidget(m_tempCtrl);
    connect(m_deratingSwitch, &ui::Switch::toggled, this, [this] { refreshDerating(); });
    // Each handler captures its own field, so typing renews the message of that field alone and
    // leaves the result as it stands.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_pfCtrl, m_effCtrl, m_lengthCtrl, m_dropCtrl, m_tempCtrl})
        connect(f, &ui::TextField::textEdited, this, [this, f] { validate(f); });

    m_calcButton = ui::iconButton(u"calculate");
    connect(m_calcButton, &QPushButton::clicked, this, &PvAcCableBreakerScreen::calc);
    addCalculateAction(m_calcButton);
    body->addWidget(m_calcButton);

    m_resultCard = ui::card(pv::flatLook());
    QVBoxLayout *card = m_resultCard->contentLayout();
    card->setSpacing(0);
    // Rows are appended in the order of Row, so an enumerator is also the index into m_rows. A new
    // row needs an enumerator before rowCount and a set call in refreshResults. The dividers and
    // the warning label go into the card but not into m_rows, so they do not shift the indexes.
    for (int i = 0; i < rowCount; ++i) {
        if (i == rowIb || i == rowDrop)
            card->addWidget(ui::divider());
        auto *row = new pv::ResRow;
        card->addWidget(row);
        m_rows << row;
        if (i == rowBreaker) {
            // Where 1.25 × Ib exceeds the largest rating.
            m_breakerWarningLabel = ui::styledLabel({0, 700, pv::red()});
            card->addWidget(m_breakerWarningLabel);
        }
    }
    m_notesLabel = ui::styledLabel({12, 0, pv::greyText()});
    m_notesLabel->setContentsMargins(0, 10, 0, 0);
    card->addWidget(m_notesLabel);
    body->addWidget(m_resultCard);

    m_buttons = pv::reportButtons();
    // The texts are passed as functions, so the report and the messages are built when they are
    // called for, in the language then in force.
    pv::connectReportButtons(
        this, m_buttons, [this] { return reportText(); }, [] { return AppLocalizations::of().pv_ac_breaker_snack_copied(); },
        [] { return AppLocalizations::of().pv_ac_breaker_share_subject(); }, [this] { pv::printReport(pdfReport()); });
    body->addWidget(m_buttons.row);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // With no result yet, this also hides the card and the report buttons.
    retranslate();
}

QString PvAcCableBreakerScreen::phaseLabel() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_phase == PhaseType::single ? l.pv_ac_breaker_phase_1p() : l.pv_ac_breaker_phase_3p();
}

QString PvAcCableBreakerScreen::materialLabel() const
{
    const AppLocalizations &l = AppLocalizations::of();
    return m_material == ConductorMaterial::aluminum ? l.pv_ac_breaker_mat_al() : l.pv_ac_breaker_mat_cu();
}

void PvAcCableBreakerScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_ac_breaker_title());
    m_intro->setText(l.pv_ac_breaker_intro());
    m_phaseDrop->setLabel(l.pv_ac_breaker_label_phase());
    m_phaseDrop->setItemTexts({l.pv_ac_breaker_phase_1p(), l.pv_ac_breaker_phase_3p()});
    m_materialDrop->setLabel(l.pv_ac_breaker_label_mat());
    m_materialDrop->setItemTexts({l.pv_ac_breaker_mat_cu(), l.pv_ac_breaker_mat_al()});
    m_powerCtrl->setLabel(l.pv_ac_breaker_label_power());
    m_voltageCtrl->setLabel(l.pv_ac_breaker_label_voltage());
    m_voltageCtrl->setHelperText(m_phase == PhaseType::single ? l.pv_ac_breaker_helper_230()
                                                              : l.pv_ac_breaker_helper_400());
    m_pfCtrl->setLabel(l.pv_ac_breaker_label_pf());
    m_effCtrl->setLabel(l.pv_ac_breaker_label_eff());
    m_lengthCtrl->setLabel(l.pv_ac_breaker_label_len());
    m_dropCtrl->setLabel(l.pv_ac_breaker_label_vd());
    m_tempCtrl->setLabel(l.pv_ac_breaker_label_temp());
    m_switchTitle->setText(l.pv_ac_breaker_label_temp_apply());
    m_switchSubtitle->setText(l.pv_ac_breaker_label_temp_sub());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_ac_breaker_btn_calc()));
    m_buttons.setTexts(l.pv_ac_breaker_btn_copy(), l.pv_ac_breaker_btn_share(), l.pv_ac_breaker_btn_pdf());
    // A shown message follows the language.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_pfCtrl, m_effCtrl, m_lengthCtrl, m_dropCtrl, m_tempCtrl})
        if (f->hasError())
            validate(f);
    // Reaches refreshResults as well, which a language change needs because the row labels and the
    // phase and material names are translated.
    refreshDerating();
}

// Picks the rule by field: power factor and efficiency share req01, the allowed drop has reqPct,
// and the rest, temperature included, fall through to reqPos. A new field gets reqPos unless it is
// named here. The error text is written on success too, which clears an earlier message.
bool PvAcCableBreakerScreen::validate(ui::NumberField *field) const
{
    FieldError e = FieldError::none;
    if (field == m_pfCtrl || field == m_effCtrl)
        e = req01(field->text());
    else if (field == m_dropCtrl)
        e = reqPct(field->text());
    else
        e = reqPos(field->text());
    field->setErrorText(message(e));
    return e == FieldError::none;
}

// With derating off the temperature field is hidden and loses its message, so retranslate, which
// validates just the fields with an error, passes it by.
void PvAcCableBreakerScreen::refreshDerating()
{
    const bool on = m_deratingSwitch->isChecked();
    m_tempCtrl->setVisible(on);
    if (!on)
        m_tempCtrl->setErrorText({});
    refreshResults();
}

// The old result is dropped and the card hidden before anything is checked, so a failed attempt
// leaves no earlier proposal beside the new errors.
void PvAcCableBreakerScreen::calc()
{
    pv::dropFocus(this);
    m_result.reset();
    m_notes.clear();
    m_breakerWarning.clear();
    refreshResults();

    const bool derating = m_deratingSwitch->isChecked();
    bool valid = true;
    // validate stands left of && so that it runs for each field even after one has failed. The
    // other way round, only the first bad field would be marked.
    for (ui::NumberField *f : {m_powerCtrl, m_voltageCtrl, m_pfCtrl, m_effCtrl, m_lengthCtrl, m_dropCtrl})
        valid = validate(f) && valid;
    // A hidden field must not block the calculation, so the temperature counts only with derating
    // on.
    if (derating)
        valid = validate(m_tempCtrl) && valid;
    const AppLocalizations &l = AppLocalizations::of();
    if (!valid) {
        ui::SnackBar::show(this, l.pv_ac_breaker_fix_inputs());
        return;
    }

    Inputs in;
    in.phase = m_phase;
    in.material = m_material;
    // These dereferences rest on validate having accepted the same texts above; a field read this
    // way must be part of that loop.
    in.power = *pv::readDecimal(m_powerCtrl->text());
    in.voltage = *pv::readDecimal(m_voltageCtrl->text());
    in.pf = *pv::readDecimal(m_pfCtrl->text());
    in.eff = *pv::readDecimal(m_effCtrl->text());
    in.length = *pv::readDecimal(m_lengthCtrl->text());
    in.allowedDrop = *pv::readDecimal(m_dropCtrl->text());
    in.applyDerating = derating;
    // With derating off this text was not checked and may be unreadable, hence a fallback in place
    // of a dereference.
    in.ambient = pv::readDecimal(m_tempCtrl->text()).value_or(30);
    const std::optional<Result> r = calculate(in);
    // The fields passed validate, so the message is set by hand. A finite line current leaves the
    // drop as the cause and marks the length; otherwise the power is marked.
    if (!r) {
        // A current or drop past the range of numbers gives no proposal.
        (std::isfinite(lineCurrent(in)) ? m_lengthCtrl : m_powerCtrl)->setErrorText(l.pv_ac_breaker_invalid());
        ui::SnackBar::show(this, l.pv_ac_breaker_fix_inputs());
        return;
    }
    m_result = r;
    // The current is rounded to one decimal before it goes into the sentence: an Ib of 500.25 A
    // gives 625.3125, shown from the value 625.3.
    if (r->aboveMax)
        m_breakerWarning = l.pv_ac_breaker_warn_above_max(core::toFixed(1.25 * r->ib, 1).toDouble());
    // The empty entry after the first note becomes a blank line once the list is joined, which
    // sets the unmet limit apart from the notes below it.
    QStringList notes;
    if (!r->met)
        notes << l.pv_ac_breaker_note_not_met() << QString();
    if (derating)
        notes << l.pv_ac_breaker_note_temp_used();
    notes << l.pv_ac_breaker_note_disclaimer();
    m_notes = notes.join(u'\n');
    refreshResults();
}

// Draws from the stored members and calculates nothing, so it may be called at any time after
// construction. Without a result the rows keep their old texts, unseen in the hidden card.
void PvAcCableBreakerScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool shown = m_result.has_value();
    m_resultCard->setVisible(shown);
    m_buttons.row->setVisible(shown);
    if (!shown)
        return;
    const Result &r = *m_result;
    m_rows[rowPhase]->set(l.pv_ac_breaker_r_phase(), phaseLabel());
    m_rows[rowMaterial]->set(l.pv_ac_breaker_r_mat(), materialLabel());
    m_rows[rowIb]->set(l.pv_ac_breaker_r_ib(), core::toFixed(r.ib, 2) + u" A"_qs);
    // The rating is printed as it is, while the calculated figures get fixed decimals: an Ib of
    // 14.728 reads 14.73 A.
    m_rows[rowBreaker]->set(l.pv_ac_breaker_r_breaker(), QString::number(r.breaker) + u" A"_qs);
    m_rows[rowCable]->set(l.pv_ac_breaker_r_cable(), core::toFixed(r.size, 1) + u" mm²"_qs);
    m_rows[rowR]->set(l.pv_ac_breaker_r_r(), core::toFixed(r.resistance, 3) + u" Ω/km"_qs);
    m_rows[rowDrop]->set(l.pv_ac_breaker_r_vdrop(), core::toFixed(r.dropVolts, 2) + u" V"_qs);
    m_rows[rowDropPct]->set(l.pv_ac_breaker_r_vdrop_pct(), core::toFixed(r.dropPercent, 2) + u" %"_qs);
    m_breakerWarningLabel->setText(m_breakerWarning);
    // A hidden label takes no space in the layout, so without a warning the cable row follows the
    // breaker row directly.
    m_breakerWarningLabel->setVisible(!m_breakerWarning.isEmpty());
    const QString notes = m_notes.trimmed();
    m_notesLabel->setText(notes);
    m_notesLabel->setVisible(!notes.isEmpty());
}

QStringList PvAcCableBreakerScreen::resultValues() const
{
    return pv::valuesOf(m_rows);
}

// Gives a full report even without a result: the input lines come from the fields, and the missing
// figures appear as "-".
QString PvAcCableBreakerScreen::reportText() const
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    // Takes a pointer to a Result member, so the lines that use it differ just in member, decimals
    // and unit.
    const auto value = [this](auto member, int decimals, const QString &unit) {
        return m_result ? core::toFixed((*m_result).*member, decimals) + unit : u"-"_qs;
    };
    core::TextReport t(l.pv_ac_breaker_report_title());
    t.text(dash);
    t.line(l.pv_ac_breaker_r_phase(), phaseLabel());
    t.line(l.pv_ac_breaker_r_mat(), materialLabel());
    t.line(l.pv_ac_breaker_r_power(), m_powerCtrl->text(), u"kW"_qs);
    t.line(l.pv_ac_breaker_r_voltage(), m_voltageCtrl->text(), u"V"_qs);
    t.line(l.pv_ac_breaker_r_pf(), m_pfCtrl->text());
    t.line(l.pv_ac_breaker_r_eff(), m_effCtrl->text());
    t.line(l.pv_ac_breaker_r_len(), m_lengthCtrl->text(), u"m"_qs);
    t.line(l.pv_ac_breaker_r_vd_limit(), m_dropCtrl->text(), u"%"_qs);
    t.line(l.pv_ac_breaker_r_temp(),
           m_deratingSwitch->isChecked() ? m_tempCtrl->text() + u"°C"_qs : l.pv_ac_breaker_temp_none());
    t.text(dash);
    t.line(l.pv_ac_breaker_r_ib(), value(&Result::ib, 2, u" A"_qs));
    t.line(l.pv_ac_breaker_r_breaker(), m_result ? QString::number(m_result->breaker) + u" A"_qs : u"-"_qs);
    // Follows the breaker line as in the card, and is left out altogether when there is no
    // warning.
    if (!m_breakerWarning.isEmpty())
        t.text(m_breakerWarning);
    t.line(l.pv_ac_breaker_r_cable(), value(&Result::size, 1, u" mm²"_qs));
    // Joins two members, which the lambda above cannot do. A drop of 3.2 V and 0.8 % reads 3.20 V
    // (0.80 %).
    t.line(l.pv_ac_breaker_r_vdrop(), m_result ? core::toFixed(m_result->dropVolts, 2) + u" V  ("_qs
                                                     + core::toFixed(m_result->dropPercent, 2) + u" %)"_qs
                                               : u"-"_qs);
    t.line(l.pv_ac_breaker_r_r(), value(&Result::resistance, 3, u" Ω/km"_qs));
    t.text(dash);
    t.text(m_notes.trimmed());
    return t.toText(core::TextReport::Ending::Newline);
}

// The print action and pdfDocument both start from this, so they share title, text and fonts.
pv::PdfReport PvAcCableBreakerScreen::pdfReport() const
{
    return {.title = AppLocalizations::of().pv_ac_breaker_pdf_title(), .text = reportText(), .titleGap = 6,
            .fonts = pv::PdfFonts::OpenSansPair};
}

std::optional<pdf::Document> PvAcCableBreakerScreen::pdfDocument() const
{
    return pv::reportDocument(pdfReport());
}
