#include "core/held_pieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace core {
namespace {

bool isParagraphEnd(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A space between words, a no-break one too.
bool isGap(QChar c)
{
    return c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

// Marks that draw nothing: joiners, break chances, direction marks and isolates.
bool isInvisible(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x2060 || u == 0x200B || u == 0x200E || u == 0x200F || isIsolateMark(c);
}

// A character of a script written without spaces (and its full-width signs).
bool isWide(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF)
           || (u >= 0xAC00 && u <= 0xD7AF);
}

bool isRelation(QChar c)
{
    return QStringView(u"=≈≠≤≥").contains(c);
}

// A sign that joins two operands of a formula.
bool isSign(QChar c)
{
    return isRelation(c) || QStringView(u"+−-×·/*÷^±").contains(c);
}

// How loosely a sign binds its operands: relations first, then sums, then products and powers.
int signRank(QChar c)
{
    if (isRelation(c))
        return 0;
    if (QStringView(u"+−-±").contains(c))
        return 1;
    if (c == u'^')
        return 3;
    return 2;
}

// A dash or an ellipsis between the two numbers of a range.
bool isRangeDash(QChar c)
{
    return QStringView(u"–—…~").contains(c);
}

// A sign written straight before its operand.
bool isPrefix(QChar c)
{
    return QStringView(u"√∛∜−-–+±").contains(c);
}

// A letter, digit or symbol an operand is written with ("τ_eq", "τp²", "U₀", "30°").
bool isOperandChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || QStringView(u"_'′″°%‰∞√∛∜").contains(c);
}

bool isOpening(QChar c)
{
    return c.category() == QChar::Punctuation_Open;
}

bool isClosing(QChar c)
{
    return c.category() == QChar::Punctuation_Close;
}

// The longest bracket that an operand holds.
constexpr qsizetype kLongestOperandBracket = 80;

// Past the bracket that closes the one opened at open in its paragraph; -1 where none does
// within limit characters.
qsizetype closingOf(const QString &text, qsizetype open, qsizetype limit)
{
    int depth = 0;
    for (qsizetype k = open; k < text.size() && k - open < limit && !isParagraphEnd(text[k]); ++k) {
        if (isOpening(text[k]))
            ++depth;
        else if (isClosing(text[k]) && --depth == 0)
            return k + 1;
    }
    return -1;
}

// Where the bracket that the one closed at close - 1 opens stands, from floor on; -1 where none.
qsizetype openingOf(const QString &text, qsizetype close, qsizetype floor)
{
    int depth = 0;
    for (qsizetype k = close - 1; k >= floor && close - k < kLongestOperandBracket && !isParagraphEnd(text[k]); --k) {
        if (isClosing(text[k]))
            ++depth;
        else if (isOpening(text[k]) && --depth == 0)
            return k;
    }
    return -1;
}

// The end of the operand that starts at p ("Kvs×R^(开度-1)", "√(τp² + τs²)", "1.25"), or p where
// none does. A letter of a script without spaces opens it or follows a sign inside it.
qsizetype operandEnd(const QString &text, qsizetype p)
{
    const qsizetype n = text.size();
    qsizetype k = p;
    while (k < n && isPrefix(text[k]) && k + 1 < n && (isOperandChar(text[k + 1]) || isOpening(text[k + 1])))
        ++k;
    qsizetype end = p;
    for (; k < n;) {
        const QChar c = text[k];
        const bool afterSign = k == p || isSign(text[k - 1]);
        if (isInvisible(c)) {
            ++k;
        } else if (isOperandChar(c) && (!isWide(c) || afterSign)) {
            end = ++k;
        } else if (isOpening(c)) {
            const qsizetype close = closingOf(text, k, kLongestOperandBracket);
            if (close < 0)
                break;
            end = k = close;
        } else if ((c == u'.' || c == u',' || isSign(c)) && end > p && k + 1 < n
                   && ((isOperandChar(text[k + 1]) && (!isWide(text[k + 1]) || isSign(c))) || isOpening(text[k + 1]))) {
            ++k;
        } else if (isRangeDash(c) && end > p && text[k - 1].isDigit() && k + 1 < n
                   && (text[k + 1].isDigit() || (k + 2 < n && isPrefix(text[k + 1]) && text[k + 2].isDigit()))) {
            // The second number of a range written without spaces ("+10…+40°C", "120–200°C").
            ++k;
        } else {
            break;
        }
    }
    return end;
}

// The start of the operand that ends at q ("τ_eq", "(Vmp×Imp)"), from floor on; q where none
// does. Words of a script without spaces stay out of it.
qsizetype operandStart(const QString &text, qsizetype q, qsizetype floor)
{
    qsizetype k = q, start = q;
    while (k > floor) {
        const QChar c = text[k - 1];
        if (isInvisible(c)) {
            --k;
        } else if (isOperandChar(c) && !isWide(c)) {
            start = --k;
        } else if (isClosing(c)) {
            const qsizetype open = openingOf(text, k, floor);
            if (open < 0)
                break;
            start = k = open;
        } else if ((c == u'.' || c == u',' || isSign(c)) && start < q && k - 2 >= floor
                   && ((isOperandChar(text[k - 2]) && !isWide(text[k - 2])) || isClosing(text[k - 2]))) {
            --k;
        } else {
            break;
        }
    }
    while (start > floor && QStringView(u"√∛∜").contains(text[start - 1]))
        --start;
    // The sign of a number at the operand's start ("+90=Westen").
    if (start > floor && start < q && QStringView(u"+−-±").contains(text[start - 1]) && (start - 1 == floor || isGap(text[start - 2])))
        --start;
    return start;
}

qsizetype skipGapsForward(const QString &text, qsizetype k)
{
    while (k < text.size() && isGap(text[k]))
        ++k;
    return k;
}

qsizetype skipGapsBack(const QString &text, qsizetype k, qsizetype floor)
{
    while (k > floor && isGap(text[k - 1]))
        --k;
    return k;
}

// Whether the relation at r is a piece of an arrow ("=>", "<=", "==").
bool inArrow(const QString &text, qsizetype r)
{
    const QStringView arrow(u"<>=-");
    return (r + 1 < text.size() && arrow.contains(text[r + 1])) || (r > 0 && arrow.contains(text[r - 1]));
}

// The formula around the relation at r, from floor on: its operands and the signs between them.
TermSpan formulaAround(const QString &text, qsizetype r, qsizetype floor)
{
    qsizetype start = r;
    qsizetype k = skipGapsBack(text, r, floor);
    if (const qsizetype s = operandStart(text, k, floor); s < k) {
        start = s;
        // Operands before it joined by signs standing between spaces ("a + b = c").
        for (;;) {
            const qsizetype sign = skipGapsBack(text, start, floor);
            if (sign == start || sign - 1 <= floor || !isSign(text[sign - 1]) || !isGap(text[sign - 2]))
                break;
            const qsizetype before = skipGapsBack(text, sign - 1, floor);
            const qsizetype s2 = operandStart(text, before, floor);
            if (s2 == before)
                break;
            start = s2;
        }
    }
    qsizetype end = r + 1;
    while (end < text.size() && isRelation(text[end]))
        ++end;
    const qsizetype first = skipGapsForward(text, end);
    if (const qsizetype e = operandEnd(text, first); e > first) {
        end = e;
        for (;;) {
            const qsizetype sign = skipGapsForward(text, end);
            if (sign >= text.size() || !isSign(text[sign]))
                break;
            qsizetype after = sign + 1;
            while (after < text.size() && isSign(text[after]) && !isPrefix(text[after]))
                ++after;
            after = skipGapsForward(text, after);
            const qsizetype e2 = operandEnd(text, after);
            if (e2 == after)
                break;
            end = e2;
        }
    }
    if (start == r && end == r + 1)
        return {r, r};
    return {start, end};
}

// Whether the word is a number ("0.85", "-5", "1,5", "12:00"), one held to its unit too ("1.15 °C" with a
// no-break space).
bool isNumber(QStringView word)
{
    if (const qsizetype unit = std::find_if(word.begin(), word.end(), isGap) - word.begin(); unit > 0)
        word = word.left(unit);
    qsizetype k = 0;
    while (k < word.size() && (isPrefix(word[k]) || isInvisible(word[k])))
        ++k;
    if (k == word.size() || !word[k].isDigit())
        return false;
    for (; k < word.size(); ++k) {
        if (word[k].isDigit() || isInvisible(word[k]))
            continue;
        // A separator between digits, a joiner after it or not ("12:\u206000").
        qsizetype next = k + 1;
        while (next < word.size() && isInvisible(word[next]))
            ++next;
        if (!((word[k] == u'.' || word[k] == u',' || word[k] == u':') && next < word.size() && word[next].isDigit()))
            return false;
    }
    return true;
}

// The word that joins two numbers: a range's dash or short word ("bis", "إلى", "से", "至"), or the
// bullet between a date and its time ("2026 • 12:00").
bool isRangeWord(QStringView word)
{
    if (word.size() == 1 && (word[0] == u'-' || word[0] == u'•' || isRangeDash(word[0])))
        return true;
    return !word.isEmpty() && word.size() <= 4 && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter() || c.isMark(); });
}

