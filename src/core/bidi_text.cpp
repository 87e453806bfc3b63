#include "core/bidi_text.h"

#include <algorithm>

namespace core {

namespace {

bool isLatinRunChar(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN;
}

// Characters that may stand inside a Latin run: spaces and the punctuation of numbers, units
// and formulas, but no brackets.
bool isRunJoiner(QChar c)
{
    // Arabic punctuation belongs to the Arabic text; brackets pair up around the run.
    if (c.script() == QChar::Script_Arabic || c.category() == QChar::Punctuation_Open
        || c.category() == QChar::Punctuation_Close)
        return false;
    switch (c.direction()) {
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON:
    case QChar::DirNSM:
    case QChar::DirBN:
        return true;
    default:
        return false;
    }
}

// Mathematical signs written straight before the term they belong to.
bool isTermPrefix(QChar c)
{
    return QStringView(u"√∛∜≈~≤≥<>∓").contains(c);
}

bool isRightToLeftLetter(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirR || d == QChar::DirAL;
}

// Whether the bracket at open is closed before the next right-to-left letter.
bool closesBeforeRightToLeft(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        const QChar c = text[k];
        if (isRightToLeftLetter(c))
            return false;
        if (c.category() == QChar::Punctuation_Open)
            ++depth;
        else if (c.category() == QChar::Punctuation_Close && --depth == 0)
            return true;
    }
    return false;
}

} // namespace

bool hasRightToLeftLetters(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), isRightToLeftLetter);
}

bool isIsolateMark(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2069;
}

QString isolateLatinRuns(const QString &text)
{
    if (!hasRightToLeftLetters(text) || std::any_of(text.cbegin(), text.cend(), isIsolateMark))
        return text;
    constexpr char16_t isolate = 0x2066, popIsolate = 0x2069;
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // A sign directly before a digit belongs to the number ("-5", "–60°C" with an en dash), and symbols such as "%",
        // "±" or "√" directly before a letter or digit to its term ("%H", "±%FS", "√3").
        qsizetype term = i;
        while (term < n && (text[term].direction() == QChar::DirET || isTermPrefix(text[term])))
            ++term;
        const bool signedNumber = i + 1 < n && (i == 0 || !isLatinRunChar(text[i - 1]))
                                  && (((text[i] == u'-' || text[i] == u'+' || text[i] == u'\u2212' || text[i] == u'\u2013')
                                       && text[i + 1].direction() == QChar::DirEN)
                                      || (term > i && term < n && isLatinRunChar(text[term])));
        if (!signedNumber && !isLatinRunChar(text[i])) {
            out += text[i++];
            continue;
        }
        // The run ends at its last letter or digit, with the symbols written straight after it
        // ("%", "°", ")" of "m³/h)" stay outside unless they are followed by more of the run).
        qsizetype end = i + 1;
        int depth = 0;
        for (qsizetype j = i + 1; j < n; ++j) {
            if (isLatinRunChar(text[j])) {
                end = j + 1;
            } else if (text[j].category() == QChar::Punctuation_Open && closesBeforeRightToLeft(text, j)) {
                // A bracket that opens and closes inside the run belongs to it ("tan(α)").
                ++depth;
            } else if (text[j].category() == QChar::Punctuation_Close && depth > 0) {
                --depth;
                end = j + 1;
            } else if (!isRunJoiner(text[j])) {
                break;
            }
        }
        while (end < n && (text[end].direction() == QChar::DirET
                            || (text[end] == u'+' && text[end - 1].direction() == QChar::DirEN)))
            ++end;
        out += QChar(isolate);
        // A line break inside a range ("2000–6000") would split the run and scramble it.
        for (qsizetype k = i; k < end; ++k) {
            out += text[k];
            if ((text[k] == u'\u2013' || text[k] == u'\u2014') && k > i && k + 1 < end
                && text[k - 1].isDigit() && text[k + 1].isDigit())
                out += QChar(0x2060);
        }
        out += QChar(popIsolate);
        i = end;
    }
    return out;
}

} // namespace core
