#include "support/line_check.h"

#include "support/drawn_text.h"
#include "support/layout_check.h"
#include "core/label_text.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/controls/wrap_button.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace testing_ui {
namespace {

bool showsNothing(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x2060 || u == 0x200B || u == 0x00AD || u == 0xFEFF || (u >= 0x200E && u <= 0x200F)
           || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x061C || u == 0x200D;
}

// One drawn line: its runs' text (each in its own order) from left to right, spaces kept, and
// where it stands.
struct DrawnLine
{
    QString text;
    qreal left = 0, right = 0, baseline = 0;
};

// The glyphs a piece of text shows, without spaces and marks; with hyphens too unless kept.
QString glyphs(QStringView text, bool hyphens = true)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace() && !showsNothing(c) && c.category() != QChar::Other_PrivateUse && (hyphens || c != u'-'))
            out += c;
    return out;
}

qsizetype shownLength(QStringView glyphText)
{
    return QString(glyphText.toString()).toUcs4().size();
}

QList<DrawnLine> linesOf(QList<test::DrawnRun> runs)
{
    std::stable_sort(runs.begin(), runs.end(), [](const auto &a, const auto &b) { return a.origin.y() < b.origin.y(); });
    QList<DrawnLine> out;
    for (qsizetype start = 0; start < runs.size();) {
        qsizetype end = start + 1;
        while (end < runs.size() && std::abs(runs[end].origin.y() - runs[start].origin.y()) < 3)
            ++end;
        QList<test::DrawnRun> line = runs.mid(start, end - start);
        std::stable_sort(line.begin(), line.end(), [](const auto &a, const auto &b) { return a.origin.x() < b.origin.x(); });
        DrawnLine drawn{{}, line.front().origin.x(), line.front().origin.x(), line.front().origin.y()};
        for (const test::DrawnRun &run : line) {
            drawn.text += run.text;
            drawn.left = qMin(drawn.left, run.origin.x());
            drawn.right = qMax(drawn.right, run.origin.x() + run.width);
        }
        if (!glyphs(drawn.text).isEmpty())
            out << drawn;
        start = end;
    }
    return out;
}

// Whether a piece of text may break at a space inside it (a no-break space holds).
bool breaksInside(const QString &line)
{
    QString shown = line;
    shown.removeIf(showsNothing);
    return shown.trimmed().contains(u' ');
}

// A character of a script written without spaces (Chinese, Japanese, Korean): a word of its own.
bool isIdeograph(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x3040 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF)
           || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xAC00 && u <= 0xD7AF);
}

// One or two letters (not a number of one or two digits), or a lone symbol or bracket; of a
// script without spaces, one character with its punctuation (two are a word).
bool isShortPiece(const QString &shown)
{
    const auto ideographs = std::count_if(shown.cbegin(), shown.cend(), isIdeograph);
    if (ideographs > 0)
        return ideographs == 1 && std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return isIdeograph(c) || c.isPunct(); });
    const qsizetype n = shownLength(shown);
    return n > 0 && n <= 2 && std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return !c.isDigit(); });
}

// Whether the line above could have given its last word (or, in a script without spaces, its
// last character) to the line below.
bool hasEarlierBreak(const QString &above)
{
    const QString shown = glyphs(above);
    return breaksInside(above) || (shown.size() >= 2 && isIdeograph(shown.back()));
}

bool isSign(const QString &word)
{
    return word.size() == 1 && QStringView(u"=≈/×·÷+−<>≤≥").contains(word.front());
}

// Whether a drawn line ends (or, read from the right, starts) with a sign standing alone.
bool hasLoneSignAtAnEnd(const QString &line)
{
    QString shown = line;
    shown.removeIf(showsNothing);
    const QStringList words = shown.simplified().split(u' ', Qt::SkipEmptyParts);
    return words.size() > 1 && (isSign(words.back()) || isSign(words.front()));
}

