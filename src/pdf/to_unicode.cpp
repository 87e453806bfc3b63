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

// The map with codes' texts and, for the other codes, choose's characters, written as single
// mappings; none where nothing changes or the map cannot be read.
std::optional<QByteArray> rewrittenMap(const QByteArray &cmap, const std::function<std::optional<char32_t>(char32_t)> &choose,
                                       const QHash<quint32, QString> &codes)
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
    QHash<quint32, QString> unmapped = codes;
    for (Mapping &m : mappings) {
        if (const auto text = unmapped.constFind(m.code); text != unmapped.constEnd()) {
            changed = changed || m.text != *text;
            m.text = *text;
            unmapped.erase(text);
            continue;
        }
        const QList<uint> units = m.text.toUcs4();
        if (units.size() != 1)
            continue;
        const std::optional<char32_t> chosen = choose(units.front());
        if (!chosen || *chosen == units.front())
            continue;
        m.text = QString::fromUcs4(&*chosen, 1);
        changed = true;
    }
    for (auto it = unmapped.cbegin(); it != unmapped.cend(); ++it)
        mappings << Mapping{it.key(), 4, it.value()};
    if (!changed && unmapped.isEmpty())
        return std::nullopt;
    std::sort(mappings.begin(), mappings.end(), [](const Mapping &a, const Mapping &b) { return a.code < b.code; });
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

// ---- Objects and their streams ------------------------------------------------------------

struct Stream
{
    qsizetype lengthFrom = 0; // the length's value ("12" or "12 0 R")
    qsizetype lengthTo = 0;
    qsizetype dataStart = 0;
    qsizetype size = 0;
    bool flate = false;
};

struct Objects
{
    const QByteArray &pdf;
    const QHash<qint64, XrefEntry> &table;
    qsizetype xrefAt = 0;

    // Where the object starts (its number); -1 where the table does not hold it.
    qsizetype at(qint64 object) const
    {
        const auto entry = table.constFind(object);
        if (entry == table.constEnd() || !entry->inUse || entry->offset >= xrefAt)
            return -1;
        qsizetype pos = qsizetype(entry->offset);
        return numberAt(pdf, pos) == object ? qsizetype(entry->offset) : -1;
    }

    // The object the byte at pos lies in; -1 where none is found.
    qint64 holding(qsizetype pos) const
    {
        const qsizetype obj = pdf.lastIndexOf(" obj", pos);
        if (obj < 0)
            return -1;
        qsizetype from = obj;
        while (from > 0 && (pdf[from - 1] == ' ' || (pdf[from - 1] >= '0' && pdf[from - 1] <= '9')))
            --from;
        const auto number = numberAt(pdf, from);
        return number ? *number : -1;
    }

    // The number an object holds ("12" in "12 0 obj 12 endobj").
    std::optional<qint64> number(qint64 object) const
    {
        qsizetype pos = at(object);
        if (pos < 0 || !numberAt(pdf, pos) || !numberAt(pdf, pos))
            return std::nullopt;
        pos = skipSpaces(pdf, pos);
        if (!startsWith(pdf, pos, "obj"))
            return std::nullopt;
        pos += 3;
        return numberAt(pdf, pos);
    }

