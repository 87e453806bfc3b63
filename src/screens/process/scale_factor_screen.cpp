/*
 * Builds the capacity scaling page and keeps its widgets in step with the chosen unit and the last
 * results. Field texts go raw into scale_factor::calculate(), the outcome is stored in m_results,
 * and refresh() paints chips, suffix, error and rows from it. Typing only repaints, while choosing
 * a unit or copying the report computes first. Texts that depend on the language are set in
 * retranslate(), which ends in refresh() because the row labels are written there. The unit chips,
 * the CapacityUnit values and their labels share one index order.
 */
#include "screens/process/scale_factor_screen.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/process/process_initial_inputs.h"
#include "screens/process/process_page_parts.h"
#include "ui/kernel/accessibility.h"
#include "ui/layout/card.h"
#include "ui/controls/chip.h"
#include "ui/fields/field_length.h"
#include "ui/layout/flow_layout.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/page_parts.h"
#include "ui/page/result_row.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace scale_factor;

namespace {

QString errorText(Error error)
{
    // One entry for each Error value in the order of the enum, None first with no message. A new
    // error needs its key at the matching position.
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
    // Streams are indexed from 0 but numbered from 1 for the reader, so index 0 is shown as stream
    // 1.
    return AppLocalizations::of().sf_msg_16() + u' ' + QString::number(i + 1);
}

} // namespace

