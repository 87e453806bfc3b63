#include "ui/layout/capsule_label.h"

#include "ui/layout/page_parts.h"

#include <QPainter>

namespace ui {

CapsuleLabel::CapsuleLabel(const CapsuleStyle &style, QWidget *parent)
    : QLabel(parent)
    , m_fill(style.fill)
    , m_outline(style.outline)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(style.wraps);
    setAlignment(Qt::AlignCenter);
    setContentsMargins(style.padding);
    QFont f = font();
    if (style.pixelSize > 0)
        f.setPixelSize(style.pixelSize);
    f.setWeight(QFont::Weight(style.weight));
    setFont(f);
    if (!style.wraps)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CapsuleLabel::setColor(const QColor &color)
{
    m_color = color;
    setTextColor(this, color);
    update();
}

void CapsuleLabel::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_color;
    fill.setAlphaF(m_fill);
    p.setBrush(fill);
    if (m_outline > 0) {
        QColor outline = m_color;
        outline.setAlphaF(m_outline);
        p.setPen(QPen(outline, 1));
    } else {
        p.setPen(Qt::NoPen);
    }
    // Half a pixel in: a 1-pixel outline then covers the outermost pixels exactly.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin<qreal>(r.height() / 2, 18);
    p.drawRoundedRect(r, radius, radius);
    p.end();
    QLabel::paintEvent(event);
}

} // namespace ui
