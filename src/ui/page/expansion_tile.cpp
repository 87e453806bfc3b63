/*
 * Puts a checkable list tile above a content widget and shows the content while the tile is
 * checked. The header's checked state is the only record of being expanded: a click and
 * setExpanded() both end in its toggled signal, whose handler updates the content, the arrow and
 * the outside listeners.
 */
#include "ui/page/expansion_tile.h"

#include "ui/kernel/accessibility.h"
#include "ui/page/list_tile.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ui {

ExpansionTile::ExpansionTile(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_header(new ListTile(this))
    , m_arrow(new QLabel)
    , m_content(new QWidget(this))
    , m_contentLayout(new QVBoxLayout(m_content))
{
    setObjectName(u"expansionTile"_qs);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_header->setCheckable(true);
    markExpander(m_header);
    m_arrow->setFixedSize(24, 24);
    // Lets a press on the arrow reach the header, so that it toggles the tile too.
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_header->setTrailingWidget(m_arrow);

    m_contentLayout->setContentsMargins(theme::metrics::tileInsetH, 4, theme::metrics::tileInsetH, 12);
    m_contentLayout->setSpacing(8);
    // Matches the unchecked header, as no toggled signal comes for the starting state.
    m_content->hide();
    outer->addWidget(m_header);
    outer->addWidget(m_content);

    // The content and arrow are up to date before expandedChanged goes out, so a listener sees the
    // new state.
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
    m_header->setTitle(title);
}

QString ExpansionTile::title() const
{
    return m_header->title();
}

void ExpansionTile::setSubtitle(const QString &subtitle)
{
    m_header->setSubtitle(subtitle);
}

QString ExpansionTile::subtitle() const
{
    return m_header->subtitle();
}

void ExpansionTile::setLeadingIcon(const Icon &icon, const QColor &color)
{
    m_header->setLeadingIcon(icon, color);
}

void ExpansionTile::setExpanded(bool expanded)
{
    // Setting the state it already has emits nothing, since toggled comes only on a change.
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
