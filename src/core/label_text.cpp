#include "core/label_text.h"

#include "core/bounded_memo.h"
#include "core/held_pieces.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace core {
namespace {

// Chinese text runs on without spaces: its characters and full-width punctuation end a unit.
bool isWideScript(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

bool isUnitSymbol(QChar c)
{
    return QStringView(u"°%‰Ω℃℉µμ/²³·⁻¹₂").contains(c);
}

// Whether a unit ends at k: at a digit, or a sign between two values ("20°C-25°C",
// "200°C+100.0°C"), but not an arrow's ("30%-->60%" keeps "-->" on the unit's line).
bool endsUnit(const QString &text, qsizetype k)
{
    const QChar c = text[k];
    if (c >= u'0' && c <= u'9')
        return true;
    const QStringView arrow(u"-<>=");
    return QStringView(u"+-−–—±=<>≤≥≈~×÷*^|").contains(c) && !(k + 1 < text.size() && arrow.contains(text[k + 1]))
           && !(k > 0 && arrow.contains(text[k - 1]) && arrow.contains(c));
}

// Whether the word is a unit: it holds a unit symbol ("°C", "m³/h", "ppm/°C", "%FS") or is one
// of the common unit names.
bool isUnitWord(QStringView word)
{
    static const QStringList names{
        u"V"_qs,   u"mV"_qs,  u"kV"_qs,  u"µV"_qs, u"A"_qs,   u"mA"_qs,  u"µA"_qs,  u"kA"_qs,  u"W"_qs,   u"mW"_qs,
        u"kW"_qs,  u"MW"_qs,  u"VA"_qs,  u"kVA"_qs, u"MVA"_qs, u"var"_qs, u"kvar"_qs, u"kVAr"_qs, u"Hz"_qs, u"kHz"_qs,
        u"MHz"_qs, u"bar"_qs, u"mbar"_qs, u"barg"_qs, u"Pa"_qs, u"kPa"_qs, u"MPa"_qs, u"hPa"_qs, u"psi"_qs, u"psig"_qs,
        u"mm"_qs,  u"cm"_qs,  u"m"_qs,   u"km"_qs,  u"kg"_qs,  u"g"_qs,   u"mg"_qs,  u"t"_qs,   u"s"_qs,   u"ms"_qs,
        u"µs"_qs,  u"min"_qs, u"h"_qs,   u"K"_qs,   u"N"_qs,   u"kN"_qs,  u"Nm"_qs,  u"J"_qs,   u"kJ"_qs,  u"Wh"_qs,
        u"kWh"_qs, u"MWh"_qs, u"F"_qs,   u"µF"_qs,  u"nF"_qs,  u"pF"_qs,  u"mF"_qs,  u"H"_qs,   u"mH"_qs,  u"µH"_qs,
        u"ppm"_qs, u"dB"_qs,  u"L"_qs,   u"l"_qs,   u"rpm"_qs, u"mV/V"_qs, u"kΩ"_qs, u"MΩ"_qs,  u"mΩ"_qs,  u"inH₂O"_qs,
        u"Nl"_qs,  u"kmol"_qs, u"mol"_qs};
    if (word.isEmpty() || word.size() > 12)
        return false;
    if (std::any_of(word.begin(), word.end(), isUnitSymbol))
        return word.front().isLetter() || isUnitSymbol(word.front());
    return names.contains(word.toString());
}

// Whether the dash at i may stand alone for a value: at the text's start or after a space.
bool isMissingValue(const QString &text, qsizetype i)
{
    return QStringView(u"-–—").contains(text[i]) && (i == 0 || text[i - 1].isSpace() || isIsolateMark(text[i - 1]));
}

// The end of the unit word that starts at j.
qsizetype unitWordEnd(const QString &text, qsizetype j)
{
    const qsizetype n = text.size();
    qsizetype end = j;
    while (end < n && !text[end].isSpace() && !isIsolateMark(text[end]) && !isWideScript(text[end])
           && text[end] != u'(' && text[end] != u')' && text[end] != u',' && text[end] != u';'
           && text[end] != u'\u200B' // a break chance ends the word
           && !(end > j && endsUnit(text, end))
           && !(text[end] == u'.' && (end + 1 == n || text[end + 1].isSpace() || text[end + 1].isDigit())))
        ++end;
    // A slash or a dot before the next value belongs to neither ("5V/10mA").
    while (end > j && (text[end - 1] == u'/' || text[end - 1] == u'·' || text[end - 1] == u'\u2060')
           && end < n && endsUnit(text, end))
        --end;
    return end;
}

bool isArrowPart(QChar c)
{
    return c == u'-' || c == u'<' || c == u'>' || c == u'=';
}

bool isInvisibleMark(QChar c)
{
    return c == u'\u2060' || c == u'\u200B' || isIsolateMark(c);
}

// Whether the piece between two spaces is only a dash, an ellipsis or a bracket.
bool isLoneSign(QStringView piece)
{
    qsizetype shown = 0;
    for (const QChar c : piece) {
        if (isInvisibleMark(c))
            continue;
        if (!QStringView(u"-–—…()[]{}").contains(c))
            return false;
        ++shown;
    }
    return shown == 1 || (shown > 0 && std::all_of(piece.begin(), piece.end(), [](QChar c) { return c == u'…' || isInvisibleMark(c); }));
}

// Whether the colon at k joins a name to its value with no space ("DIN:1.0038", "EN:S235JR").
bool joinsNameToValue(const QString &text, qsizetype k)
{
    return text[k] == u':' && k > 0 && k + 1 < text.size() && text[k - 1].isLetterOrNumber()
           && text[k + 1].isLetterOrNumber();
}

// Whether the slash at k stands inside a unit written without its number ("kg/h", "[kJ/kg·K]",
// "m³/h"): every piece of the word between its slashes is a unit.
bool slashInUnit(const QString &text, qsizetype k)
{
    const auto bounds = [](QChar c) { return c.isSpace() || c == u'\u00A0' || isIsolateMark(c) || QStringView(u"()[]{},;").contains(c); };
    qsizetype start = k, end = k + 1;
    while (start > 0 && !bounds(text[start - 1]))
        --start;
    while (end < text.size() && !bounds(text[end]))
        ++end;
    QString word = text.mid(start, end - start);
    word.remove(QChar(0x2060));
    while (word.endsWith(u'.') || word.endsWith(u':'))
        word.chop(1);
    const QStringList pieces = word.split(u'/');
    return pieces.size() > 1 && std::all_of(pieces.cbegin(), pieces.cend(), [](const QString &piece) {
        return !piece.isEmpty() && piece.front().isLetter() && isUnitWord(piece);
    });
}

// Whether the hyphen at k joins two pieces of a designation, a digit on one side and a Latin
// letter on the other ("P1-P2", "A-1", "EN-1092"): a line ending at it would show a hyphen no word was
// broken at. Between two numbers ("4-20") it is a range's dash, with its own rules.
bool hyphenInDesignation(const QString &text, qsizetype k)
{
    if (text[k] != u'-' || k == 0 || k + 1 >= text.size())
        return false;
    const QChar before = text[k - 1], after = text[k + 1];
    // Latin letters only: an Arabic word joined to its number ("الإنذار-1") reads with its dash.
    const auto latin = [](QChar c) { return c.isLetter() && c.direction() == QChar::DirL; };
    return (before.isDigit() && latin(after)) || (latin(before) && after.isDigit());
}

// No line break inside an arrow ("-->", "<--", "=>"), nor after a colon between a name and its
// value, nor after the slash of a unit or the hyphen of a designation, nor after an Arabic
// prefix drawn joined to the word after it ("بالـ (واط W)"), nor before a dash, an ellipsis or a
// bracket standing alone between spaces (it would start a line by itself).
QString holdSigns(const QString &text)
{
    QString out;
    out.reserve(text.size() + 4);
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text[k];
        // A word that ends in a tatweel reads with the next one.
        if (c == u' ' && k > 0 && text[k - 1] == QChar(0x0640)) {
            out += QChar(0x00A0);
            continue;
        }
        if (c == u' ' && k + 1 < n) {
            qsizetype end = k + 1;
            while (end < n && text[end] != u' ' && text[end] != u'\n')
                ++end;
            if (isLoneSign(QStringView(text).mid(k + 1, end - k - 1))) {
                out += QChar(0x00A0);
                continue;
            }
        }
        out += c;
        const bool joined = k + 1 < n && text[k + 1] == QChar(0x2060);
        if (joinsNameToValue(text, k) || (!joined && ((c == u'/' && slashInUnit(text, k)) || hyphenInDesignation(text, k))))
            out += QChar(0x2060);
        if (k + 1 < n && isArrowPart(c) && isArrowPart(text[k + 1])) {
            qsizetype first = k, last = k + 1;
            while (first > 0 && isArrowPart(text[first - 1]))
                --first;
            while (last + 1 < n && isArrowPart(text[last + 1]))
                ++last;
            const QStringView arrow = QStringView(text).mid(first, last - first + 1);
            if (arrow.contains(u'<') || arrow.contains(u'>'))
                out += QChar(0x2060);
        }
    }
    return out;
}

QString holdUnits(const QString &text)
{
    const QList<TermSpan> spans = unitSpans(text);
    if (spans.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 4);
    qsizetype from = 0;
    for (const TermSpan &span : spans) {
        out += QStringView(text).mid(from, span.start - from);
        for (qsizetype k = span.start; k < span.end; ++k) {
            const QChar c = text[k];
            out += c == u' ' ? QChar(u'\u00A0') : c;
            // No line break after a slash of the unit, nor after a dash in place of the number
            // (a line may break after a dash even before a no-break space).
            if ((c == u'/' || (k == span.start && !c.isDigit())) && (k + 1 >= span.end || text[k + 1] != u'\u2060'))
                out += QChar(u'\u2060');
        }
        from = span.end;
        // A line may break after a sign between two values ("200°C+" "100.0°C").
        if (from + 1 < text.size() && QStringView(u"+-−–").contains(text[from]) && text[from + 1].isDigit()) {
            out += text[from++];
            out += QChar(0x200B);
        }
    }
    out += QStringView(text).mid(from);
    return out;
}

QString chosenIfNoTaller(const QString &text, const QString &chosen, int room, const TextHeight &height)
{
    if (chosen == text)
        return text;
    return height(chosen) <= std::max(room, height(text)) ? chosen : text;
}

} // namespace

