/*
 * Builds a page that scales a base stream and up to five other streams to a target capacity, and
 * words the outcome as a report. The constructor creates the widgets and connects them;
 * calculate() hands the field texts to scale_factor::calculate, keeps the results and the error
 * text, and ends in refresh(), which shows them. Typing calls refresh() alone, so units and row
 * visibility follow the fields while the figures stay those of the last calculation. retranslate()
 * also ends in refresh(), so it may run only once the widgets exist.
 */
#include "screens/proses/scale_factor_screen.h"

#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "screens/proses/process_initial_inputs.h"
#include "screens/proses/process_page_parts.h"
#include "ui/app_bar.h"
#include "ui/card.h"
#include "ui/chip.h"
#include "ui/flow_layout.h"
#include "ui/icon_button.h"
#include "ui/page_parts.h"
#include "ui/result_row.h"
#include "ui/snack_bar.h"
#include "ui/style.h"
#include "ui/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace scale_factor;

namespace {

QString errorText(Error error)
{
    // Nothing but its position ties an entry to an Error value, so a new value needs its text at
    // the matching place and a larger array. The null first entry is the one without a message.
    static const std::array<process::CatalogueKey, 5> keys{
        nullptr,
        &AppLocalizations::sf_msg_12,
        &AppLocalizations::sf_msg_13,
        &AppLocalizations::sf_msg_14,
        &AppLocalizations::sf_msg_15,
    };
    return process::keyText(keys, error);
}

QString streamLabel(std::size_t i)
{
    // Streams are counted from 0 in the arrays and from 1 on the page: index 0 is shown with the
    // number 1, index 4 with 5.
    return AppLocalizations::of().sf_msg_16() + u' ' + QString::number(i + 1);
}

} // namespace