ScaleFactorScreen::ScaleFactorScreen(QWidget *parent)
    : process::CalculatorScreen(parent, &AppLocalizations::sf_msg_1, &AppLocalizations::sf_msg_20,
                                &AppLocalizations::sf_msg_19)
{
    const process::initial::ScaleFactor init;
    // The initial inputs hold the unit as a plain value, so it has to match the enumerator order:
    // 0 for t/y, 1 for t/d, 2 for kg/h.
    m_unit = CapacityUnit(init.unit);

    addBarActions(true);
    QVBoxLayout *body = startColumn();
    m_info = addTextCard(ui::resultLabel(0, QFont::DemiBold));

    // Target.
    auto *target = ui::card({.radius = 16, .spacing = 12});
    m_targetTitle = ui::titleLabel();
    m_targetCtrl = ui::numberField(init.target);
    m_targetCtrl->setHint(u"100000"_qs);
    auto *chipRow = new QWidget;
    auto *chips = new ui::FlowLayout(chipRow, 8, 8);
    // The position of a chip is its CapacityUnit value. The click handler, retranslate() and
    // refresh() all cast the index back, so reordering the enum moves the chips with it, and a
    // fourth unit needs a larger m_unitChips.
    for (std::size_t i = 0; i < m_unitChips.size(); ++i) {
        m_unitChips[i] = new ui::Chip;
        chips->addWidget(m_unitChips[i]);
        connect(m_unitChips[i], &QAbstractButton::clicked, this, [this, i] { chooseUnit(CapacityUnit(i)); });
    }
    // One unit of three.
    ui::chipChoice({m_unitChips.begin(), m_unitChips.end()}, this);
    // Shown for every unit, as calculate() refuses missing hours even where the conversion does
    // not use them.
    m_hoursCtrl = ui::numberField(init.hours);
    m_hoursCtrl->setHint(u"8000"_qs);
    m_hoursCtrl->setSuffix(u"h/y"_qs);
    target->contentLayout()->addWidget(m_targetTitle);
    target->contentLayout()->addWidget(m_targetCtrl);
    target->contentLayout()->addWidget(chipRow);
    target->contentLayout()->addWidget(m_hoursCtrl);
    body->addWidget(target);

    // Base stream.
    auto *base = ui::card({.radius = 16, .spacing = 12});
    m_baseTitle = ui::titleLabel();
    m_baseCtrl = ui::numberField(init.base);
    m_baseCtrl->setHint(u"100"_qs);
    m_baseUnitCtrl = ui::textField(init.baseUnit);
    ui::setMaxLength(m_baseUnitCtrl, ui::kUnitLength);
    m_baseUnitCtrl->setHint(u"kmol/h"_qs);
    m_baseTip = ui::mutedLabel();
    base->contentLayout()->addWidget(m_baseTitle);
    base->contentLayout()->addLayout(ui::sideBySide(m_baseCtrl, m_baseUnitCtrl, 12));
    base->contentLayout()->addWidget(m_baseTip);
    body->addWidget(base);

    // Other streams.
    auto *others = ui::card({.radius = 16, .spacing = 12});
    m_othersTitle = ui::titleLabel();
    others->contentLayout()->addWidget(m_othersTitle);
    for (std::size_t i = 0; i < 5; ++i) {
        m_otherCtrls[i] = ui::numberField(init.others[i]);
        m_otherCtrls[i]->setHint(u"50"_qs);
        m_otherUnitCtrls[i] = ui::textField(init.otherUnits[i]);
        m_otherUnitCtrls[i]->setHint(u"kmol/h"_qs);
        others->contentLayout()->addLayout(ui::sideBySide(m_otherCtrls[i], m_otherUnitCtrls[i], 12));
    }
    m_othersTip = ui::mutedLabel();
    others->contentLayout()->addWidget(m_othersTip);
    body->addWidget(others);

    addActionButtons();
    addErrorCard();

    // Results.
    ui::Card *results = addResultsCard(&AppLocalizations::sf_msg_28, 8, QFont::ExtraBold);
    // The rows start without label or value; refresh() fills in both.
    m_targetRow = ui::resultRow({.valueWeight = QFont::Black});
    m_factorRow = ui::resultRow({.valueWeight = QFont::Black});
    m_scaledBaseRow = ui::resultRow({.valueWeight = QFont::Black});
    m_scaledOthersTitle = ui::titleLabel(14, QFont::Black);
    for (ui::ResultRow *row : {m_targetRow, m_factorRow, m_scaledBaseRow})
        results->contentLayout()->addWidget(row);
    results->contentLayout()->addWidget(ui::divider());
    results->contentLayout()->addWidget(m_scaledOthersTitle);
    // Taken by reference, so that the new row is stored in m_otherRows for refresh() to use.
    for (auto &row : m_otherRows) {
        row = ui::resultRow({.valueWeight = QFont::Black});
        results->contentLayout()->addWidget(row);
    }

    m_notes = addTextCard(ui::plainLabel());

    // Edits refresh the page (unit labels and stream rows follow) but do not compute.
    QList<ui::TextField *> fields{m_targetCtrl, m_hoursCtrl, m_baseCtrl, m_baseUnitCtrl};
    for (std::size_t i = 0; i < 5; ++i)
        fields << m_otherCtrls[i] << m_otherUnitCtrls[i];
    // Connected only now, when the initial texts are in place and the result rows exist: refresh()
    // touches each of those rows and would meet null pointers if a field signalled earlier.
    for (ui::TextField *f : fields)
        connect(f, &ui::TextField::textChanged, this, &ScaleFactorScreen::refresh);

    finishPage();
    // The page opens with the results of the initial values.
    QTimer::singleShot(0, this, [this] {
        // Runs once control is back in the event loop. The timer is tied to this page, so it does
        // nothing if the page is destroyed first, and a page that is not on view by then is left
        // without results.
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
    // Reached only by a value outside the enum, which gets an empty label.
    return {};
}

// Sets the fixed texts and leaves the numbers alone: nothing is recomputed, and refresh() writes
// the stored results again under the new labels.
void ScaleFactorScreen::retranslate()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    retranslateFrame();
    m_info->setText(l10n.sf_msg_21());
    m_targetTitle->setText(l10n.sf_msg_22());
    m_targetCtrl->setLabel(l10n.sf_msg_2());
    for (std::size_t i = 0; i < m_unitChips.size(); ++i)
        m_unitChips[i]->setLabel(unitLabel(CapacityUnit(i)));
    m_hoursCtrl->setLabel(l10n.sf_msg_3());
    m_baseTitle->setText(l10n.sf_msg_23());
    m_baseCtrl->setLabel(l10n.sf_msg_4());
    m_baseUnitCtrl->setLabel(l10n.sf_msg_24());
    // Each stream's unit field says whose it is.
    ui::nameInRow(m_baseUnitCtrl->edit(), m_baseUnitCtrl->labelWidget(), ui::itemName(l10n.sf_msg_24(), l10n.sf_msg_4()));
    m_baseTip->setText(l10n.sf_msg_25());
    m_othersTitle->setText(l10n.sf_msg_26());
    for (std::size_t i = 0; i < 5; ++i) {
        m_otherCtrls[i]->setLabel(streamLabel(i));
        m_otherUnitCtrls[i]->setLabel(l10n.sf_msg_24());
        ui::nameInRow(m_otherUnitCtrls[i]->edit(), m_otherUnitCtrls[i]->labelWidget(),
                      ui::itemName(l10n.sf_msg_24(), streamLabel(i)));
    }
    m_othersTip->setText(l10n.sf_msg_27());
    m_scaledOthersTitle->setText(l10n.sf_msg_11());
    m_notes->setText(l10n.sf_msg_29());
    refresh();
}

void ScaleFactorScreen::chooseUnit(CapacityUnit unit)
{
    // The unit must be stored before calculate() reads it. Unlike typing, a chip click gives new
    // results at once.
    m_unit = unit;
    calculate();
}

void ScaleFactorScreen::calculate()
{
    Inputs in;
    in.unit = m_unit;
    in.target = m_targetCtrl->text();
    in.hours = m_hoursCtrl->text();
    in.base = m_baseCtrl->text();
    for (std::size_t i = 0; i < 5; ++i)
        in.others[i] = m_otherCtrls[i]->text();
    // The namespace is spelled out because a plain calculate inside the class finds the member
    // function, not the free one. A refused input returns fresh results with only the error set,
    // so old numbers do not survive it.
    m_results = scale_factor::calculate(in);
    // Set before refresh(), which calls showError(). Without an error the text comes from the null
    // entry of the key table.
    setError(errorText(m_results.error));
    refresh();
}

void ScaleFactorScreen::refresh()
{
    const AppLocalizations &l10n = AppLocalizations::of();
    // The checked chip follows m_unit, so the chips also agree with a unit that was not set by a
    // click.
    for (std::size_t i = 0; i < m_unitChips.size(); ++i)
        m_unitChips[i]->setChecked(CapacityUnit(i) == m_unit);
    m_targetCtrl->setSuffix(unitLabel(m_unit));

    showError();

    const QString baseUnit = m_baseUnitCtrl->text().trimmed();
    m_targetRow->set(l10n.sf_msg_8(), fmt(m_results.targetKgh, 4) + u" kg/h"_qs);
    m_factorRow->set(l10n.sf_msg_9(), fmt(m_results.scaleFactor, 6));
    // A blank unit leaves the number alone, without a trailing space.
    m_scaledBaseRow->set(l10n.sf_msg_10(),
                         fmt(m_results.scaledBase, 4) + (baseUnit.isEmpty() ? QString() : u' ' + baseUnit));
    for (std::size_t i = 0; i < 5; ++i) {
        // The row follows the field as it is now, not the last results. Text that could not be
        // read as a number keeps its row and shows "-" for the value.
        const bool shown = !m_otherCtrls[i]->text().trimmed().isEmpty();
        m_otherRows[i]->setVisible(shown);
        m_otherRows[i]->set(streamLabel(i),
                            fmt(m_results.scaledOthers[i], 4) + u' ' + m_otherUnitCtrls[i]->text().trimmed());
    }
}

// Joins the inputs as they stand in the fields with the numbers in m_results. It computes nothing
// itself, so the caller has to run calculate() first for the two to agree, as copyReport() does.
QString ScaleFactorScreen::buildReport() const
{
    const AppLocalizations &l10n = AppLocalizations::of();
    const QString trimmedBaseUnit = m_baseUnitCtrl->text().trimmed();
    // The report marks a missing base unit with "-", where the page shows nothing.
    const QString baseUnit = trimmedBaseUnit.isEmpty() ? u"-"_qs : trimmedBaseUnit;
    core::TextReport r(l10n.sf_msg_1());
    r.rule(30, u'-');
    r.line(l10n.sf_msg_2(), core::echoedNumber(m_targetCtrl->text().trimmed()) + u' ' + unitLabel(m_unit));
    r.line(l10n.sf_msg_3(), core::echoedNumber(m_hoursCtrl->text().trimmed()) + u" h/y"_qs);
    r.line(l10n.sf_msg_4(), core::echoedNumber(m_baseCtrl->text().trimmed()) + u' ' + baseUnit);
    r.blank();
    r.line(l10n.sf_msg_8(), fmt(m_results.targetKgh, 4) + u" kg/h"_qs);
    r.line(l10n.sf_msg_9(), fmt(m_results.scaleFactor, 6));
    r.line(l10n.sf_msg_10(), fmt(m_results.scaledBase, 4) + u' ' + baseUnit);
    r.blank();
    r.text(l10n.sf_msg_11());
    for (std::size_t i = 0; i < 5; ++i) {
        const QString value = core::echoedNumber(m_otherCtrls[i]->text().trimmed());
        // A stream left blank gets no line, and the others keep their own numbers: with only the
        // first and third filled, the list shows 1 and 3.
        if (value.isEmpty())
            continue;
        const QString unit = m_otherUnitCtrls[i]->text().trimmed();
        // With a factor of 2, a stream of 50 kmol/h is written as "50 kmol/h  →  100 kmol/h".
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
    // Brings m_results up to date with the fields before the report is built. If an input is
    // refused the report is still copied, with "-" for the results.
    calculate();
    copyToClipboard(buildReport(), confirmation);
}
