#include "ui/fit_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace ui {

FitLabel::FitLabel(QWidget *parent)
    : FitLabel(QString(), parent)
{
}

FitLabel::FitLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FitLabel::setMinimumScale(qreal scale)
{
    m_minimumScale = qBound(0.05, scale, 1.0);
    update();
}

void FitLabel::setCapitalization(QFont::Capitalization capitalization)
{
    if (m_capitalization == capitalization)
        return;
    m_capitalization = capitalization;
    updateGeometry();
    update();
}

QFont FitLabel::drawFont() const
{
    QFont f = font();
    f.setCapitalization(m_capitalization);
    return f;
}

int FitLabel::naturalWidth() const
{
    ensurePolished();
    return int(std::ceil(QFontMetricsF(drawFont()).horizontalAdvance(text())));
}

qreal FitLabel::fitScale() const
{
    const qreal natural = QFontMetricsF(drawFont()).horizontalAdvance(text());
    const qreal available = contentsRect().width();
    if (natural <= 0 || natural <= available)
        return 1.0;
    return available / natural;
}

qreal FitLabel::scale() const
{
    return qMax(fitScale(), m_minimumScale);
}

bool FitLabel::isElided() const
{
    return fitScale() < m_minimumScale;
}

QSize FitLabel::sizeHint() const
{
    ensurePolished();
    const QMargins m = contentsMargins();
    const QFontMetricsF fm(drawFont());
    return {naturalWidth() + m.left() + m.right(), int(std::ceil(fm.height())) + m.top() + m.bottom()};
}

QSize FitLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), int(std::ceil(QFontMetricsF(drawFont()).height())) + m.top() + m.bottom()};
}

void FitLabel::paintEvent(QPaintEvent *)
{
    const QRectF area = contentsRect();
    if (text().isEmpty() || area.width() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(drawFont());
    p.setPen(palette().color(foregroundRole()));
    const qreal s = scale();
    QString shown = text();
    if (isElided())
        shown = QFontMetricsF(drawFont()).elidedText(shown, Qt::ElideRight, area.width() / s);
    // Scale about the content box: its height keeps the text centred vertically.
    p.translate(area.topLeft());
    p.scale(s, s);
    const QRectF box(0, 0, area.width() / s, area.height() / s);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    p.drawText(box, int((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

void FitLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        updateGeometry();
    QLabel::changeEvent(event);
}

} // namespace ui
