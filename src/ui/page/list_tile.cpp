/*
 * A whole row that acts as one button: icon, title over subtitle, and an optional widget at the
 * end. The child labels let the mouse through, so the button beneath gets hover and clicks. Sizes
 * all come from the layout, which lets the row grow taller as its texts wrap, and paintEvent()
 * adds just the feedback behind the labels.
 */
#include "ui/page/list_tile.h"

#include "ui/kernel/style.h"
#include "ui/theme/theme.h"
#include "ui/text/wrap_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui {

ListTile::ListTile(QWidget *parent)
    : QAbstractButton(parent)
    , m_leading(new QLabel(this))
    , m_title(new WrapLabel(this))
    , m_subtitle(new WrapLabel(this))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    // A button holds its preferred width; a row shrinks to the page's and wraps its texts.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(theme::metrics::tileInsetH, 8, theme::metrics::tileInsetH, 8);
    row->setSpacing(16);
    m_leading->setFixedSize(24, 24);
    // A hidden label takes no room in the layout. Once shown, the icon and its gap take 24 + 16 =
    // 40 px from the texts, which may wrap them onto more lines.
    m_leading->hide();
    row->addWidget(m_leading, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title->setObjectName(u"tileTitle"_qs);
    m_subtitle->setObjectName(u"tileSubtitle"_qs);
    for (WrapLabel *l : {m_title, m_subtitle}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(l);
    }
    m_subtitle->hide();
    m_leading->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The stretch gives the texts all spare width and so pushes a trailing widget to the far edge.
    row->addLayout(texts, 1);
}

void ListTile::setLeadingIcon(const Icon &icon, const QColor &color)
{
    // An invalid colour means the theme's; a null icon hides the label, whatever its pixmap.
    m_leading->setPixmap(icon.toPixmap(24, color.isValid() ? color : theme::colors().onSurfaceVariant));
    setShown(m_leading, !icon.isNull());
}

void ListTile::setTitle(const QString &title)
{
    m_title->setText(title);
    // The title is painted by a child label, so the button has no text of its own for a screen
    // reader to announce.
    setAccessibleName(title);
}

QString ListTile::title() const
{
    return m_title->text();
}

void ListTile::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    setShown(m_subtitle, !subtitle.isEmpty());
}

QString ListTile::subtitle() const
{
    return m_subtitle->text();
}

void ListTile::setMaximumLines(int titleLines, int subtitleLines)
{
    m_title->setMaximumLines(titleLines);
    m_subtitle->setMaximumLines(subtitleLines);
}

void ListTile::setTrailingWidget(QWidget *widget)
{
    // The tile owns its trailing widget: the previous one is deleted at once, and null just
    // removes it.
    delete m_trailing;
    m_trailing = widget;
    if (widget)
        static_cast<QHBoxLayout *>(layout())->addWidget(widget, 0, Qt::AlignVCenter);
}

QSize ListTile::sizeHint() const
{
    return layout()->sizeHint();
}

QSize ListTile::minimumSizeHint() const
{
    return layout()->minimumSize();
}

bool ListTile::hasHeightForWidth() const
{
    return layout()->hasHeightForWidth();
}

int ListTile::heightForWidth(int width) const
{
    // The total includes the layout's margins, 8 px above and 8 below.
    return layout()->totalHeightForWidth(width);
}

void ListTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Pressed wins over hovered: black at alpha 20 rather than 10 out of 255.
    if (isDown() || underMouse())
        p.fillRect(rect(), QColor(0, 0, 0, isDown() ? 20 : 10));
    if (showsFocusRing(this)) {
        p.setPen(QPen(theme::colors().primary, 2));
        // A 2 px pen is centred on its path, so moving the path in by 1 keeps the full stroke
        // inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace ui
