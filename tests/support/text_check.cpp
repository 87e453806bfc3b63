#include "support/text_check.h"

#include "support/drawn_text.h"
#include "support/layout_check.h"
#include "core/label_text.h"
#include "ui/controls/hub_button.h"
#include "ui/frame/tab_bar.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace testing_ui {
namespace {

constexpr qsizetype kLongestTerm = 30;

bool rightToLeftLetter(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

bool latinLetterOrDigit(QChar c)
{
    return (c.direction() == QChar::DirL || c.direction() == QChar::DirEN || c.direction() == QChar::DirAN)
           && c.isLetterOrNumber();
}

bool opens(QChar c)
{
    return c.category() == QChar::Punctuation_Open;
}

bool closes(QChar c)
{
    return c.category() == QChar::Punctuation_Close;
}

bool isOperator(QChar c)
{
    return QStringView(u"+-−–×÷=/*<>≤≥≈±^·").contains(c);
}

// Where a term stops: a right-to-left letter, Arabic punctuation, a list's bullet, a tab.
bool endsSpan(QChar c)
{
    return rightToLeftLetter(c) || c.script() == QChar::Script_Arabic || QStringView(u"،؛؟•\t").contains(c);
}

// Whether the bracket at open closes before end.
bool closesWithin(QStringView text, qsizetype open, qsizetype end)
{
    int depth = 0;
    for (qsizetype k = open; k < end; ++k) {
        if (opens(text[k]))
            ++depth;
        else if (closes(text[k]) && --depth == 0)
            return true;
    }
    return false;
}

// A piece of one line of text between right-to-left letters, cut to its term: from the first
// Latin letter or digit (with the sign or the brackets written straight before it) to the last
// (with the closing brackets and the unit signs written straight after it).
QString termOf(QStringView span)
{
    qsizetype first = 0;
    while (first < span.size() && !latinLetterOrDigit(span[first]))
        ++first;
    if (first == span.size())
        return {};
    qsizetype last = span.size();
    while (!latinLetterOrDigit(span[last - 1]))
        --last;
    for (;;) {
        if (first > 0 && QStringView(u"-+−±√≈~%").contains(span[first - 1]))
            --first;
        else if (first > 0 && opens(span[first - 1]) && closesWithin(span, first - 1, span.size()))
            --first;
        else
            break;
    }
    // A bracket that closes only after right-to-left text ends the term before it, and so does
    // one that closes a bracket opened before it ("(… MCB): 80", the value read after the
    // bracket pair in the page's direction).
    int open = 0;
    for (qsizetype k = first; k < last; ++k) {
        const bool unpaired = (opens(span[k]) && !closesWithin(span, k, last + 1)) || (closes(span[k]) && open == 0);
        if (unpaired) {
            last = k;
            while (last > first && !latinLetterOrDigit(span[last - 1]))
                --last;
            break;
        }
        open += opens(span[k]) ? 1 : closes(span[k]) ? -1 : 0;
    }
    if (last <= first)
        return {};
    int depth = 0;
    for (qsizetype k = first; k < last; ++k)
        depth += opens(span[k]) ? 1 : closes(span[k]) ? -1 : 0;
    while (last < span.size()
           && ((closes(span[last]) && depth > 0) || span[last].direction() == QChar::DirET || span[last] == u'+')) {
        if (closes(span[last]))
            --depth;
        ++last;
    }
    return span.mid(first, last - first).toString();
}

// The runs of the widget's own painting (not its children's).
QList<test::DrawnRun> ownRuns(QWidget *w)
{
    return test::drawnText(w, false);
}

// The glyph a hyphen is drawn after on its line: the nearest glyph to its left (a word broken
// in a left-to-right line or a Latin term ending a right-to-left one), or where nothing stands
// to its left the nearest to its right (an Arabic word broken at a right-to-left line's end);
// nothing where the hyphen stands alone. Spaces take no part.
std::optional<QChar> besideHyphen(const QList<test::DrawnRun> &runs, const test::DrawnRun &hyphen)
{
    // The glyphs of the run from left to right, without the marks and spaces that show nothing.
    const auto glyphs = [](const test::DrawnRun &run) {
        QString shown = run.text;
        shown.removeIf([](QChar c) {
            return c.isSpace() || c == u'\u2060' || c == u'\u200B' || (c >= u'\u2066' && c <= u'\u2069');
        });
        if (run.rightToLeft)
            std::reverse(shown.begin(), shown.end());
        return shown;
    };
    const test::DrawnRun *left = nullptr, *right = nullptr;
    for (const test::DrawnRun &run : runs) {
        if (&run == &hyphen || std::abs(run.origin.y() - hyphen.origin.y()) >= 3 || glyphs(run).isEmpty())
            continue;
        const qreal middle = run.origin.x() + run.width / 2;
        if (middle < hyphen.origin.x() + hyphen.width / 2) {
            if (!left || run.origin.x() + run.width > left->origin.x() + left->width)
                left = &run;
        } else if (!right || run.origin.x() < right->origin.x()) {
            right = &run;
        }
    }
    if (left)
        return glyphs(*left).back();
    if (right)
        return glyphs(*right).front();
    return std::nullopt;
}

// Whether the text writes a hyphen of its own beside the glyph ("kWh/m²-day" broken after "²-").
bool writesHyphenBeside(const QString &text, QChar beside)
{
    return text.contains(QString(beside) + u'-') || text.contains(u'-' + QString(beside));
}

QString hyphenProblem(QWidget *w, const QString &text)
{
    const QList<test::DrawnRun> runs = ownRuns(w);
    // A run of one hyphen beside a digit or a sign is the text's own ("kWh/m²-day" broken after
    // "²-") only while the hyphens drawn, less the kit's between letters, do not outnumber the
    // text's.
    qsizetype drawn = 0, betweenLetters = 0;
    QList<std::optional<QChar>> hyphens;
    for (const test::DrawnRun &run : runs) {
        drawn += run.text.count(u'-');
        // A soft hyphen is drawn at the end of its piece.
        if (run.text.size() > 1 && run.text.endsWith(u'-') && run.text[run.text.size() - 2].isLetter())
            ++betweenLetters;
        if (run.text != u"-")
            continue;
        hyphens.append(besideHyphen(runs, run));
        if (hyphens.back() && hyphens.back()->isLetter())
            ++betweenLetters;
    }
    const bool textsOwn = drawn - betweenLetters <= text.count(u'-');
    for (const std::optional<QChar> &beside : hyphens) {
        if (!beside)
            return u"a hyphen drawn alone on a line"_qs;
        if (!beside->isLetter() && !(textsOwn && writesHyphenBeside(text, *beside)))
            return u"a hyphen drawn after \"%1\""_qs.arg(*beside);
    }
    return {};
}

// How many "&" a label with a buddy shows of its text: "&&" stands for one.
qsizetype ampersands(const QString &text)
{
    return QString(text).replace(u"&&"_qs, u"&"_qs).count(u'&');
}

QString ampersandProblem(QLabel *label)
{
    const QString text = label->text();
    const qsizetype expected = ampersands(text);
    if (expected == 0)
        return {};
    qsizetype drawn = 0;
    for (const test::DrawnRun &run : ownRuns(label))
        drawn += run.text.count(u'&');
    return drawn < expected ? u"%1 of %2 \"&\" drawn"_qs.arg(drawn).arg(expected) : QString();
}

// One line per term not drawn whole and in order.
QStringList termProblems(QWidget *w, const QString &text)
{
    QStringList terms = latinTerms(text);
    const QStringList formulas = formulaTerms(text);
    if (terms.isEmpty() && formulas.isEmpty())
        return {};
    // A tab bar draws its tabs as widgets of their own.
    QStringList lines = test::drawnLines(qobject_cast<ui::TabBar *>(w) ? test::drawnText(w) : ownRuns(w));
    for (QString &line : lines) {
        // Cut with an ellipsis: what is left out cannot be checked.
        if (line.contains(u'\u2026'))
            return {};
        line.remove(u' ').remove(QChar(0x00A0));
    }
    const QFontMetricsF metrics(w->font());
    QStringList out;
    for (const QString &term : terms) {
        // As drawn: without the marks that show nothing (drawnLines leaves them out too).
        QString glyphs = QString(term).remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x2060));
        glyphs.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
        // A term wider than the widget's line must break.
        if (metrics.horizontalAdvance(term) > w->contentsRect().width())
            continue;
        if (std::none_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(glyphs); }))
            out << u"\"%1\" not drawn whole and in order on one line (drawn: %2)"_qs.arg(term, lines.join(u" / "_qs));
    }
    // A formula with its right-to-left words: the whole of it, left to right.
    for (const QString &formula : formulas) {
        if (metrics.horizontalAdvance(formula) > w->contentsRect().width())
            continue;
        const QString look = leftToRightLook(formula);
        if (std::none_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(look); }))
            out << u"formula \"%1\" not drawn whole and left to right on one line (drawn: %2)"_qs.arg(formula, lines.join(u" / "_qs));
    }
    return out;
}

