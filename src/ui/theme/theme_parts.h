#pragma once

// The file-local helpers that several of the theme's sources share.

#include "ui/theme/theme.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QStringView>

#include <functional>

namespace theme {
namespace {

inline QColor withAlpha(QColor c, qreal alpha)
{
    c.setAlphaF(float(alpha));
    return c;
}

// The flags that draw a text as the paragraph: its side and its direction.
inline int paragraphFlags(const Paragraph &shape, int flags)
{
    return (flags & ~int(Qt::AlignHorizontal_Mask | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft)) | int(shape.side)
           | (shape.reading == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
}

// A font's advance of a Latin term.
inline std::function<qreal(QStringView)> advanceIn(const QFont &font)
{
    return [metrics = QFontMetricsF(font)](QStringView term) { return metrics.horizontalAdvance(term.toString()); };
}

} // namespace
} // namespace theme
