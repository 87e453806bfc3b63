#include "pdf/to_unicode.h"

#include <QGlyphRun>
#include <QList>
#include <QString>

#include <algorithm>

namespace pdf {

namespace {

thread_local GlyphCharacters *t_recording = nullptr;

// The one glyph the face's character map gives the character; 0 where it gives none or more.
quint32 mappedGlyph(const QRawFont &font, const QChar *chars, int count)
{
    quint32 glyphs[2] = {0, 0};
    int found = 2;
    if (!font.glyphIndexesForChars(chars, count, glyphs, &found) || found != 1)
        return 0;
    return glyphs[0];
}

// The face's name as Qt's PDF writer gives it: its PostScript name (the name table's sixth
// entry), else its family without spaces, spaces then written as "_".
QByteArray pdfNameOf(const QRawFont &font)
{
    const QByteArray table = font.fontTable("name");
    const auto u16 = [&table](qsizetype at) {
        return at + 2 <= table.size() ? quint16((uchar(table[at]) << 8) | uchar(table[at + 1])) : quint16(0);
    };
    QByteArray name;
    const int count = u16(2);
    const qsizetype strings = u16(4);
    for (int i = 0; i < count && name.isEmpty(); ++i) {
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (record + 12 > table.size() || u16(record + 6) != 6)
            continue;
        const quint16 platform = u16(record), length = u16(record + 8), offset = u16(record + 10);
        const QByteArray raw = table.mid(strings + offset, length);
        if (raw.size() != length)
            continue;
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < raw.size(); k += 2)
                if (raw[k] == 0)
                    name += raw[k + 1];
        } else if (platform == 1) {
            name = raw;
        }
    }
    if (name.isEmpty()) {
        for (const QChar c : font.familyName())
            if (c != u' ' && c != u'(' && c != u')' && c.unicode() < 0x80)
                name += char(c.unicode());
    }
    return name.replace(' ', '_');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

qsizetype skipSpaces(const QByteArray &bytes, qsizetype pos)
{
    while (pos < bytes.size() && isSpace(bytes[pos]))
        ++pos;
    return pos;
}

// The decimal number that starts at pos (after spaces), and where it ends; none where no digit
// stands there.
std::optional<qint64> numberAt(const QByteArray &bytes, qsizetype &pos)
{
    pos = skipSpaces(bytes, pos);
    qint64 value = 0;
    const qsizetype start = pos;
    while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9' && pos - start < 15)
        value = value * 10 + (bytes[pos++] - '0');
    if (pos == start)
        return std::nullopt;
    return value;
}

// The part of bytes from pos on, at most n long (to the end for -1), empty where pos is past it.
QByteArrayView part(QByteArrayView bytes, qsizetype pos, qsizetype n = -1)
{
    if (pos < 0 || pos >= bytes.size())
        return {};
    return bytes.sliced(pos, n < 0 ? bytes.size() - pos : std::min(n, bytes.size() - pos));
}

bool startsWith(const QByteArray &bytes, qsizetype pos, QByteArrayView word)
{
    return part(bytes, pos, word.size()) == word;
}

// ---- ToUnicode maps -----------------------------------------------------------------------

struct Mapping
{
    quint32 code = 0;
    int codeDigits = 4;
    QString text; // UTF-16, as the map writes it
};

// The UTF-16 units a map's hex string writes; none for an odd count of digits or another
// character.
std::optional<QString> hexUnits(QByteArrayView hex)
{
    if (hex.size() % 4 != 0)
        return std::nullopt;
    QString out;
    for (qsizetype i = 0; i < hex.size(); i += 4) {
        bool ok = false;
        const uint unit = part(hex, i, 4).toByteArray().toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        out += QChar(char16_t(unit));
    }
    return out;
}

QByteArray hexOf(QStringView text)
{
    QByteArray out;
    for (const QChar c : text)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out;
}

// One token of a section: a hex string, or an array of them.
struct Token
{
    QByteArrayView hex;
    QList<QByteArrayView> array;
    bool isArray = false;
};

// The tokens between a section's begin and end words; none where something else stands there.
std::optional<QList<Token>> tokensOf(const QByteArray &cmap, qsizetype from, qsizetype to)
{
    QList<Token> out;
    const auto hexString = [&](qsizetype &pos) -> std::optional<QByteArrayView> {
        if (pos >= to || cmap[pos] != '<')
            return std::nullopt;
        const qsizetype end = cmap.indexOf('>', pos);
        if (end < 0 || end >= to)
            return std::nullopt;
        const QByteArrayView hex = part(cmap, pos + 1, end - pos - 1);
        pos = end + 1;
        return hex;
    };
    for (qsizetype pos = skipSpaces(cmap, from); pos < to; pos = skipSpaces(cmap, pos)) {
        Token token;
        if (cmap[pos] == '[') {
            token.isArray = true;
            for (pos = skipSpaces(cmap, pos + 1); pos < to && cmap[pos] != ']'; pos = skipSpaces(cmap, pos)) {
                const auto hex = hexString(pos);
                if (!hex)
                    return std::nullopt;
                token.array << *hex;
            }
            if (pos >= to)
                return std::nullopt;
            ++pos;
        } else {
            const auto hex = hexString(pos);
            if (!hex)
                return std::nullopt;
            token.hex = *hex;
        }
        out << token;
    }
    return out;
}

std::optional<quint32> codeOf(QByteArrayView hex)
{
    bool ok = false;
    const uint code = hex.toByteArray().toUInt(&ok, 16);
    if (!ok || hex.isEmpty() || hex.size() > 8)
        return std::nullopt;
    return code;
}

// The mappings of one bfchar or bfrange section.
bool readSection(const QList<Token> &tokens, bool ranges, QList<Mapping> &out)
{
    const qsizetype step = ranges ? 3 : 2;
    if (tokens.size() % step != 0)
        return false;
    for (qsizetype i = 0; i < tokens.size(); i += step) {
        if (tokens[i].isArray || tokens[i + 1].isArray)
            return false;
        const auto low = codeOf(tokens[i].hex);
        if (!low)
            return false;
        const int digits = int(tokens[i].hex.size());
        if (!ranges) {
            const auto text = hexUnits(tokens[i + 1].hex);
            if (!text)
                return false;
            out << Mapping{*low, digits, *text};
            continue;
        }
        const auto high = codeOf(tokens[i + 1].hex);
        if (!high || *high < *low || *high - *low > 0xFFFF)
            return false;
        const Token &target = tokens[i + 2];
        if (target.isArray && target.array.size() != qsizetype(*high - *low + 1))
            return false;
        for (quint32 code = *low; code <= *high; ++code) {
            const auto text = hexUnits(target.isArray ? target.array[code - *low] : target.hex);
            if (!text || text->isEmpty())
                return false;
            QString shown = *text;
            // One text for the whole range: its last unit counts up with the code.
            if (!target.isArray)
                shown.back() = QChar(char16_t(shown.back().unicode() + (code - *low)));
            out << Mapping{code, digits, shown};
        }
    }
    return true;
}

// The map with choose's characters, written as single mappings; none where nothing changes or
// the map cannot be read.
std::optional<QByteArray> rewrittenMap(const QByteArray &cmap, const std::function<std::optional<char32_t>(char32_t)> &choose)
{
    QList<Mapping> mappings;
    qsizetype first = -1, last = -1;
    for (qsizetype pos = 0;;) {
        const qsizetype chars = cmap.indexOf("beginbfchar", pos), ranges = cmap.indexOf("beginbfrange", pos);
        if (chars < 0 && ranges < 0)
            break;
        const bool isRanges = chars < 0 || (ranges >= 0 && ranges < chars);
        const qsizetype at = isRanges ? ranges : chars;
        const QByteArray begin = isRanges ? "beginbfrange" : "beginbfchar", end = isRanges ? "endbfrange" : "endbfchar";
        const qsizetype close = cmap.indexOf(end, at + begin.size());
        if (close < 0)
            return std::nullopt;
        // The section starts at its count.
        qsizetype start = at;
        while (start > 0 && isSpace(cmap[start - 1]))
            --start;
        while (start > 0 && cmap[start - 1] >= '0' && cmap[start - 1] <= '9')
            --start;
        if (first < 0)
            first = start;
        const auto tokens = tokensOf(cmap, at + begin.size(), close);
        if (!tokens || !readSection(*tokens, isRanges, mappings))
            return std::nullopt;
        pos = last = close + end.size();
    }
    bool changed = false;
    for (Mapping &m : mappings) {
        const QList<uint> units = m.text.toUcs4();
        if (units.size() != 1)
            continue;
        const std::optional<char32_t> chosen = choose(units.front());
        if (!chosen || *chosen == units.front())
            continue;
        m.text = QString::fromUcs4(&*chosen, 1);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    QByteArray sections;
    constexpr qsizetype kPerSection = 100; // a map's sections hold at most 100 entries
    for (qsizetype i = 0; i < mappings.size(); i += kPerSection) {
        const qsizetype n = std::min(kPerSection, mappings.size() - i);
        sections += QByteArray::number(n) + " beginbfchar\n";
        for (qsizetype k = i; k < i + n; ++k)
            sections += '<' + QByteArray::number(mappings[k].code, 16).rightJustified(mappings[k].codeDigits, '0').toUpper()
                        + "> <" + hexOf(mappings[k].text) + ">\n";
        sections += "endbfchar\n";
    }
    return cmap.left(first) + sections + cmap.mid(last);
}

// ---- The file -----------------------------------------------------------------------------

struct XrefEntry
{
    qint64 offset = 0;
    qsizetype at = 0; // where the entry's ten digits stand in the file
    bool inUse = false;
};

// The cross-reference table by object number; none where the file has no classic table.
std::optional<QHash<qint64, XrefEntry>> xrefTable(const QByteArray &pdf, qsizetype xrefAt)
{
    if (!startsWith(pdf, xrefAt, "xref"))
        return std::nullopt;
    QHash<qint64, XrefEntry> table;
    qsizetype pos = xrefAt + 4;
    for (;;) {
        pos = skipSpaces(pdf, pos);
        if (startsWith(pdf, pos, "trailer"))
            return table;
        const auto firstObject = numberAt(pdf, pos);
        const auto count = numberAt(pdf, pos);
        if (!firstObject || !count)
            return std::nullopt;
        pos = skipSpaces(pdf, pos);
        for (qint64 k = 0; k < *count; ++k) {
            // "nnnnnnnnnn ggggg n" and its end of line: 20 bytes.
            if (pos + 18 > pdf.size())
                return std::nullopt;
            qsizetype p = pos;
            const auto offset = numberAt(pdf, p);
            if (!offset || p != pos + 10)
                return std::nullopt;
            table.insert(*firstObject + k, {*offset, pos, pdf[pos + 17] == 'n'});
            pos += 20;
        }
    }
}

// The BaseFont of the dictionary that holds the key at pos (a subset's tag "ABCDEF+" left out);
// empty where it has none.
QByteArray baseFontBefore(const QByteArray &pdf, qsizetype pos)
{
    const qsizetype open = pdf.lastIndexOf("<<", pos);
    if (open < 0)
        return {};
    const qsizetype key = pdf.indexOf("/BaseFont", open);
    if (key < 0 || key > pos)
        return {};
    qsizetype at = skipSpaces(pdf, key + 9);
    if (at >= pdf.size() || pdf[at] != '/')
        return {};
    const qsizetype from = ++at;
    while (at < pdf.size() && !isSpace(pdf[at]) && !QByteArrayView("/<>[]()").contains(pdf[at]))
        ++at;
    QByteArray name = pdf.mid(from, at - from);
    if (name.size() > 7 && name[6] == '+')
        name = name.mid(7);
    return name;
}

struct Edit
{
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray with;
};

} // namespace

void GlyphCharacters::add(const QGlyphRun &run, QStringView text)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    if (!font.isValid() || glyphs.isEmpty())
        return;
    const QSet<quint32> drawn(glyphs.cbegin(), glyphs.cend());
    Face *own = nullptr;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int count = pair ? 2 : 1;
        const quint32 glyph = mappedGlyph(font, text.data() + i, count);
        if (glyph != 0 && drawn.contains(glyph)) {
            if (!own)
                own = &face(font);
            own->characters[glyph].insert(pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode());
        }
        i += count;
    }
}