// What a reader compares of a text: its glyphs, without the spaces, line breaks, marks and
// shortcut marks ("&" is checked apart).
QString glyphsOf(QStringView text)
{
    QString out = core::readableText(text);
    // A joiner the elision sets after its ellipsis (to keep an Arabic letter's joined form) is
    // no glyph.
    out.removeIf([](QChar c) { return c.isSpace() || c == u'&' || c == u'\u200D'; });
    return out;
}

// The glyphs a widget draws of its own, without its icon: a glyph of the icon font (a code point
// for private use) or a run of one symbol that the text does not hold (but an ellipsis or a
// hyphen at a break).
QString drawnGlyphs(const QList<test::DrawnRun> &runs, const QString &text = {})
{
    QString drawn;
    for (const test::DrawnRun &run : runs) {
        const QList<uint> points = run.text.trimmed().toUcs4();
        if (points.size() == 1 && !text.contains(run.text.trimmed()) && !QChar::isLetterOrNumber(points.front())
            && points.front() != u'\u2026' && points.front() != u'-')
            continue;
        for (const uint c : run.text.toUcs4())
            if (QChar::category(c) != QChar::Other_PrivateUse)
                drawn += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return glyphsOf(drawn);
}

qsizetype labelsRead = 0;

// Whether drawn reads as text: the same glyphs in the same order, but for hyphens drawn at line
// breaks and, where drawn ends with an ellipsis, the part of text it stands for.
bool readsInOrder(const QString &drawn, const QString &text)
{
    const bool elided = drawn.endsWith(u'\u2026') && !text.endsWith(u'\u2026');
    const qsizetype shown = elided ? drawn.size() - 1 : drawn.size();
    qsizetype t = 0;
    for (qsizetype d = 0; d < shown; ++d) {
        if (t < text.size() && drawn[d] == text[t])
            ++t;
        else if (drawn[d] != u'-')
            return false;
    }
    return elided || t == text.size();
}

// The same, glyphs counted whatever their order (a line of mixed directions is drawn in runs
// of either direction).
bool readsAsAnyOrder(const QString &drawn, const QString &text)
{
    const bool elided = drawn.count(u'\u2026') > text.count(u'\u2026');
    QHash<QChar, qsizetype> count;
    for (const QChar c : text)
        ++count[c];
    if (elided)
        ++count[QChar(0x2026)];
    for (const QChar c : drawn)
        if (--count[c] < 0 && c != u'-')
            return false;
    return elided || std::all_of(count.cbegin(), count.cend(), [](qsizetype n) { return n <= 0; });
}

// Two like signs drawn side by side on a line ("• •") where the text never writes them so: a
// sign the line's direction moved beside another (the separator of an item that ends a
// left-to-right run beside the one before the run). Hyphens at breaks and ellipses aside.
bool drawsSignsTwice(const QList<test::DrawnRun> &runs, const QString &want)
{
    for (const QString &shown : test::drawnLines(runs)) {
        const QString line = glyphsOf(shown);
        for (qsizetype k = 0; k + 1 < line.size(); ++k) {
            const QChar c = line[k];
            if (c == line[k + 1] && !c.isLetterOrNumber() && c != u'-' && c != u'\u2026' && !c.isSurrogate()
                && !want.contains(QString(2, c)))
                return true;
        }
    }
    return false;
}

// A text's own painting against the text: every glyph drawn once, none changed, in order where
// it is drawn left to right, and no sign drawn beside a like one the text keeps apart.
QString drawnTextProblem(QWidget *w, const QString &text, const QList<test::DrawnRun> &runs)
{
    ++labelsRead;
    // A right-to-left page draws lines of either direction, each in runs from the left.
    const bool mixed = w->layoutDirection() == Qt::RightToLeft
                       || std::any_of(runs.cbegin(), runs.cend(), [](const test::DrawnRun &run) { return run.rightToLeft; });
    const QString want = glyphsOf(text), got = drawnGlyphs(runs, text);
    if ((mixed ? readsAsAnyOrder(got, want) : readsInOrder(got, want)) && !drawsSignsTwice(runs, want))
        return {};
    return u"draws \"%1\" for \"%2\""_qs.arg(test::drawnLines(runs).join(u" / "_qs), text);
}

QString drawnTextProblem(QWidget *w, const QString &text)
{
    return drawnTextProblem(w, text, ownRuns(w));
}

// The cells of an item view in sight, each against the text its delegate draws in the cell.
QStringList cellProblems(QAbstractItemView *view)
{
    QStringList out;
    const QAbstractItemModel *model = view->model();
    QWidget *viewport = view->viewport();
    if (!model || qobject_cast<QHeaderView *>(view))
        return out;
    const QList<test::DrawnRun> runs = ownRuns(viewport);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index);
            const QString text = index.data(Qt::DisplayRole).toString();
            // Only cells wholly in sight: one cut at the viewport's edge draws part of its text.
            if (text.trimmed().isEmpty() || !viewport->rect().contains(cell))
                continue;
            QList<test::DrawnRun> inCell;
            for (const test::DrawnRun &run : runs)
                if (cell.contains(run.origin.toPoint() + QPoint(1, -1)))
                    inCell << run;
            if (const QString problem = drawnTextProblem(viewport, text, inCell); !problem.isEmpty())
                out << u"cell %1, %2 "_qs.arg(row + 1).arg(column + 1) + problem;
        }
    return out;
}

