#include "ui/controls/icon_button.h"

#include "ui/kernel/focus_ring.h"
#include "ui/theme/theme.h"

#include <QEvent>

namespace ui {

IconButton::IconButton(const Icon &icon, const QString &label, QWidget *parent)
    : QToolButton(parent)
    , m_icon(icon)
    , m_color(theme::colors().onSurfaceVariant)
{
    setProperty("variant", u"icon"_qs);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(true);
    setLabel(label);
    refreshIcon();
}

void IconButton::setGlyph(const Icon &icon)
{
    m_icon = icon;
    refreshIcon();
}

void IconButton::setIconColor(const QColor &color)
{
    m_color = color;
    refreshIcon();
}

void IconButton::setGlyphSize(int size)
{
    m_size = size;
    refreshIcon();
    updateGeometry();
}

void IconButton::setTargetSize(int size)
{
    m_target = size;
    updateGeometry();
}

void IconButton::setMirroredInRightToLeft(bool mirrored)
{
    m_mirrorRtl = mirrored;
    refreshIcon();
}

bool IconButton::isMirrored() const
{
    return m_mirrorRtl && layoutDirection() == Qt::RightToLeft;
}

void IconButton::setLabel(const QString &label)
{
    m_label = label;
    setToolTip(label);
    setAccessibleName(label);
}

QSize IconButton::sizeHint() const
{
    // The touch target, and room around the glyph.
    return {qMax(m_target, m_size + 16), qMax(m_target, m_size + 16)};
}

void IconButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        refreshIcon();
    QToolButton::changeEvent(event);
}

void IconButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    paintRoundFocus(this, m_color);
}

void IconButton::refreshIcon()
{
    setIconSize(QSize(m_size, m_size));
    setIcon(m_icon.toIcon(m_size, m_color, isMirrored()));
}

} // namespace ui
