#include "core/bidi_text.h"
#include "core/held_pieces.h"
#include "core/text_cut.h"
#include "pdf/stand_in_face.h"
#include "pdf/to_unicode.h"
#include "pdf/widgets_parts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace pdf {

namespace {

// ---- Text shaping -------------------------------------------------------------------------

// The page direction a text is laid out for: the document's, and right to left for a text with
// right-to-left letters in any document, as a right-to-left screen shows it.
Qt::LayoutDirection textPage(Qt::LayoutDirection direction, QStringView text)
{
    return direction == Qt::RightToLeft || core::hasRightToLeftLetters(text) ? Qt::RightToLeft : Qt::LeftToRight;
}

// Where a text's lines stand in its box, as Context::physical gives it: at its start (and the
// last line of a justified paragraph) the side its page reads from, the right for a text with
// right-to-left letters on any page; centred and at the end as the document places them.
int textSide(const Context &ctx, QStringView text, HAlign align)
{
    if (align == HAlign::Start || align == HAlign::Justify)
        return textPage(ctx.direction(), text) == Qt::RightToLeft ? 1 : -1;
    return ctx.physical(align);
}

// Where a text stands at the start of a left-to-right room (Laid::Start).
Laid::Start startOf(const Context &ctx, QStringView text)
{
    if (ctx.rightToLeft())
        return Laid::Start::Left; // unused: a right-to-left page places everything from the right
    if (textPage(ctx.direction(), text) == Qt::RightToLeft)
        return Laid::Start::Right;
    const bool letters = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return letters ? Laid::Start::WithBlock : Laid::Start::AsAbove;
}

// Every paragraph with Arabic letters keeps its Latin words, numbers, signs and formulas in
// their written order.
QString pageText(Qt::LayoutDirection direction, const QString &text)
{
    if (textPage(direction, text) != Qt::RightToLeft || !core::hasRightToLeftLetters(text))
        return text;
    QStringList paragraphs = text.split(u'\n');
    for (QString &paragraph : paragraphs)
        paragraph = core::isolateLatinRuns(paragraph);
    return paragraphs.join(u'\n');
}

// The scripts whose clusters a shaper reorders or joins into glyphs of several characters.
bool isIndic(QChar c)
{
    const QChar::Script script = c.script();
    return (script >= QChar::Script_Devanagari && script <= QChar::Script_Sinhala);
}

// The shaper's clusters of each run a line draws, where the line writes an Indic script (the
// other scripts read back by their glyphs' maps): the characters whose glyphs a line gives
// together make one cluster, its glyphs those that stand together in a run.
std::vector<QList<GlyphCluster>> clustersOf(const QTextLine &line, const QString &text, const QList<QGlyphRun> &runs)
{
    std::vector<QList<GlyphCluster>> out(size_t(runs.size()));
    const int start = line.textStart(), end = start + line.textLength();
    if (!std::any_of(text.begin() + start, text.begin() + end, isIndic))
        return out;
    QList<QRawFont> fonts;
    const auto keyOf = [&fonts](const QRawFont &font, quint32 glyph, QPointF at) {
        qsizetype index = fonts.indexOf(font);
        if (index < 0) {
            index = fonts.size();
            fonts << font;
        }
        return QString::asprintf("%lld:%u:%lld:%lld", qlonglong(index), glyph, qlonglong(std::llround(at.x() * 64)),
                                 qlonglong(std::llround(at.y() * 64)));
    };
    // Characters that give a glyph together are of one cluster.
    std::vector<int> root(size_t(end - start));
    for (size_t i = 0; i < root.size(); ++i)
        root[i] = int(i);
    const auto find = [&root](int i) {
        while (root[size_t(i)] != i)
            i = root[size_t(i)] = root[size_t(root[size_t(i)])];
        return i;
    };
    QHash<QString, int> charOf;
    for (int i = start; i < end; ++i)
        for (const QGlyphRun &run : line.glyphRuns(i, 1)) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
                const QString key = keyOf(run.rawFont(), glyphs[k], positions[k]);
                const auto seen = charOf.constFind(key);
                if (seen == charOf.constEnd())
                    charOf.insert(key, i - start);
                else
                    root[size_t(find(i - start))] = find(*seen);
            }
        }
    // A character beyond the BMP is one with its two halves.
    for (int i = start; i + 1 < end; ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            root[size_t(find(i + 1 - start))] = find(i - start);
    // The blocks of glyphs of each cluster, in the runs' order; a cluster in two blocks gets none.
    struct Block
    {
        size_t run = 0;
        qsizetype first = 0, count = 0;
        int cluster = -1;
    };
    std::vector<Block> blocks;
    QHash<int, int> blocksOf;
    for (size_t r = 0; r < size_t(runs.size()); ++r) {
        const QList<quint32> glyphs = runs[qsizetype(r)].glyphIndexes();
        const QList<QPointF> positions = runs[qsizetype(r)].positions();
        for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
            const auto c = charOf.constFind(keyOf(runs[qsizetype(r)].rawFont(), glyphs[k], positions[k]));
            const int cluster = c == charOf.constEnd() ? -1 : find(*c);
            if (!blocks.empty() && blocks.back().run == r && blocks.back().cluster == cluster && cluster >= 0) {
                ++blocks.back().count;
                continue;
            }
            blocks.push_back({r, k, 1, cluster});
            if (cluster >= 0)
                ++blocksOf[cluster];
        }
    }
    for (const Block &b : blocks) {
        if (b.cluster < 0 || blocksOf.value(b.cluster) != 1)
            continue;
        QString characters;
        for (int i = 0; i < end - start; ++i)
            if (find(i) == b.cluster)
                characters += text[start + i];
        out[b.run] << GlyphCluster{b.first, b.count, characters};
    }
    return out;
}

