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

} // namespace core
