#include "screens/electric/electric_page_parts.h"

#include "ui/card.h"
#include "ui/drop_down.h"
#include "ui/result_row.h"
#include "ui/style.h"

#include <QFontDatabase>
#include <QHBoxLayout>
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

QWidget *captionRow(QLabel *caption, ui::DropDown *drop)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    caption->setTextFormat(Qt::PlainText);
    ui::setTextRole(caption, ui::TextRole::BodyMedium);
    // It keeps its width while the row has room, and wraps when the row is too narrow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    caption->setSizePolicy(policy);
    caption->setBuddy(drop->combo());
    // The drop-down shows its whole choice; the caption wraps first.
    drop->combo()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    drop->setSizePolicy(QSizePolicy::Minimum, drop->sizePolicy().verticalPolicy());
    layout->addWidget(caption, 0, Qt::AlignVCenter);
    layout->addWidget(drop, 1, Qt::AlignVCenter);
    return row;
}

void setCaption(QLabel *caption, ui::DropDown *drop, const QString &text)
{
    caption->setText(text);
    // The drop-down's own label stays hidden; it names the drop-down for screen readers.
    drop->setHiddenLabel(text);
}

} // namespace electric_page