// Colour pictographs have no outlines a PDF can embed: they go in as images.
void drawRun(QPainter &painter, QPointF origin, const QGlyphRun &run, const QList<GlyphCluster> &clusters = {})
{
    const QRawFont font = run.rawFont();
    if (!isColorEmojiFamily(font.familyName())) {
        if (GlyphCharacters *drawn = GlyphRecording::current())
            drawn->addDrawn(run, clusters);
        painter.drawGlyphRun(origin, run);
        return;
    }
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    QRectF bounds;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        bounds |= font.boundingRect(glyphs[i]).translated(positions[i]);
    if (bounds.isEmpty())
        return;
    constexpr double scale = 8; // about 600 dpi
    QImage picture(int(std::ceil(bounds.width() * scale)), int(std::ceil(bounds.height() * scale)),
                   QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return;
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        p.translate(-bounds.topLeft());
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.drawImage(QRectF(origin + bounds.topLeft(), bounds.size()), picture);
}

// The characters of the colour pictographs a line draws as pictures go into the file's text too,
// each under its picture and invisible, in the stand-in face: a reader finds and copies them as
// written (what only selects or joins them, drawn as nothing, is left out).
void keepPictographText(QPainter &painter, QPointF origin, const QTextLine &line, const QString &text)
{
    const qsizetype end = line.textStart() + line.textLength();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(line.textStart());
    for (qsizetype from = line.textStart(); from < end;) {
        qsizetype to = clusters.toNextBoundary();
        if (to <= from || to > end)
            to = end;
        const QList<QGlyphRun> runs = line.glyphRuns(int(from), int(to - from));
        const auto picture = std::find_if(runs.begin(), runs.end(), [](const QGlyphRun &run) {
            return isColorEmojiFamily(run.rawFont().familyName()) && !run.positions().isEmpty();
        });
        const QString cluster = drawnCharacters(QStringView(text).mid(from, to - from));
        const QString family = picture == runs.end() ? QString() : standInFamilyFor(cluster);
        from = to;
        if (family.isEmpty())
            continue;
        QFont face(family);
        face.setFamilies({family});
        QRawFont raw = QRawFont::fromFont(face);
        if (!raw.isValid())
            continue;
        raw.setPixelSize(picture->rawFont().pixelSize());
        const QList<quint32> glyphs = raw.glyphIndexesForString(cluster);
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        QList<QPointF> positions;
        QPointF at = picture->positions().first();
        for (const QPointF &advance : advances) {
            positions << at;
            at += advance;
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        if (GlyphCharacters *drawn = GlyphRecording::current()) {
            drawn->add(run, cluster);
            drawn->addDrawn(run, {});
        }
        painter.save();
        painter.setOpacity(0);
        painter.drawGlyphRun(origin, run);
        painter.restore();
    }
}

// Without optional shaping Latin ligatures do not form: they would read back from the PDF as
// U+FB01 and friends instead of their letters. Arabic needs its shaping, which Qt counts as
// optional.
QFont plainShaping(QFont font, QStringView text)
{
    const bool arabic = std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
    if (!arabic)
        font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Where a line that would end inside a Latin term or a held piece (a formula, a bracket, a
// range: core::heldSpans) that fits a line ends instead: after the last space before it (else
// straight before it), as a count of the line's characters; 0 where the line ends elsewhere or
// the term starts it. The break is chosen, not written into the text, so the words read back
// from the PDF as written. marks: the isolate marks that stand before a term's inside.
int columnsBeforeTerm(const QString &paragraph, const QTextLine &line, const QList<core::TermSpan> &terms, qsizetype marks = 1)
{
    const qsizetype start = line.textStart(), end = start + line.textLength();
    for (const core::TermSpan &term : terms) {
        const qsizetype opening = term.start - marks;
        if (opening <= start || end <= term.start || end >= term.end)
            continue;
        qsizetype cut = opening;
        while (cut > start && !paragraph[cut - 1].isSpace())
            --cut;
        return int((cut > start ? cut : opening) - start);
    }
    return 0;
}

// Lays the line out again to end at the character at, which a line laid out in the whole width
// passes: at a break chance that fits, after the line's start. Qt's setNumColumns counts the
// shaping clusters a line takes, not its characters, and in Arabic (a lam-alef, a letter with its
// marks) or Devanagari (a conjunct) a cluster holds several: a count of characters would end the
// line inside the next word. The largest count that ends the line at or before `at` is looked for.
void endLineAt(QTextLine &line, qsizetype at, double width)
{
    const int start = line.textStart();
    int lo = 1, hi = int(at - start);
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        line.setNumColumns(mid, width);
        if (line.textStart() + line.textLength() <= at)
            lo = mid;
        else
            hi = mid - 1;
    }
    line.setNumColumns(lo, width);
}

struct ShapedLine
{
    int paragraph;
    int index;
    double y;      // top within the text box
    double height; // advance to the next line
    int textEnd;   // in the paragraph
    double rise = 0; // where the line is drawn below its top, less its own ascent
};

// How far the glyphs of a line reach above and below its baseline, in layout units.
struct Ink
{
    double up = 0;
    double down = 0;
};

Ink inkOf(const QTextLine &line)
{
    Ink ink;
    const double baseline = line.y() + line.ascent();
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs[i]);
            if (box.isEmpty())
                continue;
            ink.up = std::max(ink.up, baseline - (positions[i].y() + box.top()));
            ink.down = std::max(ink.down, positions[i].y() + box.bottom() - baseline);
        }
    }
    return ink;
}

