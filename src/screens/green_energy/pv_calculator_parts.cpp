#include "screens/green_energy/pv_calculator_parts.h"

#include "screens/green_energy/pv_page_parts.h"
#include "ui/card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pv {

ui::Card *titledCard(QLabel **heading)
{
    ui::Card *card = flatCard();
    card->contentLayout()->setSpacing(10);
    *heading = pv::heading(16, 700);
    card->contentLayout()->addWidget(*heading);
    return card;
}

ui::NumberField *filteredField(const QString &initial, ui::NumberField::Filter filter)
{
    ui::NumberField *f = numberField(initial);
    f->setFilter(filter);
    return f;
}

QHBoxLayout *widgetRow(QWidget *first, QWidget *second, bool equal)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(first, 1);
    row->addWidget(second, equal ? 1 : 0);
    return row;
}

void dropFocus(QWidget *page)
{
    if (QWidget *focused = page->focusWidget())
        focused->clearFocus();
}

} // namespace pv
