/*
 * Builds the page for first-order response times and writes its report. The four field texts go to
 * time_constant::calculate(), which fills m_results; refresh() then decides row by row what is
 * shown, and buildReport() prints the same values next to the entries as typed. Only the single τ
 * can raise an error, while unusable composite entries just leave their rows out. The page writes
 * times in the units of the current language, the report in its fixed ones. Changing the language
 * redraws the stored results without computing them again.
 */
#include "screens/process/time_constant_response_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/layout/card.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace time_constant;

namespace {

constexpr int kMaxContent = 720;


// "11,51 s  •  11,51 s": the time in seconds and in its readable unit, in the page's units.
QString bothForms(std::optional<double> t)
{
    const AppLocalizations &l = AppLocalizations::of();
    const core::TimeUnitWords units{l.common_unit_s(), l.common_unit_min(), l.common_unit_h()};
    // 90 s gives "90,00" in seconds, then "1,50" in minutes. A missing time shows "-" in both
    // halves.
    return fmt(t) + u' ' + units.seconds + u"  •  "_qs + prettyTime(t, units);
}

// "11,51 s (11,51 s)" as the report writes it.
QString reportForms(std::optional<double> t)
{
    // prettyTime() is called without units and so uses the fixed ones of the report, whatever the
    // language of the page: 90 s is written as "90,00 s (1,50 dk)".
    return fmt(t) + u" s ("_qs + prettyTime(t) + u')';
}

// A field as typed for the report, a zero without its sign.
QString fieldText(const ui::NumberField *field)
{
    const QString t = field->text().trimmed();
    // A blank field becomes "-", so that the report line does not end in a bare unit.
    return t.isEmpty() ? u"-"_qs : core::echoedNumber(t);
}

} // namespace

TimeConstantResponseScreen::TimeConstantResponseScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::time_msg_1, &AppLocalizations::time_msg_12,
                                &AppLocalizations::time_msg_27)
{
    const process::initial::TimeConstantResponse init;
    addBarActions(false);

    QVBoxLayout *body = startColumn(kMaxContent);
    m_info = addTextCard(ui::plainLabel());

    // Single time constant.
    auto *single = ui::card({.radius = 16, .spacing = 10});
    m_singleTitle = ui::titleLabel();
    m_tauCtrl = ui::numberField(init.tau);
    m_singleNote = ui::textLabel(ui::TextRole::BodySmall);
    single->contentLayout()->addWidget(m_singleTitle);
    single->contentLayout()->addWidget(m_tauCtrl);
    single->contentLayout()->addWidget(m_singleNote);
    body->addWidget(single);

    // Composite time constant.
    auto *composite = ui::card({.radius = 16, .spacing = 10});
    m_compositeTitle = ui::titleLabel();
    m_compositeHint = ui::textLabel(ui::TextRole::BodySmall);
    m_tauPCtrl = ui::numberField(init.tauP);
    m_tauSCtrl = ui::numberField(init.tauS);
    m_tauTCtrl = ui::numberField(init.tauT);
    m_compositeNote = ui::textLabel(ui::TextRole::BodySmall);
    composite->contentLayout()->addWidget(m_compositeTitle);
    composite->contentLayout()->addWidget(m_compositeHint);
    composite->contentLayout()->addLayout(ui::sideBySide(m_tauPCtrl, m_tauSCtrl, 8));
    composite->contentLayout()->addWidget(m_tauTCtrl);
    composite->contentLayout()->addWidget(m_compositeNote);
    body->addWidget(composite);

    addActionButtons();
    addErrorCard(QFont::Normal);

    // Results.
    m_resultCard = addResultsCard(&AppLocalizations::time_msg_14, 8);
    // The heading includes the value of τ, so its text is set in refresh() and not in
    // retranslate().
    m_singleHeading = ui::resultLabel(0, QFont::Bold);
    m_t63Row = ui::resultRow({.valueWeight = QFont::Bold});
    m_t90Row = ui::resultRow({.valueWeight = QFont::Bold});
    m_t95Row = ui::resultRow({.valueWeight = QFont::Bold});
    m_t98Row = ui::resultRow({.valueWeight = QFont::Bold});
    m_compositeHeading = ui::resultLabel(0, QFont::Bold);
    m_tauPRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_tauSRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_tauTRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_tauEqRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_t90EqRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_t95EqRow = ui::resultRow({.valueWeight = QFont::Bold});
    m_t98EqRow = ui::resultRow({.valueWeight = QFont::Bold});
    // The order of this list is the order on the page: the single τ with its times, a divider,
    // then the composite entries, their combined value and its times.
    for (QWidget *w : std::initializer_list<QWidget *>{m_singleHeading, m_t63Row, m_t90Row, m_t95Row, m_t98Row,
                                                       ui::divider(), m_compositeHeading, m_tauPRow, m_tauSRow,
                                                       m_tauTRow, m_tauEqRow, m_t90EqRow, m_t95EqRow, m_t98EqRow})
        m_resultCard->contentLayout()->addWidget(w);
    // Hidden until refresh() finds results to show.
    m_resultCard->hide();

    m_notes = addTextCard(ui::plainLabel());
    finishPage();
}

void TimeConstantResponseScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_info->setText(l10n.time_msg_2());
    m_singleTitle->setText(l10n.time_msg_3());
    m_tauCtrl->setLabel(l10n.time_msg_4());
    m_tauCtrl->setHint(l10n.time_msg_22());
    m_singleNote->setText(l10n.time_msg_5());
    m_compositeTitle->setText(l10n.time_msg_6());
    m_compositeHint->setText(l10n.time_msg_7());
    m_tauPCtrl->setLabel(l10n.time_msg_8());
    m_tauPCtrl->setHint(l10n.time_msg_23());
    m_tauSCtrl->setLabel(l10n.time_msg_9());
    m_tauSCtrl->setHint(l10n.time_msg_24());
    m_tauTCtrl->setLabel(l10n.time_msg_10());
    m_tauTCtrl->setHint(l10n.time_msg_25());
    m_compositeNote->setText(l10n.time_msg_11());
    m_compositeHeading->setText(l10n.time_msg_16());
    m_notes->setText(l10n.time_msg_21());
    // Writes the result rows again, since their labels and units also change with the language.
    refresh();
}

void TimeConstantResponseScreen::calculate()
{
    // Qualified, as the member function hides the free one of the same name. The returned results
    // replace the old ones as a whole, so a refused τ clears the composite values too.
    m_results = time_constant::calculate(m_tauCtrl->text(), m_tauPCtrl->text(), m_tauSCtrl->text(),
                                         m_tauTCtrl->text());
    // An empty text clears the message of an earlier attempt. It has to be set before refresh(),
    // which calls showError().
    setError(m_results.refused ? AppLocalizations::of().time_msg_13() : QString());
    refresh();
}

void TimeConstantResponseScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Results &r = m_results;
    showError();
    // t90 is filled whenever τ is accepted, so it stands for the whole calculation. Composite
    // entries alone do not open the card.
    m_resultCard->setVisible(r.t90.has_value());

    m_singleHeading->setText(l10n.time_msg_15(fmt(r.tau)));
    m_singleHeading->setVisible(r.tau.has_value());
    // Pairs each row with its label and time, so that one loop fills all four. The labels are the
    // same in every language. With τ = 5 the first row reads "5,00", as -5 * ln(1 - 0.632) is
    // 4.998.
    const std::pair<ui::ResultRow *, std::pair<const char16_t *, std::optional<double>>> singles[] = {
        {m_t63Row, {u"t63% (≈1τ)", r.t63}},
        {m_t90Row, {u"t90%", r.t90}},
        {m_t95Row, {u"t95%", r.t95}},
        {m_t98Row, {u"t98%", r.t98}},
    };
    for (const auto &[row, item] : singles) {
        row->set(QString::fromUtf16(item.first), bothForms(item.second));
        row->setVisible(r.tau.has_value());
    }
    m_tauPRow->set(l10n.time_msg_17(), fmt(r.tauP) + u" s"_qs);
    // Each of the three entries has its own row, shown only if the value was above 0; a blank,
    // zero or negative entry leaves no gap in the card.
    m_tauPRow->setVisible(r.tauP.has_value());
    m_tauSRow->set(l10n.time_msg_18(), fmt(r.tauS) + u" s"_qs);
    m_tauSRow->setVisible(r.tauS.has_value());
    m_tauTRow->set(l10n.time_msg_19(), fmt(r.tauT) + u" s"_qs);
    m_tauTRow->setVisible(r.tauT.has_value());
    // Kept visible without a composite value, where it reads "-" in both forms. Only the three
    // time rows below are hidden then.
    m_tauEqRow->set(l10n.time_msg_20(), bothForms(r.tauEq));
    m_t90EqRow->set(u"t90% (τ_eq)"_qs, bothForms(r.t90Eq));
    m_t95EqRow->set(u"t95% (τ_eq)"_qs, bothForms(r.t95Eq));
    m_t98EqRow->set(u"t98% (τ_eq)"_qs, bothForms(r.t98Eq));
    for (ui::ResultRow *row : {m_t90EqRow, m_t95EqRow, m_t98EqRow})
        row->setVisible(r.tauEq.has_value());
}

// Combines the current field texts with the stored results and computes nothing. The lines for
// times are written only where a value exists, so the length of the report varies.
QString TimeConstantResponseScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const Results &r = m_results;
    core::TextReport rep(l10n.time_msg_1());
    rep.rule(30, u'-');
    rep.text(l10n.time_msg_3() + u':');
    rep.text(u"τ = "_qs + fieldText(m_tauCtrl) + u" s"_qs);
    // After a refused τ only the typed text remains in this section, without times.
    if (r.tau) {
        rep.text(u"t63% ≈ "_qs + reportForms(r.t63));
        rep.text(u"t90% = "_qs + reportForms(r.t90));
        rep.text(u"t95% = "_qs + reportForms(r.t95));
        rep.text(u"t98% = "_qs + reportForms(r.t98));
    }
    rep.blank();
    rep.text(l10n.time_msg_6() + u':');
    // The three entries are printed as typed, even those the page leaves out: a 0 or a negative
    // number appears here although it has no row in the result card.
    rep.line(l10n.time_msg_17(), fieldText(m_tauPCtrl) + u" s"_qs);
    rep.line(l10n.time_msg_18(), fieldText(m_tauSCtrl) + u" s"_qs);
    rep.line(l10n.time_msg_19(), fieldText(m_tauTCtrl) + u" s"_qs);
    // Checked here because reportForms() would turn a missing value into "- s (-)" instead of a
    // single dash.
    rep.line(l10n.time_msg_20(), r.tauEq ? reportForms(r.tauEq) : u"-"_qs);
    if (r.tauEq) {
        rep.text(u"t90% (τ_eq) = "_qs + reportForms(r.t90Eq));
        rep.text(u"t95% (τ_eq) = "_qs + reportForms(r.t95Eq));
        rep.text(u"t98% (τ_eq) = "_qs + reportForms(r.t98Eq));
    }
    rep.blank();
    rep.text(l10n.time_msg_21());
    return rep.toText(core::TextReport::Ending::Newline);
}

void TimeConstantResponseScreen::copyReport()
{
    const QString confirmation = AppLocalizations::of().time_msg_26();
    // No t90 means that nothing has been calculated yet or that the last τ was refused, so the
    // fields are tried now. If τ is refused again, the error appears on the page and the report is
    // still copied, with the typed entries but no times.
    if (!m_results.t90)
        calculate();
    copyToClipboard(buildReport(), confirmation);
}