// A line's room closed up to a fraction of its faces' line (spacing below 1): its ascent and
// descent each closed up in proportion, but never into what its glyphs take, and never taller
// than the line unclosed. The faces' own line is as high as their marks need in some scripts
// (Devanagari's reach its ascent) and higher in others (Latin, Arabic): a fixed fraction would
// draw the marks of one line into the line above. A clear gap stays above the glyphs, of which
// those of the line above may take half. Returns the line's advance and sets rise, where its
// baseline moves from its own ascent.
double closedUp(const QTextLine &line, double spacing, double em, double &rise)
{
    const double clear = 0.06 * em;
    const double ascent = line.ascent(), descent = line.descent(), whole = line.height();
    const Ink ink = inkOf(line);
    const double share = ascent + descent > 0 ? ascent / (ascent + descent) : 1;
    const double down = std::max(whole * spacing * (1 - share), ink.down - clear / 2);
    double up = std::max(whole * spacing * share, ink.up + clear);
    if (up + down > whole)
        up = std::max(ink.up, whole - down);
    rise = up - ascent;
    return up + down;
}

// Qt rounds a font's pixel size to a whole number, and on the 72 dpi layout device a pixel is a
// point: a text of a fractional size is shaped at this many times its size and drawn scaled back.
double fontScale(double size)
{
    if (std::fabs(size - std::round(size)) < 1e-9)
        return 1;
    if (std::fabs(size * 10 - std::round(size * 10)) < 1e-6)
        return 10;
    return 100;
}