ScaleFactorScreen::ScaleFactorScreen(QWidget *parent)
    : ui::ToolScreen(parent)
    , m_appBar(new ui::AppBar(ui::AppBar::Form::Centered, this))
{
    const process::initial::ScaleFactor init;
    // Set before retranslate() runs below, because refresh() picks the checked chip and the
    // target's suffix from it.
    m_unit = CapacityUnit(init.unit);

    m_copyAction = process::wrappingAction(m_appBar, u"content_copy"_qs);
    m_calcAction = process::wrappingAction(m_appBar, u"calculate"_qs);
    connect(m_copyAction, &QAbstractButton::clicked, this, &ScaleFactorScreen::copyReport);
    connect(m_calcAction, &QAbstractButton::clicked, this, &ScaleFactorScreen::calculate);
    setUpAppBar(m_appBar);

    auto *column = new QWidget;
    auto *body = new QVBoxLayout(column);
    body->setContentsMargins(16, 16, 16, 24);
    body->setSpacing(12);

    auto *info = process::card();
    m_info = ui::resultLabel(0, QFont::DemiBold);
    info->contentLayout()->addWidget(m_info);
    body->addWidget(info);

    // Target.
    auto *target = process::card(12);
    m_targetTitle = process::cardTitle();
    m_targetCtrl = process::numberField(init.target);
    m_targetCtrl->setHint(u"100000"_qs);
    auto *chipRow = new QWidget;
    auto *chips = new ui::FlowLayout(chipRow, 8, 8);
    for (std::size_t i = 0; i < m_unitChips.size(); ++i) {
        m_unitChips[i] = new ui::Chip;
        // A checkable button flips its own state when clicked. chooseUnit() ends in refresh(),
        // which sets the chips again from m_unit, so a click on the chosen chip leaves it checked
        // and no two stay on together.
        m_unitChips[i]->setCheckable(true);
        chips->addWidget(m_unitChips[i]);
        // The index is captured by value and cast to the unit, so the chips' order is the order of
        // the CapacityUnit values.
        connect(m_unitChips[i], &QAbstractButton::clicked, this, [this, i] { chooseUnit(CapacityUnit(i)); });
    }
    m_hoursCtrl = process::numberField(init.hours);
    m_hoursCtrl->setHint(u"8000"_qs);
    m_hoursCtrl->setSuffix(u"h/y"_qs);
    target->contentLayout()->addWidget(m_targetTitle);
    target->contentLayout()->addWidget(m_targetCtrl);
    target->contentLayout()->addWidget(chipRow);
    target->contentLayout()->addWidget(m_hoursCtrl);
    body->addWidget(target);

    // Base stream.
    auto *base = process::card(12);
    m_baseTitle = process::cardTitle();
    m_baseCtrl = process::numberField(init.base);
    m_baseCtrl->setHint(u"100"_qs);
    // Free text that is only shown beside the figures: calculate() does not pass it on, so
    // changing it converts nothing.
    m_baseUnitCtrl = process::textField(init.baseUnit);
    m_baseUnitCtrl->setHint(u"kmol/h"_qs);
    m_baseTip = process::mutedLabel();
    base->contentLayout()->addWidget(m_baseTitle);
    base->contentLayout()->addLayout(ui::sideBySide(m_baseCtrl, m_baseUnitCtrl, 12));
    base->contentLayout()->addWidget(m_baseTip);
    body->addWidget(base);

    // Other streams.
    auto *others = process::card(12);
    m_othersTitle = process::cardTitle();
    others->contentLayout()->addWidget(m_othersTitle);
    for (std::size_t i = 0; i < 5; ++i) {
        m_otherCtrls[i] = process::numberField(init.others[i]);
        m_otherCtrls[i]->setHint(u"50"_qs);
        m_otherUnitCtrls[i] = process::textField(init.otherUnits[i]);
        m_otherUnitCtrls[i]->setHint(u"kmol/h"_qs);
        others->contentLayout()->addLayout(ui::sideBySide(m_otherCtrls[i], m_otherUnitCtrls[i], 12));
    }
    m_othersTip = process::mutedLabel();
    others->contentLayout()->addWidget(m_othersTip);
    body->addWidget(others);

    // Actions.
    m_calcButton = process::calculateButton();
    m_copyButton = process::copyButton();
    connect(m_calcButton, &QPushButton::clicked, this, &ScaleFactorScreen::calculate);
    connect(m_copyButton, &QPushButton::clicked, this, &ScaleFactorScreen::copyReport);
    body->addWidget(m_calcButton);
    body->addWidget(m_copyButton);
    addCalculateAction(m_calcButton);

    // The card and its label are made together, and the label comes back through the pointer.
    // refresh() fills the label and hides the card while there is no error text.
    m_errorCard = process::errorCard(&m_errorLabel);
    body->addWidget(m_errorCard);

    // Results.
    auto *results = process::card(8);
    m_resultTitle = process::cardTitle(16, QFont::ExtraBold);
    m_targetRow = process::valueRow(QFont::Black);
    m_factorRow = process::valueRow(QFont::Black);
    m_scaledBaseRow = process::valueRow(QFont::Black);
    m_scaledOthersTitle = process::cardTitle(14, QFont::Black);
    results->contentLayout()->addWidget(m_resultTitle);
    for (ui::ResultRow *row : {m_targetRow, m_factorRow, m_scaledBaseRow})
        results->contentLayout()->addWidget(row);
    results->contentLayout()->addWidget(ui::divider());
    results->contentLayout()->addWidget(m_scaledOthersTitle);
    // A result row is made for each of the other streams, used or not; refresh() hides those whose
    // input is empty.
    for (auto &row : m_otherRows) {
        row = process::valueRow(QFont::Black);
        results->contentLayout()->addWidget(row);
    }
    body->addWidget(results);

    auto *notes = process::card();
    m_notes = ui::plainLabel();
    notes->contentLayout()->addWidget(m_notes);
    body->addWidget(notes);
    body->addStretch(1);

    // Edits refresh the page (unit labels and stream rows follow) but do not compute.
    QList<ui::TextField *> fields{m_targetCtrl, m_hoursCtrl, m_baseCtrl, m_baseUnitCtrl};
    for (std::size_t i = 0; i < 5; ++i)
        fields << m_otherCtrls[i] << m_otherUnitCtrls[i];
    // Connected after the result rows have been made, since refresh() writes to them: a change
    // signalled earlier would reach widgets that do not exist yet.
    for (ui::TextField *f : fields)
        connect(f, &ui::TextField::textChanged, this, &ScaleFactorScreen::refresh);

    setPage({m_appBar}, ui::centredScrollPage(this, column));
    retranslate();
    // The page opens with the results of the initial values.
    QTimer::singleShot(0, this, [this] {
        // The zero timer fires once control is back in the event loop, which gives the caller time
        // to show the page. If the page is still hidden then, this first calculation is skipped
        // and the rows keep the default results until a button, a unit chip or the copy action
        // calculates.
        if (isVisible())
            calculate();
    });
}

