#include "ui/expansion_tile.h"

#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ui {
namespace {

// The clickable header: its children are laid out by a layout, it paints only its state layer.
class Header : public QAbstractButton
{
public:
    explicit Header(QWidget *parent)
        : QAbstractButton(parent)
    {
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::StrongFocus);
    }

    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }
    bool hasHeightForWidth() const override { return layout() && layout()->hasHeightForWidth(); }
    int heightForWidth(int w) const override { return layout() ? layout()->totalHeightForWidth(w) : -1; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (isDown() || underMouse())
            p.fillRect(rect(), QColor(0, 0, 0, isDown() ? 20 : 10));
        if (hasFocus()) {
            p.setPen(QPen(theme::colors().primary, 2));
            p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }
};

} // namespace

ExpansionTile::ExpansionTile(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_header(new Header(this))
    , m_leading(new QLabel(m_header))
    , m_title(new QLabel(m_header))
    , m_subtitle(new QLabel(m_header))
    , m_arrow(new QLabel(m_header))
    , m_content(new QWidget(this))
    , m_contentLayout(new QVBoxLayout(m_content))
{
    setObjectName(u"expansionTile"_qs);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(theme::metrics::tileInsetH, 8, theme::metrics::tileInsetH, 8);
    row->setSpacing(16);
    m_leading->setFixedSize(24, 24);
    m_leading->hide();
    row->addWidget(m_leading, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_title->setObjectName(u"tileTitle"_qs);
    m_subtitle->setObjectName(u"tileSubtitle"_qs);
    for (QLabel *l : {m_title, m_subtitle}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    m_subtitle->hide();
    row->addLayout(texts, 1);
    m_arrow->setFixedSize(24, 24);
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);
    for (QLabel *l : {m_leading, m_title, m_subtitle, m_arrow})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_contentLayout->setContentsMargins(theme::metrics::tileInsetH, 4, theme::metrics::tileInsetH, 12);
    m_contentLayout->setSpacing(8);
    m_content->hide();
    outer->addWidget(m_header);
    outer->addWidget(m_content);

    connect(m_header, &QAbstractButton::toggled, this, [this](bool on) {
        m_content->setVisible(on);
        refreshArrow();
        emit expandedChanged(on);
    });
    setTitle(title);
    refreshArrow();
}

void ExpansionTile::setTitle(const QString &title)
{
    m_title->setText(title);
    m_header->setAccessibleName(title);
}

QString ExpansionTile::title() const
{
    return m_title->text();
}

void ExpansionTile::setSubtitle(const QString &subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
}

QString ExpansionTile::subtitle() const
{
    return m_subtitle->text();
}

void ExpansionTile::setLeadingIcon(const Icon &icon, const QColor &color)
{
    m_leading->setPixmap(icon.toPixmap(24, color.isValid() ? color : theme::colors().onSurfaceVariant));
    m_leading->setVisible(!icon.isNull());
}

void ExpansionTile::setExpanded(bool expanded)
{
    m_header->setChecked(expanded);
}

bool ExpansionTile::isExpanded() const
{
    return m_header->isChecked();
}

void ExpansionTile::refreshArrow()
{
    m_arrow->setPixmap(Icon::pixmap(isExpanded() ? u"expand_less" : u"expand_more", 24, theme::colors().onSurfaceVariant));
}

} // namespace ui
