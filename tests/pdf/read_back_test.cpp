// Reports in each script read back as a reader takes them from the file: their lines in reading
// order and the bundled faces embedded, characters no face draws included. With VELMORA_PDF_OUT set, the reports and what they must
// read back are written to that folder instead, for a reader on another system (the Windows
// build's, under Wine, checked by scripts/windows/test-suites.sh).
#include "pdf/document.h"
#include "pdf/poppler.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace pdf;

namespace {

struct Report
{
    QString name;
    Document document;
    QStringList lines; // as a reader finds them in pdftotext's lines (readerForm), in this order
    QStringList fonts; // parts of the embedded faces' names
};

Theme noto()
{
    return Theme::withFonts(Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs),
                            Font::fromFile(u":/fonts/NotoSans-Bold.ttf"_qs));
}

Document onePage(WidgetPtr content, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    Document doc(noto(), direction);
    doc.addPage(Page{PageFormat::a4().withMargins(2 * kCm), [content](const PageContext &) { return content; }});
    return doc;
}

std::vector<Report> reports()
{
    std::vector<Report> out;
    out.push_back({u"en"_qs,
                   onePage(column({
                       text(u"Vana sızıntı testi: ğüşiöç İĞÜŞÖÇ"_qs, {.size = 14, .bold = true}),
                       text(u"Leakage test report"_qs, {.color = QColor(0x0D, 0x47, 0xA1)}),
                       // Letters, not ligatures.
                       text(u"Valve identification, official flow"_qs),
                   })),
                   {u"Vana sızıntı testi: ğüşiöç İĞÜŞÖÇ"_qs, u"Leakage test report"_qs, u"Valve identification, official flow"_qs},
                   {u"NotoSans-Bold"_qs, u"NotoSans-Regular"_qs}});
    out.push_back({u"ar"_qs,
                   onePage(column({
                       text(u"تقرير اختبار تسرب الصمام"_qs, {.size = 16, .bold = true}),
                       text(u"الانحراف -0.0138 Ω"_qs),
                       text(u"إشارة 4-20mA للمرسل"_qs),
                   }), Qt::RightToLeft),
                   {u"تقرير اختبار تسرب الصمام"_qs, u"الانحراف -0.0138 Ω"_qs, u"إشارة 4-20mA للمرسل"_qs},
                   {u"NotoSansArabic"_qs}});
    out.push_back({u"zh"_qs,
                   onePage(column({
                       // "门" shares its glyph with the radical "⻔".
                       text(u"阀门泄漏试验报告"_qs, {.size = 16, .bold = true}),
                       text(u"泄漏率: 0.05 Nl/min"_qs),
                       text(u"结果: 合格"_qs),
                   })),
                   {u"阀门泄漏试验报告"_qs, u"泄漏率: 0.05 Nl/min"_qs, u"结果: 合格"_qs},
                   {u"CJK"_qs}});
    // Conjuncts drawn as one glyph ("क्ष", "प्र"), half forms ("ल्"), the i-sign drawn before its
    // consonant ("रि", "नि"), the reph after the letter it stands before ("र्ट", "र्मा").
    const QStringList hindi = {u"ZOZAZE वाल्व लीकेज टेस्ट रिपोर्ट"_qs, u"प्रकार / मॉडल"_qs, u"निर्माता"_qs, u"रेटिंग"_qs,
                               u"परीक्षण सफल"_qs, u"✓ 4-20 mA"_qs};
    out.push_back({u"hi"_qs,
                   onePage(column({
                       text(hindi[0], {.size = 16, .bold = true, .color = QColor(0x0D, 0x47, 0xA1)}),
                       text(hindi[1]),
                       text(hindi[2]),
                       text(hindi[3]),
                       text(hindi[4], {.size = 16}),
                       text(hindi[5]),
                   })),
                   hindi,
                   {u"NotoSansDevanagari-Bold"_qs, u"NotoSansDevanagari-Regular"_qs, u"Symbols2"_qs}});
    // Characters no face draws (an unassigned one, an ideograph of CJK extension G, a private-use
    // one beyond the BMP) are boxes on the page and still the file's text.
    const QString undrawn = QString(QChar(0x0378)) + u"界阀门-01"_qs;
    const QString ideograph = QString::fromUcs4(U"\U00030001", 1) + u"界阀门-02 "_qs + QString::fromUcs4(U"\U000F0001", 1);
    out.push_back({u"undrawn"_qs, onePage(column({text(undrawn), text(ideograph)})), {undrawn, ideograph}, {u"Stand-in"_qs}});
    return out;
}

// A line as a reader searching the text takes it: the letters' presentation forms as the letters
// (NFKC), the direction marks pdftotext adds as spaces, runs of spaces squeezed.
QString readerForm(QString line)
{
    static const QRegularExpression marks(u"[\u200E\u200F\u202A-\u202E\u2066-\u2069]"_qs);
    return line.replace(marks, u" "_qs).normalized(QString::NormalizationForm_KC).simplified();
}

// The lines of `expected` missing from `read`, or out of their order there.
QStringList missingInOrder(QStringList read, const QStringList &expected)
{
    for (QString &line : read)
        line = readerForm(line);
    QStringList missing;
    auto from = read.cbegin();
    for (const QString &line : expected) {
        const auto at = std::find(from, read.cend(), line);
        if (at == read.cend())
            missing << line;
        else
            from = at + 1;
    }
    return missing;
}

} // namespace

TEST(PdfReadBack, ReportsReadBackInEveryScriptWithTheirFaces)
{
    const QString out = qEnvironmentVariable("VELMORA_PDF_OUT");
    for (const Report &r : reports()) {
        const QByteArray bytes = r.document.save();
        ASSERT_TRUE(bytes.startsWith("%PDF")) << qPrintable(r.name);
        if (!out.isEmpty()) {
            QFile pdf(QDir(out).filePath(r.name + u".pdf"_qs)), expected(QDir(out).filePath(r.name + u".expected"_qs));
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly) && pdf.write(bytes) == bytes.size()) << qPrintable(pdf.fileName());
            QStringList lines;
            for (const QString &line : r.lines)
                lines << u"line "_qs + line;
            for (const QString &font : r.fonts)
                lines << u"font "_qs + font;
            ASSERT_TRUE(expected.open(QIODevice::WriteOnly) && expected.write((lines.join(u'\n') + u'\n').toUtf8()) > 0);
            continue;
        }
        const QStringList read = poppler::lines(bytes);
        EXPECT_EQ(missingInOrder(read, r.lines), QStringList()) << qPrintable(r.name + u": "_qs + read.join(u" | "_qs));
        const QStringList fonts = poppler::fonts(bytes);
        for (const QString &font : r.fonts)
            EXPECT_TRUE(std::any_of(fonts.cbegin(), fonts.cend(), [&](const QString &f) { return f.contains(font); }))
                << qPrintable(r.name + u": no "_qs + font + u" in "_qs + fonts.join(u' '));
    }
}