QFont shapingFont(const Context &ctx, const TextStyle &resolved, double &scale)
{
    QFont font = ctx.font(resolved);
    scale = fontScale(font.pointSizeF());
    if (scale != 1)
        font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// The paragraphs of a text shaped into lines of one width.
struct Shaped
{
    double scale = 1; // layout units per point
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<int> paragraphStart; // offset of each paragraph in the whole text
    std::vector<ShapedLine> lines;
    double naturalWidth = 0;
    bool rightToLeft = false; // some paragraph reads right to left
    QString hiddenMarks;      // bidi marks not drawn (see foreignMarks)
};

using ShapedPtr = std::shared_ptr<const Shaped>;

// Everything a shaped text depends on besides the context's theme and direction: the text, the
// members of its resolved style that make its font, its line limit and spacing, the alignment
// and the width.
struct ShapeKey
{
    QString text;
    double size = 0;
    bool bold = false;
    bool italic = false;
    Font face;
    int maxLines = 0;
    double lineSpacing = 1;
    HAlign align = HAlign::Start;
    double width = kUnbounded;

    bool operator==(const ShapeKey &) const = default;
};

size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.size, key.bold, key.italic, key.face.family(), key.face.weight(),
                      key.maxLines, key.lineSpacing, int(key.align), key.width);
}

} // namespace

struct Context::ShapeMemo
{
    QHash<ShapeKey, ShapedPtr> shaped;
    QHash<QFont, QString> foreignMarks; // by a face without fallback
};

namespace {

// The invisible marks that steer the bidi algorithm and take no part in shaping.
constexpr char16_t kBidiMarks[] = {0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E,
                                   0x2066, 0x2067, 0x2068, 0x2069};

// The bidi marks a face lacks, for which the font falls back to another face. Drawing their blank
// glyphs would embed that face in a PDF for nothing.
QString foreignMarks(const Context &ctx, const QFont &font)
{
    QFont own = font;
    own.setFamilies({font.families().value(0, font.family())});
    own.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    own.setPointSize(12); // one look-up per face, not per size
    own.setHintingPreference(QFont::PreferNoHinting);
    QHash<QFont, QString> &known = ctx.shapeMemo().foreignMarks;
    if (const auto it = known.constFind(own); it != known.constEnd())
        return *it;
    const QFontMetricsF metrics(own, ctx.metricsDevice());
    QString marks;
    for (char16_t c : kBidiMarks)
        if (!metrics.inFont(QChar(c)))
            marks += QChar(c);
    known.insert(own, marks);
    return marks;
}

// The glyph runs of a line without those of the given marks; the marks keep their effect on the
// order, made in shaping, and the other glyphs their places.
QList<QGlyphRun> visibleRuns(const QTextLine &line, const QString &text, const QString &marks)
{
    const int start = line.textStart(), end = start + line.textLength();
    const auto mark = [&](int i) { return marks.contains(text[i]); };
    int first = marks.isEmpty() ? end : start;
    while (first < end && !mark(first))
        ++first;
    if (first == end)
        return line.glyphRuns();
    QList<QGlyphRun> runs;
    for (int from = start; from < end;) {
        while (from < end && mark(from))
            ++from;
        int to = from;
        while (to < end && !mark(to))
            ++to;
        if (to > from)
            runs += line.glyphRuns(from, to - from);
        from = to;
    }
    return runs;
}

class TextWidget : public Widget, public std::enable_shared_from_this<TextWidget>
{
public:
    TextWidget(QString content, TextStyle style, HAlign align)
        : m_text(std::move(content)), m_style(std::move(style)), m_align(align)
    {
    }

