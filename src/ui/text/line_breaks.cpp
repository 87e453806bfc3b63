#include "ui/text/line_breaks.h"

#include "core/bidi_text.h"
#include "core/hyphenation.h"
#include "core/label_text.h"
#include "l10n/localization_controller.h"
#include "ui/text/line_height.h"
#include "ui/theme/theme.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace ui {

namespace {

constexpr char16_t kHyphen = u'-';
// Widths remembered per paragraph; a window dragged wider asks for many.
constexpr qsizetype kRememberedWidths = 64;

// Marks that take no room: joiners and direction isolates.
bool isInvisible(QChar c)
{
    return c == u'\u2060' || c == u'\u200B' || c == u'\u200F' || c == u'\u200E' || (c >= u'\u2066' && c <= u'\u2069');
}

// The last character of the line that shows something.
qsizetype lastShown(const QTextLayout &layout, const QTextLine &line)
{
    qsizetype last = line.textStart() + line.textLength() - 1;
    while (last > line.textStart() && isInvisible(layout.text()[last]))
        --last;
    return last;
}

// Whether the line ends in a right-to-left letter: a word broken at the line's left end.
bool breaksLeftwards(const QTextLayout &layout, const QTextLine &line)
{
    const QChar::Direction letter = layout.text()[lastShown(layout, line)].direction();
    return letter == QChar::DirR || letter == QChar::DirAL;
}

// Where the glyphs of the character at index end on the line, to the right (its piece of a
// left-to-right term); the cursor's place where it draws none.
qreal rightOfCharacter(const QTextLine &line, int index)
{
    qreal right = -1;
    for (const QGlyphRun &run : line.glyphRuns(index, 1)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size() && i < advances.size(); ++i)
            right = qMax(right, positions[i].x() + advances[i].x());
    }
    return right >= 0 ? right : line.cursorToX(index + 1, QTextLine::Trailing);
}

// Whether the next line would start with a closing bracket or a sign cut off from the piece
// before it (no break chance there).
bool startsWithCloser(const QTextLayout &layout, const QTextLine &line)
{
    const QString text = layout.text();
    const qsizetype end = line.textStart() + line.textLength();
    if (line.textLength() < 2 || end >= text.size() || !QStringView(u")]}…-%").contains(text[end]))
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(int(end));
    return !finder.isAtBoundary();
}

bool anyLineEndsInsideWord(const QTextLayout &layout)
{
    for (int i = 0; i < layout.lineCount(); ++i)
        if (endsWithHyphen(layout, layout.lineAt(i)))
            return true;
    return false;
}

} // namespace

QString wholeTerms(Qt::LayoutDirection page, const QString &text, const QFont &font, qreal width)
{
    const QFontMetricsF metrics(font);
    return core::keepTermsWhole(theme::pageText(page, text), width,
                                [&](QStringView term) { return metrics.horizontalAdvance(term.toString()); });
}

bool endsInsideWord(const QTextLayout &layout, const QTextLine &line)
{
    const QString text = layout.text();
    const int start = line.textStart();
    const int end = start + line.textLength();
    if (end <= start || end >= text.size())
        return false;
    // Only a word broken between two letters: never after a digit ("0.757", "A240"), a sign or
    // a space, and never on a line of nothing but marks.
    qsizetype before = end - 1;
    while (before > start && isInvisible(text[before]))
        --before;
    qsizetype after = end;
    while (after + 1 < text.size() && isInvisible(text[after]))
        ++after;
    if (!text[before].isLetter() || !text[after].isLetter())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(end);
    return !finder.isAtBoundary();
}

bool endsWithHyphen(const QTextLayout &layout, const QTextLine &line)
{
    const qsizetype end = line.textStart() + line.textLength();
    if (line.textLength() <= 0 || end >= layout.text().size())
        return false;
    // The soft hyphen of a syllable break, drawn where the line breaks after it.
    if (layout.text()[lastShown(layout, line)] == QChar(0x00AD))
        return true;
    return endsInsideWord(layout, line);
}

