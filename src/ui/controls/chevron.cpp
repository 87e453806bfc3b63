#include "ui/controls/chevron.h"

#include "ui/kernel/icon.h"

#include <QPainter>

namespace ui {

Chevron::Chevron(const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setFixedSize(size, size);
}

QString Chevron::iconName() const
{
    return layoutDirection() == Qt::RightToLeft ? u"chevron_left"_qs : u"chevron_right"_qs;
}

void Chevron::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Icon::material(iconName()).paint(p, rect(), m_color);
}

} // namespace ui