    double naturalWidth(const Context &ctx) const override
    {
        return shape(ctx, kUnbounded)->naturalWidth;
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        auto shaped = shape(ctx, c.maxWidth);
        const double width = boxWidth(*shaped, c);
        // Lines were placed in the whole room; a narrower box places them again, unless they
        // start at the left edge anyway and none wraps.
        const bool moves = textSide(ctx, m_text, m_align) >= 0 || m_align == HAlign::Justify
                           || shaped->naturalWidth > width + kEpsilon;
        if (moves && (!bounded(c.maxWidth) || std::fabs(width - c.maxWidth) > kEpsilon))
            shaped = shape(ctx, width);
        const size_t count = shaped->lines.size();
        return finish(ctx, std::move(shaped), width, count);
    }

    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        // A text cut to its lines is laid out whole.
        if (maxLines(ctx) > 0)
            return Widget::split(ctx, width, maxHeight);
        auto shaped = shape(ctx, width);
        size_t fit = 0;
        double used = 0;
        while (fit < shaped->lines.size() && used + shaped->lines[fit].height <= maxHeight + kEpsilon)
            used += shaped->lines[fit++].height;
        if (fit == 0)
            return Split{nullptr, shared_from_this()};
        if (fit == shaped->lines.size())
            return Split{finish(ctx, shaped, width, fit), nullptr};
        // The rest starts after the last line that fits.
        const ShapedLine &last = shaped->lines[fit - 1];
        const int restStart = shaped->paragraphStart[size_t(last.paragraph)] + last.textEnd;
        QString rest = pageText(ctx.direction(), m_text).mid(restStart);
        if (rest.startsWith(u'\n'))
            rest.remove(0, 1);
        LaidPtr head = finish(ctx, shaped, width, fit);
        return Split{head, std::make_shared<TextWidget>(rest, m_style, m_align)};
    }

private:
    double boxWidth(const Shaped &shaped, const Constraints &c) const
    {
        double width = std::min(shaped.naturalWidth, c.maxWidth);
        // Justified lines that wrap fill the whole room, and so do right-to-left paragraphs,
        // whose last lines start at the room's right edge.
        if (m_align == HAlign::Justify && bounded(c.maxWidth)
            && (shaped.lines.size() > shaped.paragraphs.size() || shaped.rightToLeft))
            width = c.maxWidth;
        if (bounded(c.maxWidth))
            width = std::max(width, std::min(c.minWidth, c.maxWidth));
        return width;
    }

    int maxLines(const Context &ctx) const { return ctx.resolve(m_style).maxLines.value_or(0); }

    // Shaped once per context for each way of shaping it; the results are not changed after.
    ShapedPtr shape(const Context &ctx, double width) const
    {
        const TextStyle style = ctx.resolve(m_style);
        ShapeKey key{m_text, style.size.value_or(0), style.bold.value_or(false), style.italic.value_or(false),
                     style.font.value_or(Font()), style.maxLines.value_or(0), style.lineSpacing.value_or(1.0), m_align, width};
        QHash<ShapeKey, ShapedPtr> &memo = ctx.shapeMemo().shaped;
        if (const auto it = memo.constFind(key); it != memo.constEnd())
            return *it;
        ShapedPtr shaped = shapeLimited(ctx, width);
        memo.insert(std::move(key), shaped);
        return shaped;
    }

