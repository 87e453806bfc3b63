#include "pdf/stand_in_face.h"

#include "core/sfnt_writer.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace pdf {

namespace {

// More characters than a report could need; the face's BMP map stays within its 64 KB.
constexpr qsizetype kMostCharacters = 4000;

// Drawn as nothing whatever the face: no box for them.
bool drawsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return true;
    default:
        return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF); // variation selectors
    }
}

// A hollow box, 0.4 em wide and 0.7 em tall: two contours, the outer one clockwise.
QByteArray boxGlyph()
{
    core::SfntWriter w;
    w.u16(2);
    w.u16(100), w.u16(0), w.u16(500), w.u16(700);
    w.u16(3), w.u16(7);
    w.u16(0); // no instructions
    for (int i = 0; i < 8; ++i)
        w.bytes(QByteArray(1, '\x01')); // on the curve, coordinates as 16-bit deltas
    const int xs[8] = {100, 100, 500, 500, 160, 440, 440, 160};
    const int ys[8] = {0, 700, 700, 0, 60, 60, 640, 640};
    int last = 0;
    for (const int x : xs)
        w.u16(x - last), last = x;
    last = 0;
    for (const int y : ys)
        w.u16(y - last), last = y;
    return w.data();
}

QByteArray os2Table(char32_t first, char32_t last)
{
    core::SfntWriter w;
    w.u16(4), w.u16(600), w.u16(400), w.u16(5), w.u16(0);
    for (const int v : {650, 600, 0, 75, 650, 600, 0, 350, 50, 300})
        w.u16(v);
    w.u16(0);
    w.bytes(QByteArray(10, '\0')); // panose
    // Every Unicode range and the text code pages (not the symbol one): the face is for any script.
    w.u32(0xFFFFFFFF), w.u32(0xFFFFFFFF), w.u32(0xFFFFFFFF), w.u32(0x07FFFFFF);
    w.bytes("NONE");
    w.u16(0x40);
    w.u16(int(std::min<char32_t>(first, 0xFFFF))), w.u16(int(std::min<char32_t>(last, 0xFFFF)));
    w.u16(800), w.u16(-200), w.u16(0), w.u16(800), w.u16(200);
    w.u32(0x003F01FF), w.u32(0);
    w.u16(500), w.u16(700), w.u16(0), w.u16(32), w.u16(1);
    return w.data();
}

// The registered stand-in face: every undrawn character met so far, each new set a new family
// (a family's name is cached with the faces found for it).
struct Registered
{
    std::mutex mutex;
    std::set<char32_t> characters;
    QString family;
    int generation = 0;
};

Registered &registered()
{
    static Registered r;
    return r;
}

struct Listener
{
    std::mutex mutex;
    std::function<void()> call;
};

Listener &listener()
{
    static Listener l;
    return l;
}

QString standInFamily(const QList<char32_t> &wanted)
{
    Registered &r = registered();
    const std::lock_guard lock(r.mutex);
    const bool known = std::all_of(wanted.begin(), wanted.end(), [&](char32_t c) { return r.characters.contains(c); });
    if (known || qsizetype(r.characters.size()) >= kMostCharacters)
        return r.family;
    for (const char32_t c : wanted)
        if (qsizetype(r.characters.size()) < kMostCharacters)
            r.characters.insert(c);
    const QString family = u"Velmora Stand-in %1"_qs.arg(++r.generation);
    const int id = QFontDatabase::addApplicationFontFromData(
        standInFaceData(QList<char32_t>(r.characters.begin(), r.characters.end()), family));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        r.family = families.first();
    return r.family;
}

} // namespace

QList<char32_t> undrawnCharacters(const QFont &font, QStringView text)
{
    QList<char32_t> out;
    std::optional<QFontMetricsF> metrics;
    std::set<char32_t> checked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        if (c < 0x80 || drawsNothing(c) || !checked.insert(c).second)
            continue;
        if (!metrics)
            metrics.emplace(font);
        if (!metrics->inFontUcs4(c))
            out << c;
    }
    return out;
}

