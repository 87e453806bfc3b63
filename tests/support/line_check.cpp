#include "support/line_check.h"

#include "support/drawn_text.h"
#include "support/layout_check.h"
#include "core/label_text.h"
#include "ui/card.h"
#include "ui/hub_button.h"
#include "ui/wrap_button.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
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

bool rightToLeftLetter(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// One drawn line: its runs' text from left to right (spaces kept), where it stands and how tall.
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
            QString text = run.text;
            if (run.rightToLeft)
                std::reverse(text.begin(), text.end());
            drawn.text += text;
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

// One or two letters (not a number of one or two digits), or a lone symbol or bracket.
bool isShortPiece(const QString &shown)
{
    const qsizetype n = shownLength(shown);
    return n > 0 && n <= 2 && std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return !c.isDigit(); });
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

// The first line of the widget's text that stands alone as one or two letters, a lone symbol, or
// a short operand after its sign, while the line above it in the same paragraph breaks at a space.
QString shortLineProblem(QWidget *w, const QString &text)
{
    QString readable = core::readableText(text);
    readable.replace(QChar::LineSeparator, u'\n');
    if (!readable.contains(u' '))
        return {};
    if (w->height() < 1.6 * QFontMetricsF(w->font()).height())
        return {};
    const QList<DrawnLine> lines = linesOf(test::drawnText(w, false));
    if (lines.size() < 2)
        return {};
    QList<qsizetype> counts;
    const QStringList paragraphs = readable.split(u'\n');
    for (const QString &p : paragraphs)
        counts << glyphs(p, false).size();
    qsizetype paragraph = 0, left = 0, inParagraph = 0, total = 0;
    for (const qsizetype c : counts)
        total += c;
    for (const DrawnLine &line : lines) {
        // Cut with an ellipsis: what is left out cannot be told apart.
        if (line.text.contains(u'…') && !readable.contains(u'…'))
            return {};
        total -= glyphs(line.text, false).size();
    }
    // Drawn other than the text (a cut paragraph, glyphs of its own): nothing to compare.
    if (total != 0)
        return {};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        while (left == 0 && paragraph < counts.size()) {
            left = counts[paragraph++];
            inParagraph = 0;
        }
        const qsizetype n = glyphs(lines[i].text, false).size();
        if (n > left)
            return {};
        left -= n;
        const qsizetype position = inParagraph++;
        if (position == 0 || !breaksInside(lines[i - 1].text) || onlyShortWords(paragraphs[paragraph - 1]))
            continue;
        const QString shown = glyphs(lines[i].text);
        const bool lastLine = left == 0;
        const bool operand = lastLine && !breaksInside(lines[i].text) && shownLength(shown) <= kShortOperand
                             && hasLoneSignAtAnEnd(lines[i - 1].text);
        if (isShortPiece(shown) || operand)
            return u"\"%1\" stands alone on a line below \"%2\""_qs.arg(core::readableText(lines[i].text).trimmed(),
                                                                        core::readableText(lines[i - 1].text).trimmed());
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

// A label's lines in its card's coordinates.
struct CardLine
{
    const QLabel *label;
    DrawnLine line;
    qreal top, bottom;
    bool rightToLeft;
};

// Whether the label's text belongs to the card's lines: not in a view or a strip that scrolls
// sideways, nor centred or laid out in a direction of its own.
bool readsWithCard(const QLabel *label, const QWidget *card)
{
    if (label->alignment() & Qt::AlignHCenter || label->layoutDirection() != card->layoutDirection())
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

// The card's left-to-right lines (a line or a block of them in one label) whose right end stops
// short of where its right-to-left lines stand, each in a row of its own.
QStringList apartLines(const ui::Card *card, const QList<CardLine> &lines)
{
    qreal side = -1;
    for (const CardLine &l : lines)
        if (l.rightToLeft) {
            const qreal labelRight = l.label->mapTo(card, l.label->contentsRect().topRight()).x() + 1;
            if (l.line.right >= labelRight - QFontInfo(l.label->font()).pixelSize())
                side = qMax(side, l.line.right);
        }
    if (side < 0)
        return {};
    const auto sharesRow = [&](const CardLine &l) {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const CardLine &o) {
            const qreal overlap = qMin(l.bottom, o.bottom) - qMax(l.top, o.top);
            return o.label != l.label && overlap > 0.3 * qMin(l.bottom - l.top, o.bottom - o.top);
        });
    };
    QStringList out;
    for (qsizetype i = 0; i < lines.size();) {
        if (lines[i].rightToLeft) {
            ++i;
            continue;
        }
        qsizetype end = i;
        qreal right = 0, left = 1 << 20;
        bool inRow = false;
        while (end < lines.size() && !lines[end].rightToLeft && lines[end].label == lines[i].label) {
            right = qMax(right, lines[end].line.right);
            left = qMin(left, lines[end].line.left);
            inRow = inRow || sharesRow(lines[end]);
            ++end;
        }
        const qreal tolerance = qMax(8, QFontInfo(lines[i].label->font()).pixelSize());
        if (!inRow && right < side - tolerance)
            out << u"%1: left-to-right line \"%2\" stands at x %3..%4, apart from the card's lines ending at x %5"_qs
                       .arg(describeWidget(lines[i].label), core::readableText(lines[i].line.text).trimmed())
                       .arg(qRound(left))
                       .arg(qRound(right))
                       .arg(qRound(side));
        i = end;
    }
    return out;
}

} // namespace

QStringList lineProblems(QWidget *page)
{
    QStringList out;
    const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
    QMap<const ui::Card *, QList<CardLine>> cards;
    QList<const ui::Card *> order;
    const auto all = page->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(page) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (const QString text = wrappedTextOf(w); !text.trimmed().isEmpty())
            if (const QString problem = shortLineProblem(w, text); !problem.isEmpty())
                out << describeWidget(w) + u": "_qs + problem;
        const auto *label = qobject_cast<const QLabel *>(w);
        const ui::Card *card = rightToLeft && label ? cardOf(label) : nullptr;
        if (!card || !readsWithCard(label, card) || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            continue;
        const QFontMetricsF metrics(label->font());
        const QPoint offset = label->mapTo(card, QPoint(0, 0));
        for (DrawnLine line : linesOf(test::drawnText(w, false))) {
            line.left += offset.x();
            line.right += offset.x();
            line.baseline += offset.y();
            const bool rtl = std::any_of(line.text.cbegin(), line.text.cend(), rightToLeftLetter);
            if (!cards.contains(card))
                order << card;
            cards[card] << CardLine{label, line, line.baseline - metrics.ascent(), line.baseline + metrics.descent(), rtl};
        }
    }
    for (const ui::Card *card : order)
        out << apartLines(card, cards.value(card));
    return out;
}

} // namespace testing_ui