QList<TermSpan> unitSpans(const QString &text)
{
    QList<TermSpan> spans;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A number, or a dash alone in place of a missing one ("(V): - V").
        const bool number = text[i].isDigit();
        if (!number && !isMissingValue(text, i))
            continue;
        qsizetype j = i + 1;
        while (j < n && (isIsolateMark(text[j]) || (!number && text[j] == u'\u2060')))
            ++j;
        // One space or none between the number and its unit ("5 °C", "5°C", "10%"); a dash
        // takes a space.
        if (j < n && (text[j] == u' ' || text[j] == u'\u00A0'))
            ++j;
        else if (!number)
            continue;
        while (j < n && isIsolateMark(text[j]))
            ++j;
        const qsizetype end = unitWordEnd(text, j);
        QString word = text.mid(j, end - j);
        word.remove(u'\u2060');
        // "t0/t1" and dates are no units.
        if (word.isEmpty() || word.front().isDigit() || word.front() == u'/' || !isUnitWord(word))
            continue;
        spans.append({i, end});
        i = end - 1;
    }
    return spans;
}

QString unbrokenUnits(const QString &text)
{
    // Labels ask for their text on every paint: the texts seen lately are remembered.
    struct Hash
    {
        size_t operator()(const QString &s) const noexcept { return qHash(s); }
    };
    thread_local BoundedMemo<QString, QString, Hash> memo(4096);
    return memo.get(text, [&] { return holdSigns(holdUnits(text)); });
}