QString ScaleFactorScreen::unitLabel(CapacityUnit unit) const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    switch (unit) {
    case CapacityUnit::TPerYear:
        return l10n.sf_msg_5();
    case CapacityUnit::TPerDay:
        return l10n.sf_msg_6();
    case CapacityUnit::KgPerHour:
        return l10n.sf_msg_7();
    }
    // Reached only by a value outside the three units; its label is then empty.
    return {};
}

void ScaleFactorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    m_appBar->setTitle(l10n.sf_msg_1());
    m_copyAction->setLabel(l10n.sf_msg_19());
    m_calcAction->setLabel(l10n.sf_msg_20());
    m_info->setText(l10n.sf_msg_21());
    m_targetTitle->setText(l10n.sf_msg_22());
    m_targetCtrl->setLabel(l10n.sf_msg_2());
    for (std::size_t i = 0; i < m_unitChips.size(); ++i)
        m_unitChips[i]->setLabel(unitLabel(CapacityUnit(i)));
    m_hoursCtrl->setLabel(l10n.sf_msg_3());
    m_baseTitle->setText(l10n.sf_msg_23());
    m_baseCtrl->setLabel(l10n.sf_msg_4());
    m_baseUnitCtrl->setLabel(l10n.sf_msg_24());
    m_baseTip->setText(l10n.sf_msg_25());
    m_othersTitle->setText(l10n.sf_msg_26());
    for (std::size_t i = 0; i < 5; ++i) {
        m_otherCtrls[i]->setLabel(streamLabel(i));
        m_otherUnitCtrls[i]->setLabel(l10n.sf_msg_24());
    }
    m_othersTip->setText(l10n.sf_msg_27());
    // Qt reads an ampersand in a button's text as a shortcut marker, so translated words are
    // escaped before they are set.
    m_calcButton->setText(ui::escapeMnemonic(l10n.sf_msg_20()));
    m_copyButton->setText(ui::escapeMnemonic(l10n.sf_msg_19()));
    m_resultTitle->setText(l10n.sf_msg_28());
    m_scaledOthersTitle->setText(l10n.sf_msg_11());
    m_notes->setText(l10n.sf_msg_29());
    refresh();
}

// Unlike typing, choosing a unit calculates at once: the target number now means another quantity,
// and the results have to follow it.
void ScaleFactorScreen::chooseUnit(CapacityUnit unit)
{
    m_unit = unit;
    calculate();
}

// The texts go over as typed, with no parsing or checking here; scale_factor::calculate reports
// trouble through the error in its results.
void ScaleFactorScreen::calculate()
{
    Inputs in;
    in.unit = m_unit;
    in.target = m_targetCtrl->text();
    in.hours = m_hoursCtrl->text();
    in.base = m_baseCtrl->text();
    for (std::size_t i = 0; i < 5; ++i)
        in.others[i] = m_otherCtrls[i]->text();
    // The qualifier is needed: inside the class a plain calculate means this member function,
    // which takes no argument, in spite of the using directive at the top.
    m_results = scale_factor::calculate(in);
    // Kept as finished text and not as the error value, so retranslate() shows it unchanged until
    // the next calculation.
    m_error = errorText(m_results.error);
    refresh();
}

