/*
 * Builds the small styled pieces that the power pages share: labels, bordered cards and the tabs
 * of an app bar. Each function returns a new object for the caller to place.
 */
#include "screens/electric/power_page_parts.h"

#include "ui/card.h"
#include "ui/page_parts.h"
#include "ui/tab_bar.h"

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

ui::TabBar *appBarTabs(int count, QWidget *parent)
{
    auto *tabs = new ui::TabBar(parent);
    // The tabs start with empty texts, so the caller has to name them.
    for (int i = 0; i < count; ++i)
        tabs->addTab(QString());
    tabs->setScrollable(true);
    const QColor white(Qt::white);
    QColor faded = white;
    // Unselected labels take the same white at 70 % opacity, so they recede against kPrimary.
    faded.setAlphaF(0.7f);
    tabs->setColors(white, faded, white);
    tabs->setBackgroundColor(kPrimary);
    return tabs;
}

} // namespace power_page