QString pageText(Qt::LayoutDirection page, const QString &text)
{
    return page == Qt::RightToLeft ? isolateLatinRuns(text) : text;
}

QString paragraphText(Qt::LayoutDirection page, const QString &text)
{
    if (page != Qt::RightToLeft || text.isEmpty() || hasRightToLeftLetters(text))
        return pageText(page, text);
    // A right-to-left mark, then the text in a left-to-right isolate.
    return u"\u200F\u2066"_qs + text + QChar(0x2069);
}

QString wrappedLabelText(const QString &text, int room, const TextHeight &height)
{
    return chosenIfNoTaller(text, unbrokenUnits(text), room, height);
}

QString wrappedLabelText(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance, int room,
                         const TextHeight &height)
{
    const QString units = wrappedLabelText(text, room, height);
    const QString held = holdTogether(units, width, advance);
    return held == units ? units : chosenIfNoTaller(units, held, room, height);
}

namespace {

bool isParagraphEnd(QChar c)
{
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool showsNothing(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x2060 || u == 0x200B || u == 0x00AD || u == 0xFEFF || (u >= 0x200E && u <= 0x200F)
           || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x061C;
}

// What a word shows: its characters but the marks that draw nothing.
QString shownWord(QStringView word)
{
    QString out;
    for (const QChar c : word)
        if (!showsNothing(c))
            out += c;
    return out;
}

// A character of a script written without spaces (Chinese, Japanese, Korean): each may start a
// line.
bool isIdeograph(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
           || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xAC00 && u <= 0xD7AF);
}

// A word too short to stand on a line of its own: one or two characters that are not all digits,
// alone or in brackets ("(√)"), or one character of a script without spaces with its punctuation
// ("等)。").
bool isShortWord(QStringView word, bool digitsToo)
{
    QString shown = shownWord(word);
    // Two characters of such a script are a word of their own, bracketed or not.
    if (const auto ideographs = std::count_if(shown.cbegin(), shown.cend(), isIdeograph); ideographs > 0)
        return ideographs == 1
               && std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return isIdeograph(c) || c.isPunct(); });
    if (shown.size() > 2 && QStringView(u"([").contains(shown.front()) && QStringView(u")]").contains(shown.back()))
        shown = shown.mid(1, shown.size() - 2);
    if (shown.isEmpty() || shown.size() > 2)
        return false;
    return digitsToo || std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return !c.isDigit(); });
}