GlyphCharacters::Face &GlyphCharacters::face(const QRawFont &font)
{
    for (Face &f : m_faces)
        if (f.font == font)
            return f;
    m_faces.push_back({font, pdfNameOf(font), {}});
    return m_faces.back();
}

std::optional<char32_t> GlyphCharacters::drawnFor(char32_t mapped, QByteArrayView font) const
{
    const QString text = QString::fromUcs4(&mapped, 1);
    // Faces whose maps share a character (the stand-in faces' private-use ones) are told apart
    // by their names.
    const bool named = !font.isEmpty() && std::any_of(m_faces.cbegin(), m_faces.cend(),
                                                      [&font](const Face &f) { return f.pdfName == font; });
    QSet<char32_t> drawn;
    for (const Face &f : m_faces) {
        if (named && f.pdfName != font)
            continue;
        const quint32 glyph = mappedGlyph(f.font, text.constData(), int(text.size()));
        const auto it = f.characters.constFind(glyph);
        if (glyph == 0 || it == f.characters.constEnd())
            continue;
        // The mapped character was drawn with its own glyph: it stays.
        if (it->contains(mapped))
            return std::nullopt;
        drawn.unite(*it);
    }
    if (drawn.size() != 1)
        return std::nullopt;
    return *drawn.cbegin();
}

