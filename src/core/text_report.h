#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The lines of a plain-text report, for the clipboard or a share.
class TextReport
{
public:
    TextReport() = default;
    explicit TextReport(const QString &title) { this->title(title); }

    TextReport &title(const QString &text) { return add(text); }
    // A line of one character repeated ("====").
    TextReport &rule(int width = 32, QChar c = u'=') { return add(QString(qMax(0, width), c)); }
    // A section heading between markers: "--- name ---".
    TextReport &section(const QString &name, const QString &marker = u"---"_qs)
    {
        return add(marker + u' ' + name + u' ' + marker);
    }
    // "label: value unit"; no unit, no space after the value.
    TextReport &line(const QString &label, const QString &value, const QString &unit = {},
                     const QString &separator = u": "_qs);
    // Adds the label line only when the value is not empty.
    TextReport &lineIf(const QString &label, const QString &value, const QString &unit = {},
                       const QString &separator = u": "_qs);
    // A formula, written as given (with an optional prefix such as "  ").
    TextReport &formula(const QString &text, const QString &prefix = {}) { return add(prefix + text); }
    // A note, written as given after an optional prefix ("* ", "- ").
    TextReport &note(const QString &text, const QString &prefix = {}) { return add(prefix + text); }
    TextReport &text(const QString &text) { return add(text); }
    TextReport &blank() { return add(QString()); }

    const QStringList &lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }

    enum class Ending { None, Newline };
    // The lines joined by line feeds; Newline ends the last one too.
    QString toText(Ending ending = Ending::Newline) const;

private:
    TextReport &add(const QString &line)
    {
        m_lines.append(line);
        return *this;
    }

    QStringList m_lines;
};

} // namespace core
