#include "screens/green_energy/pv_calculator_parts.h"

#include "core/decimal_text.h"
#include "core/text_report.h"
#include "l10n/app_localizations.h"
#include "screens/green_energy/pv_page_parts.h"
#include "ui/fields/form_grid.h"
#include "ui/layout/card.h"
#include "ui/layout/page_parts.h"
#include "ui/page/report_buttons.h"
#include "ui/controls/wrap_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace pv {

QHBoxLayout *widgetRow(QWidget *first, QWidget *second, bool equal)
{
    // The kit's field row: two fields' boxes stay in line below their labels, a message under
    // one of them hangs below.
    auto *row = new ui::FieldRowLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(first, 1, Qt::AlignTop);
    row->addWidget(second, equal ? 1 : 0, Qt::AlignTop);
    return row;
}

ButtonPair reportActions(QWidget *page, const std::function<QString()> &report,
                         const std::function<QString()> &subject)
{
    ButtonPair p;
    p.first = ui::iconButton(u"content_copy", ui::ButtonVariant::Outlined);
    p.second = ui::iconButton(u"share");
    QObject::connect(p.first, &QPushButton::clicked, page, [page, report] {
        copyReport(page, report(), [] { return AppLocalizations::of().pv_common_copied(); });
    });
    QObject::connect(p.second, &QPushButton::clicked, page, [report, subject] { shareReport(report(), subject()); });
    p.row = widgetRow(p.first, p.second);
    return p;
}

ResultTextBlock addResultTextBlock(QVBoxLayout *card)
{
    ResultTextBlock b;
    b.result = ui::plainLabel();
    b.result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    b.warnings = ui::styledLabel({0, 0, orange()});
    b.note = ui::styledLabel({12, 0, greyText()});
    b.noCalc = ui::styledLabel({0, 0, greyText()});
    for (QLabel *l : {b.result, b.warnings, b.note, b.noCalc})
        card->addWidget(l);
    return b;
}

void ResultTextBlock::show(const QString &resultText, const QString &warningsText, const QString &noteText)
{
    const bool has = !resultText.isEmpty();
    result->setText(resultText.endsWith(u'\n') ? resultText.chopped(1) : resultText);
    result->setVisible(has);
    warnings->setText(warningsText);
    warnings->setVisible(has && !warningsText.isEmpty());
    note->setText(noteText);
    note->setVisible(has);
    noCalc->setText(AppLocalizations::of().pv_common_noCalcYet());
    noCalc->setVisible(!has);
}

QString resultTextReport(const QString &title, const QString &resultText, const QString &warningsText,
                         const QString &noteText)
{
    const AppLocalizations &l = AppLocalizations::of();
    const QString dash = u"—"_qs;
    core::TextReport r(title);
    r.text(dash);
    r.text(resultText.isEmpty() ? l.pv_common_noCalcYet() : resultText);
    if (!warningsText.isEmpty())
        r.text(dash).text(l.pv_common_warnings()).text(warningsText);
    r.text(dash).text(noteText);
    return r.toText(core::TextReport::Ending::Newline);
}

RangeError checkRange(const QString &text, const std::optional<double> &value, bool required, double min, double max)
{
    if (!required && text.trimmed().isEmpty())
        return {};
    if (!value || std::isnan(*value))
        return {RangeError::EnterNumber, 0};
    if (*value < min)
        return {RangeError::Min, min};
    if (*value > max)
        return {RangeError::Max, max};
    return {};
}

QString rangeMessage(const RangeError &error)
{
    const AppLocalizations &l = AppLocalizations::of();
    switch (error.kind) {
    case RangeError::None:
        return {};
    case RangeError::EnterNumber:
        return l.pv_common_enterNumber();
    case RangeError::Min:
        return l.pv_common_min() + u": "_qs + core::shortestDecimal(error.bound);
    case RangeError::Max:
        return l.pv_common_max() + u": "_qs + core::shortestDecimal(error.bound);
    }
    return {};
}

void dropFocus(QWidget *page)
{
    if (QWidget *focused = page->focusWidget())
        focused->clearFocus();
}

} // namespace pv
