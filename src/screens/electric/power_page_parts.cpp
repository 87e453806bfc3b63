#include "screens/electric/power_page_parts.h"

#include "ui/card.h"
#include "ui/page_parts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace power_page {

QLabel *styledLabel(int pixelSize, int weight, const QColor &color)
{
    QLabel *label = ui::plainLabel();
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    label->setFont(f);
    ui::setTextColor(label, color);
    return label;
}

ui::Card *whiteCard(int radius, int padding, int spacing)
{
    auto *card = new ui::Card;
    card->setRadius(radius);
    card->setElevation(1);
    card->setBorderColor(kCardBorder);
    card->setPadding(padding);
    card->contentLayout()->setSpacing(spacing);
    return card;
}

} // namespace power_page