// Whether the word is a day of a month ("21", "21.", "21,") or, with year set, a year ("2026",
// "2026,"), in any script's digits.
bool isDatePart(QStringView word, bool year)
{
    while (!word.isEmpty() && (isInvisible(word.back()) || word.back() == u',' || word.back() == u'.' || word.back() == u'،'))
        word.chop(1);
    while (!word.isEmpty() && isInvisible(word.front()))
        word = word.mid(1);
    const qsizetype digits = word.size();
    return (year ? digits == 4 : (digits == 1 || digits == 2))
           && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// Whether three words are a date with its month's name: day, month and year ("21 ديسمبر 2026",
// "21. Dezember 2026") or month, day and year ("December 21, 2026").
bool isDate(QStringView a, QStringView b, QStringView c)
{
    const auto isMonth = [](QStringView word) {
        return word.size() >= 2 && word.size() <= 12
               && std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.isLetter() || ch.isMark() || ch == u'.' || isInvisible(ch); });
    };
    return isDatePart(c, true) && ((isDatePart(a, false) && isMonth(b)) || (isMonth(a) && isDatePart(b, false)));
}

// The words of text between spaces, each as [start, end).
QList<TermSpan> wordsOf(const QString &text)
{
    QList<TermSpan> out;
    for (qsizetype k = 0; k < text.size();) {
        if (text[k] == u' ' || isParagraphEnd(text[k])) {
            ++k;
            continue;
        }
        qsizetype end = k;
        while (end < text.size() && text[end] != u' ' && !isParagraphEnd(text[end]))
            ++end;
        out.append({k, end});
        k = end;
    }
    return out;
}