QList<QTextLayout::FormatRange> standInFormats(const QFont &font, QStringView text)
{
    const QList<char32_t> undrawn = undrawnCharacters(font, text);
    if (undrawn.isEmpty())
        return {};
    {
        Listener &l = listener();
        const std::lock_guard lock(l.mutex);
        if (l.call)
            l.call();
    }
    const QString family = standInFamily(undrawn);
    if (family.isEmpty())
        return {};
    QFont standIn = font;
    standIn.setFamilies({family});
    standIn.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    QTextCharFormat format;
    format.setFont(standIn, QTextCharFormat::FontPropertiesAll);
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int count = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (undrawn.contains(c)) {
            if (!ranges.isEmpty() && ranges.back().start + ranges.back().length == i)
                ranges.back().length += count;
            else
                ranges.append({int(i), count, format});
        }
        i += count;
    }
    return ranges;
}

QString drawnCharacters(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!drawsNothing(c))
            out += text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return out;
}

QString standInFamilyFor(QStringView text)
{
    const QString drawn = drawnCharacters(text);
    if (drawn.isEmpty())
        return {};
    const QList<uint> characters = drawn.toUcs4();
    return standInFamily(QList<char32_t>(characters.begin(), characters.end()));
}

void setUndrawnListener(std::function<void()> call)
{
    Listener &l = listener();
    const std::lock_guard lock(l.mutex);
    l.call = std::move(call);
}

QByteArray standInFaceData(const QList<char32_t> &characters, const QString &family)
{
    // Glyph 0 is the face's own box; each character has the next.
    std::map<char32_t, int> glyphs;
    int next = 1;
    for (const char32_t c : characters)
        if (c <= 0x10FFFF && !glyphs.contains(c) && qsizetype(glyphs.size()) < kMostCharacters)
            glyphs[c] = next++;
    // A character beyond the BMP is also mapped from a private-use one of the BMP: a PDF writer
    // that names glyphs by BMP characters alone names that one, and the document's map is
    // rewritten to the character drawn (see to_unicode.h).
    char32_t spare = 0xF8FF;
    for (const char32_t c : characters) {
        if (c <= 0xFFFF || !glyphs.contains(c))
            continue;
        while (spare >= 0xE000 && glyphs.contains(spare))
            --spare;
        if (spare < 0xE000)
            break;
        glyphs[spare--] = glyphs[c];
    }
    const int count = next;
    const QByteArray box = boxGlyph();

    core::SfntWriter head;
    head.u32(0x00010000), head.u32(0x00010000), head.u32(0), head.u32(0x5F0F3CF5);
    head.u16(0x000B), head.u16(1000);
    head.u32(0), head.u32(0), head.u32(0), head.u32(0); // created, modified
    head.u16(100), head.u16(0), head.u16(500), head.u16(700);
    head.u16(0), head.u16(8), head.u16(2), head.u16(1), head.u16(0);
    core::SfntWriter hhea;
    hhea.u32(0x00010000), hhea.u16(800), hhea.u16(-200), hhea.u16(0), hhea.u16(600);
    hhea.u16(100), hhea.u16(100), hhea.u16(500), hhea.u16(1), hhea.u16(0), hhea.u16(0);
    for (int i = 0; i < 5; ++i)
        hhea.u16(0);
    hhea.u16(count);
    core::SfntWriter maxp;
    maxp.u32(0x00010000), maxp.u16(count), maxp.u16(8), maxp.u16(2), maxp.u16(0), maxp.u16(0), maxp.u16(2);
    for (int i = 0; i < 8; ++i)
        maxp.u16(0);
    core::SfntWriter hmtx, loca, glyf;
    for (int g = 0; g < count; ++g) {
        hmtx.u16(600), hmtx.u16(100);
        loca.u32(quint32(glyf.data().size()));
        glyf.bytes(box);
    }
    loca.u32(quint32(glyf.data().size()));
    core::SfntWriter post;
    post.u32(0x00030000), post.u32(0), post.u16(-100), post.u16(50);
    for (int i = 0; i < 5; ++i)
        post.u32(0);

    const char32_t first = glyphs.empty() ? 0x20 : glyphs.begin()->first;
    const char32_t last = glyphs.empty() ? 0x20 : glyphs.rbegin()->first;
    // In the order of their tags.
    return core::sfntFile({{"OS/2", os2Table(first, last)},
                           {"cmap", core::sfntCmapTable(glyphs)},
                           {"glyf", glyf.data()},
                           {"head", head.data()},
                           {"hhea", hhea.data()},
                           {"hmtx", hmtx.data()},
                           {"loca", loca.data()},
                           {"maxp", maxp.data()},
                           {"name", core::sfntNameTable(family)},
                           {"post", post.data()}});
}

} // namespace pdf
