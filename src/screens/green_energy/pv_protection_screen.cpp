/*
 * Builds the string protection page, validates its three inputs and shows the fuse design that
 * `pv_fuse::design` returns. `calc` stores a design and its warning texts only after the checks on
 * the inputs and on the result have passed. `refreshResults` then fills the rows from that stored
 * state, and `retranslate` calls it too, after renewing the labels. `reset` empties the state and
 * goes through the same redraw.
 */
#include "screens/green_energy/pv_protection_screen.h"

#include "core/decimal_text.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/frame/snack_bar.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/controls/wrap_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Returns the message for the field, or an empty string when the value can be used. The order
// matters: a missing number is reported first, then one outside a double's range, then zero or a
// negative value.
QString reqPosNum(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<double> v = pv::readDecimal(text);
    if (!v)
        return l.common_required();
    if (!std::isfinite(*v))
        return l.common_invalid();
    if (*v <= 0)
        return l.common_must_be_gt0();
    return {};
}

// The whole-number counterpart for the parallel count. It needs no finiteness check, because a
// `qint64` cannot hold infinity.
QString reqPosInt(const QString &text)
{
    const AppLocalizations &l = AppLocalizations::of();
    const std::optional<qint64> v = pv::readWhole(text);
    if (!v)
        return l.common_required();
    if (*v <= 0)
        return l.common_must_be_gt0();
    return {};
}

} // namespace

const QList<double> &PvProtectionScreen::standardFuses()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The ratings rise without duplicates.
    static const QList<double> ratings{1,  2,  3,  4,  5,  6,  7,  8,  10, 12,  15,  16,  20, 25,
                                       30, 32, 35, 40, 45, 50, 60, 63, 80, 100, 125, 160, 200};
    return ratings;
}

PvProtectionScreen::PvProtectionScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    QVBoxLayout *body = ui::columnLayout(column, 12, 10);
    m_info = new pv::InfoCard(QString());
    body->addWidget(m_info);
    m_inputsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_inputsTitle);
    m_iscCtrl = ui::numberField(u"13.2"_qs, {.unit = u"A"_qs});
    m_npCtrl = ui::numberField(u"4"_qs);
    m_maxFuseCtrl = ui::numberField(u"20"_qs, {.unit = u"A"_qs});
    for (ui::NumberField *f : {m_iscCtrl, m_npCtrl, m_maxFuseCtrl})
        body->addWidget(f);

    m_calcButton = ui::iconButton(u"calculate");
    m_resetButton = ui::iconButton(u"refresh", ui::ButtonVariant::Outlined);
    connect(m_calcButton, &QPushButton::clicked, this, &PvProtectionScreen::calc);
    connect(m_resetButton, &QPushButton::clicked, this, &PvProtectionScreen::reset);
    addCalculateAction(m_calcButton);
    body->addWidget(pv::buttonPair(m_calcButton, m_resetButton, pv::Pair::FirstFills));

    m_resultsTitle = ui::styledLabel({16, 800});
    body->addWidget(m_resultsTitle);
    ui::Card *card = ui::card(pv::flatLook());
    card->contentLayout()->setSpacing(0);
    // Both warnings start without text; `refreshResults` hides them while their strings are empty.
    m_stringWarning = ui::styledLabel({0, 700, pv::red()});
    m_mainWarning = ui::styledLabel({0, 700, pv::red()});
    // The row order is fixed here and repeated by index in `refreshResults`: design current, array
    // current, back-feed, fuse needed, string fuse, main fuse.
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            card->contentLayout()->addWidget(ui::divider());
        auto *row = new pv::ResRow;
        card->contentLayout()->addWidget(row);
        m_rows << row;
        // Each warning is placed directly under the suggestion it belongs to: the string fuse in
        // row 4 and the main fuse in row 5.
        if (i == 4)
            card->contentLayout()->addWidget(m_stringWarning);
        if (i == 5)
            card->contentLayout()->addWidget(m_mainWarning);
    }
    card->contentLayout()->addSpacing(10);
    m_note = ui::styledLabel({12, 0, pv::greyText()});
    card->contentLayout()->addWidget(m_note);
    body->addWidget(card);
    body->addStretch(1);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    // Comes last because it writes to the widgets and to the six rows created above.
    retranslate();
}

void PvProtectionScreen::retranslate()
{
    const AppLocalizations &l = AppLocalizations::of();
    m_appBar->setTitle(l.pv_protection_title());
    const QString mark = l.common_bullet() + u"  "_qs;
    m_info->set(l.pv_protection_info_title(),
                {mark + l.pv_protection_info_1(), mark + l.pv_protection_info_2(), mark + l.pv_protection_info_3(),
                 mark + l.pv_protection_info_4()});
    m_inputsTitle->setText(l.pv_inputs());
    m_iscCtrl->setLabel(l.pv_isc());
    m_npCtrl->setLabel(l.pv_parallel_count());
    m_maxFuseCtrl->setLabel(l.pv_max_series_fuse());
    m_calcButton->setText(ui::escapeMnemonic(l.pv_common_btn_calculate()));
    m_resetButton->setText(ui::escapeMnemonic(l.reset()));
    m_resultsTitle->setText(l.pv_results());
    refreshResults();
}