    // With a line limit: only as much text as those lines could hold is shaped, and a text
    // longer than its lines ends the last one with an ellipsis.
    std::shared_ptr<Shaped> shapeLimited(const Context &ctx, double width) const
    {
        const int limit = maxLines(ctx);
        if (limit <= 0)
            return shapeText(ctx, width, pageText(ctx.direction(), m_text));
        QString text = pageText(ctx.direction(), m_text);
        qsizetype keep = qsizetype(limit) * 1000;
        if (text.size() > keep) {
            if (text.at(keep - 1).isHighSurrogate())
                --keep;
            text.truncate(keep);
            text += u'…';
        }
        auto shaped = shapeText(ctx, width, text);
        if (shaped->lines.size() <= size_t(limit) || !bounded(width))
            return shaped;
        const size_t lastIndex = size_t(limit) - 1;
        const ShapedLine &last = shaped->lines[lastIndex];
        const int start = shaped->paragraphStart[size_t(last.paragraph)]
            + (last.index == 0 ? 0 : shaped->lines[lastIndex - 1].textEnd);
        QString rest = text.mid(start);
        rest.replace(u'\n', u' ');
        double scale = 1;
        const QFontMetricsF metrics(shapingFont(ctx, ctx.resolve(m_style), scale), ctx.metricsDevice());
        const QString ellipsis = u"…"_qs;
        // Some room is left: the cut line must not wrap again where the layout measures a
        // little wider than the metrics (design metrics, kerning).
        const double room = width * 0.95 * scale - metrics.horizontalAdvance(ellipsis);
        QString cut = metrics.elidedText(rest, Qt::ElideRight, room);
        if (!cut.endsWith(ellipsis))
            cut += ellipsis;
        shaped = shapeText(ctx, width, text.left(start) + cut);
        if (shaped->lines.size() > size_t(limit))
            shaped->lines.resize(size_t(limit));
        return shaped;
    }

