#include "pdf/widgets.h"

#include "core/bidi_text.h"
#include "core/held_pieces.h"
#include "core/text_cut.h"
#include "pdf/stand_in_face.h"
#include "pdf/to_unicode.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pdf {

namespace {

constexpr double kEpsilon = 0.01;

bool bounded(double v)
{
    return std::isfinite(v);
}

// ---- Text shaping -------------------------------------------------------------------------

// The page direction a text is laid out for: the document's, and right to left for a text with
// right-to-left letters in any document, as a right-to-left screen shows it.
Qt::LayoutDirection textPage(Qt::LayoutDirection direction, QStringView text)
{
    return direction == Qt::RightToLeft || core::hasRightToLeftLetters(text) ? Qt::RightToLeft : Qt::LeftToRight;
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

// Colour pictographs have no outlines a PDF can embed: they go in as images.
void drawRun(QPainter &painter, QPointF origin, const QGlyphRun &run)
{
    const QRawFont font = run.rawFont();
    if (!isColorEmojiFamily(font.familyName())) {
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

struct ShapedLine
{
    int paragraph;
    int index;
    double y;      // top within the text box
    double height; // advance to the next line
    int textEnd;   // in the paragraph
};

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
        const bool moves = ctx.physical(m_align) >= 0 || m_align == HAlign::Justify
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
        const int h = ctx.physical(m_align);
        // The last line of a justified paragraph starts at the side of the paragraph's direction.
        const Qt::Alignment aligned = m_align == HAlign::Justify
                                          ? Qt::Alignment(Qt::AlignJustify)
                                          : Qt::AlignAbsolute | (h < 0 ? Qt::AlignLeft : h > 0 ? Qt::AlignRight : Qt::AlignHCenter);
        const double lineWidth = bounded(width) ? (width + kEpsilon) * k : 1e9;
        if (std::any_of(content.begin(), content.end(), [](QChar c) { return std::ranges::count(kBidiMarks, c.unicode()) > 0; }))
            shaped->hiddenMarks = foreignMarks(ctx, font);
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
                    line.setNumColumns(columns, lineWidth);
                else if (const int before = columnsBeforeTerm(paragraph, line, pieces, 0); before > 0)
                    line.setNumColumns(before, lineWidth);
                // Closing marks a break inside a word would leave alone hang past the line's end.
                else if (const qsizetype end = line.textStart() + line.textLength(),
                         marks = core::closingMarksAfter(paragraph, line.textStart(), end); marks > 0)
                    line.setLineWidth(lineWidth + metrics.horizontalAdvance(paragraph.mid(end, marks)) + kEpsilon * k);
                line.setPosition(QPointF(0, 0));
                const double advance = line.height() * spacing / k;
                shaped->lines.push_back({int(shaped->paragraphs.size()), line.lineNumber(), y, advance,
                                         line.textStart() + line.textLength()});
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
        laid->paint = [shaped, count, color, underline, lineColor](QPainter &painter, QPointF at) {
            painter.setPen(color);
            for (size_t i = 0; i < count; ++i) {
                const ShapedLine &l = shaped->lines[i];
                const QTextLayout &paragraph = *shaped->paragraphs[size_t(l.paragraph)];
                const QTextLine line = paragraph.lineAt(l.index);
                const QList<QGlyphRun> runs = visibleRuns(line, paragraph.text(), shaped->hiddenMarks);
                const QPointF origin = at + QPointF(0, l.y);
                if (GlyphCharacters *drawn = GlyphRecording::current())
                    for (const QGlyphRun &run : runs)
                        drawn->add(run, QStringView(paragraph.text()).mid(line.textStart(), line.textLength()));
                const double s = 1 / shaped->scale;
                if (shaped->scale == 1) {
                    for (const QGlyphRun &run : runs)
                        drawRun(painter, origin, run);
                } else {
                    painter.save();
                    painter.translate(origin);
                    painter.scale(s, s);
                    for (const QGlyphRun &run : runs)
                        drawRun(painter, QPointF(0, 0), run);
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

// ---- Flex ---------------------------------------------------------------------------------

class Expanded : public Widget
{
public:
    Expanded(WidgetPtr child, int flex) : m_child(std::move(child)), m_flex(std::max(1, flex)) {}

    double naturalWidth(const Context &ctx) const override { return m_child ? m_child->naturalWidth(ctx) : 0; }
    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        if (!m_child)
            return std::make_shared<Laid>(Laid{QSizeF(bounded(c.minWidth) ? c.minWidth : 0, 0), {}});
        return m_child->layout(ctx, c);
    }
    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        return m_child ? m_child->split(ctx, width, maxHeight) : std::nullopt;
    }
    int flex() const override { return m_flex; }

private:
    WidgetPtr m_child;
    int m_flex;
};

// Offsets of the children along the main axis and the extent taken.
std::vector<double> distribute(MainAxis main, const std::vector<double> &sizes, double spacing, double room,
                               double &extent)
{
    const size_t n = sizes.size();
    const double used = std::accumulate(sizes.begin(), sizes.end(), 0.0) + spacing * double(n > 0 ? n - 1 : 0);
    extent = bounded(room) && (main != MainAxis::Start) ? std::max(room, used) : used;
    const double free = std::max(0.0, extent - used);
    double lead = 0;
    double between = spacing;
    switch (main) {
    case MainAxis::Start:
        break;
    case MainAxis::End:
        lead = free;
        break;
    case MainAxis::Center:
        lead = free / 2;
        break;
    case MainAxis::SpaceBetween:
        between += n > 1 ? free / double(n - 1) : 0;
        lead = n > 1 ? 0 : free / 2;
        break;
    case MainAxis::SpaceAround:
        lead = n ? free / double(n) / 2 : 0;
        between += n ? free / double(n) : 0;
        break;
    case MainAxis::SpaceEvenly:
        lead = free / double(n + 1);
        between += free / double(n + 1);
        break;
    }
    std::vector<double> offsets;
    double at = lead;
    for (double s : sizes) {
        offsets.push_back(at);
        at += s + between;
    }
    return offsets;
}

double crossOffset(CrossAxis cross, double room, double size)
{
    switch (cross) {
    case CrossAxis::Center:
        return (room - size) / 2;
    case CrossAxis::End:
        return room - size;
    case CrossAxis::Start:
    case CrossAxis::Stretch:
        break;
    }
    return 0;
}

using Placed = std::vector<std::pair<QPointF, LaidPtr>>;

LaidPtr group(QSizeF size, Placed items)
{
    auto laid = std::make_shared<Laid>();
    laid->size = size;
    laid->paint = [items = std::move(items)](QPainter &painter, QPointF at) {
        for (const auto &[offset, child] : items)
            if (child->paint)
                child->paint(painter, at + offset);
    };
    return laid;
}

class Row : public Widget
{
public:
    Row(std::vector<WidgetPtr> children, FlexOptions options) : m_children(std::move(children)), m_options(options)
    {
        std::erase(m_children, nullptr);
    }

    double naturalWidth(const Context &ctx) const override
    {
        double sum = 0;
        for (const auto &child : m_children)
            sum += child->naturalWidth(ctx);
        return sum + m_options.spacing * double(m_children.empty() ? 0 : m_children.size() - 1);
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const size_t n = m_children.size();
        const double spacing = m_options.spacing * double(n ? n - 1 : 0);
        int totalFlex = 0;
        double fixedNatural = 0;
        std::vector<double> natural(n, 0);
        for (size_t i = 0; i < n; ++i) {
            totalFlex += m_children[i]->flex();
            if (!m_children[i]->flex()) {
                natural[i] = m_children[i]->naturalWidth(ctx);
                fixedNatural += natural[i];
            }
        }
        const double room = c.maxWidth - spacing;
        // Children of their own size shrink in proportion when they do not fit together.
        const double shrink = bounded(room) && fixedNatural > room && fixedNatural > 0 ? std::max(0.0, room) / fixedNatural : 1.0;
        std::vector<LaidPtr> laid(n);
        std::vector<double> widths(n, 0);
        double used = 0;
        for (size_t i = 0; i < n; ++i) {
            if (m_children[i]->flex())
                continue;
            const double w = natural[i] * shrink;
            laid[i] = m_children[i]->layout(ctx, {0, w + kEpsilon, c.maxHeight});
            widths[i] = laid[i]->size.width();
            used += widths[i];
        }
        const double free = bounded(room) ? std::max(0.0, room - used) : 0.0;
        for (size_t i = 0; i < n; ++i) {
            const int flex = m_children[i]->flex();
            if (!flex)
                continue;
            const double share = totalFlex ? free * flex / totalFlex : 0;
            laid[i] = m_children[i]->layout(ctx, Constraints::tight(share, c.maxHeight));
            widths[i] = share;
        }
        double height = 0;
        for (const auto &l : laid)
            height = std::max(height, l->size.height());
        double extent = 0;
        const MainAxis main = totalFlex ? MainAxis::Start : m_options.main;
        std::vector<double> offsets = distribute(main, widths, m_options.spacing, c.maxWidth, extent);
        if (totalFlex && bounded(c.maxWidth))
            extent = std::max(extent, c.maxWidth);
        Placed items;
        for (size_t i = 0; i < n; ++i) {
            double x = offsets[i];
            if (ctx.rightToLeft())
                x = extent - x - widths[i];
            // A child narrower than its slot sits at the slot's start.
            if (ctx.rightToLeft())
                x += widths[i] - laid[i]->size.width();
            items.emplace_back(QPointF(x, crossOffset(m_options.cross, height, laid[i]->size.height())), laid[i]);
        }
        return group(QSizeF(extent, height), std::move(items));
    }

private:
    std::vector<WidgetPtr> m_children;
    FlexOptions m_options;
};

class Column : public Widget, public std::enable_shared_from_this<Column>
{
public:
    Column(std::vector<WidgetPtr> children, FlexOptions options) : m_children(std::move(children)), m_options(options)
    {
        std::erase(m_children, nullptr);
    }

    double naturalWidth(const Context &ctx) const override
    {
        double w = 0;
        for (const auto &child : m_children)
            w = std::max(w, child->naturalWidth(ctx));
        return w;
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const size_t n = m_children.size();
        const bool stretch = m_options.cross == CrossAxis::Stretch && bounded(c.maxWidth);
        const Constraints childC{stretch ? c.maxWidth : 0, c.maxWidth, kUnbounded};
        int totalFlex = 0;
        std::vector<LaidPtr> laid(n);
        std::vector<double> heights(n, 0);
        double used = m_options.spacing * double(n ? n - 1 : 0);
        for (size_t i = 0; i < n; ++i) {
            const int flex = bounded(c.maxHeight) ? m_children[i]->flex() : 0;
            totalFlex += flex;
            if (flex)
                continue;
            laid[i] = m_children[i]->layout(ctx, childC);
            heights[i] = laid[i]->size.height();
            used += heights[i];
        }
        const double free = bounded(c.maxHeight) ? std::max(0.0, c.maxHeight - used) : 0.0;
        for (size_t i = 0; i < n; ++i) {
            const int flex = bounded(c.maxHeight) ? m_children[i]->flex() : 0;
            if (!flex)
                continue;
            const double share = free * flex / totalFlex;
            laid[i] = m_children[i]->layout(ctx, {childC.minWidth, c.maxWidth, share});
            heights[i] = share;
        }
        return place(ctx, c, laid, heights, totalFlex ? MainAxis::Start : m_options.main, totalFlex > 0);
    }

    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        const bool stretch = m_options.cross == CrossAxis::Stretch;
        const Constraints childC{stretch ? width : 0, width, kUnbounded};
        std::vector<LaidPtr> laid;
        std::vector<double> heights;
        double used = 0;
        for (size_t i = 0; i < m_children.size(); ++i) {
            const double gap = laid.empty() ? 0 : m_options.spacing;
            LaidPtr whole = m_children[i]->layout(ctx, childC);
            if (used + gap + whole->size.height() <= maxHeight + kEpsilon) {
                used += gap + whole->size.height();
                laid.push_back(whole);
                heights.push_back(whole->size.height());
                continue;
            }
            std::vector<WidgetPtr> rest;
            if (auto part = m_children[i]->split(ctx, width, maxHeight - used - gap); part && part->head) {
                laid.push_back(part->head);
                heights.push_back(part->head->size.height());
                if (part->rest)
                    rest.push_back(part->rest);
            } else {
                rest.push_back(m_children[i]);
            }
            rest.insert(rest.end(), m_children.begin() + qsizetype(i) + 1, m_children.end());
            LaidPtr head = laid.empty() ? nullptr : place(ctx, {childC.minWidth, width, kUnbounded}, laid, heights, MainAxis::Start, false);
            return Split{head, rest.empty() ? nullptr : std::make_shared<Column>(std::move(rest), m_options)};
        }
        return Split{place(ctx, {childC.minWidth, width, kUnbounded}, laid, heights, MainAxis::Start, false), nullptr};
    }

private:
    LaidPtr place(const Context &ctx, const Constraints &c, const std::vector<LaidPtr> &laid,
                  const std::vector<double> &heights, MainAxis main, bool fill) const
    {
        double width = bounded(c.maxWidth) && m_options.cross == CrossAxis::Stretch ? c.maxWidth : 0;
        for (const auto &l : laid)
            width = std::max(width, l->size.width());
        if (bounded(c.maxWidth))
            width = std::min(std::max(width, c.minWidth), c.maxWidth);
        double extent = 0;
        std::vector<double> offsets = distribute(main, heights, m_options.spacing, c.maxHeight, extent);
        if (fill && bounded(c.maxHeight))
            extent = std::max(extent, c.maxHeight);
        Placed items;
        for (size_t i = 0; i < laid.size(); ++i) {
            double x = crossOffset(m_options.cross, width, laid[i]->size.width());
            if (ctx.rightToLeft())
                x = width - x - laid[i]->size.width();
            items.emplace_back(QPointF(x, offsets[i]), laid[i]);
        }
        return group(QSizeF(width, extent), std::move(items));
    }

    std::vector<WidgetPtr> m_children;
    FlexOptions m_options;
};

// ---- Boxes --------------------------------------------------------------------------------

double alignOffset(const Context &ctx, HAlign align, double room, double size)
{
    const int h = ctx.physical(align);
    return h < 0 ? 0 : h > 0 ? room - size : (room - size) / 2;
}

double alignOffset(VAlign align, double room, double size)
{
    return align == VAlign::Top ? 0 : align == VAlign::Bottom ? room - size : (room - size) / 2;
}

class Box : public Widget
{
public:
    Box(WidgetPtr child, BoxStyle style) : m_child(std::move(child)), m_style(std::move(style)) {}

    double naturalWidth(const Context &ctx) const override
    {
        if (m_style.width)
            return *m_style.width + m_style.margin.horizontal();
        return (m_child ? m_child->naturalWidth(ctx) : 0) + insets().horizontal() + m_style.margin.horizontal();
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const Insets in = insets();
        const Insets margin = ctx.rightToLeft() ? m_style.margin.mirrored() : m_style.margin;
        const double roomW = c.maxWidth - margin.horizontal();
        std::optional<double> outerW = m_style.width;
        if (outerW && bounded(roomW))
            outerW = std::min(*outerW, roomW);
        if (!outerW && m_style.fillWidth && bounded(roomW))
            outerW = roomW;
        const double innerMax = (outerW ? *outerW : roomW) - in.horizontal();
        const double innerMaxH = (m_style.height ? *m_style.height : c.maxHeight - margin.vertical()) - in.vertical();
        LaidPtr child;
        if (m_child)
            child = m_child->layout(ctx, {0, std::max(0.0, innerMax), std::max(0.0, innerMaxH)});
        const QSizeF childSize = child ? child->size : QSizeF();
        double w = outerW ? *outerW : childSize.width() + in.horizontal();
        if (!outerW && bounded(c.maxWidth))
            w = std::max(w, std::min(c.minWidth, c.maxWidth) - margin.horizontal());
        const double h = m_style.height ? *m_style.height : childSize.height() + in.vertical();
        const QRectF outer(margin.left, margin.top, w, h);
        const double innerW = w - in.horizontal();
        const double innerH = h - in.vertical();
        const Insets padIn = ctx.rightToLeft() ? in.mirrored() : in;
        const QPointF childAt(outer.left() + padIn.left + alignOffset(ctx, m_style.alignH, innerW, childSize.width()),
                              outer.top() + padIn.top + alignOffset(m_style.alignV, innerH, childSize.height()));
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(w + margin.horizontal(), h + margin.vertical());
        laid->paint = [style = m_style, outer, child, childAt](QPainter &painter, QPointF at) {
            const QRectF rect = outer.translated(at);
            if (style.fill || style.border) {
                painter.save();
                painter.setRenderHint(QPainter::Antialiasing, true);
                const double bw = style.border ? style.border->width : 0;
                const QRectF r = rect.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
                const double radius = std::max(0.0, style.radius - bw / 2);
                painter.setBrush(style.fill ? QBrush(*style.fill) : QBrush(Qt::NoBrush));
                if (style.border && bw > 0)
                    painter.setPen(QPen(style.border->color, bw));
                else
                    painter.setPen(Qt::NoPen);
                if (radius > 0)
                    painter.drawRoundedRect(r, radius, radius);
                else
                    painter.drawRect(r);
                painter.restore();
            }
            if (child && child->paint)
                child->paint(painter, at + childAt);
        };
        return laid;
    }

private:
    Insets insets() const
    {
        const double bw = m_style.border ? m_style.border->width : 0;
        const Insets &p = m_style.padding;
        return {p.left + bw, p.top + bw, p.right + bw, p.bottom + bw};
    }

    WidgetPtr m_child;
    BoxStyle m_style;
};

class Align : public Widget
{
public:
    Align(WidgetPtr child, HAlign h, VAlign v) : m_child(std::move(child)), m_h(h), m_v(v) {}

    double naturalWidth(const Context &ctx) const override { return m_child ? m_child->naturalWidth(ctx) : 0; }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        LaidPtr child = m_child ? m_child->layout(ctx, {0, c.maxWidth, c.maxHeight}) : nullptr;
        const QSizeF s = child ? child->size : QSizeF();
        const double w = bounded(c.maxWidth) ? c.maxWidth : s.width();
        const double h = bounded(c.maxHeight) && m_v != VAlign::Top ? std::max(c.maxHeight, s.height()) : s.height();
        Placed items;
        if (child)
            items.emplace_back(QPointF(alignOffset(ctx, m_h, w, s.width()), alignOffset(m_v, h, s.height())), child);
        return group(QSizeF(w, h), std::move(items));
    }

private:
    WidgetPtr m_child;
    HAlign m_h;
    VAlign m_v;
};

class Sized : public Widget
{
public:
    Sized(std::optional<double> w, std::optional<double> h, WidgetPtr child)
        : m_w(w), m_h(h), m_child(std::move(child))
    {
    }

    double naturalWidth(const Context &ctx) const override
    {
        return m_w ? *m_w : m_child ? m_child->naturalWidth(ctx) : 0;
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const double maxW = m_w ? std::min(*m_w, c.maxWidth) : c.maxWidth;
        LaidPtr child = m_child ? m_child->layout(ctx, {m_w ? maxW : 0, maxW, m_h ? *m_h : c.maxHeight}) : nullptr;
        const QSizeF s(m_w ? maxW : child ? child->size.width() : 0, m_h ? *m_h : child ? child->size.height() : 0);
        Placed items;
        if (child)
            items.emplace_back(QPointF(ctx.rightToLeft() ? s.width() - child->size.width() : 0, 0), child);
        return group(s, std::move(items));
    }

private:
    std::optional<double> m_w, m_h;
    WidgetPtr m_child;
};

class Divider : public Widget
{
public:
    explicit Divider(DividerStyle style) : m_style(std::move(style)) {}

    double naturalWidth(const Context &) const override { return m_style.indent + m_style.endIndent; }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const double w = bounded(c.maxWidth) ? c.maxWidth : naturalWidth(ctx);
        const double h = std::max(m_style.height, m_style.thickness);
        const double from = ctx.rightToLeft() ? m_style.endIndent : m_style.indent;
        const double to = w - (ctx.rightToLeft() ? m_style.indent : m_style.endIndent);
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(w, h);
        laid->paint = [style = m_style, from, to, h](QPainter &painter, QPointF at) {
            if (to <= from || style.thickness <= 0)
                return;
            painter.fillRect(QRectF(at.x() + from, at.y() + (h - style.thickness) / 2, to - from, style.thickness),
                             style.color);
        };
        return laid;
    }

private:
    DividerStyle m_style;
};

// ---- Table --------------------------------------------------------------------------------

class Table : public Widget, public std::enable_shared_from_this<Table>
{
public:
    Table(std::vector<QStringList> rows, TableStyle style, int stripe = 0)
        : m_rows(std::move(rows)), m_style(std::move(style)), m_stripe(stripe)
    {
        for (const auto &r : m_rows)
            m_columns = std::max(m_columns, int(r.size()));
        m_style.headerRows = std::clamp(m_style.headerRows, 0, int(m_rows.size()));
    }

    double naturalWidth(const Context &ctx) const override
    {
        const std::vector<double> n = naturalColumns(ctx);
        return std::accumulate(n.begin(), n.end(), 0.0);
    }

    LaidPtr layout(const Context &ctx, const Constraints &c) const override
    {
        const std::vector<double> widths = columnWidths(ctx, c.maxWidth);
        std::vector<RowLaid> rows;
        for (size_t r = 0; r < m_rows.size(); ++r)
            rows.push_back(layRow(ctx, r, widths));
        return paintRows(ctx, widths, std::move(rows));
    }

    std::optional<Split> split(const Context &ctx, double width, double maxHeight) const override
    {
        const std::vector<double> widths = columnWidths(ctx, width);
        const size_t header = size_t(m_style.headerRows);
        std::vector<RowLaid> rows;
        double used = 0;
        for (size_t r = 0; r < m_rows.size(); ++r) {
            RowLaid row = layRow(ctx, r, widths);
            if (used + row.height > maxHeight + kEpsilon)
                break;
            used += row.height;
            rows.push_back(std::move(row));
        }
        if (rows.size() == m_rows.size())
            return Split{paintRows(ctx, widths, std::move(rows)), nullptr};
        // A page with only the header and no body row shows nothing of the table.
        if (rows.size() <= header)
            return Split{nullptr, shared_from_this()};
        std::vector<QStringList> rest;
        if (m_style.repeatHeader)
            rest.insert(rest.end(), m_rows.begin(), m_rows.begin() + qsizetype(header));
        rest.insert(rest.end(), m_rows.begin() + qsizetype(rows.size()), m_rows.end());
        TableStyle style = m_style;
        style.headerRows = m_style.repeatHeader ? int(header) : 0;
        style.columnWidths.clear();
        for (double w : widths)
            style.columnWidths.push_back(ColumnWidth::fixed(w));
        // Row fills go with their rows.
        if (!m_style.rowFills.empty()) {
            std::vector<std::optional<QColor>> fills;
            const auto fillOf = [this](size_t r) { return r < m_style.rowFills.size() ? m_style.rowFills[r] : std::nullopt; };
            if (m_style.repeatHeader)
                for (size_t r = 0; r < header; ++r)
                    fills.push_back(fillOf(r));
            for (size_t r = rows.size(); r < m_rows.size(); ++r)
                fills.push_back(fillOf(r));
            style.rowFills = std::move(fills);
        }
        // The striping of the body rows goes on across the break.
        const int stripe = m_stripe + int(rows.size() - header);
        return Split{paintRows(ctx, widths, std::move(rows)), std::make_shared<Table>(std::move(rest), style, stripe)};
    }

private:
    struct RowLaid
    {
        std::vector<LaidPtr> cells;
        double height = 0;
        bool header = false;
        bool odd = false;
        std::optional<QColor> fill{};
    };

    bool isHeader(size_t r) const { return r < size_t(m_style.headerRows); }

    TextStyle cellStyle(const Context &ctx, bool header) const
    {
        TextStyle s{.size = ctx.theme().baseSize * m_style.textScale, .maxLines = m_style.cellMaxLines};
        s = s.merged(m_style.cellText);
        if (header)
            s = s.merged(m_style.headerText);
        return s;
    }

    HAlign cellAlign(size_t r, int col) const
    {
        if (isHeader(r)) {
            const auto h = m_style.headerColumnAlign.find(col);
            return h == m_style.headerColumnAlign.end() ? m_style.headerAlign : h->second;
        }
        const auto it = m_style.columnAlign.find(col);
        return it == m_style.columnAlign.end() ? m_style.cellAlign : it->second;
    }

    QString cell(size_t r, int col) const
    {
        return col < m_rows[r].size() ? m_rows[r][col] : QString();
    }

    std::vector<double> naturalColumns(const Context &ctx) const
    {
        std::vector<double> n(size_t(m_columns), 0);
        for (size_t r = 0; r < m_rows.size(); ++r) {
            const TextStyle style = cellStyle(ctx, isHeader(r));
            for (int col = 0; col < m_columns; ++col) {
                const double w = TextWidget(cell(r, col), style, HAlign::Start).naturalWidth(ctx);
                n[size_t(col)] = std::max(n[size_t(col)], w + m_style.cellPadding.horizontal());
            }
        }
        return n;
    }

    std::vector<double> columnWidths(const Context &ctx, double room) const
    {
        const size_t n = size_t(m_columns);
        std::vector<double> widths(n, 0);
        if (!m_style.columnWidths.empty()) {
            double fixed = 0, flex = 0;
            for (size_t i = 0; i < n; ++i) {
                const ColumnWidth cw = i < m_style.columnWidths.size() ? m_style.columnWidths[i] : ColumnWidth::flex(1);
                if (cw.kind == ColumnWidth::Kind::Fixed)
                    fixed += (widths[i] = std::max(0.0, cw.value));
                else
                    flex += std::max(0.0, cw.value);
            }
            if (!bounded(room)) {
                const std::vector<double> natural = naturalColumns(ctx);
                double sum = fixed;
                for (size_t i = 0; i < n; ++i)
                    if (!(i < m_style.columnWidths.size() && m_style.columnWidths[i].kind == ColumnWidth::Kind::Fixed))
                        sum += natural[i];
                room = sum;
            }
            const double free = std::max(0.0, room - fixed);
            for (size_t i = 0; i < n; ++i) {
                const ColumnWidth cw = i < m_style.columnWidths.size() ? m_style.columnWidths[i] : ColumnWidth::flex(1);
                if (cw.kind == ColumnWidth::Kind::Flex)
                    widths[i] = flex > 0 ? free * std::max(0.0, cw.value) / flex : 0;
            }
            return widths;
        }
        const std::vector<double> natural = naturalColumns(ctx);
        const double total = std::accumulate(natural.begin(), natural.end(), 0.0);
        if (!bounded(room))
            return natural;
        if (total <= room) {
            // Room to spare: every column grows in proportion.
            for (size_t i = 0; i < n; ++i)
                widths[i] = total > 0 ? natural[i] * room / total : room / double(n);
            return widths;
        }
        // Too little room: narrow columns keep their width, the wide ones share the rest.
        std::vector<bool> wide(n, true);
        double left = room;
        for (bool changed = true; changed;) {
            changed = false;
            size_t count = 0;
            double wideTotal = 0;
            for (size_t i = 0; i < n; ++i)
                if (wide[i]) {
                    ++count;
                    wideTotal += natural[i];
                }
            if (!count)
                break;
            const double share = left / double(count);
            for (size_t i = 0; i < n; ++i)
                if (wide[i] && natural[i] <= share) {
                    wide[i] = false;
                    left -= natural[i];
                    changed = true;
                }
            if (!changed)
                for (size_t i = 0; i < n; ++i)
                    widths[i] = wide[i] ? left * natural[i] / wideTotal : natural[i];
        }
        for (size_t i = 0; i < n; ++i)
            if (!wide[i])
                widths[i] = natural[i];
        return widths;
    }

    RowLaid layRow(const Context &ctx, size_t r, const std::vector<double> &widths) const
    {
        RowLaid row;
        row.header = isHeader(r);
        row.odd = !row.header && ((int(r) - m_style.headerRows + m_stripe) % 2 == 1);
        if (r < m_style.rowFills.size())
            row.fill = m_style.rowFills[r];
        const TextStyle style = cellStyle(ctx, row.header);
        for (int col = 0; col < m_columns; ++col) {
            const double inner = std::max(0.0, widths[size_t(col)] - m_style.cellPadding.horizontal());
            LaidPtr laid = TextWidget(cell(r, col), style, cellAlign(r, col)).layout(ctx, Constraints::tight(inner));
            row.height = std::max(row.height, laid->size.height() + m_style.cellPadding.vertical());
            row.cells.push_back(std::move(laid));
        }
        return row;
    }

    LaidPtr paintRows(const Context &ctx, const std::vector<double> &widths, std::vector<RowLaid> rows) const
    {
        const double tableW = std::accumulate(widths.begin(), widths.end(), 0.0);
        double tableH = 0;
        for (const auto &r : rows)
            tableH += r.height;
        // Left edges of the columns on the page.
        std::vector<double> lefts;
        double x = 0;
        for (double w : widths) {
            lefts.push_back(ctx.rightToLeft() ? tableW - x - w : x);
            x += w;
        }
        auto laid = std::make_shared<Laid>();
        laid->size = QSizeF(tableW, tableH);
        laid->paint = [style = m_style, rows = std::move(rows), widths, lefts, tableW, tableH](QPainter &painter, QPointF at) {
            if (rows.empty())
                return;
            double y = at.y();
            for (const RowLaid &row : rows) {
                const std::optional<QColor> fill =
                    row.fill ? row.fill : row.header ? style.headerFill : row.odd ? style.oddRowFill : std::nullopt;
                if (fill)
                    painter.fillRect(QRectF(at.x(), y, tableW, row.height), *fill);
                const VAlign v = row.header ? style.headerVAlign : style.cellVAlign;
                for (size_t col = 0; col < row.cells.size(); ++col) {
                    const LaidPtr &c = row.cells[col];
                    const double innerH = row.height - style.cellPadding.vertical();
                    const QPointF p(at.x() + lefts[col] + style.cellPadding.left,
                                    y + style.cellPadding.top + alignOffset(v, innerH, c->size.height()));
                    if (c->paint)
                        c->paint(painter, p);
                }
                y += row.height;
            }
            if (!style.border || style.border->width <= 0)
                return;
            const double bw = style.border->width;
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(style.border->color);
            y = at.y();
            painter.drawRect(QRectF(at.x() - bw / 2, y - bw / 2, tableW + bw, bw));
            for (const RowLaid &row : rows) {
                y += row.height;
                painter.drawRect(QRectF(at.x() - bw / 2, y - bw / 2, tableW + bw, bw));
            }
            // Column edges as placed on the page (mirrored on a right-to-left page).
            std::vector<double> edges;
            for (size_t i = 0; i < widths.size(); ++i) {
                edges.push_back(lefts[i]);
                edges.push_back(lefts[i] + widths[i]);
            }
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end(), [](double a, double b) { return std::fabs(a - b) < 0.01; }),
                        edges.end());
            for (double edge : edges)
                painter.drawRect(QRectF(at.x() + edge - bw / 2, at.y() - bw / 2, bw, tableH + bw));
            painter.restore();
        };
        return laid;
    }