    // The stream of the object, with a length of its own or in another object.
    std::optional<Stream> stream(qint64 object) const
    {
        qsizetype pos = at(object);
        if (pos < 0)
            return std::nullopt;
        const qsizetype dictEnd = pdf.indexOf("stream", pos);
        const qsizetype length = pdf.indexOf("/Length", pos);
        if (dictEnd < 0 || length < 0 || length > dictEnd)
            return std::nullopt;
        Stream out;
        out.lengthFrom = skipSpaces(pdf, length + 7);
        qsizetype lengthEnd = length + 7;
        auto size = numberAt(pdf, lengthEnd);
        qsizetype after = lengthEnd;
        if (!size)
            return std::nullopt;
        if (numberAt(pdf, after)) {
            after = skipSpaces(pdf, after);
            if (!startsWith(pdf, after, "R"))
                return std::nullopt;
            lengthEnd = after + 1;
            size = number(*size);
            if (!size)
                return std::nullopt;
        }
        out.lengthTo = lengthEnd;
        const qsizetype filter = pdf.indexOf("/Filter", pos);
        if (filter >= 0 && filter < dictEnd) {
            if (!startsWith(pdf, skipSpaces(pdf, filter + 7), "/FlateDecode"))
                return std::nullopt;
            out.flate = true;
        }
        qsizetype dataStart = dictEnd + 6;
        if (startsWith(pdf, dataStart, "\r\n"))
            dataStart += 2;
        else if (startsWith(pdf, dataStart, "\n"))
            dataStart += 1;
        else
            return std::nullopt;
        if (dataStart + *size > xrefAt)
            return std::nullopt;
        out.dataStart = dataStart;
        out.size = qsizetype(*size);
        return out;
    }

    // The BaseFont of a font object, a subset's tag left out; empty where it has none.
    QByteArray baseFont(qint64 object) const
    {
        const qsizetype pos = at(object);
        const qsizetype end = pos < 0 ? -1 : pdf.indexOf("endobj", pos);
        const qsizetype key = pos < 0 ? -1 : pdf.indexOf("/BaseFont", pos);
        if (key < 0 || end < 0 || key > end)
            return {};
        return baseFontBefore(pdf, key + 9);
    }
};

// ---- The page contents' clusters ----------------------------------------------------------

struct Edit
{
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray with;
};

// The codes whose maps the drawn clusters give (by font object), and the contents marked with
// the other clusters' texts.
struct Marked
{
    QHash<qint64, QHash<quint32, QString>> codes;
    std::vector<Edit> edits;
};

// A glyph the contents show: a line "x y Td <code> Tj" of a text object in a font.
struct Shown
{
    qsizetype stream = 0; // of the contents, in their order
    qsizetype line = 0;
    qint64 font = 0;
    quint32 code = 0;
    qsizetype textObject = 0; // counted across the contents
};