// The words of a paragraph are all short: a list of symbols, each standing where it falls.
bool onlyShortWords(const QString &paragraph)
{
    const QStringList words = core::readableText(paragraph).split(u' ', Qt::SkipEmptyParts);
    return std::all_of(words.cbegin(), words.cend(), [](const QString &w) { return shownLength(glyphs(w)) <= 2; });
}

// The longest operand that holds on to its sign ("2πf", "U₀").
constexpr qsizetype kShortOperand = 4;

// The paragraphs of a text as a reader takes them.
QStringList paragraphsOf(const QString &text)
{
    QString readable = core::readableText(text);
    readable.replace(QChar::LineSeparator, u'\n');
    return readable.split(u'\n');
}

// The paragraph each drawn line belongs to, found by the glyphs they show (hyphens at breaks set
// aside); nothing where the lines do not show the paragraphs' glyphs (a text cut with an ellipsis,
// or drawn with glyphs of its own).
QList<qsizetype> paragraphOfLines(const QList<DrawnLine> &lines, const QStringList &paragraphs)
{
    QList<qsizetype> counts;
    qsizetype total = 0;
    for (const QString &p : paragraphs)
        total += counts.emplace_back(glyphs(p, false).size());
    const bool ellipsis = std::any_of(paragraphs.cbegin(), paragraphs.cend(), [](const QString &p) { return p.contains(u'…'); });
    for (const DrawnLine &line : lines) {
        if (line.text.contains(u'…') && !ellipsis)
            return {};
        total -= glyphs(line.text, false).size();
    }
    if (total != 0)
        return {};
    QList<qsizetype> out;
    qsizetype paragraph = -1, left = 0;
    for (const DrawnLine &line : lines) {
        while (left == 0 && paragraph + 1 < counts.size())
            left = counts[++paragraph];
        const qsizetype n = glyphs(line.text, false).size();
        if (n > left)
            return {};
        left -= n;
        out << paragraph;
    }
    return out;
}

// The first line of the widget's text that stands alone as one or two letters, a lone symbol, or
// a short operand after its sign, while the line above it in the same paragraph breaks at a space.
QString shortLineProblem(QWidget *w, const QString &text)
{
    const QStringList paragraphs = paragraphsOf(text);
    if (std::none_of(paragraphs.cbegin(), paragraphs.cend(),
                     [](const QString &p) { return p.contains(u' ') || std::any_of(p.cbegin(), p.cend(), isIdeograph); }))
        return {};
    if (w->height() < 1.6 * QFontMetricsF(w->font()).height())
        return {};
    const QList<DrawnLine> lines = linesOf(test::drawnText(w, false));
    const QList<qsizetype> of = paragraphOfLines(lines, paragraphs);
    if (of.isEmpty())
        return {};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (of[i] != of[i - 1] || !hasEarlierBreak(lines[i - 1].text) || onlyShortWords(paragraphs[of[i]]))
            continue;
        const QString shown = glyphs(lines[i].text);
        const bool lastLine = i + 1 == lines.size() || of[i + 1] != of[i];
        const bool operand = lastLine && !breaksInside(lines[i].text) && shownLength(shown) <= kShortOperand
                             && hasLoneSignAtAnEnd(lines[i - 1].text);
        if (isShortPiece(shown) || operand)
            return u"\"%1\" stands alone on a line below \"%2\""_qs.arg(core::readableText(lines[i].text).trimmed(),
                                                                        core::readableText(lines[i - 1].text).trimmed());
    }
    return {};
}

// The longest bracket that stays on one line with its contents, brackets included.
constexpr qsizetype kLongestWholeBracket = 32;

bool isRelationSign(QChar c)
{
    return QStringView(u"=≈≠≤≥").contains(c);
}

// Punctuation that ends a clause: a formula stops there.
bool isClauseEnd(QChar c)
{
    return QStringView(u".,;:，。：；、").contains(c);
}

bool isJoiningSign(QChar c)
{
    return isRelationSign(c) || QStringView(u"+−-×·/*÷^±").contains(c);
}

// A word of a paragraph: [start, end) between spaces.
struct Word
{
    qsizetype start, end;
};