// The longest piece holdShortEnds keeps on one line, in characters.
constexpr qsizetype kLongestHeldEnd = 24;

// A list's bullet or dash between items: a piece held together never reaches past it.
bool isListMark(QStringView word)
{
    const QString shown = shownWord(word);
    return shown.size() == 1 && QStringView(u"•‣◦|-–—").contains(shown.front());
}

// Whether the word before the one at wordStart is a lone operator sign ("= 2πf", "/ U₀"): the
// operand after it stays with it.
bool afterSign(const QString &text, qsizetype start, qsizetype wordStart)
{
    qsizetype end = wordStart;
    while (end > start && text[end - 1] == u' ')
        --end;
    qsizetype begin = end;
    while (begin > start && text[begin - 1] != u' ')
        --begin;
    const QString sign = shownWord(QStringView(text).mid(begin, end - begin));
    return sign.size() == 1 && QStringView(u"=≈/×·÷+−<>≤≥").contains(sign.front());
}

// Whether the word at wordStart is a number that ends a label's line ("(Rs-index): 0.253"): a
// value after the colon of the word before it.
bool valueAfterLabel(const QString &text, qsizetype start, qsizetype wordStart, QStringView word)
{
    const QString shown = shownWord(word);
    if (shown.isEmpty() || shown.size() > 12 || !std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit(); })
        || !std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return c.isDigit() || QStringView(u".,%+-−").contains(c); }))
        return false;
    qsizetype before = wordStart;
    while (before > start && (text[before - 1] == u' ' || showsNothing(text[before - 1])))
        --before;
    return before > start && before < wordStart && text[before - 1] == u':';
}

