#include "ui/wrap_label.h"

#include "ui/theme/theme.h"
#include "ui/wrap_button.h"

#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace ui {

namespace {

constexpr char16_t kHyphen = u'-';

// Whether a line that ends at end breaks text inside a word: no break chance there.
bool breaksInsideWord(const QString &text, int end)
{
    if (end <= 0 || end >= text.size())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(end);
    return !finder.isAtBoundary();
}

} // namespace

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
    theme::setUpParagraph(layout, layoutDirection(), shownText().replace(u'\n', QChar::LineSeparator), font(), alignment(),
                          QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString text = layout.text();
    qreal y = 0;
    int lines = 0;
    layout.beginLayout();
    const qreal hyphen = QFontMetricsF(font()).horizontalAdvance(QChar(kHyphen));
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        // A word wider than the line breaks with a hyphen, for which the line leaves room.
        if (breaksInsideWord(text, line.textStart() + line.textLength()))
            line.setLineWidth(qMax<qreal>(1, width - hyphen));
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

QString WrapLabel::shownText() const
{
    // A buddy's label reads "&&" as "&" and a single "&" as a mnemonic mark.
    return buddy() ? WrapButton::shownText(text()) : text();
}

qreal WrapLabel::widestWord() const
{
    const QString text = theme::pageText(layoutDirection(), shownText());
    const QFontMetricsF metrics(font());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qreal widest = 0;
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary())
        widest = qMax(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
    return widest;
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
    QRect box = contentsRect();
    QTextLayout layout;
    QString elided;
    const int textHeight = layoutText(layout, box.width(), &elided);
    // Lines stand at the top of a taller label, or at its bottom where it is aligned there (a
    // field's label over its field).
    if (alignment() & Qt::AlignBottom)
        box.setTop(qMax(box.top(), box.bottom() + 1 - textHeight));
    p.setPen(palette().color(foregroundRole()));
    // The hyphens of the lines that break inside a word, at each line's end.
    const QString text = layout.text();
    const bool rtl = layout.textOption().textDirection() == Qt::RightToLeft;
    const QFontMetricsF metrics(font());
    const int drawn = elided.isEmpty() ? layout.lineCount() : layout.lineCount() - 1;
    p.setFont(font());
    for (int i = 0; i < drawn; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (!breaksInsideWord(text, line.textStart() + line.textLength()))
            continue;
        const QRectF ink = line.naturalTextRect();
        const qreal x = rtl ? ink.left() - metrics.horizontalAdvance(QChar(kHyphen)) : ink.right();
        p.drawText(QPointF(box.left() + x, box.top() + line.y() + line.ascent()), QString(QChar(kHyphen)));
    }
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
