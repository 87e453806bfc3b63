#include "core/text_report.h"

namespace core {

TextReport &TextReport::line(const QString &label, const QString &value, const QString &unit, const QString &separator)
{
    QString l = label + separator + value;
    if (!unit.isEmpty())
        l += u' ' + unit;
    return add(l);
}

TextReport &TextReport::lineIf(const QString &label, const QString &value, const QString &unit, const QString &separator)
{
    return value.isEmpty() ? *this : line(label, value, unit, separator);
}

QString TextReport::toText(Ending ending) const
{
    QString text = m_lines.join(u'\n');
    if (ending == Ending::Newline && !m_lines.isEmpty())
        text += u'\n';
    return text;
}

} // namespace core