    std::shared_ptr<Shaped> shapeText(const Context &ctx, double width, const QString &content) const
    {
        const TextStyle style = ctx.resolve(m_style);
        auto shaped = std::make_shared<Shaped>();
        const QFont font = shapingFont(ctx, style, shaped->scale);
        const double k = shaped->scale;
        const double spacing = style.lineSpacing.value_or(1.0);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        const int h = textSide(ctx, content, m_align);
        // The last line of a justified paragraph starts at the side of the paragraph's direction.
        const Qt::Alignment aligned = m_align == HAlign::Justify
                                          ? Qt::Alignment(Qt::AlignJustify)
                                          : Qt::AlignAbsolute | (h < 0 ? Qt::AlignLeft : h > 0 ? Qt::AlignRight : Qt::AlignHCenter);
        const double lineWidth = bounded(width) ? (width + kEpsilon) * k : 1e9;
        if (std::any_of(content.begin(), content.end(), [](QChar c) { return std::ranges::count(kBidiMarks, c.unicode()) > 0; }))
            shaped->hiddenMarks = foreignMarks(ctx, font);
        // Emoji selectors are drawn as nothing in any face: the glyph of a face that maps one
        // would put a stray selector into the file's text.
        for (const QChar selector : {QChar(0xFE0E), QChar(0xFE0F)})
            if (content.contains(selector))
                shaped->hiddenMarks += selector;
        const QStringList paragraphs = content.split(u'\n');
        // As on screen: numbers and signs alone read left to right on either page, and a block
        // of left-to-right report lines stands at the left.
        const QList<core::LineShape> shapes = core::lineShapes(textPage(ctx.direction(), content), paragraphs);
        int offset = 0;
        double y = 0;
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            const QString &paragraph = paragraphs[p];
            auto layout = std::make_unique<QTextLayout>(paragraph, plainShaping(font, paragraph), ctx.metricsDevice());
            layout->setFormats(standInFormats(layout->font(), paragraph));
            option.setTextDirection(shapes[p].reading);
            shaped->rightToLeft = shaped->rightToLeft || shapes[p].reading == Qt::RightToLeft;
            option.setAlignment(shapes[p].fromLeft && m_align != HAlign::Justify ? Qt::AlignAbsolute | Qt::AlignLeft : aligned);
            layout->setTextOption(option);
            layout->setCacheEnabled(true);
            const QFontMetricsF metrics(layout->font(), ctx.metricsDevice());
            const auto advance = [&](QStringView term) { return metrics.horizontalAdvance(term.toString()); };
            const QList<core::TermSpan> terms = core::wholeTermSpans(paragraph, lineWidth, advance);
            const QList<core::TermSpan> pieces = core::heldSpans(paragraph, lineWidth, advance);
            layout->beginLayout();
            for (;;) {
                QTextLine line = layout->createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(lineWidth);
                if (const int columns = columnsBeforeTerm(paragraph, line, terms); columns > 0)
                    endLineAt(line, line.textStart() + columns, lineWidth);
                else if (const int before = columnsBeforeTerm(paragraph, line, pieces, 0); before > 0)
                    endLineAt(line, line.textStart() + before, lineWidth);
                // Closing marks a break inside a word would leave alone hang past the line's end.
                else if (const qsizetype end = line.textStart() + line.textLength(),
                         marks = core::closingMarksAfter(paragraph, line.textStart(), end); marks > 0)
                    line.setLineWidth(lineWidth + metrics.horizontalAdvance(paragraph.mid(end, marks)) + kEpsilon * k);
                line.setPosition(QPointF(0, 0));
                double rise = 0;
                const double advance =
                    (spacing < 1 ? closedUp(line, spacing, layout->font().pointSizeF(), rise) : line.height() * spacing) / k;
                shaped->lines.push_back({int(shaped->paragraphs.size()), line.lineNumber(), y, advance,
                                         line.textStart() + line.textLength(), rise / k});
                shaped->naturalWidth = std::max(shaped->naturalWidth, line.naturalTextWidth() / k);
                y += advance;
            }
            layout->endLayout();
            shaped->paragraphs.push_back(std::move(layout));
            shaped->paragraphStart.push_back(offset);
            offset += int(paragraph.size()) + 1;
        }
        return shaped;
    }

    // The first count lines as a laid-out piece.
    LaidPtr finish(const Context &ctx, ShapedPtr shaped, double width, size_t count) const
    {
        const TextStyle resolved = ctx.resolve(m_style);
        const QColor color = *resolved.color;
        const double underline = resolved.underline.value_or(0);
        const QColor lineColor = resolved.underlineColor.value_or(color);
        double height = 0;
        for (size_t i = 0; i < count; ++i)
            height += shaped->lines[i].height;
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(width, height);
        laid->start = startOf(ctx, m_text);
        laid->paint = [shaped, count, color, underline, lineColor](QPainter &painter, QPointF at) {
            painter.setPen(color);
            for (size_t i = 0; i < count; ++i) {
                const ShapedLine &l = shaped->lines[i];
                const QTextLayout &paragraph = *shaped->paragraphs[size_t(l.paragraph)];
                const QTextLine line = paragraph.lineAt(l.index);
                const QList<QGlyphRun> runs = visibleRuns(line, paragraph.text(), shaped->hiddenMarks);
                const QPointF origin = at + QPointF(0, l.y + l.rise);
                GlyphCharacters *drawn = GlyphRecording::current();
                if (drawn)
                    for (const QGlyphRun &run : runs)
                        drawn->add(run, QStringView(paragraph.text()).mid(line.textStart(), line.textLength()));
                const std::vector<QList<GlyphCluster>> clusters =
                    drawn ? clustersOf(line, paragraph.text(), runs) : std::vector<QList<GlyphCluster>>(size_t(runs.size()));
                const double s = 1 / shaped->scale;
                const bool pictures = std::any_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
                    return isColorEmojiFamily(run.rawFont().familyName());
                });
                if (shaped->scale == 1) {
                    for (qsizetype r = 0; r < runs.size(); ++r)
                        drawRun(painter, origin, runs[r], clusters[size_t(r)]);
                    if (pictures)
                        keepPictographText(painter, origin, line, paragraph.text());
                } else {
                    painter.save();
                    painter.translate(origin);
                    painter.scale(s, s);
                    for (qsizetype r = 0; r < runs.size(); ++r)
                        drawRun(painter, QPointF(0, 0), runs[r], clusters[size_t(r)]);
                    if (pictures)
                        keepPictographText(painter, QPointF(0, 0), line, paragraph.text());
                    painter.restore();
                }
                if (underline > 0 && line.naturalTextWidth() > 0) {
                    const QRectF box(line.naturalTextRect().topLeft() * s, line.naturalTextRect().size() * s);
                    const double y = origin.y() + (line.ascent() + line.descent() * 0.5) * s;
                    painter.save();
                    painter.setPen(QPen(lineColor, underline));
                    painter.drawLine(QPointF(origin.x() + box.left(), y), QPointF(origin.x() + box.right(), y));
                    painter.restore();
                }
            }
        };
        return laid;
    }

    QString m_text;
    TextStyle m_style;
    HAlign m_align;
};