    std::vector<QStringList> m_rows;
    TableStyle m_style;
    int m_stripe; // body rows on earlier pages
    int m_columns = 0;
};

// ---- Image --------------------------------------------------------------------------------

class Image : public Widget
{
public:
    Image(QImage picture, ImageOptions options) : m_picture(std::move(picture)), m_options(options) {}

    double naturalWidth(const Context &) const override { return size(kUnbounded).width(); }

    LaidPtr layout(const Context &, const Constraints &c) const override
    {
        const QSizeF s = size(c.maxWidth);
        auto laid = std::make_shared<Laid>();
        laid->size = s;
        const bool cover = m_options.fit == ImageFit::Cover && m_options.width && m_options.height;
        laid->paint = [picture = m_picture, s, cover](QPainter &painter, QPointF at) {
            if (picture.isNull() || s.isEmpty())
                return;
            painter.save();
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            if (cover) {
                // The part of the picture with the box's aspect ratio, from its centre.
                const double k = std::max(s.width() / picture.width(), s.height() / picture.height());
                const QSizeF part(s.width() / k, s.height() / k);
                const QRectF source(QPointF((picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2), part);
                painter.drawImage(QRectF(at, s), picture, source);
            } else {
                painter.drawImage(QRectF(at, s), picture);
            }
            painter.restore();
        };
        return laid;
    }

private:
    QSizeF size(double maxWidth) const
    {
        if (m_picture.isNull())
            return {};
        const double dpi = m_picture.dotsPerMeterX() > 0 ? m_picture.dotsPerMeterX() * 0.0254 : 96.0;
        QSizeF s(m_picture.width() * 72.0 / dpi, m_picture.height() * 72.0 / dpi);
        const double ratio = s.height() / s.width();
        if (m_options.width && m_options.height && m_options.fit == ImageFit::Cover) {
            s = QSizeF(std::max(0.0, *m_options.width), std::max(0.0, *m_options.height));
            if (bounded(maxWidth) && s.width() > maxWidth)
                s.setWidth(maxWidth);
            return s;
        }
        if (m_options.width && m_options.height) {
            const double k = std::min(*m_options.width / s.width(), *m_options.height / s.height());
            s *= k;
        } else if (m_options.width) {
            s = QSizeF(*m_options.width, *m_options.width * ratio);
        } else if (m_options.height) {
            s = QSizeF(*m_options.height / ratio, *m_options.height);
        }
        if (bounded(maxWidth) && s.width() > maxWidth)
            s = QSizeF(maxWidth, maxWidth * ratio);
        return s;
    }

    QImage m_picture;
    ImageOptions m_options;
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

std::optional<Widget::Split> Widget::split(const Context &, double, double) const
{
    return std::nullopt;
}

// ---- Factories ----------------------------------------------------------------------------

WidgetPtr text(const QString &content, const TextStyle &style, HAlign align)
{
    return std::make_shared<TextWidget>(content, style, align);
}

WidgetPtr row(std::vector<WidgetPtr> children, FlexOptions options)
{
    return std::make_shared<Row>(std::move(children), options);
}

WidgetPtr column(std::vector<WidgetPtr> children, FlexOptions options)
{
    return std::make_shared<Column>(std::move(children), options);
}

WidgetPtr expanded(WidgetPtr child, int flex)
{
    return std::make_shared<Expanded>(std::move(child), flex);
}

WidgetPtr align(WidgetPtr child, HAlign h, VAlign v)
{
    return std::make_shared<Align>(std::move(child), h, v);
}

WidgetPtr center(WidgetPtr child)
{
    return align(std::move(child), HAlign::Center, VAlign::Center);
}

WidgetPtr padding(WidgetPtr child, Insets insets)
{
    return box(std::move(child), {.padding = insets});
}

WidgetPtr sized(std::optional<double> width, std::optional<double> height, WidgetPtr child)
{
    return std::make_shared<Sized>(width, height, std::move(child));
}

WidgetPtr vgap(double height)
{
    return sized(std::nullopt, height);
}

WidgetPtr hgap(double width)
{
    return sized(width, std::nullopt);
}

WidgetPtr box(WidgetPtr child, BoxStyle style)
{
    return std::make_shared<Box>(std::move(child), std::move(style));
}

WidgetPtr divider(DividerStyle style)
{
    return std::make_shared<Divider>(std::move(style));
}

WidgetPtr bullet(const QString &content, BulletStyle style)
{
    std::vector<WidgetPtr> parts;
    if (style.indent > 0)
        parts.push_back(hgap(style.indent));
    parts.push_back(text(style.mark, style.text));
    parts.push_back(hgap(style.gap));
    parts.push_back(expanded(text(content, style.text)));
    return padding(row(std::move(parts)), Insets::only(0, 0, 0, style.spacing));
}

WidgetPtr heading(WidgetPtr child, int level)
{
    if (level > 1)
        return padding(std::move(child), Insets::only(0, 0, 0, 4));
    const double thickness = level == 0 ? 1.0 : 0.5;
    return padding(column({std::move(child), vgap(3), divider({.thickness = thickness, .color = QColor(0, 0, 0), .height = thickness})},
                          {.cross = CrossAxis::Stretch}),
                   Insets::only(0, 0, 0, level == 0 ? 8 : 6));
}

WidgetPtr heading(const QString &content, int level, const TextStyle &style)
{
    static constexpr double factors[] = {2.0, 1.5, 1.4, 1.2, 1.1, 1.0};
    const double factor = factors[std::clamp(level, 0, 5)];
    // The size is relative to the theme's base size, known only at layout time.
    class Heading : public Widget
    {
    public:
        Heading(QString content, int level, double factor, TextStyle style)
            : m_content(std::move(content)), m_level(level), m_factor(factor), m_style(std::move(style))
        {
        }
        double naturalWidth(const Context &ctx) const override { return build(ctx)->naturalWidth(ctx); }
        LaidPtr layout(const Context &ctx, const Constraints &c) const override { return build(ctx)->layout(ctx, c); }

    private:
        WidgetPtr build(const Context &ctx) const
        {
            TextStyle s{.size = ctx.theme().baseSize * m_factor, .bold = true};
            return pdf::heading(text(m_content, s.merged(m_style)), m_level);
        }
        QString m_content;
        int m_level;
        double m_factor;
        TextStyle m_style;
    };
    return std::make_shared<Heading>(content, level, factor, style);
}

WidgetPtr table(std::vector<QStringList> rows, TableStyle style)
{
    return std::make_shared<Table>(std::move(rows), std::move(style));
}

WidgetPtr table(const QStringList &header, std::vector<QStringList> rows, TableStyle style)
{
    rows.insert(rows.begin(), header);
    style.headerRows = 1;
    return table(std::move(rows), std::move(style));
}

WidgetPtr image(const QByteArray &encoded, ImageOptions options)
{
    return image(QImage::fromData(encoded), options);
}

WidgetPtr image(const QImage &picture, ImageOptions options)
{
    return std::make_shared<Image>(picture, options);
}

} // namespace pdf
