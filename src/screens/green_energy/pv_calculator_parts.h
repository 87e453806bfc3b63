#pragma once

// Blocks of the small photovoltaic calculators: a titled card, number fields with a filter,
// rows of buttons.

#include "core/decimal_text.h"
#include "ui/fields/text_field.h"

#include <QString>

#include <functional>
#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QWidget;

namespace ui {
class Card;
class WrapButton;
} // namespace ui

namespace pv {

// Two widgets side by side in a field row (their tops and fields' boxes in line): equally wide,
// or the first taking the free width.
QHBoxLayout *widgetRow(QWidget *first, QWidget *second, bool equal = true);
// Two buttons in their row.
struct ButtonPair
{
    ui::WrapButton *first = nullptr;
    ui::WrapButton *second = nullptr;
    QHBoxLayout *row = nullptr;
};
// Copy (outlined) and Share, equally wide: Copy puts the report on the clipboard and confirms
// with the copied message while the page is shown; Share hands it over with the subject.
ButtonPair reportActions(QWidget *page, const std::function<QString()> &report,
                         const std::function<QString()> &subject);
// "-" for an absent or non-finite value, else the value with the fixed decimals.
using core::fixedOrDash;
// The results for a result held as finished text: the result (selectable), the warnings in
// orange and the note in small grey; without a result the no-calculation text.
struct ResultTextBlock
{
    QLabel *result = nullptr;
    QLabel *warnings = nullptr;
    QLabel *note = nullptr;
    QLabel *noCalc = nullptr;
    // The result text ends with a line break, which the page does not show.
    void show(const QString &resultText, const QString &warningsText, const QString &noteText);
};
ResultTextBlock addResultTextBlock(QVBoxLayout *card);
// Title, rule, the result text (or the no-calculation text), the warnings block when there are
// warnings, rule, note; every line ended by a line break.
QString resultTextReport(const QString &title, const QString &resultText, const QString &warningsText,
                         const QString &noteText);
// What the range check of a number field found: a required field that is empty or unreadable
// asks for a number; a value below min or above max names the bound (both inclusive).
struct RangeError
{
    enum Kind { None, EnterNumber, Min, Max } kind = None;
    double bound = 0;
};
RangeError checkRange(const QString &text, const std::optional<double> &value, bool required, double min, double max);
// "Enter a number", or "Min: 0.0" / "Max: 90.0" (the bound in its shortest form, with at least
// one decimal); empty for None.
QString rangeMessage(const RangeError &error);

// Takes the keyboard focus away from the field that has it in the page.
void dropFocus(QWidget *page);

} // namespace pv