QList<Word> wordsOf(const QString &paragraph)
{
    QList<Word> out;
    for (qsizetype k = 0; k < paragraph.size();) {
        if (paragraph[k].isSpace()) {
            ++k;
            continue;
        }
        qsizetype end = k;
        while (end < paragraph.size() && !paragraph[end].isSpace())
            ++end;
        out.append({k, end});
        k = end;
    }
    return out;
}

// Where in the paragraph the line that follows count of its glyphs (as glyphs() counts them,
// hyphens aside) starts.
qsizetype positionAfterGlyphs(const QString &paragraph, qsizetype count)
{
    qsizetype k = 0;
    for (; k < paragraph.size() && count > 0; ++k)
        if (!glyphs(QStringView(paragraph).mid(k, 1), false).isEmpty())
            --count;
    return k;
}

bool isNumberWord(QStringView word)
{
    qsizetype k = 0;
    while (k < word.size() && QStringView(u"-−+±").contains(word[k]))
        ++k;
    return k < word.size() && word[k].isDigit() && word.back().isDigit()
           && std::all_of(word.begin() + k, word.end(), [](QChar c) { return c.isDigit() || c == u'.' || c == u','; });
}

// Why the break at position b of the paragraph parts what belongs on one line that fits room:
// a formula (its words joined by signs, one of them a relation) broken at one of its spaces or
// inside a word, a bracket of up to kLongestWholeBracket characters from its contents, a
// bracket from the number before it, or the two numbers of a range; empty where none is.
QString splitPiece(const QString &paragraph, qsizetype b, qreal room, const QFontMetricsF &metrics)
{
    const QList<Word> words = wordsOf(paragraph);
    // Measured with what a line cannot part from it: the characters up to the nearest break
    // chances on either side ("型”（…）。"), and a number and its unit ("1000.00 kg/h ≈ …").
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    const auto fits = [&](qsizetype start, qsizetype end) {
        breaks.setPosition(int(start));
        if (start > 0 && !breaks.isAtBoundary())
            start = qMax<qsizetype>(0, breaks.toPreviousBoundary());
        breaks.setPosition(int(end));
        if (end < paragraph.size() && !breaks.isAtBoundary())
            end = breaks.toNextBoundary() < 0 ? paragraph.size() : breaks.position();
        const auto at = [&](qsizetype k) {
            return std::find_if(words.cbegin(), words.cend(), [&](const Word &w) { return w.start <= k && k < w.end; });
        };
        const auto unit = [&](auto w) {
            const QStringView text = QStringView(paragraph).mid(w->start, w->end - w->start);
            return text.size() <= 5 && !(text.size() == 1 && isJoiningSign(text[0]))
                   && std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        };
        if (auto w = at(start); w != words.cend() && w != words.cbegin() && unit(w) && paragraph[(w - 1)->end - 1].isDigit())
            start = (w - 1)->start;
        if (auto w = at(qMax<qsizetype>(0, end - 1)); w != words.cend() && w + 1 != words.cend() && paragraph[end - 1].isDigit() && unit(w + 1))
            end = (w + 1)->end;
        return metrics.horizontalAdvance(paragraph.mid(start, end - start).trimmed()) <= room - 2;
    };
    // The word before the break and whether the break stands inside it.
    qsizetype before = -1;
    for (qsizetype i = 0; i < words.size() && words[i].start < b; ++i)
        before = i;
    if (before < 0 || before + 1 > words.size())
        return {};
    const bool inside = words[before].end > b;
    const auto word = [&](qsizetype i) { return QStringView(paragraph).mid(words[i].start, words[i].end - words[i].start); };
    const auto joined = [&](qsizetype i) {
        const QStringView a = word(i), c = word(i + 1);
        // Nor across a clause's end or an arrow ("k=2 --> …").
        const auto arrow = [](QStringView w) { return w.size() > 1 && (w.contains(u'>') || w.contains(u'<')); };
        if (isClauseEnd(a.back()) || arrow(a) || arrow(c))
            return false;
        return (a.size() == 1 && isJoiningSign(a[0])) || (c.size() == 1 && isJoiningSign(c[0])) || isJoiningSign(a.back())
               || isJoiningSign(c.front()) || a.back().category() == QChar::Punctuation_Open;
    };
    if (inside || (before + 1 < words.size() && joined(before))) {
        qsizetype first = before, last = inside ? before : before + 1;
        while (first > 0 && joined(first - 1))
            --first;
        while (last + 1 < words.size() && joined(last))
            ++last;
        // A script without spaces runs on up to the formula ("斜率：mV ≈ …") and on after it;
        // a clause ends it.
        qsizetype start = words[first].start, end = words[last].end;
        for (qsizetype k = start; k < b; ++k)
            if (isClauseEnd(paragraph[k]) && !(k + 1 < end && paragraph[k].isPunct() && paragraph[k + 1].isDigit() && k > 0 && paragraph[k - 1].isDigit()))
                start = k + 1;
        while (start < b && (isIdeograph(paragraph[start]) || (paragraph[start] >= u'\uFF00' && paragraph[start] <= u'\uFFEF')))
            ++start;
        for (qsizetype k = b; k < end; ++k)
            if (isClauseEnd(paragraph[k]) && !(k + 1 < end && paragraph[k + 1].isDigit() && k > 0 && paragraph[k - 1].isDigit())) {
                end = k;
                break;
            }
        // A bracket closed in it opened before it belongs to it ("(Backfeed Current) = …").
        int depth = 0;
        for (qsizetype k = start; k < end; ++k) {
            if (paragraph[k].category() == QChar::Punctuation_Open)
                ++depth;
            else if (paragraph[k].category() == QChar::Punctuation_Close)
                --depth;
        }
        const qsizetype unbalanced = start;
        for (qsizetype k = start - 1; k >= 0 && depth < 0; --k) {
            if (paragraph[k].category() == QChar::Punctuation_Close)
                --depth;
            else if (paragraph[k].category() == QChar::Punctuation_Open && ++depth == 0)
                start = k;
        }
        // With the operands its signs join before that bracket ("S = (H + garde au sol) / …").
        while (start < unbalanced && first > 0 && words[first].start > start)
            --first;
        if (start < unbalanced && words[first].start <= start && start < words[first].end) {
            while (first > 0 && joined(first - 1))
                --first;
            start = qMin(start, words[first].start);
        }
        // A bracket opened in it and closed after it belongs to it too, with the operands its
        // signs join after it ("S = (H + garde au sol) / tan(…)").
        for (bool grown = true; grown;) {
            grown = false;
            int unclosed = 0;
            for (qsizetype k = start; k < end; ++k) {
                if (paragraph[k].category() == QChar::Punctuation_Open)
                    ++unclosed;
                else if (paragraph[k].category() == QChar::Punctuation_Close)
                    unclosed = qMax(0, unclosed - 1);
            }
            for (qsizetype k = end; k < paragraph.size() && unclosed > 0 && paragraph[k] != u'\n'; ++k) {
                if (paragraph[k].category() == QChar::Punctuation_Open) {
                    ++unclosed;
                } else if (paragraph[k].category() == QChar::Punctuation_Close && --unclosed == 0) {
                    while (last + 1 < words.size() && words[last].end <= k)
                        ++last;
                    while (last + 1 < words.size() && joined(last))
                        ++last;
                    end = qMax(k + 1, words[last].end);
                    for (qsizetype c = k + 1; c < end; ++c)
                        if (isClauseEnd(paragraph[c]) && !(c + 1 < end && paragraph[c + 1].isDigit() && paragraph[c - 1].isDigit())) {
                            end = c;
                            break;
                        }
                    grown = true;
                }
            }
        }
        const QString formula = paragraph.mid(start, end - start);
        // Words of a script without spaces run on between its signs: prose, not a formula.
        int outside = 0;
        bool prose = false;
        for (qsizetype k = start; k < end; ++k) {
            if (paragraph[k].category() == QChar::Punctuation_Open)
                ++outside;
            else if (paragraph[k].category() == QChar::Punctuation_Close)
                --outside;
            else if (outside <= 0 && k > start && isIdeograph(paragraph[k]) && isIdeograph(paragraph[k - 1]))
                prose = true;
        }
        // A bracket held to the formula's last number takes the line with it ("= 0.7905 (79.05%)").
        qsizetype measured = end;
        if (end == words[last].end && last + 1 < words.size() && paragraph[end - 1].isDigit() && word(last + 1).front() == u'(') {
            int d = 0;
            for (qsizetype k = words[last + 1].start; k < paragraph.size(); ++k) {
                if (paragraph[k].category() == QChar::Punctuation_Open)
                    ++d;
                else if (paragraph[k].category() == QChar::Punctuation_Close && --d == 0) {
                    measured = k + 1;
                    break;
                }
            }
        }
        if (!prose && (first < last || inside) && start < b && b < end
            && std::any_of(formula.cbegin(), formula.cend(), isRelationSign) && fits(start, measured))
            return u"formula \"%1\" broken"_qs.arg(formula);
    }
    // The brackets open at the break, each with where it closes.
    QList<qsizetype> open;
    for (qsizetype k = 0; k < b; ++k) {
        if (paragraph[k].category() == QChar::Punctuation_Open)
            open.append(k);
        else if (paragraph[k].category() == QChar::Punctuation_Close && !open.isEmpty())
            open.removeLast();
    }
    for (const qsizetype o : open) {
        int depth = 0;
        for (qsizetype k = o; k < paragraph.size(); ++k) {
            if (paragraph[k].category() == QChar::Punctuation_Open)
                ++depth;
            else if (paragraph[k].category() == QChar::Punctuation_Close && --depth == 0) {
                if (k + 1 - o <= kLongestWholeBracket && fits(o, k + 1))
                    return u"bracket \"%1\" broken"_qs.arg(paragraph.mid(o, k + 1 - o));
                break;
            }
        }
    }
    if (inside || before + 1 >= words.size())
        return {};
    const QStringView next = word(before + 1);
    qsizetype close = words[before + 1].end;
    for (qsizetype k = words[before + 1].start, d = 0; k < paragraph.size(); ++k) {
        if (paragraph[k].category() == QChar::Punctuation_Open)
            ++d;
        else if (paragraph[k].category() == QChar::Punctuation_Close && --d == 0) {
            close = k + 1;
            break;
        }
    }
    if (next.front() == u'(' && word(before).back().isDigit() && close - words[before + 1].start <= kLongestWholeBracket
        && fits(words[before].start, close))
        return u"\"%1\" parted from its number \"%2\""_qs.arg(next.toString(), word(before).toString());
    // The range's halves: a number, a dash or short word, a number.
    for (qsizetype first = qMax<qsizetype>(0, before - 1); first <= before && first + 2 < words.size(); ++first) {
        const QStringView middle = word(first + 1);
        const bool rangeWord = middle.size() <= 4
                               && std::all_of(middle.begin(), middle.end(), [](QChar c) { return c.isLetter() || c.isMark() || QStringView(u"–—-~…").contains(c); });
        if (isNumberWord(word(first)) && rangeWord && isNumberWord(word(first + 2)) && fits(words[first].start, words[first + 2].end))
            return u"range \"%1\" broken"_qs.arg(paragraph.mid(words[first].start, words[first + 2].end - words[first].start));
    }
    return {};
}

