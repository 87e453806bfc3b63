#include "core/bidi_text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace core {

namespace {

bool isLatinRunChar(QChar c)
{
    const QChar::Direction d = c.direction();
    return d == QChar::DirL || d == QChar::DirEN || d == QChar::DirAN;
}

bool isLineSeparator(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Characters that may stand inside a Latin run: spaces and the punctuation of numbers, units
// and formulas, but no brackets, no list bullet and no line separator.
bool isRunJoiner(QChar c)
{
    // Arabic punctuation belongs to the Arabic text (its comma, semicolon and question mark are
    // of no script of their own); brackets pair up around the run. A bullet parts the items of a
    // list ("EN:1.4301 • AISI:304"): each is a run of its own, read in the page's order.
    if (c.script() == QChar::Script_Arabic || QStringView(u"\u060C\u061B\u061F\u2022\u2023\u25E6").contains(c)
        || c.category() == QChar::Punctuation_Open
        || c.category() == QChar::Punctuation_Close || isLineSeparator(c))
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

// Where the bracket at open is closed before the next right-to-left letter and the line's end:
// the index after its closing bracket, otherwise -1.
qsizetype closingBeforeRightToLeft(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        const QChar c = text[k];
        if (isRightToLeftLetter(c) || isLineSeparator(c))
            return -1;
        if (c.category() == QChar::Punctuation_Open)
            ++depth;
        else if (c.category() == QChar::Punctuation_Close && --depth == 0)
            return k + 1;
    }
    return -1;
}

bool closesBeforeRightToLeft(const QString &text, qsizetype open)
{
    return closingBeforeRightToLeft(text, open) >= 0;
}

// Whether the bracket at open encloses a Latin letter or digit before the next right-to-left
// letter: "(Np − 1)", "(=Set×(1-Blow))" belong to the run they hold.
bool opensLatinRun(const QString &text, qsizetype open)
{
    if (text[open].category() != QChar::Punctuation_Open)
        return false;
    const qsizetype close = closingBeforeRightToLeft(text, open);
    return close >= 0 && std::any_of(text.cbegin() + open, text.cbegin() + close, isLatinRunChar);
}

// Whether the bar at k opens an absolute value closed before the next right-to-left letter
// ("|Q| = 32.87 kVAr").
bool opensBars(const QString &text, qsizetype k)
{
    if (text[k] != u'|' || k + 1 >= text.size() || !isLatinRunChar(text[k + 1]))
        return false;
    for (qsizetype j = k + 1; j < text.size() && !isRightToLeftLetter(text[j]) && !isLineSeparator(text[j]); ++j)
        if (text[j] == u'|')
            return true;
    return false;
}

bool isFormulaOperator(QChar c)
{
    return QStringView(u"/×·*÷+−=^").contains(c);
}

// Where the bracket opened at open closes on its line, past it; -1 where it does not.
qsizetype closingOnLine(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype k = open; k < text.size() && !isLineSeparator(text[k]); ++k) {
        if (text[k].category() == QChar::Punctuation_Open)
            ++depth;
        else if (text[k].category() == QChar::Punctuation_Close && --depth == 0)
            return k + 1;
    }
    return -1;
}

// Punctuation that ends a sentence or a clause after a formula's last operand.
bool endsClause(QChar c)
{
    return QStringView(u".,;:\u060C\u061B").contains(c);
}

// Where a formula whose Latin run ends at end ends with the right-to-left words it holds: bracket
// pairs opened there or after an operator and closed on the line ("sqrt(ΔP / الكثافة)",
// "Kvs×(الفتحة)", "R^(الفتحة-1)"), and a word after an operator that ends the line or its clause
// ("120 · f / الأقطاب."). Text that reads on after such a word is the page's again.
qsizetype formulaEnd(const QString &text, qsizetype end)
{
    const qsizetype n = text.size();
    for (;;) {
        if (end < n && text[end].category() == QChar::Punctuation_Open) {
            const qsizetype close = closingOnLine(text, end);
            if (close < 0)
                return end;
            end = close;
            continue;
        }
        qsizetype k = end;
        bool operatorSeen = false;
        // A lone sign may stand between no-break spaces, held to its operand.
        while (k < n && (text[k] == u' ' || text[k] == u'\u00A0' || text[k] == u'\u2060' || isFormulaOperator(text[k]))) {
            operatorSeen = operatorSeen || isFormulaOperator(text[k]);
            ++k;
        }
        if (!operatorSeen || k == n)
            return end;
        if (text[k].category() == QChar::Punctuation_Open) {
            const qsizetype close = closingOnLine(text, k);
            if (close < 0)
                return end;
            end = close;
            continue;
        }
        if (!isRightToLeftLetter(text[k]))
            return end;
        qsizetype word = k;
        while (word < n && (isRightToLeftLetter(text[word]) || text[word].isMark()))
            ++word;
        // Only a last operand: more text after it reads in the page's direction.
        const bool last = word == n || isLineSeparator(text[word])
                          || (endsClause(text[word])
                              && (word + 1 == n || text[word + 1].isSpace() || isLineSeparator(text[word + 1])));
        return last ? word : end;
    }
}

bool opensIsolate(QChar c)
{
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

// The index after the pop that closes the isolate opened at open, or the text's end.
qsizetype isolateEnd(QStringView text, qsizetype open)
{
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        if (opensIsolate(text[k]))
            ++depth;
        else if (text[k] == QChar(0x2069) && --depth == 0)
            return k + 1;
    }
    return text.size();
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

Qt::LayoutDirection paragraphDirection(Qt::LayoutDirection page, QStringView paragraph)
{
    return page == Qt::RightToLeft && hasRightToLeftLetters(paragraph) ? Qt::RightToLeft : Qt::LeftToRight;
}

QList<LineShape> lineShapes(Qt::LayoutDirection page, const QStringList &lines)
{
    QList<LineShape> out;
    out.reserve(lines.size());
    bool mixed = false;
    for (const QString &line : lines) {
        const Qt::LayoutDirection reading = paragraphDirection(page, line);
        mixed = mixed || reading == Qt::RightToLeft;
        // A row of a table drawn with "|", its header with Arabic words too ("No | الكتلة (kg) | …").
        const bool tableRow = line.trimmed().startsWith(u'|') || line.count(u'|') >= 3;
        out.append({tableRow ? Qt::LeftToRight : reading, false});
    }
    if (!mixed)
        return out;
    const auto blank = [&](qsizetype k) { return lines[k].trimmed().isEmpty(); };
    // A rule of dashes or a lone sign shows no words: it neither makes nor ends a block.
    const auto words = [&](qsizetype k) {
        return std::any_of(lines[k].cbegin(), lines[k].cend(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    // A report line of a Latin key with an Arabic value ("Material-mu: فولاذ, mu=0.2") between
    // left-to-right lines reads left to right with them.
    const auto latinKeyed = [&](qsizetype k) {
        for (const QChar c : lines[k]) {
            if (isRightToLeftLetter(c))
                return false;
            if (isLatinRunChar(c) && c.isLetter())
                return lines[k].indexOf(u':') > 0 && !isRightToLeftLetter(lines[k][0]);
        }
        return false;
    };
    const auto neighbourReadsLeftToRight = [&](qsizetype k, int step) {
        for (qsizetype j = k + step; j >= 0 && j < lines.size(); j += step)
            if (!blank(j))
                return out[j].reading == Qt::LeftToRight;
        return false;
    };
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (out[k].reading == Qt::RightToLeft && latinKeyed(k) && neighbourReadsLeftToRight(k, -1)
            && neighbourReadsLeftToRight(k, 1))
            out[k].reading = Qt::LeftToRight;
    // Blocks of left-to-right lines, blank lines and rules within them included, up to a
    // right-to-left line; a rule before or after a block's lines stands at the page's side.
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype end = i, shown = 0, first = -1, last = -1;
        while (end < lines.size() && out[end].reading == Qt::LeftToRight) {
            if (words(end)) {
                ++shown;
                first = first < 0 ? end : first;
                last = end;
            }
            ++end;
        }
        for (qsizetype k = i; k < end; ++k) {
            const bool tableRow = lines[k].trimmed().startsWith(u'|') || lines[k].count(u'|') >= 3;
            out[k].fromLeft = !blank(k) && ((shown >= 2 && k >= first && k <= last) || tableRow);
        }
        i = qMax(end, i + 1);
    }
    return out;
}

namespace {

// The whole text a term stands in, with its line break chances: a term is kept whole only where
// it fits a line with what no line breaks from it on either side (a word held to it by a
// no-break space, "[المكونات → Δt/T/M=0.025%, ppm=0.005%]").
struct Surroundings
{
    explicit Surroundings(const QString &text)
        : text(text)
        , breaks(QTextBoundaryFinder::Line, text)
    {
    }

    // Whether the term inside the isolate text[start, end), which fits width alone, fits it with
    // the characters no line breaks from it.
    bool fits(qsizetype start, qsizetype end, qreal width, const std::function<qreal(QStringView)> &advance)
    {
        const auto [from, to] = unbreakableAround(breaks, text, start, end);
        if (from == start && to == end)
            return true;
        // Measured in one piece, as a line shapes it, without the isolates' marks.
        QString piece = text.mid(from, to - from);
        piece.removeIf(isIsolateMark);
        return advance(piece) <= width - 1;
    }

    const QString &text;
    QTextBoundaryFinder breaks;
};

// The spans of text from offset on (see wholeTermSpans), appended to out.
void collectWholeTerms(QStringView text, qsizetype offset, qreal width,
                       const std::function<qreal(QStringView)> &advance, Surroundings &around, QList<TermSpan> &out)
{
    constexpr char16_t isolate = 0x2066, popIsolate = 0x2069;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != isolate) {
            ++i;
            continue;
        }
        const qsizetype end = isolateEnd(text, i);
        const qsizetype inner = text[end - 1] == popIsolate && end - 1 > i ? end - 1 : end;
        const QStringView term = text.mid(i + 1, inner - i - 1);
        if (term.size() <= kLongestWholeTerm && advance(term) <= width - 1 && around.fits(offset + i, offset + end, width, advance))
            out.append({offset + i + 1, offset + inner});
        else
            collectWholeTerms(term, offset + i + 1, width, advance, around, out);
        i = end;
    }
}

} // namespace

TermSpan unbreakableAround(QTextBoundaryFinder &breaks, const QString &text, qsizetype start, qsizetype end)
{
    const auto paragraphEnd = [](QChar c) { return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; };
    // Spaces (no-break ones too) and the marks that draw nothing.
    const auto blank = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u' ' || u == 0x00A0 || u == 0x202F || u == 0x2060 || u == 0x200B || u == 0x200E || u == 0x200F
               || isIsolateMark(c);
    };
    qsizetype from = start, to = end;
    breaks.setPosition(int(from));
    if (from > 0 && !breaks.isAtBoundary())
        from = qMax<qsizetype>(0, breaks.toPreviousBoundary());
    breaks.setPosition(int(to));
    if (to < text.size() && !breaks.isAtBoundary()) {
        const qsizetype next = breaks.toNextBoundary();
        to = next < 0 ? text.size() : next;
    }
    // Never past the paragraph.
    for (qsizetype k = end; k < to; ++k)
        if (paragraphEnd(text[k]))
            to = k;
    for (qsizetype k = start; k > from; --k)
        if (paragraphEnd(text[k - 1]))
            from = k;
    while (to > end && blank(text[to - 1]))
        --to;
    return {from, to};
}

QList<TermSpan> wholeTermSpans(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    QList<TermSpan> out;
    if (text.contains(QChar(0x2066))) {
        Surroundings around(text);
        collectWholeTerms(text, 0, width, advance, around, out);
    }
    return out;
}

namespace {

constexpr char16_t kJoiner = 0x2060;

// The insides of the isolates of text, each term that fits kept whole; a wider one that holds
// spaces breaks only at them ("ΔP (P1-P2)" never ends a line at its dash), its own terms that
// fit kept whole. releasedAt: where a no-break space after a term kept whole is a space again.
void appendTerms(QString &out, QStringView text, qsizetype offset, bool spacesOnly, qreal width,
                 const std::function<qreal(QStringView)> &advance, Surroundings &around, qsizetype &releasedAt)
{
    constexpr char16_t isolate = 0x2066, popIsolate = 0x2069;
    const QString whole = spacesOnly ? text.toString() : QString();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, whole);
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == isolate) {
            const qsizetype end = isolateEnd(text, i);
            const qsizetype inner = text[end - 1] == popIsolate && end - 1 > i ? end - 1 : end;
            const QStringView term = text.mid(i + 1, inner - i - 1);
            const bool fits = term.size() <= kLongestWholeTerm && advance(term) <= width - 1;
            bool whole = fits && around.fits(offset + i, offset + end, width, advance);
            // A term that fits alone, held by no-break spaces to words that do not fit with it,
            // moves to a line of its own whole: those spaces become spaces again.
            if (fits && !whole && (out.endsWith(QChar(0x00A0)) || (end < text.size() && text[end] == QChar(0x00A0)))) {
                if (out.endsWith(QChar(0x00A0)))
                    out.back() = u' ';
                releasedAt = offset + end;
                whole = true;
            }
            out += text[i];
            if (whole)
                appendUnbroken(out, term);
            else
                appendTerms(out, term, offset + i + 1, term.contains(u' '), width, advance, around, releasedAt);
            out += text.mid(inner, end - inner);
            i = end;
            continue;
        }
        if (offset + i == releasedAt && text[i] == QChar(0x00A0)) {
            out += u' ';
            ++i;
            continue;
        }
        out += text[i];
        if (spacesOnly && i + 1 < text.size() && text[i] != u' ' && text[i + 1] != u' ' && text[i] != kJoiner
            && text[i + 1] != kJoiner && !isIsolateMark(text[i]) && !isIsolateMark(text[i + 1])) {
            breaks.setPosition(int(i + 1));
            if (breaks.isAtBoundary())
                out += QChar(kJoiner);
        }
        ++i;
    }
}

} // namespace