// Whether only spaces stand between the words a and b.
bool adjacent(const QString &text, const TermSpan &a, const TermSpan &b)
{
    return b.start > a.end && std::all_of(text.cbegin() + a.end, text.cbegin() + b.start, isGap);
}

// Where the number (with its unit) that ends in the word w of text starts ("0.7905", "100,0 mm");
// -1 where the word ends none.
qsizetype numberStart(const QString &text, const QList<TermSpan> &words, qsizetype w)
{
    const auto hasDigit = [&](qsizetype i) {
        return std::any_of(text.cbegin() + words[i].start, text.cbegin() + words[i].end, [](QChar c) { return c.isDigit(); });
    };
    const QChar last = text[words[w].end - 1];
    if (hasDigit(w) && (last.isDigit() || last == u'%'))
        return words[w].start;
    if (w > 0 && words[w].end - words[w].start <= 5 && adjacent(text, words[w - 1], words[w]) && text[words[w - 1].end - 1].isDigit())
        return words[w - 1].start;
    return -1;
}

// The pieces to hold before their widths are known: formulas, brackets and ranges, in order of
// their starts; they may overlap.
QList<TermSpan> candidates(const QString &text)
{
    QList<TermSpan> found;
    qsizetype floor = 0;
    for (qsizetype r = 0; r < text.size(); ++r) {
        if (isParagraphEnd(text[r]))
            floor = r + 1;
        if (!isRelation(text[r]) || inArrow(text, r))
            continue;
        const TermSpan formula = formulaAround(text, r, floor);
        if (formula.end > formula.start) {
            found.append(formula);
            r = formula.end - 1;
            floor = formula.end;
        }
    }
    const QList<TermSpan> words = wordsOf(text);
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (!isOpening(text[k]))
            continue;
        const qsizetype close = closingOf(text, k, kLongestHeldBracket + 1);
        if (close < 0)
            continue;
        found.append({k, close});
        // Held to the number written a space before it too, where both fit.
        const auto w = std::find_if(words.cbegin(), words.cend(), [&](const TermSpan &s) { return s.start == k; });
        if (w != words.cend() && w != words.cbegin() && adjacent(text, *(w - 1), *w))
            if (const qsizetype number = numberStart(text, words, w - 1 - words.cbegin()); number >= 0)
                found.append({number, close});
    }
    for (qsizetype w = 0; w + 2 < words.size(); ++w) {
        const auto word = [&](qsizetype i) { return QStringView(text).mid(words[i].start, words[i].end - words[i].start); };
        if (!adjacent(text, words[w], words[w + 1]) || !adjacent(text, words[w + 1], words[w + 2]))
            continue;
        if ((isNumber(word(w)) && isRangeWord(word(w + 1)) && isNumber(word(w + 2))) || isDate(word(w), word(w + 1), word(w + 2)))
            found.append({words[w].start, words[w + 2].end});
    }
    std::sort(found.begin(), found.end(), [](const TermSpan &a, const TermSpan &b) { return a.start < b.start; });
    return found;
}