// The first break of the widget's text that parts a formula, a bracket, a number and its bracket
// or a range that would fit a line of the widget.
QString splitPieceProblem(QWidget *w, const QString &text)
{
    const QStringList paragraphs = paragraphsOf(text);
    const QList<DrawnLine> lines = linesOf(test::drawnText(w, false));
    const QList<qsizetype> of = paragraphOfLines(lines, paragraphs);
    if (of.isEmpty())
        return {};
    // A button draws in a font of its own: its room is its widest line measured as the pieces are.
    const QFontMetricsF metrics(w->font());
    qreal room = 0;
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // As QLabel lays its text out: inside its margin, and its indent (half an "x" by a frame).
        const qreal indent = label->indent() >= 0 ? label->indent()
                           : label->frameWidth() > 0 ? QFontMetricsF(label->font()).horizontalAdvance(u'x') / 2
                                                     : 0;
        room = label->contentsRect().width() - 2 * label->margin() - indent;
    } else
        for (const DrawnLine &line : lines)
            room = qMax(room, metrics.horizontalAdvance(core::readableText(line.text).trimmed()));
    qsizetype shown = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        shown = of[i] == of[i - 1] ? shown + glyphs(lines[i - 1].text, false).size() : 0;
        if (of[i] != of[i - 1])
            continue;
        const QString &paragraph = paragraphs[of[i]];
        const QString problem = splitPiece(paragraph, positionAfterGlyphs(paragraph, shown), room, metrics);
        if (!problem.isEmpty())
            return u"%1 between \"%2\" and \"%3\""_qs.arg(problem, core::readableText(lines[i - 1].text).trimmed(),
                                                         core::readableText(lines[i].text).trimmed());
    }
    return {};
}