void appendUnbroken(QString &out, QStringView term)
{
    // The chances of the term as drawn: a no-break space after a hyphen still leaves one there.
    QString shown = term.toString();
    shown.replace(u' ', QChar(0x00A0));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
    for (qsizetype k = 0; k < term.size(); ++k) {
        out += shown[k];
        if (term[k] == u' ' || k + 1 == term.size() || term[k + 1] == kJoiner || term[k] == kJoiner)
            continue;
        breaks.setPosition(int(k + 1));
        if (breaks.isAtBoundary())
            out += QChar(kJoiner);
    }
}

QString keepTermsWhole(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    if (!text.contains(QChar(0x2066)))
        return text;
    QString out;
    out.reserve(text.size() + 8);
    Surroundings around(text);
    qsizetype releasedAt = -1;
    appendTerms(out, text, 0, false, width, advance, around, releasedAt);
    return out;
}

QString isolateLatinRuns(const QString &text)
{
    if (!hasRightToLeftLetters(text))
        return text;
    constexpr char16_t isolate = 0x2066, popIsolate = 0x2069;
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // An isolate the text holds already stays as it is.
        if (opensIsolate(text[i])) {
            const qsizetype end = isolateEnd(text, i);
            out += QStringView(text).mid(i, end - i);
            i = end;
            continue;
        }
        // A sign directly before a digit belongs to the number ("-5", "–60°C" with an en dash), and symbols such as "%",
        // "±" or "√" directly before a letter or digit to its term ("%H", "±%FS", "√3").
        qsizetype term = i;
        while (term < n && (text[term].direction() == QChar::DirET || isTermPrefix(text[term]) || opensBars(text, term)))
            ++term;
        // A dash straight after a right-to-left word joins it to a number ("الإنذار-1"): no sign.
        const bool signedNumber = i + 1 < n && (i == 0 || (!isLatinRunChar(text[i - 1]) && !isRightToLeftLetter(text[i - 1])))
                                  && (((text[i] == u'-' || text[i] == u'+' || text[i] == u'\u2212' || text[i] == u'\u2013')
                                       && text[i + 1].direction() == QChar::DirEN)
                                      || (term > i && term < n && isLatinRunChar(text[term])));
        // A bracket around Latin text opens the run: "(Backfeed Current) = (Np − 1) × (Isc × 1.25)" and
        // "(Rs-index): 0.061" read as written.
        const qsizetype bracketEnd = signedNumber || isLatinRunChar(text[i]) || !opensLatinRun(text, i)
                                         ? -1
                                         : closingBeforeRightToLeft(text, i);
        if (!signedNumber && !isLatinRunChar(text[i]) && bracketEnd < 0) {
            out += text[i++];
            continue;
        }
        // The run ends at its last letter or digit, with the symbols written straight after it
        // ("%", "°", ")" of "m³/h)" stay outside unless they are followed by more of the run).
        qsizetype end = i + 1;
        int depth = bracketEnd >= 0 ? 1 : 0;
        for (qsizetype j = i + 1; j < n; ++j) {
            if (opensIsolate(text[j])) {
                // A designation the text isolates already belongs to the run before it
                // ("(Gas): Ar + 18% CO₂ (M21)"), unless it holds right-to-left text.
                const qsizetype close = isolateEnd(text, j);
                if (hasRightToLeftLetters(QStringView(text).mid(j, close - j)))
                    break;
                end = close;
                j = close - 1;
            } else if (isLatinRunChar(text[j])) {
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
        // Bars of an absolute value close with their run ("|Δ| المسموح").
        if (end < n && text[end] == u'|' && QStringView(text).mid(i, end - i).count(u'|') % 2 == 1)
            ++end;
        // An opening bracket whose run stops before its closing one stays outside.
        if (bracketEnd > end) {
            out += text[i++];
            continue;
        }
        // The number of a designation ("الإنذار-1 (ppm)") is a piece of its own: the line may
        // still break before the bracket.
        if (i > 1 && text[i - 1] == u'-' && isRightToLeftLetter(text[i - 2]) && text[i].isDigit()) {
            end = i + 1;
            while (end < n && (text[end].isDigit() || ((text[end] == u'.' || text[end] == u',') && end + 1 < n
                                                        && text[end + 1].isDigit())))
                ++end;
        }
        // A formula is one piece with the words it holds in any script.
        if (QStringView(text).mid(i, end - i).contains(u'='))
            end = formulaEnd(text, end);
        while (end < n && (text[end].direction() == QChar::DirET
                            || (text[end] == u'+' && text[end - 1].direction() == QChar::DirEN)))
            ++end;
        // A unit sign a space after the number reads with it ("10,00 %", "25 °"), as one written
        // straight after it does.
        if (end + 1 < n && QStringView(u" \u00A0\u202F").contains(text[end]) && text[end - 1].isDigit()
            && text[end + 1].direction() == QChar::DirET) {
            qsizetype sign = end + 1;
            while (sign < n && text[sign].direction() == QChar::DirET)
                ++sign;
            if (sign == n || !text[sign].isLetterOrNumber())
                end = sign;
        }
        // A value left open at the run's end keeps its "=" and dash ("dev=-", "x=—").
        if (end < n && text[end] == u'=') {
            qsizetype open = end + 1;
            while (open < n && QStringView(u"-\u2013\u2014\u2212?").contains(text[open]))
                ++open;
            if (open == n || text[open].isSpace())
                end = open;
        }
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
