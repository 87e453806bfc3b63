#include "screens/calibration/calibration_sheet.h"

#include "screens/calibration/calibration_numbers.h"
#include "ui/page/action_row.h"
#include "ui/fields/form_grid.h"
#include "ui/page/report_buttons.h"
#include "ui/fields/text_field.h"

#include <QPushButton>

#include <cmath>

namespace calibration_sheet {

bool checkNumber(ui::TextField *field, bool required, const QString &message)
{
    const QString text = field->text();
    const std::optional<double> value = calibration::readNumber(text);
    const bool valid = (!required && text.trimmed().isEmpty()) || (value && std::isfinite(*value));
    field->setErrorText(valid ? QString() : message);
    return valid;
}

void describe(ui::TextField *field, const QString &label, const QString &hint, const QString &helper)
{
    field->setLabel(label);
    field->setHint(hint);
    field->setHelperText(helper);
}

CalculateClear calculateClearButtons()
{
    CalculateClear b{ui::oneLineIconButton(u"calculate", ui::ButtonVariant::Filled, 18),
                     ui::oneLineIconButton(u"refresh", ui::ButtonVariant::Outlined, 18), new ui::ActionRow};
    b.row->addButton(b.calculate);
    b.row->addButton(b.clear);
    return b;
}

} // namespace calibration_sheet
