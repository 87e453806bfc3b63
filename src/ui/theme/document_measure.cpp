#include "ui/theme/document_measure.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextLayout>

namespace theme {

qreal widestLine(const QString &paragraph, const QFont &font, qreal width)
{
    const qreal whole = QFontMetricsF(font).horizontalAdvance(paragraph);
    if (width <= 0 || whole <= width)
        return whole;
    QTextLayout layout(paragraph, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        widest = qMax(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

qreal documentHeightAt(QTextDocument *document, qreal width)
{
    if (width <= 0 || document->textWidth() <= 0 || qAbs(document->textWidth() - width) < 0.5)
        return document->size().height();
    const QSignalBlocker quiet(document);
    const qreal was = document->textWidth();
    document->setTextWidth(width);
    const qreal height = document->size().height();
    document->setTextWidth(was);
    return height;
}

} // namespace theme
