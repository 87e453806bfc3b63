#pragma once

// The pieces of a TrueType (sfnt) file that the program writes itself: big-endian fields, a
// character map, a name table, and the file around a set of tables.

#include <QByteArray>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace core {

class SfntWriter
{
public:
    void u16(int v);
    void u32(quint32 v);
    void bytes(const QByteArray &b) { m_data += b; }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

// The sum of a table's 32-bit words (padded with zeros to a whole word).
quint32 sfntChecksum(const QByteArray &table);

// A character map of format 4 for the BMP and format 12 for every plane: character to glyph.
QByteArray sfntCmapTable(const std::map<char32_t, int> &glyphs);

// A name table of the family, its style "Regular" and a PostScript name without spaces.
QByteArray sfntNameTable(const QString &family);

// The font file of the tables, given by their tags in the order of the tags, with each table's
// checksum and the whole file's adjustment written into its "head" table.
QByteArray sfntFile(const std::vector<std::pair<QByteArray, QByteArray>> &tables);

} // namespace core