// The text a widget breaks into lines: a wrapping label's plain text, a wrapping or hub button's
// label.
QString wrappedTextOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->wordWrap() || label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        return label->buddy() ? ui::WrapButton::shownText(label->text()) : label->text();
    }
    if (const auto *hub = qobject_cast<const ui::HubButton *>(w))
        return hub->label();
    if (const auto *button = qobject_cast<const ui::WrapButton *>(w))
        return ui::WrapButton::shownText(button->text());
    return {};
}

// A label's lines in its card's coordinates, each with the paragraph it shows and how the page
// lays that paragraph out (core::lineShapes).
struct CardText
{
    const QLabel *label;
    QList<DrawnLine> lines;
    QList<qsizetype> paragraphOf;
    QStringList paragraphs;
    QList<core::LineShape> shapes;
};

// Whether the label's text belongs to the card's lines: not in a view or a strip that scrolls
// sideways, nor centred, set at the end or laid out in a direction of its own.
bool readsWithCard(const QLabel *label, const QWidget *card)
{
    // A value set at its row's end (the trailing side) stands there on purpose.
    const Qt::Alignment align = label->alignment();
    if ((align & Qt::AlignHCenter) || ((align & Qt::AlignTrailing) && !(align & Qt::AlignAbsolute))
        || label->layoutDirection() != card->layoutDirection())
        return false;
    for (const QWidget *a = label->parentWidget(); a && a != card; a = a->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(a))
            return false;
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(a); area && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            return false;
    }
    return true;
}

