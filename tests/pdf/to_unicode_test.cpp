// A glyph that several characters share reads back from the file as the character the text
// drew with it, whatever code point the writer's map named first.
#include "pdf/document.h"
#include "pdf/poppler.h"
#include "pdf/stand_in_face.h"
#include "pdf/to_unicode.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace pdf;

namespace {

// A file as Qt's writer makes it: a ToUnicode map of ranges (one code, a list, a counting run)
// with objects before and after it, and a classic cross-reference table.
QByteArray sampleFile()
{
    const QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                           "4 beginbfrange\n<0000> <0000> <0000>\n<0001> <0001> <2ED4>\n"
                           "<0002> <0003> [<0041> <2F00> ]\n<0004> <000F> <2EC0>\nendbfrange\n"
                           "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    const QList<QByteArray> bodies = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [] /Count 0 >>",
        "<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+Sample-Face /ToUnicode 4 0 R >>",
        "<< /Length " + QByteArray::number(map.size()) + " >>\nstream\n" + map + "\nendstream",
        "<< /Producer (after the map) >>",
    };
    QByteArray file = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets << file.size();
        file += QByteArray::number(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const qsizetype xref = file.size();
    file += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size 6 /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return file;
}

// The code-to-text pairs of a map's single mappings and ranges of one code.
std::map<QString, QString> singleMappings(const QByteArray &file)
{
    std::map<QString, QString> out;
    static const QRegularExpression pair(uR"(\n<([0-9A-F]{4})> (?:<\1> )?<([0-9A-F]{4})>)"_qs);
    auto it = pair.globalMatch(QString::fromLatin1(file));
    while (it.hasNext()) {
        const auto m = it.next();
        out[m.captured(1)] = m.captured(2);
    }
    return out;
}

// Every object the table names starts where it says, and so does the table.
bool tableHolds(const QByteArray &file)
{
    const qsizetype startxref = file.lastIndexOf("startxref");
    const qsizetype xref = file.mid(startxref + 10).split('\n').first().toLongLong();
    if (file.mid(xref, 4) != "xref")
        return false;
    const QList<QByteArray> rows = file.mid(xref).split('\n');
    for (int object = 1; object <= 5; ++object)
        if (!file.mid(rows[2 + object].left(10).toLongLong()).startsWith(QByteArray::number(object) + " 0 obj"))
            return false;
    return true;
}

Document onePage(const QString &line)
{
    Document doc(Theme::withFonts(Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs)));
    doc.addPage(Page{PageFormat::a4().withMargins(2 * kCm), [line](const PageContext &) { return text(line); }});
    return doc;
}

// The file Qt's writer makes of the document's first page, as it is before its maps are
// rewritten, its glyphs recorded in drawn.
QByteArray writtenByQt(const Document &doc, GlyphCharacters &drawn)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        const GlyphRecording recording(drawn);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        doc.paintPage(0, painter);
    }
    return bytes;
}

} // namespace

TEST(PdfToUnicode, MapsNameTheChosenCharactersAndTheObjectsMoveWithThem)
{
    const std::map<char32_t, char32_t> chosen = {{0x2ED4, 0x95E8}, {0x2F00, 0x4E00}, {0x2EC5, 0x89C1}};
    // Each map is chosen for by its font's name, without a subset's tag.
    const auto choose = [&](QByteArrayView font, char32_t c) -> std::optional<char32_t> {
        EXPECT_EQ(font, "Sample-Face");
        const auto it = chosen.find(c);
        return it == chosen.end() ? std::nullopt : std::optional(it->second);
    };
    const QByteArray before = sampleFile();
    const QByteArray after = withToUnicode(before, choose);
    ASSERT_NE(after, before);
    EXPECT_TRUE(tableHolds(after));
    const std::map<QString, QString> read = singleMappings(after);
    // The chosen characters, in a range of one code, a list and a counting run; the rest as it was.
    const std::map<QString, QString> expected = {
        {u"0000"_qs, u"0000"_qs}, {u"0001"_qs, u"95E8"_qs}, {u"0002"_qs, u"0041"_qs}, {u"0003"_qs, u"4E00"_qs},
        {u"0004"_qs, u"2EC0"_qs}, {u"0008"_qs, u"2EC4"_qs}, {u"0009"_qs, u"89C1"_qs}, {u"000F"_qs, u"2ECB"_qs},
    };
    for (const auto &[code, text] : expected)
        EXPECT_EQ(read.count(code) ? read.at(code) : QString(), text) << qPrintable(code);
    EXPECT_EQ(read.size(), 16u);
    // The stream's length is the new map's.
    const qsizetype length = after.indexOf("/Length ") + 8;
    const qsizetype data = after.indexOf("stream\n", length) + 7;
    EXPECT_EQ(after.mid(data, after.mid(length).split(' ').first().toLongLong()).right(4), "end\n");

    // Nothing chosen, or no table to keep: the file as it was.
    EXPECT_EQ(withToUnicode(before, [](QByteArrayView, char32_t) { return std::nullopt; }), before);
    QByteArray noTable = before;
    noTable.replace("startxref", "startXref");
    EXPECT_EQ(withToUnicode(noTable, choose), noTable);
}

