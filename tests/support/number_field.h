#pragma once

// A page's number field, found by the name of its edit as a test names it.

#include "support/ui_driver.h"
#include "ui/fields/text_field.h"

#include <QLineEdit>

namespace testing_ui {

// The number field around the edit with this name; none where there is none.
inline ui::NumberField *numberField(QWidget *root, const QString &name)
{
    for (QWidget *w = find<QLineEdit>(root, name); w; w = w->parentWidget())
        if (auto *field = qobject_cast<ui::NumberField *>(w))
            return field;
    return nullptr;
}

} // namespace testing_ui
