#include "core/sfnt_writer.h"

#include <QtEndian>

namespace core {

void SfntWriter::u16(int v)
{
    char b[2];
    qToBigEndian(quint16(v), b);
    m_data.append(b, 2);
}

void SfntWriter::u32(quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    m_data.append(b, 4);
}

quint32 sfntChecksum(const QByteArray &table)
{
    QByteArray padded = table;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

QByteArray sfntNameTable(const QString &family)
{
    const QString postscript = QString(family).remove(u' ');
    const std::pair<int, QString> names[] = {{1, family}, {2, u"Regular"_qs}, {3, family}, {4, family}, {6, postscript}};
    SfntWriter w, strings;
    w.u16(0), w.u16(int(std::size(names))), w.u16(6 + 12 * int(std::size(names)));
    for (const auto &[id, text] : names) {
        const qsizetype at = strings.data().size();
        for (const QChar c : text)
            strings.u16(c.unicode());
        w.u16(3), w.u16(1), w.u16(0x409), w.u16(id), w.u16(int(text.size() * 2)), w.u16(int(at));
    }
    w.bytes(strings.data());
    return w.data();
}

QByteArray sfntCmapTable(const std::map<char32_t, int> &glyphs)
{
    std::vector<std::pair<char32_t, int>> bmp;
    for (const auto &entry : glyphs)
        if (entry.first < 0xFFFF)
            bmp.push_back(entry);
    const int segments = int(bmp.size()) + 1;
    int power = 1, log = 0;
    while (power * 2 <= segments)
        power *= 2, ++log;
    SfntWriter f4;
    f4.u16(4), f4.u16(16 + 8 * segments), f4.u16(0);
    f4.u16(segments * 2), f4.u16(power * 2), f4.u16(log), f4.u16(segments * 2 - power * 2);
    for (const auto &[c, g] : bmp)
        f4.u16(int(c));
    f4.u16(0xFFFF);
    f4.u16(0);
    for (const auto &[c, g] : bmp)
        f4.u16(int(c));
    f4.u16(0xFFFF);
    for (const auto &[c, g] : bmp)
        f4.u16(int((g - int(c)) & 0xFFFF));
    f4.u16(1);
    for (int i = 0; i < segments; ++i)
        f4.u16(0);
    SfntWriter f12;
    f12.u16(12), f12.u16(0), f12.u32(quint32(16 + 12 * glyphs.size())), f12.u32(0), f12.u32(quint32(glyphs.size()));
    for (const auto &[c, g] : glyphs)
        f12.u32(c), f12.u32(c), f12.u32(quint32(g));
    SfntWriter w;
    w.u16(0), w.u16(2);
    w.u16(3), w.u16(1), w.u32(20);
    w.u16(3), w.u16(10), w.u32(quint32(20 + f4.data().size()));
    w.bytes(f4.data());
    w.bytes(f12.data());
    return w.data();
}

QByteArray sfntFile(const std::vector<std::pair<QByteArray, QByteArray>> &tables)
{
    const int n = int(tables.size());
    int power = 1, log = 0;
    while (power * 2 <= n)
        power *= 2, ++log;
    SfntWriter font;
    font.u32(0x00010000), font.u16(n), font.u16(power * 16), font.u16(log), font.u16(n * 16 - power * 16);
    quint32 offset = quint32(12 + 16 * n);
    QByteArray body;
    qsizetype headAt = -1;
    for (const auto &[tag, data] : tables) {
        font.bytes(tag.left(4));
        font.u32(sfntChecksum(data)), font.u32(offset), font.u32(quint32(data.size()));
        if (tag == "head")
            headAt = 12 + 16 * n + body.size();
        body += data;
        body.append((4 - data.size() % 4) % 4, '\0');
        offset = quint32(12 + 16 * n + body.size());
    }
    font.bytes(body);
    QByteArray out = font.data();
    if (headAt >= 0 && headAt + 12 <= out.size())
        qToBigEndian<quint32>(0xB1B0AFBA - sfntChecksum(out), out.data() + headAt + 8);
    return out;
}

} // namespace core