// Noto Sans CJK draws "门" and the radical "⻔", "一" and the radical "⼀" with one glyph each.
TEST(PdfToUnicode, SharedGlyphsReadBackAsTheTextsCharacters)
{
    const struct
    {
        QString text;
    } cases[] = {
        {u"阀门 一次 长度"_qs},
        // The radical itself, where the text writes it.
        {u"部首 ⻔"_qs},
        // Latin text keeps its map.
        {u"Ohm 5 Ω, µ 12"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(poppler::lines(onePage(c.text).save()), QStringList{c.text}) << qPrintable(c.text);
}

// A character no face draws is drawn as a box of a face made for it, and the file's text still
// holds it: in the BMP or beyond, alone or beside others no face draws, with text after it.
TEST(PdfToUnicode, CharactersNoFaceDrawsStayInTheText)
{
    const QFont font = Context(Theme::withFonts(Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs)), Qt::LeftToRight)
                           .font(TextStyle{});
    // Unassigned in the BMP, private use beyond it (the icon faces use the BMP's private area).
    const QString unassigned = QString(QChar(0x0378)), unassignedToo = QString(QChar(0x0379));
    const QString beyond = QString::fromUcs4(U"\U000F0001", 1), beyondToo = QString::fromUcs4(U"\U00100002", 1);
    ASSERT_EQ(undrawnCharacters(font, unassigned + beyond + u" 界 A\u200d"_qs + unassigned),
              (QList<char32_t>{0x0378, 0xF0001}));
    // An ideograph of CJK extension G: in no face here.
    const QString ideograph = QString::fromUcs4(U"\U00030001", 1);
    const QString cases[] = {
        unassigned + u"界阀门-01"_qs,
        ideograph + u"界阀门-01"_qs,
        u"Tag "_qs + unassigned + u" valve"_qs,
        beyond + u"界"_qs + beyondToo + u"-02"_qs,
        unassigned + unassignedToo + u"ab"_qs + unassigned + beyond,
    };
    for (const QString &line : cases)
        EXPECT_EQ(poppler::lines(onePage(line).save()).join(u'\n').toStdString(), line.toStdString());
}

TEST(PdfToUnicode, TheStandInFaceMapsEachCharacterToABoxOfItsOwn)
{
    const QByteArray data = standInFaceData({0xE000, 0x0378, 0xF0001}, u"Stand-in Test"_qs);
    const QRawFont face(data, 12);
    ASSERT_TRUE(face.isValid());
    EXPECT_EQ(face.familyName(), u"Stand-in Test"_qs);
    QList<quint32> seen;
    for (const char32_t c : {U'\uE000', U'\u0378', U'\U000F0001'}) {
        const QString text = QString::fromUcs4(&c, 1);
        const QList<quint32> glyphs = face.glyphIndexesForString(text);
        ASSERT_EQ(glyphs.size(), 1) << uint(c);
        EXPECT_NE(glyphs.front(), 0u) << uint(c);
        EXPECT_FALSE(seen.contains(glyphs.front())) << uint(c);
        seen << glyphs.front();
        EXPECT_FALSE(face.pathForGlyph(glyphs.front()).isEmpty()) << uint(c);
    }
    EXPECT_EQ(face.glyphIndexesForString(u"A"_qs), QList<quint32>{0});
}

// Devanagari draws a conjunct as one glyph ("क्ष", "प्र", "श्री"), a half form before its
// consonant ("ल्", "स्"), the i-sign before the consonant it follows ("रि", "हि") and the reph
// after the letter it stands before ("र्ट", "र्मा"): each word reads back as written, in every
// reading mode, beside Latin text, digits and punctuation, and with a glyph drawn alone in one
// word and inside a cluster in another ("र", "ट").
TEST(PdfToUnicode, DevanagariClustersReadBackAsTheirCharacters)
{
    const QString cases[] = {
        u"ZOZAZE वाल्व लीकेज टेस्ट रिपोर्ट"_qs,
        u"निर्माता: प्रकार / मॉडल, रेटिंग"_qs,
        u"परीक्षण श्री हिंदी क्षत्रिय द्वार"_qs,
        u"र रि र्ट ट टि, DN50 (4-20 mA) पास।"_qs,
    };
    for (const QString &line : cases) {
        const QByteArray pdf = onePage(line).save();
        for (const QString &mode : {QString(), u"-raw"_qs, u"-layout"_qs})
            EXPECT_EQ(poppler::linesIn(pdf, mode).join(u'\n').toStdString(), line.toStdString()) << qPrintable(mode);
    }
}

// The clusters are the page's only where the file shows the glyphs recorded, in their order: a
// file whose fonts show other glyphs keeps its maps and contents.
TEST(PdfToUnicode, ClustersOfAnotherPaintingLeaveTheFileAsItIs)
{
    const auto none = [](QByteArrayView, char32_t) { return std::nullopt; };
    GlyphCharacters drawn, other;
    const QByteArray written = writtenByQt(onePage(u"वाल्व रिपोर्ट"_qs), drawn);
    writtenByQt(onePage(u"निर्माता रेटिंग"_qs), other);
    ASSERT_FALSE(drawn.drawn().isEmpty());
    const QByteArray mapped = withToUnicode(written, none, drawn);
    EXPECT_EQ(poppler::linesIn(mapped, {}), QStringList{u"वाल्व रिपोर्ट"_qs});
    EXPECT_EQ(withToUnicode(written, none, other), written);
}