GlyphRecording::GlyphRecording(GlyphCharacters &into)
    : m_previous(t_recording)
{
    t_recording = &into;
}

GlyphRecording::~GlyphRecording()
{
    t_recording = m_previous;
}

GlyphCharacters *GlyphRecording::current()
{
    return t_recording;
}

QByteArray withToUnicode(const QByteArray &pdf, const MapChoice &choose)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return pdf;
    qsizetype xrefNumber = startxref + 9;
    const auto xrefAt = numberAt(pdf, xrefNumber);
    if (!xrefAt || *xrefAt >= startxref)
        return pdf;
    const qsizetype xrefDigits = xrefNumber - skipSpaces(pdf, startxref + 9);
    const auto table = xrefTable(pdf, qsizetype(*xrefAt));
    if (!table)
        return pdf;

    // The maps the fonts name, each once, with the name of the font that names it.
    QList<qint64> maps;
    QHash<qint64, QByteArray> fontOf;
    for (qsizetype pos = pdf.indexOf("/ToUnicode"); pos >= 0; pos = pdf.indexOf("/ToUnicode", pos + 1)) {
        qsizetype p = pos + 10;
        const auto object = numberAt(pdf, p);
        const auto generation = numberAt(pdf, p);
        const bool reference = object && generation && skipSpaces(pdf, p) < pdf.size() && pdf[skipSpaces(pdf, p)] == 'R';
        if (reference && !maps.contains(*object)) {
            maps << *object;
            fontOf.insert(*object, baseFontBefore(pdf, pos));
        }
    }
    std::vector<Edit> edits;
    for (const qint64 object : maps) {
        const QByteArray font = fontOf.value(object);
        const auto chooseHere = [&choose, &font](char32_t mapped) { return choose(font, mapped); };
        const auto entry = table->constFind(object);
        if (entry == table->constEnd() || !entry->inUse || entry->offset >= *xrefAt)
            continue;
        qsizetype pos = qsizetype(entry->offset);
        const auto number = numberAt(pdf, pos);
        if (number != object)
            continue;
        const qsizetype dictEnd = pdf.indexOf("stream", pos);
        const qsizetype length = pdf.indexOf("/Length", pos);
        if (dictEnd < 0 || length < 0 || length > dictEnd)
            continue;
        qsizetype lengthEnd = length + 7;
        const auto size = numberAt(pdf, lengthEnd);
        qsizetype after = lengthEnd;
        // An indirect length ("/Length 12 0 R") is not rewritten here.
        if (!size || numberAt(pdf, after))
            continue;
        qsizetype dataStart = dictEnd + 6;
        if (startsWith(pdf, dataStart, "\r\n"))
            dataStart += 2;
        else if (startsWith(pdf, dataStart, "\n"))
            dataStart += 1;
        else
            continue;
        if (dataStart + *size > *xrefAt)
            continue;
        const auto map = rewrittenMap(pdf.mid(dataStart, *size), chooseHere);
        if (!map)
            continue;
        const qsizetype digitsStart = skipSpaces(pdf, length + 7);
        edits.push_back({digitsStart, lengthEnd, QByteArray::number(map->size())});
        edits.push_back({dataStart, dataStart + qsizetype(*size), *map});
    }
    if (edits.empty())
        return pdf;
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.from < b.from; });
    // Where an offset of the old file lands in the new one.
    const auto moved = [&](qint64 offset) {
        qint64 shift = 0;
        for (const Edit &e : edits)
            if (e.to <= offset)
                shift += e.with.size() - (e.to - e.from);
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 1024);
    qsizetype from = 0;
    for (const Edit &e : edits) {
        out += part(pdf, from, e.from - from);
        out += e.with;
        from = e.to;
    }
    // The table's entries keep their width: ten digits each.
    const qint64 tableShift = moved(*xrefAt) - *xrefAt;
    out += part(pdf, from, startxref - from);
    for (const XrefEntry &e : *table)
        if (e.inUse)
            out.replace(e.at + tableShift, 10, QByteArray::number(moved(e.offset)).rightJustified(10, '0'));
    const qsizetype digitsAt = skipSpaces(pdf, startxref + 9);
    out += part(pdf, startxref, digitsAt - startxref);
    out += QByteArray::number(moved(*xrefAt));
    out += part(pdf, digitsAt + xrefDigits);
    return out;
}

} // namespace pdf