// The text a widget draws as one paragraph, where it is one the check reads.
QString plainTextOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->textFormat() == Qt::RichText || label->textFormat() == Qt::MarkdownText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return {};
        return label->text();
    }
    if (const auto *hub = qobject_cast<const ui::HubButton *>(w))
        return hub->label();
    if (const auto *tabs = qobject_cast<const ui::TabBar *>(w)) {
        // The tabs in view: a scrollable bar draws no tab scrolled out of it.
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->rect().contains(tabs->tabRect(i)))
                texts << tabs->tabText(i);
        return texts.join(u'\n');
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return ui::WrapButton::shownText(button->text());
    return {};
}

// The text a widget that paints its own draws: a hub or action button's label, a wrapping
// button's text, and a tile that paints its title (named by it) while it holds no text of its
// own; none where the widget draws no text (an icon button).
QString paintedTextOf(QWidget *w)
{
    if (qobject_cast<ui::TabBar *>(w))
        return {};
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button)
        return {};
    const QString text = plainTextOf(w);
    if (!text.isEmpty())
        return qobject_cast<ui::HubButton *>(w) || qobject_cast<ui::WrapButton *>(w) ? text : QString();
    return drawnGlyphs(ownRuns(w), button->accessibleName()).isEmpty() ? QString() : button->accessibleName();
}

} // namespace

