#include "ui/layout/card.h"

#include "ui/kernel/accessibility.h"
#include "ui/kernel/icon.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"

#include "ui/theme/theme.h"
#include "ui/kernel/shadow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace ui {

Card::Card(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_color(theme::colors().card)
    , m_radius(theme::metrics::cardRadius)
    , m_elevation(theme::metrics::cardElevation)
{
    m_layout->setSpacing(12);
    updateMargins();
}

void Card::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Card::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void Card::setElevation(int elevation)
{
    m_elevation = qMax(0, elevation);
    updateMargins();
    update();
}

void Card::setBorderColor(const QColor &color)
{
    m_border = color;
    update();
}

void Card::setBorderWidth(qreal width)
{
    m_borderWidth = qMax<qreal>(1, width);
    update();
}

void Card::setPadding(int padding)
{
    setPadding(padding, padding, padding, padding);
}

void Card::setPadding(int left, int top, int right, int bottom)
{
    m_padding = QMargins(left, top, right, bottom);
    updateMargins();
}

void Card::setClickable(bool clickable)
{
    m_clickable = clickable;
    // Screen readers see a clickable card as a button.
    if (clickable)
        installAccessibility();
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
    setAttribute(Qt::WA_Hover, clickable);
}

QRectF Card::shapeRect() const
{
    return QRectF(rect()).marginsRemoved(shadowMargins(m_elevation).toMarginsF());
}

void Card::updateMargins()
{
    m_layout->setContentsMargins(m_padding + shadowMargins(m_elevation));
}

void Card::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = shapeRect();
    paintShadowedShape(p, shape, m_radius, m_elevation, m_color);
    QPainterPath path;
    if (m_clickable && (m_hovered || m_pressed)) {
        path.addRoundedRect(shape, m_radius, m_radius);
        p.fillPath(path, QColor(0, 0, 0, m_pressed ? 20 : 10));
    }
    if (m_border.isValid()) {
        if (path.isEmpty())
            path.addRoundedRect(shape, m_radius, m_radius);
        p.setPen(QPen(m_border, m_borderWidth));
        if (m_borderWidth <= 1) {
            p.drawPath(path);
        } else {
            // A wider border lies wholly inside the shape, so the card keeps its outline.
            const qreal inset = m_borderWidth / 2;
            const qreal radius = qMax<qreal>(0, m_radius - inset);
            p.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), radius, radius);
        }
    }
    if (m_clickable && showsFocusRing(this)) {
        p.setPen(QPen(theme::colors().primary, 2));
        p.drawRoundedRect(shape.adjusted(1, 1, -1, -1), m_radius - 1, m_radius - 1);
    }
}

void Card::mousePressEvent(QMouseEvent *event)
{
    if (m_clickable && event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressedAt = event->globalPosition();
        update();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Card::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_clickable && m_pressed && event->button() == Qt::LeftButton) {
        m_pressed = false;
        update();
        const QPointF moved = event->globalPosition() - m_pressedAt;
        if (shapeRect().contains(event->position()) && moved.manhattanLength() < QApplication::startDragDistance())
            emit clicked();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void Card::keyPressEvent(QKeyEvent *event)
{
    if (m_clickable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Card::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void Card::leaveEvent(QEvent *event)
{
    m_hovered = false;
    m_pressed = false;
    update();
    QWidget::leaveEvent(event);
}

Card *card(const CardStyle &style)
{
    auto *c = new Card;
    c->setRadius(style.radius);
    c->setElevation(style.elevation);
    c->setPadding(style.padding);
    c->contentLayout()->setSpacing(style.spacing);
    if (style.color.isValid())
        c->setColor(style.color);
    if (style.border.isValid())
        c->setBorderColor(style.border);
    return c;
}

Card *titledCard(QLabel *title, const CardStyle &style, const QString &iconName)
{
    Card *c = card(style);
    if (iconName.isEmpty()) {
        c->contentLayout()->addWidget(title);
        return c;
    }
    auto *line = new QHBoxLayout;
    line->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(Icon::material(iconName).toPixmap(20, theme::colors().primary));
    line->addWidget(icon, 0, Qt::AlignTop);
    line->addWidget(title, 1);
    c->contentLayout()->addLayout(line);
    return c;
}

Card *errorCard(QLabel **message, int weight)
{
    Card *c = card({.radius = 12, .elevation = 0, .padding = 14, .color = theme::colors().errorContainer});
    QLabel *text = resultLabel(0, weight);
    setTextColor(text, theme::colors().onErrorContainer);
    c->contentLayout()->addWidget(text);
    *message = text;
    c->hide();
    return c;
}

} // namespace ui
