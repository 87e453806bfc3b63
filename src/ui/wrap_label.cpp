#include "ui/wrap_label.h"

#include "ui/theme/theme.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

namespace ui {

WrapLabel::WrapLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrapLabel::layoutText(QTextLayout &layout, int width) const
{
    // On a right-to-left page Latin runs ("20.140 m") keep their written order.
    QString text = theme::pageText(layoutDirection(), this->text());
    text.replace(u'\n', QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return int(std::ceil(y));
}

QSize WrapLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    const int width = fontMetrics().averageCharWidth() * 4;
    return {width + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

int WrapLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    QTextLayout layout;
    return layoutText(layout, width - m.left() - m.right()) + m.top() + m.bottom();
}

void WrapLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect box = contentsRect();
    QTextLayout layout;
    layoutText(layout, box.width());
    p.setPen(palette().color(foregroundRole()));
    layout.draw(&p, box.topLeft());
}

} // namespace ui