// Holds the short words at the end of the paragraph text[start, end) to the word before them:
// as many of them as fit a line together.
void holdEnd(QString &text, qsizetype start, qsizetype end, qreal width, const std::function<qreal(QStringView)> &advance)
{
    qsizetype last = end;
    while (last > start && text[last - 1] == u' ')
        --last;
    struct Word
    {
        qsizetype start, gap; // where the word and the spaces before it start
    };
    QList<Word> words;
    // A piece of one short word after a bullet or a dash ("Wärme – ΔT", "00:00 • —") takes the
    // mark and the word before it along.
    bool afterMark = false;
    // A value after a label's colon takes the label's last word along, and no more.
    bool labelled = false;
    for (qsizetype wordEnd = last;;) {
        qsizetype wordStart = wordEnd;
        while (wordStart > start && text[wordStart - 1] != u' ')
            --wordStart;
        const QStringView word = QStringView(text).mid(wordStart, wordEnd - wordStart);
        bool shortWord = false;
        if (afterMark || labelled) {
            // The word before the mark, or the label's, ends the piece.
        } else if (isListMark(word) && !words.isEmpty()) {
            if (words.size() > 1)
                break;
            afterMark = shortWord = true;
        } else {
            // A dash at the end stands for a missing value.
            shortWord = isShortWord(word, !words.isEmpty()) || isListMark(word)
                        || (words.isEmpty() && wordStart > start && afterSign(text, start, wordStart));
            if (!shortWord && words.isEmpty() && wordStart > start && valueAfterLabel(text, start, wordStart, word))
                labelled = shortWord = true;
        }
        if (words.isEmpty() && !shortWord)
            return;
        qsizetype gap = wordStart;
        while (gap > start && text[gap - 1] == u' ')
            --gap;
        words.append({wordStart, gap});
        if (!shortWord || gap == start)
            break;
        wordEnd = gap;
    }
    // The earliest words drop out until the piece fits.
    while (words.size() > 1
           && (last - words.last().start > kLongestHeldEnd
               || advance(QStringView(text).mid(words.last().start, last - words.last().start)) > width - 1))
        words.removeLast();
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        for (qsizetype k = words[i].gap; k < words[i].start; ++k)
            text[k] = QChar(0x00A0);
    // A line may break after a dash even before a no-break space: a word joiner holds it.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (const qsizetype gap = words[i].gap; gap > start && QStringView(u"-–—").contains(text[gap - 1]))
            text.insert(gap, QChar(0x2060));
}

// Where the paragraph text[start, end) ends in two such characters (and the punctuation after
// them, "计算。"), a word joiner between them: the last never stands alone on a line. Returns
// the paragraph's new end.
qsizetype holdCharacterEnd(QString &text, qsizetype start, qsizetype end)
{
    qsizetype last = end;
    while (last > start && !isIdeograph(text[last - 1])) {
        const QChar c = text[last - 1];
        if (!c.isPunct() && !c.isSpace() && !showsNothing(c))
            return end;
        --last;
    }
    if (last - 2 < start || !isIdeograph(text[last - 2]))
        return end;
    text.insert(last - 1, QChar(0x2060));
    return end + 1;
}

// Where the paragraph text[start, end) ends in a word that may break after a slash or a hyphen
// inside it, leaving a short piece ("MS/NS" broken before "NS"): a word joiner after the sign
// holds the word whole, while it fits width. Returns the paragraph's new end.
qsizetype holdWordEnd(QString &text, qsizetype start, qsizetype end, qreal width, const std::function<qreal(QStringView)> &advance)
{
    qsizetype last = end;
    while (last > start && text[last - 1] == u' ')
        --last;
    qsizetype wordStart = last;
    while (wordStart > start && text[wordStart - 1] != u' ')
        --wordStart;
    for (qsizetype k = last - 2; k > wordStart; --k) {
        if (!QStringView(u"/-–").contains(text[k]))
            continue;
        if (text[k + 1] == u'\u2060' || !isShortWord(QStringView(text).mid(k + 1, last - k - 1), false)
            || advance(QStringView(text).mid(wordStart, last - wordStart)) > width - 1)
            return end;
        text.insert(k + 1, QChar(0x2060));
        return end + 1;
    }
    return end;
}

} // namespace

QString holdShortEnds(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    QString out = text;
    for (qsizetype end = out.size(); end > 0;) {
        qsizetype start = end;
        while (start > 0 && !isParagraphEnd(out[start - 1]))
            --start;
        end = holdCharacterEnd(out, start, end);
        if (text.contains(u' '))
            holdEnd(out, start, holdWordEnd(out, start, end, width, advance), width, advance);
        end = start - 1;
    }
    return out;
}

QString wholeTermsText(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance, int room,
                       const TextHeight &height)
{
    return chosenIfNoTaller(text, keepTermsWhole(text, width, advance), room, height);
}

QString readableText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2060 || u == 0x200B || u == 0x00AD || u == 0xFEFF || (u >= 0x200E && u <= 0x200F)
            || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x061C)
            continue;
        out += u == 0x00A0 ? QChar(u' ') : c;
    }
    return out;
}

QString holdTogether(const QString &text, qreal width, const std::function<qreal(QStringView)> &advance)
{
    return holdShortEnds(holdPieces(text, width, advance), width, advance);
}

} // namespace core
