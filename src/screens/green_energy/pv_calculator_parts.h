#pragma once

// Blocks of the small photovoltaic calculators: a titled card, number fields with a filter,
// rows of buttons.

#include "ui/text_field.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace ui {
class Card;
}

namespace pv {

// A card with a bold heading at its top; the heading is handed back for its text.
ui::Card *titledCard(QLabel **heading);
// A number field seeded with the initial text, typing limited by the filter.
ui::NumberField *filteredField(const QString &initial, ui::NumberField::Filter filter);
// Two widgets side by side: equally wide, or the first taking the free width.
QHBoxLayout *widgetRow(QWidget *first, QWidget *second, bool equal = true);
// Takes the keyboard focus away from the field that has it in the page.
void dropFocus(QWidget *page);

} // namespace pv