QStringList latinTerms(const QString &text)
{
    QStringList out;
    const qsizetype n = text.size();
    for (qsizetype start = 0; start < n;) {
        // The number of a designation ("الإنذار-1 (ppm)") is a term of its own.
        if (start > 0 && rightToLeftLetter(text[start - 1]) && text[start] == u'-' && start + 1 < n && text[start + 1].isDigit()) {
            qsizetype end = start + 1;
            while (end < n && (text[end].isDigit() || ((text[end] == u'.' || text[end] == u',') && end + 1 < n && text[end + 1].isDigit())))
                ++end;
            out << text.mid(start + 1, end - start - 1);
            start = end;
            continue;
        }
        qsizetype end = start;
        while (end < n && !endsSpan(text[end]) && text[end] != u'\n' && text[end] != QChar::LineSeparator
               && !QStringView(text).mid(end).startsWith(u"**"))
            ++end;
        const QString term = termOf(QStringView(text).mid(start, end - start));
        if (!term.isEmpty() && term.size() <= kLongestTerm
            && std::any_of(term.cbegin(), term.cend(), [](QChar c) { return c.isDigit() || isOperator(c) || opens(c) || closes(c); }))
            out << term;
        start = end + 1;
    }
    return out;
}

QStringList formulaTerms(const QString &text)
{
    const auto rightToLeft = [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR; };
    const QString isolated = core::isolateLatinRuns(text);
    QStringList out;
    for (qsizetype i = 0; i < isolated.size(); ++i) {
        if (isolated[i] != QChar(0x2066))
            continue;
        qsizetype end = i + 1;
        for (int depth = 1; end < isolated.size() && depth > 0; ++end)
            depth += isolated[end] == QChar(0x2069) ? -1 : (isolated[end].unicode() >= 0x2066 && isolated[end].unicode() <= 0x2068 ? 1 : 0);
        const QString term = core::readableText(QStringView(isolated).mid(i + 1, end - i - 2)).replace(QChar(0x00A0), u' ');
        if (term.contains(u'=') && std::any_of(term.cbegin(), term.cend(), rightToLeft) && term.size() <= 40)
            out << term;
        i = end - 1;
    }
    return out;
}