// Works in two stages, input checks and then a check of the calculated currents. A failure in
// either returns before `m_result` is assigned, so an earlier design stays in place.
void PvProtectionScreen::calc()
{
    // Moves the keyboard focus from the edited field to the page.
    setFocus();
    // An empty string from the check clears an old message, so the `hasError` calls below reflect
    // this run alone.
    m_iscCtrl->setErrorText(reqPosNum(m_iscCtrl->text()));
    m_npCtrl->setErrorText(reqPosInt(m_npCtrl->text()));
    m_maxFuseCtrl->setErrorText(reqPosNum(m_maxFuseCtrl->text()));
    if (m_iscCtrl->hasError() || m_npCtrl->hasError() || m_maxFuseCtrl->hasError()) {
        ui::SnackBar::show(this, AppLocalizations::of().pv_protection_fix_inputs());
        return;
    }
    const AppLocalizations &l = AppLocalizations::of();
    // The optionals are dereferenced without another test because the same texts have just passed
    // checks that reject an unreadable number. Changing the reader in one place means changing it
    // in the other.
    const pv_fuse::FuseDesign d = pv_fuse::design(standardFuses(), *pv::readDecimal(m_iscCtrl->text()),
                                                  *pv::readWhole(m_npCtrl->text()), *pv::readDecimal(m_maxFuseCtrl->text()));
    // A current past the range of numbers gives no suggestion: the field that caused it says so.
    if (!d.finite()) {
        (std::isfinite(d.iscDesign) ? m_npCtrl : m_iscCtrl)->setErrorText(l.common_invalid());
        // A design current that is still finite puts the message on the parallel count; otherwise
        // it goes to the short-circuit current field.
        ui::SnackBar::show(this, l.pv_protection_fix_inputs());
        return;
    }
    // From here on the new design replaces the old one. The note and both warnings are assigned in
    // every case, empty where they do not apply, so no text from the previous design survives.
    m_result = d;
    m_noteText = m_result->stringFuseLimited ? l.pv_protection_note_string_fuse_clamped() : QString();
    m_stringWarningText =
        m_result->stringAboveLargest ? l.pv_fuse_warn_above_max(core::toFixed(m_result->iscDesign, 2)) : QString();
    m_mainWarningText =
        m_result->arrayAboveLargest ? l.pv_fuse_warn_above_max(core::toFixed(m_result->arrayCurrent, 2)) : QString();
    refreshResults();
}

// Drops the design and its texts; the typed inputs are left alone.
void PvProtectionScreen::reset()
{
    m_result.reset();
    m_noteText.clear();
    m_stringWarningText.clear();
    m_mainWarningText.clear();
    refreshResults();
}

void PvProtectionScreen::refreshResults()
{
    const AppLocalizations &l = AppLocalizations::of();
    const bool have = m_result.has_value();
    // Without a result a default design stands in, so the rows can be filled by the same code. Its
    // numbers are not displayed, as `have` selects a dash instead.
    const pv_fuse::FuseDesign d = m_result.value_or(pv_fuse::FuseDesign{});
    // Keeps the unit beside the dash: 16.5 with two decimals reads "16.50 A", and no result reads
    // "- A".
    auto amps = [have](double v, int decimals) { return (have ? core::toFixed(v, decimals) : u"-"_qs) + u" A"_qs; };
    m_rows[0]->set(l.pv_isc_design(), amps(d.iscDesign, 2));
    m_rows[1]->set(l.pv_array_isc(), amps(d.arrayCurrent, 2));
    m_rows[2]->set(l.pv_backfeed(), amps(d.backfeed, 2));
    // Red marks the answer that calls for action, a string fuse being needed; otherwise a default
    // `QColor` is passed.
    m_rows[3]->set(l.pv_string_fuse_needed(), have ? (d.fuseNeeded ? l.common_yes() : l.common_no()) : u"-"_qs,
                   have && d.fuseNeeded ? pv::red() : QColor());
    // The two suggested ratings show a bare dash without a unit when there is no result, unlike
    // the currents above. They are printed without decimals, which suits the whole-number standard
    // ratings.
    m_rows[4]->set(l.pv_suggest_string_fuse(), have ? amps(d.stringFuse, 0) : u"-"_qs);
    m_rows[5]->set(l.pv_suggest_main_fuse(), have ? amps(d.mainFuse, 0) : u"-"_qs);
    m_stringWarning->setText(m_stringWarningText);
    m_stringWarning->setVisible(!m_stringWarningText.isEmpty());
    m_mainWarning->setText(m_mainWarningText);
    m_mainWarning->setVisible(!m_mainWarningText.isEmpty());
    // One label serves two purposes: the note about a limited string fuse replaces the general
    // footer while it applies.
    m_note->setText(m_noteText.isEmpty() ? l.pv_protection_footer() : m_noteText);
}

QStringList PvProtectionScreen::rowValues() const
{
    return pv::valuesOf(m_rows);
}
