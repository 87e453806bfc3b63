#include "ui/theme/theme.h"

#include "ui/theme/theme_parts.h"

#include "core/bidi_text.h"
#include "core/label_text.h"
#include "core/bounded_memo.h"

#include <QFontMetrics>
#include <QHash>
#include <QStyle>
#include <QTextLayout>

namespace theme {

bool hasRightToLeftLetters(const QString &text)
{
    return core::hasRightToLeftLetters(text);
}

QRect textBounds(const QFont &font, const QRect &rect, int flags, const QString &text)
{
    struct Key
    {
        QFont font;
        QSize size;
        int flags;
        QString text;
        bool operator==(const Key &other) const = default;
    };
    struct Hash
    {
        size_t operator()(const Key &k) const noexcept
        {
            return qHashMulti(0, k.font, k.size.width(), k.size.height(), k.flags, k.text);
        }
    };
    static core::BoundedMemo<Key, QRect, Hash> measured(8192);
    return measured
        .get(Key{font, rect.size(), flags, text},
             [&] { return QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), rect.size()), flags, text); })
        .translated(rect.topLeft());
}

QString wrappedLabelText(const QFont &font, const QRect &rect, int flags, const QString &text)
{
    if (!(flags & Qt::TextWordWrap))
        return text;
    const QRect bounds(rect.topLeft(), QSize(rect.width(), 1 << 20));
    return core::wrappedLabelText(text, rect.width(), advanceIn(font), rect.height(),
                                  [&](const QString &t) { return textBounds(font, bounds, flags, t).height(); });
}

Paragraph paragraph(Qt::LayoutDirection page, const QString &text, Qt::Alignment alignment)
{
    return {core::paragraphDirection(page, text),
            (QStyle::visualAlignment(page, alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute};
}

void setUpParagraph(QTextLayout &layout, Qt::LayoutDirection page, const QString &text, const QFont &font,
                    Qt::Alignment alignment, QTextOption::WrapMode wrap)
{
    layout.setText(pageText(page, text));
    layout.setFont(font);
    const Paragraph shape = paragraph(page, text, alignment);
    QTextOption option(shape.side | (alignment & Qt::AlignVertical_Mask));
    option.setWrapMode(wrap);
    option.setTextDirection(shape.reading);
    layout.setTextOption(option);
}

int labelTextFlags(Qt::LayoutDirection page, Qt::Alignment alignment, int flags, const QString &text)
{
    if (page != Qt::RightToLeft || (flags & Qt::TextForceRightToLeft))
        return flags;
    return paragraphFlags(paragraph(page, text, alignment), flags);
}

} // namespace theme