QImage metricsImage()
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 72 dpi: 2834.6 dots per metre.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

} // namespace

// ---- Style and context --------------------------------------------------------------------

TextStyle TextStyle::merged(const TextStyle &o) const
{
    TextStyle s = *this;
    if (o.size)
        s.size = o.size;
    if (o.bold)
        s.bold = o.bold;
    if (o.italic)
        s.italic = o.italic;
    if (o.color)
        s.color = o.color;
    if (o.font)
        s.font = o.font;
    if (o.lineSpacing)
        s.lineSpacing = o.lineSpacing;
    if (o.maxLines)
        s.maxLines = o.maxLines;
    if (o.underline)
        s.underline = o.underline;
    if (o.underlineColor)
        s.underlineColor = o.underlineColor;
    return s;
}

Context::Context(const Theme &theme, Qt::LayoutDirection direction)
    : m_theme(&theme), m_direction(direction == Qt::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight),
      m_memo(std::make_shared<ShapeMemo>())
{
    m_base = {.size = theme.baseSize, .bold = false, .italic = false, .color = theme.color, .font = Font(), .lineSpacing = 1.0};
}

QFont Context::font(const TextStyle &s) const
{
    const bool bold = s.bold.value_or(false);
    Font face = s.font && !s.font->isNull() ? *s.font : bold && !m_theme->bold.isNull() ? m_theme->bold : m_theme->base;
    int weight = face.weight();
    // A theme's own bold face prints with its own weight, even when it is the regular file.
    const bool themeBold = bold && (!s.font || s.font->isNull()) && !m_theme->bold.isNull();
    if (bold && !themeBold)
        weight = std::max(weight, int(QFont::Bold));
    QStringList families{face.family()};
    if (const QString &pictographs = pictographFamily(); !pictographs.isEmpty() && pictographs != face.family())
        families << pictographs;
    for (const Font &f : m_theme->fallback)
        if (!f.isNull() && !families.contains(f.family()))
            families << f.family();
    for (const QString &f : scriptFallbackFamilies())
        if (!families.contains(f))
            families << f;
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(std::max(0.1, s.size.value_or(m_theme->baseSize)));
    font.setWeight(QFont::Weight(std::clamp(weight, 1, 1000)));
    font.setItalic(s.italic.value_or(false) || face.italic());
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPaintDevice *Context::metricsDevice() const
{
    static QImage device = metricsImage();
    return &device;
}

int Context::physical(HAlign align) const
{
    if (align == HAlign::Center)
        return 0;
    const bool start = align == HAlign::Start || align == HAlign::Justify;
    return (start != rightToLeft()) ? -1 : 1;
}

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr text(const QString &content, const TextStyle &style, HAlign align)
{
    return std::make_shared<TextWidget>(content, style, align);
}

} // namespace pdf
