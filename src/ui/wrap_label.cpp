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

void WrapLabel::setMaximumLines(int lines)
{
    m_maxLines = qMax(0, lines);
    updateGeometry();
    update();
}

bool WrapLabel::isElided() const
{
    QTextLayout layout;
    QString elided;
    layoutText(layout, contentsRect().width(), &elided);
    return !elided.isEmpty();
}

int WrapLabel::layoutText(QTextLayout &layout, int width, QString *elided) const
{
    // On a right-to-left page Latin runs ("20.140 m") keep their written order.
    theme::setUpParagraph(layout, layoutDirection(), QString(this->text()).replace(u'\n', QChar::LineSeparator), font(),
                          alignment(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString text = layout.text();
    qreal y = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (m_maxLines > 0 && ++lines == m_maxLines) {
            const int end = line.textStart() + line.textLength();
            if (end < text.size() && elided) {
                QString rest = text.mid(line.textStart());
                rest.replace(QChar::LineSeparator, u' ');
                *elided = QFontMetrics(font()).elidedText(rest, Qt::ElideRight, qMax(1, width));
            }
            break;
        }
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
    QString elided;
    layoutText(layout, box.width(), &elided);
    p.setPen(palette().color(foregroundRole()));
    if (elided.isEmpty()) {
        layout.draw(&p, box.topLeft());
        return;
    }
    // Every line but the last as laid out; the last one cut with its ellipsis.
    const int last = layout.lineCount() - 1;
    for (int i = 0; i < last; ++i)
        layout.lineAt(i).draw(&p, box.topLeft());
    const QTextLine line = layout.lineAt(last);
    const QRect lineBox(box.left(), box.top() + int(line.y()), box.width(), int(std::ceil(line.height())));
    p.setFont(font());
    p.drawText(lineBox,
               theme::labelTextFlags(layoutDirection(), alignment(),
                                     int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine, elided),
               elided);
}

} // namespace ui