// Appends the pieces of text[start, end) that fit width: the whole, or the pieces between the
// spaces after its loosest signs outside brackets, those that fit, and so on by the signs' rank
// and inside the brackets.
void holdPiece(QTextBoundaryFinder &breaks, const QString &text, qsizetype start, qsizetype end, qreal width,
               const std::function<qreal(QStringView)> &advance, QList<TermSpan> &out)
{
    while (start < end && isGap(text[start]))
        ++start;
    while (end > start && isGap(text[end - 1]))
        --end;
    if (end <= start)
        return;
    // Measured with what no line breaks from it.
    const TermSpan line = unbreakableAround(breaks, text, start, end);
    if (advance(QStringView(text).mid(line.start, line.end - line.start)) <= width - 1) {
        out.append({start, end});
        return;
    }
    // The spaces after a sign, each with the depth of its brackets and the sign's rank.
    struct Gap
    {
        qsizetype start, end;
        int depth, rank;
    };
    QList<Gap> gaps;
    int depth = 0, least = 1 << 20;
    for (qsizetype k = start; k < end; ++k) {
        if (isOpening(text[k]))
            ++depth;
        else if (isClosing(text[k]))
            depth = qMax(0, depth - 1);
        else if (isGap(text[k]) && k > start && isSign(text[k - 1])) {
            qsizetype e = k;
            while (e < end && isGap(text[e]))
                ++e;
            gaps.append({k, e, depth, signRank(text[k - 1])});
            least = qMin(least, depth);
            k = e - 1;
        }
    }
    if (gaps.isEmpty())
        return;
    // Only after the signs that bind least: a sum breaks at its terms, a product only where a
    // term is still too wide ("= Ns · Np · Vmp · Imp" stays whole after its "=").
    int loosest = 1 << 20;
    for (const Gap &gap : std::as_const(gaps))
        if (gap.depth == least)
            loosest = qMin(loosest, gap.rank);
    qsizetype from = start;
    for (const Gap &gap : gaps) {
        if (gap.depth != least || gap.rank != loosest)
            continue;
        holdPiece(breaks, text, from, gap.start, width, advance, out);
        from = gap.end;
    }
    holdPiece(breaks, text, from, end, width, advance, out);
}

// Whether span holds a formula's relation: it may break after its signs.
bool hasRelation(const QString &text, const TermSpan &span)
{
    return std::any_of(text.cbegin() + span.start, text.cbegin() + span.end, isRelation);
}

