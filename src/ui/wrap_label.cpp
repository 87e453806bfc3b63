#include "ui/wrap_label.h"

#include "core/bidi_text.h"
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
    QString text = theme::pageText(layoutDirection(), this->text());
    text.replace(u'\n', QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(paragraphDirection());
    layout.setTextOption(option);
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

Qt::LayoutDirection WrapLabel::paragraphDirection() const
{
    // A text without right-to-left letters ("1.4003 (3CR12)") keeps its own order on any page.
    return layoutDirection() == Qt::RightToLeft && core::hasRightToLeftLetters(text()) ? Qt::RightToLeft
                                                                                       : Qt::LeftToRight;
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
    const int direction = paragraphDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    p.drawText(lineBox, int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextSingleLine | direction,
               elided);
}

} // namespace ui