const ui::Card *cardOf(const QWidget *w)
{
    for (const QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (const auto *card = qobject_cast<const ui::Card *>(a))
            return card;
    return nullptr;
}

// The right edge of the label's text, in the card's coordinates.
qreal textRight(const QLabel *label, const QWidget *card)
{
    const QRect area = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    return label->mapTo(card, area.topRight()).x() + 1;
}

// How far short of its label's right edge a left-to-right line may end (a block's widest line
// measured in whole pixels).
constexpr qreal kApart = 4;

// Whether a paragraph shows a letter or a digit (not a rule of dashes).
bool showsWords(const QString &paragraph)
{
    return std::any_of(paragraph.cbegin(), paragraph.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The card's left-to-right paragraphs (one, or a block of them in a row) whose lines stop short
// of their label's right edge, where the card's right-to-left lines stand at theirs; a block that
// wraps too, by its widest line.
QStringList apartLines(const ui::Card *card, const QList<CardText> &texts)
{
    const auto rightToLeftAtSide = [&](const CardText &t) {
        const qreal side = textRight(t.label, card) - QFontInfo(t.label->font()).pixelSize();
        for (qsizetype i = 0; i < t.lines.size(); ++i)
            if (t.shapes[t.paragraphOf[i]].reading == Qt::RightToLeft && t.lines[i].right >= side)
                return true;
        return false;
    };
    if (std::none_of(texts.cbegin(), texts.cend(), rightToLeftAtSide))
        return {};
    QStringList out;
    for (const CardText &t : texts) {
        const qreal side = textRight(t.label, card);
        const qreal tolerance = kApart;
        for (qsizetype p = 0; p < t.paragraphs.size();) {
            if (t.shapes[p].reading == Qt::RightToLeft || !showsWords(t.paragraphs[p])) {
                ++p;
                continue;
            }
            // The block: left-to-right paragraphs, blank ones and rules between them.
            qsizetype end = p;
            while (end < t.paragraphs.size() && t.shapes[end].reading == Qt::LeftToRight)
                ++end;
            qreal left = 1 << 20, right = -1;
            QString first;
            for (qsizetype i = 0; i < t.lines.size(); ++i) {
                const qsizetype of = t.paragraphOf[i];
                if (of < p || of >= end || !showsWords(t.paragraphs[of]))
                    continue;
                left = qMin(left, t.lines[i].left);
                right = qMax(right, t.lines[i].right);
                if (first.isEmpty())
                    first = core::readableText(t.lines[i].text).trimmed();
            }
            if (right >= 0 && right < side - tolerance)
                out << u"%1: left-to-right line \"%2\" stands at x %3..%4, apart from its card's lines at the right (x %5)"_qs
                           .arg(describeWidget(t.label), first)
                           .arg(qRound(left))
                           .arg(qRound(right))
                           .arg(qRound(side));
            p = end;
        }
    }
    return out;
}

// The layout that holds w, searched from layout down.
const QLayout *holderOf(const QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (const QLayout *inner = item->layout())
            if (const QLayout *found = holderOf(inner, w))
                return found;
    }
    return nullptr;
}

// Whether the label is one of a pair, a name and its value: the row that holds it (a layout of
// its own in the card's column) holds one other text, or lays texts out side by side. The value
// stands at the row's end.
bool inPair(const QLabel *label, const ui::Card *card)
{
    const QWidget *parent = label->parentWidget();
    const QLayout *holder = parent && parent->layout() ? holderOf(parent->layout(), label) : nullptr;
    if (!holder || holder == card->contentLayout())
        return false;
    int texts = 0;
    for (int i = 0; i < holder->count(); ++i)
        if (const auto *other = qobject_cast<const QLabel *>(holder->itemAt(i)->widget()); other && other->isVisibleTo(parent))
            ++texts;
    const auto *box = qobject_cast<const QBoxLayout *>(holder);
    const bool sideBySide = !box || box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
    return texts == 2 || (sideBySide && texts > 1);
}

} // namespace

QStringList lineProblems(QWidget *page)
{
    QStringList out;
    const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
    QMap<const ui::Card *, QList<CardText>> cards;
    QList<const ui::Card *> order;
    const auto all = page->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(page) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (const QString text = wrappedTextOf(w); !text.trimmed().isEmpty()) {
            if (const QString problem = shortLineProblem(w, text); !problem.isEmpty())
                out << describeWidget(w) + u": "_qs + problem;
            if (const QString problem = splitPieceProblem(w, text); !problem.isEmpty())
                out << describeWidget(w) + u": "_qs + problem;
        }
        const auto *label = qobject_cast<const QLabel *>(w);
        const ui::Card *card = rightToLeft && label ? cardOf(label) : nullptr;
        if (!card || !readsWithCard(label, card) || inPair(label, card) || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        CardText text{label, linesOf(test::drawnText(w, false)), {},
                      paragraphsOf(label->buddy() ? ui::WrapButton::shownText(label->text()) : label->text()), {}};
        text.paragraphOf = paragraphOfLines(text.lines, text.paragraphs);
        if (text.paragraphOf.isEmpty())
            continue;
        text.shapes = core::lineShapes(Qt::RightToLeft, text.paragraphs);
        const QPoint offset = label->mapTo(card, QPoint(0, 0));
        for (DrawnLine &line : text.lines) {
            line.left += offset.x();
            line.right += offset.x();
        }
        if (!cards.contains(card))
            order << card;
        cards[card] << text;
    }
    for (const ui::Card *card : order)
        out << apartLines(card, cards.value(card));
    return out;
}

} // namespace testing_ui