// Whether text may hold a piece to keep together.
bool mayHoldPieces(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isRelation(c) || isOpening(c) || c.isDigit(); });
}

} // namespace

QList<TermSpan> heldSpans(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    QList<TermSpan> out;
    if (!mayHoldPieces(text))
        return out;
    const QList<TermSpan> found = candidates(text);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QList<TermSpan> pieces;
    for (qsizetype i = 0; i < found.size();) {
        // Pieces that overlap are held as one where they fit together or a formula among them
        // breaks after its signs, else each on its own ("17 (لوح / سلسلة)" keeps its bracket).
        TermSpan group = found[i];
        qsizetype next = i + 1;
        while (next < found.size() && found[next].start < group.end)
            group.end = qMax(group.end, found[next++].end);
        QList<TermSpan> together;
        const bool formula = hasRelation(text, group);
        if (next == i + 1 || formula || advance(QStringView(text).mid(group.start, group.end - group.start)) <= width - 1)
            holdPiece(breaks, text, group.start, group.end, width, advance, together);
        const bool whole = together.size() == 1 && together[0] == group;
        if (next == i + 1 || formula || whole) {
            pieces << together;
        } else {
            // Those that fit whole first; else the pieces they break into.
            QList<TermSpan> whole, parts;
            for (qsizetype k = i; k < next; ++k) {
                QList<TermSpan> own;
                holdPiece(breaks, text, found[k].start, found[k].end, width, advance, own);
                const bool fits = own.size() == 1 && own[0].start == found[k].start && own[0].end == found[k].end;
                for (const TermSpan &p : own) {
                    QList<TermSpan> &into = fits ? whole : parts;
                    if (into.isEmpty() || p.start >= into.last().end)
                        into.append(p);
                }
            }
            pieces << (whole.isEmpty() ? parts : whole);
        }
        i = next;
    }
    // A word of one or two letters before a piece holds to the word before it ("auf X% (…)").
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const qsizetype wordEnd = pieces[i].start - 1;
        if (wordEnd <= 0 || text[wordEnd] != u' ')
            continue;
        qsizetype wordStart = wordEnd;
        while (wordStart > 0 && text[wordStart - 1] != u' ' && !isParagraphEnd(text[wordStart - 1]))
            --wordStart;
        const QStringView word = QStringView(text).mid(wordStart, wordEnd - wordStart);
        if (word.isEmpty() || word.size() > 2 || std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); })
            || wordStart < 2 || text[wordStart - 1] != u' ')
            continue;
        qsizetype before = wordStart - 1;
        while (before > 0 && text[before - 1] != u' ' && !isParagraphEnd(text[before - 1]))
            --before;
        if (before == wordStart - 1 || (i > 0 && before < pieces[i - 1].end))
            continue;
        const auto fits = [&](qsizetype start, qsizetype end) {
            const TermSpan line = unbreakableAround(breaks, text, start, end);
            return advance(QStringView(text).mid(line.start, line.end - line.start)) <= width - 1;
        };
        if (fits(before, pieces[i].end)) {
            pieces[i].start = before;
        } else if (fits(before, wordEnd)) {
            // Else the word before takes it along on a line of their own.
            pieces.insert(i, {before, wordEnd});
            ++i;
        }
    }
    // A piece that breaks nowhere needs no holding.
    for (const TermSpan &p : pieces) {
        const QStringView piece = QStringView(text).mid(p.start, p.end - p.start);
        if (std::any_of(piece.begin(), piece.end(), [](QChar c) { return c == u' ' || isWide(c) || isSign(c) || isOpening(c); }))
            out.append(p);
    }
    return out;
}

QString holdPieces(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    const QList<TermSpan> spans = heldSpans(text, width, advance);
    if (spans.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 8);
    qsizetype copied = 0;
    for (const TermSpan &span : spans) {
        out += QStringView(text).mid(copied, span.start - copied);
        appendUnbroken(out, QStringView(text).mid(span.start, span.end - span.start));
        copied = span.end;
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace core
