/*
 * Builds clickable cards and lays them out in a grid that computes its own geometry instead of
 * using a QLayout. One function, arrange(), both measures and places: heightForWidth() calls it to
 * measure only, while resizes and layout requests call it to move the cards. Sharing that code
 * keeps the height reported to the parent in step with where the cards really end. pickText()
 * stands apart and chooses a menu text by language code.
 */
#include "screens/green_energy/menu_card_grid.h"

#include "ui/controls/chevron.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/shadow.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace green_energy {

namespace {

QFont fontOf(int pixelSize, int weight)
{
    QFont f = theme::bodyFont();
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    return f;
}

} // namespace

QString pickText(const MenuTexts &texts, const QString &languageCode)
{
    // The values index MenuTexts, so their order must stay that of the array: Ar is 0, Tr is 9, Zh
    // is 11.
    enum Lang { Ar, Az, De, En, Es, Fr, Hi, It, Ru, Tr, Uk, Zh };
    static const std::pair<const char16_t *, Lang> prefixes[] = {
        {u"tr", Tr}, {u"es", Es}, {u"fr", Fr}, {u"de", De}, {u"it", It}, {u"uk", Uk}, {u"ua", Uk},
        {u"az", Az}, {u"hi", Hi}, {u"ar", Ar}, {u"ru", Ru}, {u"zh", Zh}, {u"ch", Zh},
    };
    const QString code = languageCode.toLower();
    Lang lang = En;
    // For example "tr_TR" becomes "tr_tr", matches the first prefix and yields texts[9]; "pt"
    // matches none and keeps En.
    for (const auto &[prefix, candidate] : prefixes)
        if (code.startsWith(QStringView(prefix))) {
            lang = candidate;
            break;
        }
    // No length is passed, so each text must end in a null character.
    return QString::fromUtf16(texts[std::size_t(lang)]);
}

MenuCard::MenuCard(const QString &iconName, QWidget *parent)
    : ui::Card(parent)
    , m_title(new ui::WrapLabel(this))
    , m_subtitle(new ui::WrapLabel(this))
    , m_open(new QLabel(this))
    , m_chevron(new ui::Chevron(theme::colors().primary, 24, this))
{
    const QColor primary = theme::colors().primary;
    setColor(theme::colors().surface);
    setBorderColor(QColor(0, 0, 0, 20));
    setRadius(18);
    setElevation(1);
    setPadding(14);
    setClickable(true);

    auto *icon = new QLabel(this);
    icon->setPixmap(ui::Icon::pixmap(iconName, 34, primary));
    icon->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_title->setFont(fontOf(16, 900));
    m_subtitle->setFont(fontOf(theme::metrics::bodySize, 400));
    ui::setTextColor(m_subtitle, QColor(0, 0, 0, 153));
    for (QLabel *l : {m_title, m_subtitle}) {
        l->setWordWrap(true);
        // Plain text keeps characters such as "<" from being read as markup.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    }
    m_open->setFont(fontOf(theme::metrics::bodySize, 800));
    m_open->setTextFormat(Qt::PlainText);
    ui::setTextColor(m_open, primary);

    QVBoxLayout *layout = contentLayout();
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addSpacing(10);
    layout->addWidget(m_title);
    layout->addSpacing(6);
    layout->addWidget(m_subtitle);
    // Takes up the spare height, so the open labels line up along the bottom when a taller
    // neighbour stretches the row.
    layout->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(m_open);
    row->addWidget(m_chevron);
    row->addStretch(1);
    layout->addLayout(row);
}

void MenuCard::setTexts(const QString &title, const QString &subtitle, const QString &openLabel)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_open->setText(openLabel);
    setAccessibleName(title);
}

MenuCardGrid::MenuCardGrid(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"scrollContent"_qs);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells a parent layout that the height depends on the width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Cards fill the cells in the order they are added. Nothing is placed here; that happens at the
// next resize or layout request.
void MenuCardGrid::addCard(ui::Card *card)
{
    card->setParent(this);
    m_cards << card;
}

int MenuCardGrid::columnsFor(int gridWidth)
{
    if (gridWidth >= 900)
        return 4;
    if (gridWidth >= 600)
        return 3;
    return 2;
}

bool MenuCardGrid::event(QEvent *event)
{
    // Arrives when a card's size needs change, for instance through longer texts. With no QLayout
    // to react, the grid places the cards again and then tells its parent that its own height may
    // differ.
    if (event->type() == QEvent::LayoutRequest) {
        arrange(width(), true);
        updateGeometry();
    }
    return QWidget::event(event);
}

void MenuCardGrid::resizeEvent(QResizeEvent *event)
{
    arrange(width(), true);
    QWidget::resizeEvent(event);
}

// For a width of 632 the inner width is 600, giving 3 columns of (600 - 24) / 3 = 192 and rows at
// least 192 / 1.05 ≈ 182.9 high; three cards then take 215 in all.
int MenuCardGrid::arrange(int width, bool place) const
{
    const int inner = width - 2 * Padding;
    const int cols = columnsFor(inner);
    const qreal cellWidth = qMax<qreal>(0, (inner - Spacing * (cols - 1)) / qreal(cols));
    // A card's geometry includes room for its shadow, so widths are measured with these margins
    // added and heights with them taken off. The 1 equals the elevation set in MenuCard.
    const QMargins shadow = ui::shadowMargins(1);
    const int cardWidth = int(std::floor(cellWidth));
    qreal y = Padding;
    for (qsizetype first = 0; first < m_cards.size(); first += cols) {
        qreal rowHeight = cellWidth / Ratio;
        for (qsizetype i = first; i < qMin(first + cols, m_cards.size()); ++i) {
            const int need = m_cards[i]->heightForWidth(cardWidth + shadow.left() + shadow.right());
            rowHeight = qMax<qreal>(rowHeight, need - shadow.top() - shadow.bottom());
        }
        // A second pass, because the row's height is known only once all its cards are measured;
        // it is skipped when only the height is wanted.
        for (qsizetype i = first; place && i < qMin(first + cols, m_cards.size()); ++i) {
            const qreal x = Padding + (i - first) * (cellWidth + Spacing);
            const QRect cell(int(std::round(x)), int(std::round(y)), cardWidth, int(std::round(rowHeight)));
            // x is counted from the left; visualRect() mirrors the cell for right-to-left
            // languages.
            m_cards[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(), cell).marginsAdded(shadow));
        }
        y += rowHeight + Spacing;
    }
    // Takes back the gap added after the last row.
    return int(std::ceil(y - Spacing)) + Padding;
}

} // namespace green_energy