qreal breakParagraph(QTextLayout &layout, Qt::LayoutDirection page, const QString &text, const QFont &font,
                     Qt::Alignment alignment, qreal width, int maxLines)
{
    const qreal room = qMax<qreal>(1, width);
    // A word alone wider than the line breaks at its syllables (core::withWordBreaks); a piece
    // still wider breaks anywhere, with the hyphen drawn here.
    const QFontMetricsF metrics(font);
    const auto advance = [&](QStringView piece) { return metrics.horizontalAdvance(piece.toString()); };
    // A formula or a bracket that fits moves to the next line whole, and a short last word ("ρ",
    // "W)") with the word before it.
    const QString held = core::holdTogether(theme::unbrokenUnits(text), room, advance);
    const QString shown = core::withWordBreaks(wholeTerms(page, held, font, room),
                                               localizationController().locale().languageCode, room,
                                               [&](QStringView word) { return metrics.horizontalAdvance(word.toString()); });
    theme::setUpParagraph(layout, page, shown, font, alignment, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal hyphen = metrics.horizontalAdvance(QChar(kHyphen));
    qreal y = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        // A line cut inside a piece that has no break chance leaves no closing bracket or sign
        // to start the next line alone.
        for (int tries = 0; tries < 3 && startsWithCloser(layout, line); ++tries)
            line.setLineWidth(qMax<qreal>(1, line.naturalTextWidth() - 1));
        qreal x = 0;
        if (endsInsideWord(layout, line)) {
            line.setLineWidth(qMax<qreal>(1, room - hyphen));
            // A right-to-left word broken at the line's left end takes its hyphen there.
            if (layout.textOption().textDirection() == Qt::RightToLeft && breaksLeftwards(layout, line))
                x = qMin(hyphen, room - 1);
        }
        line.setPosition(QPointF(x, y));
        y += line.height();
        if (maxLines > 0 && ++lines == maxLines)
            break;
    }
    layout.endLayout();
    return y;
}

void drawParagraph(QPainter &painter, const QTextLayout &layout, const QPointF &origin, int count)
{
    const int lines = count < 0 ? layout.lineCount() : qMin(count, layout.lineCount());
    const bool rtl = layout.textOption().textDirection() == Qt::RightToLeft;
    const QFontMetricsF metrics(layout.font());
    const QString hyphen(QChar{kHyphen});
    painter.save();
    painter.setFont(layout.font());
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&painter, origin);
        if (!endsInsideWord(layout, line))
            continue;
        // At the broken word's end: in a right-to-left line that ends in a Latin term the right
        // side of the term's last glyph, elsewhere the line's end.
        const QRectF ink = line.naturalTextRect();
        qreal x = rtl ? ink.left() - metrics.horizontalAdvance(hyphen) : ink.right();
        if (rtl && !breaksLeftwards(layout, line))
            x = rightOfCharacter(line, int(lastShown(layout, line)));
        painter.drawText(QPointF(origin.x() + x, origin.y() + line.y() + line.ascent()), hyphen);
    }
    painter.restore();
}

ParagraphLines::ParagraphLines() = default;
ParagraphLines::~ParagraphLines() = default;

bool ParagraphLines::setInputs(ParagraphInputs inputs)
{
    if (inputs == m_inputs)
        return false;
    m_inputs = std::move(inputs);
    m_measures.clear();
    m_layout.reset();
    m_layoutWidth = -1;
    return true;
}

qreal ParagraphLines::lay(QTextLayout &layout, qreal width) const
{
    const qreal height = breakParagraph(layout, m_inputs.page, m_inputs.text, m_inputs.font, m_inputs.alignment, width,
                                        m_inputs.maxLines);
    return m_inputs.lineHeight > 0 ? spaceLines(layout, m_inputs.lineHeight) : height;
}

ParagraphLines::Measure &ParagraphLines::measure(qreal width, bool withInsideWord)
{
    auto it = m_measures.find(width);
    if (it != m_measures.end()) {
        if (withInsideWord && it->insideWord < 0 && m_layout && m_layoutWidth == width)
            it->insideWord = int(anyLineEndsInsideWord(*m_layout));
        if (!withInsideWord || it->insideWord >= 0)
            return *it;
    } else if (m_measures.size() >= kRememberedWidths) {
        m_measures.clear();
    }
    QTextLayout layout;
    const qreal height = lay(layout, width);
    return *m_measures.insert(width, {height, withInsideWord ? int(anyLineEndsInsideWord(layout)) : -1});
}

qreal ParagraphLines::height(qreal width)
{
    return measure(width, false).height;
}

bool ParagraphLines::breaksInsideWord(qreal width)
{
    return measure(width, true).insideWord > 0;
}

const QTextLayout &ParagraphLines::layout(qreal width)
{
    if (!m_layout || m_layoutWidth != width) {
        auto layout = std::make_unique<QTextLayout>();
        const qreal height = lay(*layout, width);
        if (!m_measures.contains(width)) {
            if (m_measures.size() >= kRememberedWidths)
                m_measures.clear();
            m_measures.insert(width, {height, -1});
        }
        m_layout = std::move(layout);
        m_layoutWidth = width;
    }
    return *m_layout;
}

} // namespace ui
