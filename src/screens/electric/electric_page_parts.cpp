#include "screens/electric/electric_page_parts.h"

#include "ui/card.h"
#include "ui/result_row.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace electric_page {

ui::Card *resultCard()
{
    auto *card = new ui::Card;
    card->setRadius(16);
    card->setElevation(2);
    card->setPadding(16);
    card->contentLayout()->setSpacing(8);
    return card;
}

ui::ResultRow *monoRow()
{
    auto *row = new ui::ResultRow;
    QFont label = row->labelLabel()->font();
    label.setWeight(QFont::DemiBold);
    row->labelLabel()->setFont(label);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(row->valueLabel()->font().pixelSize() > 0 ? row->valueLabel()->font().pixelSize() : 15);
    row->valueLabel()->setFont(mono);
    return row;
}

} // namespace electric_page
