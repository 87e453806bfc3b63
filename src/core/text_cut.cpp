#include "core/text_cut.h"

namespace core {

QString cutText(const QString &text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    qsizetype end = 0;
    for (int n = 0; n < maxChars && end < text.size(); ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    if (end >= text.size())
        return text;
    return text.left(end) + u'…';
}

qsizetype closingMarksAfter(const QString &text, qsizetype lineStart, qsizetype at)
{
    if (at <= lineStart || at >= text.size() || text[at - 1].isSpace())
        return 0;
    qsizetype to = at;
    for (; to < text.size() && !text[to].isSpace(); ++to) {
        const QChar::Category c = text[to].category();
        if (c != QChar::Punctuation_Other && c != QChar::Punctuation_Close && c != QChar::Punctuation_FinalQuote)
            return 0;
    }
    return to - at;
}

} // namespace core