Marked markedContents(const Objects &objects, const GlyphCharacters &drawn)
{
    const auto &faces = drawn.drawn();
    if (std::none_of(faces.cbegin(), faces.cend(), [](const GlyphCharacters::Drawn &d) { return !d.clusters.empty(); }))
        return {};
    const QByteArray &pdf = objects.pdf;
    // The pages' contents, in the order of the pages.
    struct Content
    {
        Stream stream;
        QList<QByteArray> lines;
        QHash<qsizetype, QByteArray> before, after; // by line
    };
    std::vector<Content> contents;
    for (qsizetype pos = pdf.indexOf("/Contents"); pos >= 0; pos = pdf.indexOf("/Contents", pos + 1)) {
        qsizetype p = pos + 9;
        const auto object = numberAt(pdf, p);
        if (!object || !numberAt(pdf, p) || !startsWith(pdf, skipSpaces(pdf, p), "R"))
            return {};
        const auto stream = objects.stream(*object);
        if (!stream)
            return {};
        QByteArray data = pdf.mid(stream->dataStart, stream->size);
        if (stream->flate) {
            // qUncompress takes zlib's data after its expected size, and grows where that is short.
            const quint32 guess = quint32(std::min<qsizetype>(data.size() * 8 + 64, 1 << 26));
            const char size[4] = {char(guess >> 24), char(guess >> 16), char(guess >> 8), char(guess)};
            data = qUncompress(QByteArray(size, 4) + data);
            if (data.isEmpty())
                return {};
        }
        contents.push_back({*stream, data.split('\n'), {}, {}});
    }

    // The glyphs each font shows, in order.
    QHash<QByteArray, QList<Shown>> shownBy;
    QHash<qint64, QByteArray> nameOf;
    qsizetype textObjects = 0;
    for (qsizetype c = 0; c < qsizetype(contents.size()); ++c) {
        std::optional<qint64> font;
        for (qsizetype l = 0; l < contents[c].lines.size(); ++l) {
            const QByteArray &line = contents[c].lines[l];
            if (line == "BT")
                ++textObjects;
            if (line.startsWith("/F")) {
                qsizetype p = 2;
                font = numberAt(line, p);
                if (font && !nameOf.contains(*font))
                    nameOf.insert(*font, objects.baseFont(*font));
            }
            if (!line.endsWith("> Tj"))
                continue;
            const qsizetype open = line.lastIndexOf('<');
            const auto code = open < 0 ? std::nullopt : codeOf(part(line, open + 1, line.size() - 4 - open - 1));
            if (!font || !code)
                return {};
            shownBy[nameOf.value(*font)] << Shown{c, l, *font, *code, textObjects};
        }
    }

    Marked out;
    bool marked = false;
    for (auto face = drawn.drawn().cbegin(); face != drawn.drawn().cend(); ++face) {
        const QList<Shown> shown = shownBy.value(face.key());
        const GlyphCharacters::Drawn &d = face.value();
        if (shown.size() != qsizetype(d.glyphs.size()) || d.clusters.empty())
            continue;
        // Each code one glyph and each glyph one code of a font, else the contents are not
        // the recorded glyphs.
        QHash<QPair<qint64, quint32>, quint32> glyphOf;
        QHash<QPair<qint64, quint32>, quint32> codeOf;
        bool same = true;
        for (qsizetype i = 0; i < shown.size() && same; ++i) {
            const auto code = qMakePair(shown[i].font, shown[i].code);
            const auto glyph = qMakePair(shown[i].font, d.glyphs[size_t(i)]);
            same = glyphOf.value(code, d.glyphs[size_t(i)]) == d.glyphs[size_t(i)]
                   && codeOf.value(glyph, shown[i].code) == shown[i].code;
            glyphOf.insert(code, d.glyphs[size_t(i)]);
            codeOf.insert(glyph, shown[i].code);
        }
        if (!same)
            continue;
        // A glyph that alone draws clusters reads as the most common of them.
        QHash<QPair<qint64, quint32>, QHash<QString, int>> alone;
        for (const GlyphCluster &cluster : d.clusters)
            if (cluster.count == 1)
                ++alone[qMakePair(shown[cluster.first].font, shown[cluster.first].code)][cluster.text];
        QHash<QPair<qint64, quint32>, QString> mapped;
        for (auto it = alone.cbegin(); it != alone.cend(); ++it) {
            QString best;
            int most = 0;
            for (auto text = it->cbegin(); text != it->cend(); ++text)
                if (text.value() > most || (text.value() == most && text.key() < best))
                    best = text.key(), most = text.value();
            mapped.insert(it.key(), best);
            out.codes[it.key().first].insert(it.key().second, best);
        }
        // The other clusters marked with their texts, each with the word it stands in: a reader
        // places a marked text from its first glyph to the end of its last, and a mark's glyph
        // ends before the next cluster starts, which would read as a space.
        const auto word = [&](size_t from) {
            size_t to = from + 1;
            const auto inWord = [&](size_t i) { return !d.clusters[i].text.trimmed().isEmpty(); };
            if (!inWord(from))
                return to;
            while (to < d.clusters.size() && inWord(to)
                   && d.clusters[to].first == d.clusters[to - 1].first + d.clusters[to - 1].count
                   && shown[d.clusters[to].first].textObject == shown[d.clusters[from].first].textObject)
                ++to;
            return to;
        };
        for (size_t from = 0, to = 0; from < d.clusters.size(); from = to) {
            to = word(from);
            const GlyphCluster &head = d.clusters[from], &tail = d.clusters[to - 1];
            const Shown &first = shown[head.first], &last = shown[tail.first + tail.count - 1];
            QString text;
            bool read = true;
            for (size_t i = from; i < to; ++i) {
                const GlyphCluster &c = d.clusters[i];
                text += c.text;
                read = read && c.count == 1 && mapped.value(qMakePair(shown[c.first].font, shown[c.first].code)) == c.text;
            }
            if (read || first.stream != last.stream || first.textObject != last.textObject)
                continue;
            Content &content = contents[size_t(first.stream)];
            content.before[first.line] += "/Span <</ActualText <FEFF" + hexOf(text) + ">>> BDC\n";
            content.after[last.line] += "EMC\n";
            marked = true;
        }
    }
    if (!marked)
        return out;
    for (const Content &content : contents) {
        if (content.before.isEmpty())
            continue;
        QByteArray data;
        for (qsizetype l = 0; l < content.lines.size(); ++l) {
            data += content.before.value(l) + content.lines[l];
            if (l + 1 < content.lines.size())
                data += '\n';
            if (content.after.contains(l))
                data += (l + 1 < content.lines.size() ? QByteArray() : QByteArray("\n")) + content.after.value(l);
        }
        if (content.stream.flate)
            data = qCompress(data).mid(4);
        out.edits.push_back({content.stream.lengthFrom, content.stream.lengthTo, QByteArray::number(data.size())});
        out.edits.push_back({content.stream.dataStart, content.stream.dataStart + content.stream.size, data});
    }
    return out;
}