// Brings the widgets in line with m_unit, m_error, m_results and the unit fields without
// computing. After the target is edited, for example, the target row still shows the kg/h of the
// last calculation.
void ScaleFactorScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    for (std::size_t i = 0; i < m_unitChips.size(); ++i)
        m_unitChips[i]->setChecked(CapacityUnit(i) == m_unit);
    m_targetCtrl->setSuffix(unitLabel(m_unit));

    m_errorLabel->setText(m_error);
    m_errorCard->setVisible(!m_error.isEmpty());

    const QString baseUnit = m_baseUnitCtrl->text().trimmed();
    m_targetRow->set(l10n.sf_msg_8(), fmt(m_results.targetKgh, 4) + u" kg/h"_qs);
    m_factorRow->set(l10n.sf_msg_9(), fmt(m_results.scaleFactor, 6));
    // The space belongs to the unit, so an empty unit leaves the bare number with nothing
    // trailing.
    m_scaledBaseRow->set(l10n.sf_msg_10(),
                         fmt(m_results.scaledBase, 4) + (baseUnit.isEmpty() ? QString() : u' ' + baseUnit));
    for (std::size_t i = 0; i < 5; ++i) {
        // Visibility follows the field as it is now, and a field holding only spaces counts as
        // empty. The figure in the row comes from the last calculation.
        const bool shown = !m_otherCtrls[i]->text().trimmed().isEmpty();
        m_otherRows[i]->setVisible(shown);
        m_otherRows[i]->set(streamLabel(i),
                            fmt(m_results.scaledOthers[i], 4) + u' ' + m_otherUnitCtrls[i]->text().trimmed());
    }
}

// Puts the current field texts next to the stored results, so the two agree only if calculate()
// has run since the last edit. copyReport() sees to that before it calls this.
QString ScaleFactorScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString trimmedBaseUnit = m_baseUnitCtrl->text().trimmed();
    // In the report a dash stands in for an empty base unit, whereas the page shows no unit at
    // all.
    const QString baseUnit = trimmedBaseUnit.isEmpty() ? u"-"_qs : trimmedBaseUnit;
    core::TextReport r(l10n.sf_msg_1());
    r.rule(30, u'-');
    r.line(l10n.sf_msg_2(), m_targetCtrl->text().trimmed() + u' ' + unitLabel(m_unit));
    r.line(l10n.sf_msg_3(), m_hoursCtrl->text().trimmed() + u" h/y"_qs);
    r.line(l10n.sf_msg_4(), m_baseCtrl->text().trimmed() + u' ' + baseUnit);
    r.blank();
    r.line(l10n.sf_msg_8(), fmt(m_results.targetKgh, 4) + u" kg/h"_qs);
    r.line(l10n.sf_msg_9(), fmt(m_results.scaleFactor, 6));
    r.line(l10n.sf_msg_10(), fmt(m_results.scaledBase, 4) + u' ' + baseUnit);
    r.blank();
    r.text(l10n.sf_msg_11());
    for (std::size_t i = 0; i < 5; ++i) {
        const QString value = m_otherCtrls[i]->text().trimmed();
        // Empty streams are left out but the others keep their numbers: with only the first and
        // third filled in, the report lists 1 and 3.
        if (value.isEmpty())
            continue;
        const QString unit = m_otherUnitCtrls[i]->text().trimmed();
        // The same unit follows both figures, because scaling changes the amount only: 50 kmol/h
        // on the left of the arrow is followed by a scaled figure in kmol/h on the right.
        r.text(u"• "_qs + streamLabel(i) + u": "_qs + value + u' ' + unit + u"  →  "_qs
               + fmt(m_results.scaledOthers[i], 4) + u' ' + unit);
    }
    r.blank();
    r.text(l10n.sf_msg_17());
    return r.toText(core::TextReport::Ending::Newline);
}

void ScaleFactorScreen::copyReport()
{
    const QString confirmation = AppLocalizations::of().sf_msg_18();
    // Recalculates first, so that the report's inputs and results belong together even if fields
    // were edited after the last calculation.
    calculate();
    platform::clipboard().setText(buildReport());
    if (isVisible())
        ui::SnackBar::show(this, confirmation);
}