QString leftToRightLook(const QString &formula)
{
    const auto rightToLeft = [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR || c.isMark(); };
    QString out;
    for (qsizetype i = 0; i < formula.size();) {
        if (!rightToLeft(formula[i])) {
            out += formula[i++];
            continue;
        }
        qsizetype end = i;
        while (end < formula.size() && rightToLeft(formula[end]))
            ++end;
        QStringList pieces{formula.mid(i, end - i)};
        if (end + 1 < formula.size() && formula[end] == u'-' && formula[end + 1].isDigit()) {
            qsizetype digits = end + 1;
            while (digits < formula.size() && formula[digits].isDigit())
                ++digits;
            pieces << u"-"_qs << formula.mid(end + 1, digits - end - 1);
            end = digits;
        }
        std::reverse(pieces.begin(), pieces.end());
        for (QString &piece : pieces)
            if (!piece.front().isDigit())
                std::reverse(piece.begin(), piece.end());
        out += pieces.join(QString());
        i = end;
    }
    return out.remove(u' ').remove(QChar(0x00A0));
}

qsizetype labelsReadSoFar()
{
    return labelsRead;
}

QStringList textProblems(QWidget *page)
{
    QStringList out;
    const bool rightToLeft = page->layoutDirection() == Qt::RightToLeft;
    const auto all = page->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (w->isWindow() || !w->isVisibleTo(page) || w->width() <= 0 || w->height() <= 0)
            continue;
        QStringList found;
        const bool breaksLines = qobject_cast<ui::WrapLabel *>(w) || qobject_cast<ui::WrapButton *>(w)
                                 || qobject_cast<ui::HubButton *>(w);
        if (breaksLines)
            found << hyphenProblem(w, plainTextOf(w));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->buddy())
                found << ampersandProblem(label);
            if (const QString text = plainTextOf(w); !text.trimmed().isEmpty())
                found << drawnTextProblem(label, text);
        } else if (const QString text = paintedTextOf(w); !text.trimmed().isEmpty()) {
            found << drawnTextProblem(w, text);
        }
        if (auto *view = qobject_cast<QAbstractItemView *>(w->parentWidget()); view && view->viewport() == w)
            found << cellProblems(view);
        if (rightToLeft)
            if (const QString text = plainTextOf(w); std::any_of(text.cbegin(), text.cend(), rightToLeftLetter))
                found << termProblems(w, text);
        for (const QString &problem : found)
            if (!problem.isEmpty())
                out << describeWidget(w) + u": "_qs + problem;
    }
    return out;
}

} // namespace testing_ui
