#include "ui/line_breaks.h"

#include "ui/theme/theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace ui {

namespace {

constexpr char16_t kHyphen = u'-';
constexpr char16_t kIsolate = 0x2066;
constexpr char16_t kPopIsolate = 0x2069;

} // namespace

QString wholeTerms(Qt::LayoutDirection page, const QString &text, const QFont &font, qreal width)
{
    QString out = theme::pageText(page, text);
    const QFontMetricsF metrics(font);
    qsizetype start = -1;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] == kIsolate) {
            start = i + 1;
        } else if (out[i] == kPopIsolate && start >= 0) {
            const QStringView term = QStringView(out).mid(start, i - start);
            // A pixel to spare, so that the layout surely keeps it on one line.
            if (term.contains(u' ') && metrics.horizontalAdvance(term.toString()) <= width - 1)
                for (qsizetype k = start; k < i; ++k)
                    if (out[k] == u' ')
                        out[k] = QChar(0x00A0);
            start = -1;
        }
    }
    return out;
}

bool endsInsideWord(const QTextLayout &layout, const QTextLine &line)
{
    const QString text = layout.text();
    const int end = line.textStart() + line.textLength();
    if (end <= 0 || end >= text.size())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(end);
    return !finder.isAtBoundary();
}

qreal breakParagraph(QTextLayout &layout, Qt::LayoutDirection page, const QString &text, const QFont &font,
                     Qt::Alignment alignment, qreal width, int maxLines)
{
    const qreal room = qMax<qreal>(1, width);
    theme::setUpParagraph(layout, page, wholeTerms(page, theme::unbrokenUnits(text), font, room), font, alignment,
                          QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal hyphen = QFontMetricsF(font).horizontalAdvance(QChar(kHyphen));
    qreal y = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        if (endsInsideWord(layout, line))
            line.setLineWidth(qMax<qreal>(1, room - hyphen));
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (maxLines > 0 && ++lines == maxLines)
            break;
    }
    layout.endLayout();
    return y;
}

void drawParagraph(QPainter &painter, const QTextLayout &layout, const QPointF &origin, int count)
{
    const int lines = count < 0 ? layout.lineCount() : qMin(count, layout.lineCount());
    const bool rtl = layout.textOption().textDirection() == Qt::RightToLeft;
    const QFontMetricsF metrics(layout.font());
    const QString hyphen(QChar{kHyphen});
    painter.save();
    painter.setFont(layout.font());
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&painter, origin);
        if (!endsInsideWord(layout, line))
            continue;
        const QRectF ink = line.naturalTextRect();
        const qreal x = rtl ? ink.left() - metrics.horizontalAdvance(hyphen) : ink.right();
        painter.drawText(QPointF(origin.x() + x, origin.y() + line.y() + line.ascent()), hyphen);
    }
    painter.restore();
}

} // namespace ui
