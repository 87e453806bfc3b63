#pragma once

// Measures of a selectable label's text laid out at a width other than its document's.

#include <QFont>
#include <QString>

class QTextDocument;

namespace theme {

// The widest line of a left-to-right paragraph wrapped in width (unbroken where width is 0).
qreal widestLine(const QString &paragraph, const QFont &font, qreal width);

// The height of document laid out at width, its own width left as it was.
qreal documentHeightAt(QTextDocument *document, qreal width);

} // namespace theme