QByteArray rewritten(const QByteArray &pdf, const MapChoice &choose, const GlyphCharacters *drawn);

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

void GlyphCharacters::addDrawn(const QGlyphRun &run, const QList<GlyphCluster> &clusters)
{
    const QRawFont font = run.rawFont();
    if (!font.isValid())
        return;
    Drawn &d = m_drawn[face(font).pdfName];
    const qsizetype offset = qsizetype(d.glyphs.size());
    const QList<quint32> glyphs = run.glyphIndexes();
    d.glyphs.insert(d.glyphs.end(), glyphs.cbegin(), glyphs.cend());
    for (GlyphCluster cluster : clusters) {
        if (cluster.first < 0 || cluster.count < 1 || cluster.first + cluster.count > glyphs.size())
            continue;
        cluster.first += offset;
        d.clusters.push_back(std::move(cluster));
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
    return rewritten(pdf, choose, nullptr);
}

QByteArray withToUnicode(const QByteArray &pdf, const MapChoice &choose, const GlyphCharacters &drawn)
{
    return rewritten(pdf, choose, &drawn);
}

namespace {

QByteArray rewritten(const QByteArray &pdf, const MapChoice &choose, const GlyphCharacters *drawn)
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
    const Objects objects{pdf, *table, qsizetype(*xrefAt)};

    Marked marked;
    if (drawn)
        marked = markedContents(objects, *drawn);
    std::vector<Edit> edits = std::move(marked.edits);

    // The maps the fonts name, each once, with the font that names it.
    QList<qint64> maps;
    QHash<qint64, QByteArray> fontOf;
    QHash<qint64, qint64> fontObjectOf;
    for (qsizetype pos = pdf.indexOf("/ToUnicode"); pos >= 0; pos = pdf.indexOf("/ToUnicode", pos + 1)) {
        qsizetype p = pos + 10;
        const auto object = numberAt(pdf, p);
        const auto generation = numberAt(pdf, p);
        const bool reference = object && generation && skipSpaces(pdf, p) < pdf.size() && pdf[skipSpaces(pdf, p)] == 'R';
        if (reference && !maps.contains(*object)) {
            maps << *object;
            fontOf.insert(*object, baseFontBefore(pdf, pos));
            fontObjectOf.insert(*object, objects.holding(pos));
        }
    }
    for (const qint64 object : maps) {
        const QByteArray font = fontOf.value(object);
        const auto chooseHere = [&choose, &font](char32_t mapped) { return choose(font, mapped); };
        const auto stream = objects.stream(object);
        if (!stream)
            continue;
        const auto map = rewrittenMap(pdf.mid(stream->dataStart, stream->size), chooseHere,
                                      marked.codes.value(fontObjectOf.value(object, -1)));
        if (!map)
            continue;
        edits.push_back({stream->lengthFrom, stream->lengthTo, QByteArray::number(map->size())});
        edits.push_back({stream->dataStart, stream->dataStart + stream->size, *map});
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

} // namespace

} // namespace pdf
