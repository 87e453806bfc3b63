#include "pdf/document.h"
#include "pdf/poppler.h"
#include "support/emoji_check.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace pdf;

namespace {

Document onePage(WidgetPtr content, PageFormat format = PageFormat::a4().withMargins(2 * kCm), Theme theme = {},
                 Qt::LayoutDirection direction = Qt::LeftToRight)
{
    Document doc(std::move(theme), direction);
    doc.addPage(Page{format, [content](const PageContext &) { return content; }});
    return doc;
}

Theme noto()
{
    return Theme::withFonts(Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs),
                            Font::fromFile(u":/fonts/NotoSans-Bold.ttf"_qs));
}

QByteArray png(const QColor &color, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool near(QRgb a, const QColor &b, int tolerance = 12)
{
    return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
           std::abs(qBlue(a) - b.blue()) <= tolerance;
}

} // namespace

// (The text of reports in each script: read_back_test.cpp.)
TEST(PdfDocument, PaperReadsBackInWholePoints)
{
    const QByteArray bytes = onePage(text(u"Leakage test report"_qs), PageFormat::a4().withMargins(2 * kCm), noto()).save();
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(poppler::pageSize(bytes), u"595 x 842"_qs);
}

// A report carries only the information its tool gives it: no creator, and a title only where
// one is set.
TEST(PdfDocument, InformationHoldsOnlyWhatIsSet)
{
    Document plain = onePage(text(u"Fault diagnosis"_qs), PageFormat::a4(), noto());
    const QByteArray bare = plain.save();
    EXPECT_EQ(poppler::infoField(bare, u"Creator"_qs), QString());
    EXPECT_EQ(poppler::infoField(bare, u"Title"_qs), QString());
    Document titled = onePage(text(u"Fault diagnosis"_qs), PageFormat::a4(), noto());
    titled.setTitle(u"Leakage test"_qs);
    const QByteArray named = titled.save();
    EXPECT_EQ(poppler::infoField(named, u"Title"_qs), u"Leakage test"_qs);
    EXPECT_EQ(poppler::infoField(named, u"Creator"_qs), QString());
}

TEST(PdfDocument, MarginsAndAlignmentPlaceTextOnThePage)
{
    const PageFormat letter = PageFormat::letter().withMargins(kInch);
    const auto page = column({
        row({text(u"Left"_qs), text(u"Right"_qs)}, {.main = MainAxis::SpaceBetween}),
        row({expanded(text(u"Grows"_qs)), text(u"End"_qs)}),
        center(text(u"Middle"_qs)),
        box(text(u"Boxed"_qs, {}, HAlign::Center), {.padding = Insets::all(5), .fillWidth = true, .alignH = HAlign::Center}),
    }, {.cross = CrossAxis::Stretch});
    const QByteArray bytes = onePage(page, letter).save();
    EXPECT_EQ(poppler::pageSize(bytes), u"612 x 792"_qs);
    const auto words = poppler::words(bytes);
    const auto *left = poppler::find(words, u"Left"_qs);
    const auto *right = poppler::find(words, u"Right"_qs);
    const auto *end = poppler::find(words, u"End"_qs);
    const auto *middle = poppler::find(words, u"Middle"_qs);
    ASSERT_TRUE(left && right && end && middle);
    EXPECT_NEAR(left->xMin, 72, 2);
    EXPECT_GE(left->yMin, 71);
    EXPECT_NEAR(right->xMax, 612 - 72, 2);
    EXPECT_NEAR(end->xMax, 612 - 72, 2);
    EXPECT_NEAR((middle->xMin + middle->xMax) / 2, 306, 2);
    const auto *boxed = poppler::find(words, u"Boxed"_qs);
    ASSERT_TRUE(boxed);
    EXPECT_NEAR((boxed->xMin + boxed->xMax) / 2, 306, 2);

    // Right to left: the start is on the right.
    const QByteArray rtl = onePage(page, letter, {}, Qt::RightToLeft).save();
    const auto mirrored = poppler::words(rtl);
    ASSERT_TRUE(poppler::find(mirrored, u"Left"_qs) && poppler::find(mirrored, u"Grows"_qs));
    EXPECT_NEAR(poppler::find(mirrored, u"Left"_qs)->xMax, 612 - 72, 2);
    EXPECT_NEAR(poppler::find(mirrored, u"Right"_qs)->xMin, 72, 2);
    EXPECT_NEAR(poppler::find(mirrored, u"Grows"_qs)->xMax, 612 - 72, 2);

    // A table's first column, 100 wide, stands at the right with its border lines.
    const auto grid = table({{u"first"_qs, u"second"_qs}}, {.columnWidths = {ColumnWidth::fixed(100), ColumnWidth::flex(1)}});
    const Document mirroredTable = onePage(grid, letter, {}, Qt::RightToLeft);
    const QImage image = mirroredTable.renderPage(0, 144);
    const int y = 2 * 80;
    EXPECT_LT(qGray(image.pixel(2 * (612 - 72 - 100), y)), 80);
    EXPECT_GT(qGray(image.pixel(2 * (72 + 100), y)), 200);
    const auto cells = poppler::words(mirroredTable.save());
    ASSERT_TRUE(poppler::find(cells, u"first"_qs));
    EXPECT_GT(poppler::find(cells, u"first"_qs)->xMin, 612 - 72 - 100);
}

TEST(PdfDocument, LongTextWrapsInsideItsRoom)
{
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << u"word%1"_qs.arg(i);
    const auto page = row({sized(200, std::nullopt, text(many.join(u' '))), expanded(text(u"beside"_qs))});
    const auto words = poppler::words(onePage(page, PageFormat::a4().withMargins(50)).save());
    std::set<int> lineTops;
    int found = 0;
    for (const auto &w : words) {
        if (!w.text.startsWith(u"word"))
            continue;
        ++found;
        EXPECT_GE(w.xMin, 49);
        EXPECT_LE(w.xMax, 251) << w.text.toStdString();
        lineTops.insert(int(w.yMin));
    }
    EXPECT_EQ(found, 60);
    EXPECT_GT(lineTops.size(), 5u);
}

TEST(PdfDocument, JustifiedTextFillsItsRoomButForTheLastLines)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << (i % 3 ? u"w%1"_qs.arg(i) : u"longer%1"_qs.arg(i));
    const QString text = many.join(u' ') + u"\nshort end"_qs;
    const auto lineEnds = [&](HAlign align) {
        const auto page = row({sized(200, std::nullopt, pdf::text(text, {}, align))});
        const auto words = poppler::words(onePage(page, PageFormat::a4().withMargins(50)).save());
        std::map<int, std::pair<double, double>> lines; // top: leftmost start, rightmost end
        for (const auto &w : words) {
            auto [it, added] = lines.try_emplace(int(std::lround(w.yMin)), w.xMin, w.xMax);
            it->second = {std::min(it->second.first, w.xMin), std::max(it->second.second, w.xMax)};
        }
        std::vector<std::pair<double, double>> out;
        for (const auto &[top, ends] : lines)
            out.push_back(ends);
        return out;
    };
    const auto justified = lineEnds(HAlign::Justify);
    const auto start = lineEnds(HAlign::Start);
    ASSERT_EQ(justified.size(), start.size());
    ASSERT_GT(justified.size(), 4u);
    bool someStartLineShort = false;
    // Every wrapped line starts at the left and ends at the right edge; the last line of the
    // long paragraph and the short paragraph keep their natural width at the start.
    for (size_t i = 0; i + 2 < justified.size(); ++i) {
        EXPECT_NEAR(justified[i].first, 50, 1.5) << i;
        EXPECT_NEAR(justified[i].second, 250, 1.5) << i;
        someStartLineShort |= start[i].second < 245;
    }
    EXPECT_TRUE(someStartLineShort);
    for (size_t i = justified.size() - 2; i < justified.size(); ++i) {
        EXPECT_NEAR(justified[i].first, 50, 1.5);
        EXPECT_NEAR(justified[i].second, start[i].second, 0.5);
        EXPECT_LT(justified[i].second, 240);
    }
    // Words, their order and their text are unchanged.
    const QString read = poppler::text(onePage(pdf::text(text, {}, HAlign::Justify)).save()).simplified();
    EXPECT_EQ(read, QString(text).replace(u'\n', u' '));
}

TEST(PdfDocument, JustifiedTextFillsItsWrappedLines)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << (i % 3 ? u"wd%1"_qs.arg(i) : u"longer%1"_qs.arg(i));
    const QString paragraph = many.join(u' ');
    const auto lineEnds = [&](HAlign align) {
        const auto page = sized(200, std::nullopt, text(paragraph + u"\nshort"_qs, {}, align));
        std::map<int, double> ends; // line top -> right edge of its last word
        for (const auto &w : poppler::words(onePage(page, PageFormat::a4().withMargins(50)).save()))
            ends[int(w.yMin)] = std::max(ends[int(w.yMin)], w.xMax);
        return ends;
    };
    const auto justified = lineEnds(HAlign::Justify);
    const auto start = lineEnds(HAlign::Start);
    ASSERT_GT(justified.size(), 4u);
    ASSERT_EQ(justified.size(), start.size());
    int ragged = 0;
    auto s = start.begin();
    for (auto j = justified.begin(); j != justified.end(); ++j, ++s) {
        const bool last = std::next(j) == justified.end() || std::next(j, 2) == justified.end();
        if (last) {
            EXPECT_NEAR(j->second, s->second, 0.5); // a paragraph's last line stays as it is
        } else {
            EXPECT_NEAR(j->second, 250, 1.5);
            ragged += s->second < 248;
        }
    }
    EXPECT_GT(ragged, 0);
}

TEST(PdfDocument, TablesAndTextFlowOverPagesWithHeaderAndFooter)
{
    std::vector<QStringList> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({u"row%1"_qs.arg(i), u"value %1"_qs.arg(i * 3)});
    QStringList paragraph;
    for (int i = 1; i <= 120; ++i)
        paragraph << u"line%1"_qs.arg(i);
    MultiPage multi;
    multi.format = PageFormat::a4().withMargins(40);
    multi.header = [](const PageContext &) { return padding(text(u"Report header"_qs), {0, 0, 0, 10}); };
    multi.footer = [](const PageContext &pc) {
        return align(text(u"Page %1 of %2"_qs.arg(pc.pageNumber).arg(pc.pageCount)), HAlign::End);
    };
    multi.build = [&](const PageContext &) {
        return std::vector<WidgetPtr>{table({u"Name"_qs, u"Value"_qs}, rows, {.headerFill = QColor(0xEE, 0xEE, 0xEE)}),
                                      vgap(10), text(paragraph.join(u'\n'))};
    };
    Document doc(noto());
    doc.addPage(multi);
    const QByteArray bytes = doc.save();
    const int pages = poppler::pageCount(bytes);
    ASSERT_GT(pages, 2);
    EXPECT_EQ(pages, doc.pageCount());

    const auto words = poppler::words(bytes);
    std::map<QString, int> seen;
    std::map<int, double> footerTop;
    std::map<int, double> lowest;
    std::map<int, int> headers, tableHeads;
    for (const auto &w : words) {
        if (w.text.startsWith(u"row") || w.text.startsWith(u"line")) {
            ++seen[w.text];
            lowest[w.page] = std::max(lowest[w.page], w.yMax);
        }
        if (w.text == u"header")
            ++headers[w.page];
        if (w.text == u"Name")
            ++tableHeads[w.page];
        if (w.text == u"Page")
            footerTop[w.page] = w.yMin;
    }
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(seen[u"row%1"_qs.arg(i)], 1) << i;
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(seen[u"line%1"_qs.arg(i)], 1) << i;
    for (int p = 1; p <= pages; ++p) {
        EXPECT_EQ(headers[p], 1) << "page " << p;
        ASSERT_TRUE(footerTop.count(p)) << "page " << p;
        EXPECT_LT(lowest[p], footerTop[p]) << "page " << p;
    }
    // The table's header row is repeated on every page the table reaches.
    EXPECT_EQ(tableHeads[1], 1);
    EXPECT_EQ(tableHeads[2], 1);
    EXPECT_TRUE(poppler::lines(bytes, pages).contains(u"Page %1 of %1"_qs.arg(pages)));
    EXPECT_TRUE(poppler::lines(bytes, 1).contains(u"Page 1 of %1"_qs.arg(pages)));
}

TEST(PdfDocument, PageLimitsEndTheFlowAndAFixedPageCutsOff)
{
    std::vector<WidgetPtr> many;
    for (int i = 0; i < 500; ++i)
        many.push_back(text(u"item %1"_qs.arg(i)));
    MultiPage multi;
    multi.maxPages = 3;
    multi.build = [&](const PageContext &) { return many; };
    Document flowing;
    flowing.addPage(multi);
    EXPECT_EQ(flowing.pageCount(), 3);

    const Document fixed = onePage(column(many));
    EXPECT_EQ(fixed.pageCount(), 1);
    EXPECT_EQ(poppler::pageCount(fixed.save()), 1);

    // An empty document is one blank page; an empty flow still has its page.
    EXPECT_EQ(poppler::pageCount(Document().save()), 1);
    Document empty;
    empty.addPage(MultiPage{});
    EXPECT_EQ(empty.pageCount(), 1);
}

TEST(PdfDocument, ScriptsDrawWithTheBundledFaces)
{
    const auto page = column({
        text(u"تقرير اختبار تسرب الصمام"_qs, {.size = 20}),
        vgap(20),
        text(u"परीक्षण सफल"_qs, {.size = 20}),
        vgap(20),
        text(u"阀门泄漏试验报告"_qs, {.size = 20}),
        vgap(20),
        text(u"✓ ✗ \U0001F6A8"_qs, {.size = 20}),
    });
    const QByteArray bytes = onePage(page, PageFormat::a4().withMargins(72), noto()).save();
    // (Which faces each script embeds: read_back_test.cpp.)
    // Each line has ink where it stands (one line is about 28 pt high from 72 pt down).
    const QImage image = poppler::render(bytes, 1, 72);
    ASSERT_FALSE(image.isNull());
    for (int line = 0; line < 4; ++line) {
        const QRect band(72, 72 + line * 48, 300, 30);
        EXPECT_GT(poppler::inkIn(image, band), 60) << "line " << line;
    }
    // The colour pictograph goes in as a picture: red pixels on the last line.
    int red = 0;
    const QImage fine = poppler::render(bytes, 1, 144);
    for (int y = (72 + 3 * 48) * 2; y < (72 + 3 * 48 + 30) * 2; ++y)
        for (int x = 144; x < 144 + 400; ++x) {
            const QRgb p = fine.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100)
                ++red;
        }
    EXPECT_GT(red, 10);
}

TEST(PdfDocument, BoxesDividersTablesAndImagesPaintTheirColours)
{
    const QColor fill(0xE8, 0xF5, 0xE9), border(0x38, 0x8E, 0x3C), header(0xEE, 0xEE, 0xEE);
    const auto page = column({
        box(sized(std::nullopt, 40), {.fill = fill, .border = Border{4, border}, .radius = 8, .fillWidth = true}),
        vgap(10),
        divider({.thickness = 4, .color = QColor(0, 0, 255), .height = 4}),
        vgap(10),
        table({u"A"_qs, u"B"_qs}, {{u"1"_qs, u"2"_qs}}, {.headerFill = header}),
        vgap(10),
        image(png(QColor(255, 0, 0), 20, 10), {.width = 100}),
        image(QByteArray("not an image")),
        bullet(u"first point"_qs),
    }, {.cross = CrossAxis::Stretch});
    const Document doc = onePage(page, PageFormat::a4().withMargins(50));
    const QImage img = doc.renderPage(0, 72);
    EXPECT_TRUE(near(img.pixel(300, 70), fill));       // inside the box
    EXPECT_TRUE(near(img.pixel(300, 51), border));     // its top edge
    // The box is 48 high with its border; the divider runs from 108 to 112.
    EXPECT_TRUE(near(img.pixel(300, 110), QColor(0, 0, 255)));
    // The table starts at 122; its header row is shaded.
    EXPECT_TRUE(near(img.pixel(200, 130), header));
    EXPECT_LT(qGray(doc.renderPage(0, 144).pixel(100, 270)), 60); // its left border
    const auto words = poppler::words(doc.save());
    const auto *point = poppler::find(words, u"first"_qs);
    ASSERT_TRUE(point);
    // The image is 100 x 50 right above the bullet.
    const int imageTop = int(point->yMin) - 52;
    EXPECT_TRUE(near(img.pixel(100, imageTop + 20), QColor(255, 0, 0)));
    EXPECT_TRUE(near(img.pixel(140, imageTop + 20), QColor(255, 0, 0)));
    EXPECT_TRUE(near(img.pixel(160, imageTop + 20), QColor(255, 255, 255)));
    EXPECT_TRUE(poppler::lines(doc.save()).contains(u"• first point"_qs));
}

TEST(PdfDocument, HelveticaStandsInForMissingFaces)
{
    const Document doc = onePage(text(u"Standard font"_qs));
    const QByteArray bytes = doc.save();
    EXPECT_TRUE(poppler::lines(bytes).contains(u"Standard font"_qs));
    EXPECT_TRUE(Font::helvetica().isHelvetica());
    EXPECT_TRUE(Font::fromTrueType(QByteArray("no font")).isNull());
    EXPECT_FALSE(poppler::fonts(bytes).isEmpty());
}

TEST(PdfDocument, UnderlinedTextHasALineUnderItsWidth)
{
    // Text at the top-left of the page; the line runs under the text only.
    const auto inkUnder = [](bool underlined) {
        TextStyle style{.size = 20};
        if (underlined)
            style.underline = 1.2;
        const Document doc = onePage(text(u"Comments"_qs, style), PageFormat::a4().withMargins(0), noto());
        const QImage page = doc.renderPage(0, 72);
        // Below the letters' baseline, under the word and to its right.
        return std::pair{poppler::inkIn(page, QRect(2, 21, 60, 5)), poppler::inkIn(page, QRect(140, 0, 200, 40))};
    };
    const auto [plainUnder, plainRight] = inkUnder(false);
    const auto [lineUnder, lineRight] = inkUnder(true);
    EXPECT_GT(lineUnder, plainUnder + 30);
    EXPECT_EQ(lineRight, 0);
    EXPECT_EQ(plainRight, 0);
}

TEST(PdfDocument, UnderlineTakesItsOwnColour)
{
    TextStyle style{.size = 20, .underline = 2.0, .underlineColor = QColor(0x60, 0x7D, 0x8B)};
    const Document doc = onePage(text(u"Comments"_qs, style), PageFormat::a4().withMargins(0), noto());
    const QImage page = doc.renderPage(0, 72);
    // Under the letters the line is blue-grey, the letters stay black.
    int blueGrey = 0;
    for (int y = 19; y < 27; ++y)
        for (int x = 2; x < 60; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.blue() > c.red() + 20 && c.blue() < 200)
                ++blueGrey;
        }
    EXPECT_GT(blueGrey, 30);
}

// Signed numbers, units and Latin terms beside Arabic keep their written order on a
// right-to-left page, in a text and in a table, also where a paragraph flows over a page.
TEST(PdfDocument, NumbersAndLatinTermsReadAsWrittenRightToLeft)
{
    const QString filler = u"قراءة "_qs.repeated(400);
    const auto page = column({text(u"الانحراف: -0.0138 Ω"_qs), text(u"إشارة 4-20mA للمرسل"_qs),
                              table({{u"-12.5"_qs, u"الحد -3 %"_qs}}),
                              text(filler + u"النتيجة -7.25 bar"_qs)});
    const QByteArray rtl = onePage(page, PageFormat::a4().withMargins(2 * kCm), {}, Qt::RightToLeft).save();
    const auto words = poppler::words(rtl);
    for (const QString &written : {u"-0.0138"_qs, u"4-20mA"_qs, u"-12.5"_qs, u"-3"_qs, u"-7.25"_qs})
        EXPECT_TRUE(poppler::find(words, written)) << written.toStdString();
    const QString all = poppler::text(rtl);
    EXPECT_FALSE(all.contains(u"0.0138-"_qs));
    EXPECT_FALSE(std::any_of(all.cbegin(), all.cend(), [](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; }));
    EXPECT_TRUE(all.contains(u"bar"_qs));

    // A left-to-right page is left as it was.
    const QByteArray ltr = onePage(column({text(u"Offset -5 mA"_qs)})).save();
    EXPECT_TRUE(poppler::find(poppler::words(ltr), u"-5"_qs));
}

// On a left-to-right page an Arabic text stands at the right margin, the lines it wraps onto
// too, a rule after it with it; a line of Latin letters and figures between Arabic ones stands
// with them, and the rule after it too, gaps between them left out; Latin lines with no Arabic
// one after them keep to the left. The same in a page's flow and in a column.
TEST(PdfDocument, ArabicTextStandsAtTheRightOfALeftToRightPage)
{
    const PageFormat format = PageFormat::a4().withMargins(2 * kCm);
    const double left = format.margins.left, right = format.width - format.margins.right;
    const auto pieces = [] {
        return std::vector<WidgetPtr>{text(u"تقرير قصير"_qs), text(u"—"_qs), vgap(4), text(u"P: 100.00 kW"_qs),
                                      text(u"—"_qs), padding(text(u"ملاحظة"_qs), Insets::only(0, 4, 0, 4)),
                                      text(u"قراءة القيمة المقاسة "_qs.repeated(12) + u"نهاية"_qs),
                                      divider({.height = 4}), text(u"Riso: 5 MΩ"_qs), text(u"DC Voc: -"_qs)};
    };
    Document flowing(noto());
    flowing.addPage(MultiPage{.format = format, .build = [pieces](const PageContext &) { return pieces(); }});
    const auto both = {std::pair{"flow", flowing.save()}, std::pair{"column", onePage(column(pieces()), format, noto()).save()}};
    for (const auto &[layout, bytes] : both) {
        SCOPED_TRACE(layout);
        const std::vector<poppler::Word> lines = poppler::lineBoxes(bytes);
        ASSERT_GE(lines.size(), 10u);
        const size_t tail = lines.size() - 2; // the Latin lines at the end
        const auto atRight = [&](size_t i) { return std::abs(lines[i].xMax - right) < 1 && lines[i].xMin > left + 40; };
        const auto atLeft = [&](size_t i) { return std::abs(lines[i].xMin - left) < 1 && lines[i].xMax < right - 40; };
        EXPECT_TRUE(atRight(0) && atRight(1)) << lines[0].xMin << " " << lines[1].xMin;
        EXPECT_TRUE(atRight(2) && atRight(3)) << qPrintable(lines[2].text) << " " << lines[2].xMin;
        EXPECT_TRUE(atRight(4));
        // The paragraph: every line ends at the right margin, its last one short of the left.
        for (size_t i = 5; i < tail; ++i)
            EXPECT_NEAR(lines[i].xMax, right, 1) << i;
        EXPECT_LT(lines[5].xMin, left + 60); // wrapped, not one short line
        EXPECT_TRUE(atRight(tail - 1));
        EXPECT_TRUE(atLeft(tail) && atLeft(tail + 1)) << qPrintable(lines[tail].text) << " " << lines[tail].xMin;
    }
    // In a table's cells of 150 points: the start at the cell's right, the centre and the end
    // where the page has them.
    const QString note = u"ملاحظة"_qs;
    const auto cells = table({{note, note, note}}, {.headerRows = 0,
                                                   .cellPadding = Insets::all(5),
                                                   .columnAlign = {{0, HAlign::Start}, {1, HAlign::Center}, {2, HAlign::End}},
                                                   .columnWidths = {ColumnWidth::fixed(150), ColumnWidth::fixed(150), ColumnWidth::fixed(150)}});
    const std::vector<poppler::Word> row = poppler::lineBoxes(onePage(cells, format, noto()).save());
    std::vector<std::pair<double, double>> ends;
    for (const poppler::Word &cell : row)
        ends.emplace_back(cell.xMin - left, cell.xMax - left);
    std::sort(ends.begin(), ends.end());
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0].second, 150 - 5, 1);
    EXPECT_NEAR((ends[1].first + ends[1].second) / 2, 225, 1);
    EXPECT_NEAR(ends[2].second, 450 - 5, 1);
}

// A Latin term that fits a line moves to the next one whole on a right-to-left page, at every
// width, and its words read back from the PDF as written.
TEST(PdfDocument, LatinTermsThatFitALineStayOnOne)
{
    const QString paragraph = u"خطوات الشد التدريجية بنسب 30% <-- 60% <-- 100% من العزم الكلي وفق LID/LeTID "
                              u"والنمط (Cross / Star Pattern) مع (=Set×(1-Blow)) دائماً"_qs;
    const QStringList terms{u"30% <-- 60% <-- 100%"_qs, u"LID/LeTID"_qs, u"(Cross / Star Pattern)"_qs, u"(=Set×(1-Blow))"_qs};
    QStringList broken;
    // Lines of 312 down to 141 points: each term is narrower.
    for (double margin = 5 * kCm; margin <= 8 * kCm; margin += 0.25 * kCm) {
        const PageFormat format = PageFormat::a4().withMargins(margin);
        const auto words = poppler::words(onePage(column({text(paragraph)}), format, noto(), Qt::RightToLeft).save());
        for (const QString &term : terms)
            if (!poppler::readsInOrder(words, term))
                broken << u"%1 at a margin of %2 pt"_qs.arg(term).arg(margin);
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(u'\n'));
}

// A formula and a bracket that fit a line move to the next one whole, at every width; a number
// stays with its bracket.
TEST(PdfDocument, FormulasAndBracketsThatFitALineStayOnOne)
{
    const QString paragraph = u"Strom näherungsweise I = V / Xc (ideale Sinusform) angenommen, der Entwurf "
                              u"Isc_design = Isc × 1.25: 16.50 A und die Kennlinie y = a·x + b (y: ppm, x: mA) "
                              u"mit dem Füllfaktor 0.7905 (79.05%)"_qs;
    const QStringList pieces{u"I = V / Xc"_qs, u"(ideale Sinusform)"_qs, u"Isc_design = Isc × 1.25"_qs,
                             u"y = a·x + b"_qs, u"(y: ppm, x: mA)"_qs, u"0.7905 (79.05%)"_qs};
    QStringList broken;
    // Lines of 312 down to 141 points: each piece is narrower.
    for (double margin = 5 * kCm; margin <= 8 * kCm; margin += 0.25 * kCm) {
        const PageFormat format = PageFormat::a4().withMargins(margin);
        const QStringList lines = poppler::lines(onePage(column({text(paragraph)}), format, noto()).save());
        for (const QString &piece : pieces)
            if (std::none_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(piece); }))
                broken << u"%1 at a margin of %2 pt: %3"_qs.arg(piece).arg(margin).arg(lines.join(u" | "_qs));
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(u'\n'));
}

namespace {

// The runs of Arabic letters of a text, its marks left out, as a reader takes them from the file
// (the letters' presentation forms as the letters, no space before a mark drawn on its own).
QStringList arabicWords(const QString &text)
{
    static const QRegularExpression spaceBeforeMark(u"\\s+(?=\\p{Mn})"_qs);
    QStringList words{QString()};
    for (const QChar c : QString(text).remove(spaceBeforeMark).normalized(QString::NormalizationForm_KC)) {
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            words.last() += c;
        else if (c.category() != QChar::Mark_NonSpacing && !words.last().isEmpty())
            words << QString();
    }
    words.removeAll(QString());
    return words;
}

} // namespace

// An Arabic paragraph breaks only between words, whatever stands at a line's end (a bracket
// that moves whole, a Latin term), a line of lam-alefs and marked letters included: every run
// of letters read back is one of the paragraph's words.
TEST(PdfDocument, ArabicBreaksOnlyBetweenWords)
{
    const QString paragraphs[] = {
        u"أين يجب تركيبه وتحديد موقعه؟: على جانب DC، ضع SPD قرب مخرج السلسلة/صندوق التجميع وقرب مدخل DC "
        u"للعاكس معاً (مسافة طويلة)."_qs,
        u"لا بد للعامل الّذي يلاحظ الاختلال أنْ يُبلّغ عنه فوراً (قبل الإقلاع) ويلاحق إصلاحه وفق IEC 62305 "
        u"بالتعاون مع المسؤول (فريق الصيانة الكهربائية) ثم يسجّل النتيجة."_qs,
    };
    QStringList broken;
    // Lines of 453 down to 141 points.
    for (const QString &paragraph : paragraphs) {
        const QStringList written = arabicWords(paragraph);
        for (double margin = 2.5 * kCm; margin <= 8 * kCm; margin += 0.25 * kCm) {
            const PageFormat format = PageFormat::a4().withMargins(margin);
            const QByteArray bytes = onePage(column({text(paragraph)}), format, noto(), Qt::RightToLeft).save();
            for (const QString &line : poppler::lines(bytes))
                for (const QString &word : arabicWords(line))
                    if (!written.contains(word))
                        broken << u"%1 at a margin of %2 pt: %3"_qs.arg(word).arg(margin).arg(line);
        }
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(u'\n'));
}

// Lines closed up (a spacing below 1, as a report made to fit one page) keep their glyphs apart:
// the marks above Devanagari, the dots of Turkish capitals and the marks of Arabic clear the
// descenders and brackets of the line above at every spacing, one text on each line as a
// report stacks them. A Latin line keeps its closed-up pitch.
TEST(PdfDocument, ClosedUpLinesKeepTheirGlyphsApart)
{
    const Font openSans = Font::fromFile(u":/fonts/OpenSans-Regular.ttf"_qs);
    const Theme theme = Theme::withFonts(openSans, openSans);
    const Context ctx(theme, Qt::LeftToRight);
    const struct
    {
        const char *what;
        QString above, below;
    } pairs[] = {
        {"Devanagari under a bracket", u"- क्या AC वोल्टेज अधिक है (L-L / L-N)?"_qs, u"कार्रवाइयाँ"_qs},
        {"Devanagari under Devanagari", u"- फ्यूज़ रेटिंग और DC ब्रेकर सत्यापित करें।"_qs, u"जाँच ीं"_qs},
        {"Devanagari under Latin descenders", u"gjpqy (fuse)"_qs, u"कीं ँ ॐ"_qs},
        {"Turkish capitals under cedillas", u"Müşteri: şçğ"_qs, u"İnvertör: ÜĞÖÇ"_qs},
        {"Arabic", u"يجب في ذلك جمع"_qs, u"لإصلاحه الّذي يُبلّغ"_qs},
    };
    constexpr double scale = 8; // pixels per point
    const auto ink = [&](const LaidPtr &laid, QSize size, double y) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(scale, scale);
        laid->paint(painter, QPointF(0, y));
        return image;
    };
    QStringList met;
    for (const double spacing : {1.0, 0.92, 0.85, 0.8, 0.72, 0.66}) {
        const TextStyle style{.size = 9.6, .lineSpacing = spacing};
        for (const auto &pair : pairs) {
            const LaidPtr above = text(pair.above, style)->layout(ctx, Constraints{});
            const LaidPtr below = text(pair.below, style)->layout(ctx, Constraints{});
            const QSize size(int(std::ceil(std::max(above->size.width(), below->size.width()) * scale)),
                             int(std::ceil((above->size.height() + below->size.height()) * scale)));
            const QImage top = ink(above, size, 0), bottom = ink(below, size, above->size.height());
            int both = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    both += qAlpha(top.pixel(x, y)) > 64 && qAlpha(bottom.pixel(x, y)) > 64;
            if (both > 0)
                met << u"%1 at a spacing of %2: %3 pixels"_qs.arg(QString::fromLatin1(pair.what)).arg(spacing).arg(both);
        }
    }
    EXPECT_TRUE(met.isEmpty()) << qPrintable(met.join(u'\n'));

    const auto height = [&](double spacing) {
        return text(u"Leakage test report"_qs, {.size = 9.6, .lineSpacing = spacing})->layout(ctx, Constraints{})->size.height();
    };
    EXPECT_NEAR(height(0.8), 0.8 * height(1), 0.01 * height(1));
}

TEST(PdfDocument, FractionalTextSizesKeepTheirSize)
{
    // Qt shapes text at whole pixel sizes; 9.6 points must not come out as 10.
    const Theme theme = noto();
    auto laidHeight = [&theme](double size) {
        const Context ctx(theme, Qt::LeftToRight);
        return text(u"Site: Saha-1\nline two"_qs, {.size = size})->layout(ctx, Constraints{})->size.height();
    };
    // As tall as the text at ten or a hundred times the size, scaled down.
    EXPECT_NEAR(laidHeight(9.6), laidHeight(96) / 10, 0.01);
    EXPECT_NEAR(laidHeight(14.17), laidHeight(1417) / 100, 0.01);
    EXPECT_LT(laidHeight(9.6), laidHeight(10));

    const Document doc = onePage(column({text(u"Tenpoint"_qs, {.size = 10}), text(u"Ninepointsix Fine"_qs, {.size = 9.6})}),
                                 PageFormat::a4().withMargins(2 * kCm), noto());
    const std::vector<poppler::Word> words = poppler::words(doc.save());
    auto height = [&words](const QString &word) {
        const poppler::Word *w = poppler::find(words, word);
        return w ? w->yMax - w->yMin : 0.0;
    };
    ASSERT_GT(height(u"Tenpoint"_qs), 0);
    EXPECT_NEAR(height(u"Ninepointsix"_qs) / height(u"Tenpoint"_qs), 0.96, 0.01);
    // The words of a scaled line keep their places side by side.
    const poppler::Word *first = poppler::find(words, u"Ninepointsix"_qs);
    const poppler::Word *second = poppler::find(words, u"Fine"_qs);
    ASSERT_TRUE(first && second);
    EXPECT_GT(second->xMin, first->xMax);
    EXPECT_NEAR(first->xMin, 2 * kCm, 1);
}

TEST(PdfDocument, CoverFillsTheBoxWithTheMiddleOfThePicture)
{
    // 40 x 10 pixels: blue, red in the middle half, blue; covering a square shows red only.
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 30; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const auto page = column({
        image(bytes, {.width = 100, .height = 100, .fit = ImageFit::Cover}),
        image(bytes, {.width = 100, .height = 100}),
    });
    const Document doc = onePage(page, PageFormat::a4().withMargins(50));
    const QImage img = doc.renderPage(0, 72);
    // The covered box: 100 x 100 of red, nothing blue at its sides.
    for (const QPoint p : {QPoint(52, 52), QPoint(148, 52), QPoint(100, 100), QPoint(52, 148), QPoint(148, 148)})
        EXPECT_TRUE(near(img.pixel(p), QColor(255, 0, 0))) << p.x() << "," << p.y();
    // Contained: the whole picture, 100 x 25, blue at its ends.
    EXPECT_TRUE(near(img.pixel(52, 162), QColor(0, 0, 255)));
    EXPECT_TRUE(near(img.pixel(100, 162), QColor(255, 0, 0)));
    EXPECT_TRUE(near(img.pixel(100, 180), QColor(255, 255, 255)));
}

TEST(PdfDocument, RowFillsStayWithTheirRowsOverAPageBreak)
{
    const QColor head(0xE0, 0xE0, 0xE0), marked(0xEE, 0xEE, 0xEE), stripe(0xFF, 0xF0, 0xF0);
    std::vector<QStringList> rows{{u"Status"_qs, u"Item"_qs}};
    std::vector<std::optional<QColor>> fills{head};
    for (int i = 1; i <= 60; ++i) {
        rows.push_back({QString::number(i), u"row %1"_qs.arg(i)});
        fills.push_back(i % 10 == 0 ? std::optional<QColor>(marked) : std::nullopt);
    }
    Document doc;
    MultiPage pages;
    pages.format = PageFormat::a4().withMargins(24);
    pages.build = [&](const PageContext &) {
        return std::vector<WidgetPtr>{table(rows, {.oddRowFill = stripe, .headerAlign = HAlign::Start, .rowFills = fills})};
    };
    doc.addPage(std::move(pages));
    const QByteArray bytes = doc.save();
    ASSERT_GE(doc.pageCount(), 2);
    const auto words = poppler::words(bytes);
    // The fill of a row, sampled beside its text (every row printed with its number).
    const auto fillOf = [&](const QString &number) -> QRgb {
        for (const auto &w : words)
            if (w.text == number && w.xMin < 100) {
                const QImage img = doc.renderPage(w.page - 1, 72);
                return img.pixel(int(w.xMin) - 3, int((w.yMin + w.yMax) / 2));
            }
        return qRgb(0, 0, 0);
    };
    EXPECT_TRUE(near(fillOf(u"Status"_qs), head));
    EXPECT_TRUE(near(fillOf(u"10"_qs), marked));
    EXPECT_TRUE(near(fillOf(u"60"_qs), marked)); // on a later page
    EXPECT_TRUE(near(fillOf(u"2"_qs), stripe));  // the striping where no fill is set
    EXPECT_TRUE(near(fillOf(u"1"_qs), QColor(255, 255, 255)));
    // The repeated header keeps its fill on the second page.
    int headers = 0;
    for (const auto &w : words)
        if (w.text == u"Status"_qs) {
            ++headers;
            if (w.page == 2) {
                EXPECT_TRUE(near(doc.renderPage(1, 72).pixel(int(w.xMin) - 3, int((w.yMin + w.yMax) / 2)), head));
            }
        }
    EXPECT_GE(headers, 2);
}

// A document lays its content out more than once and shares the texts shaped in one context:
// a text shaped for one request never stands in for another. Each case, laid out in a context
// that has shaped every case before it, looks as it does in a fresh context.
TEST(PdfDocument, TextsShapedInOneLayoutServeOnlyTheirOwnRequests)
{
    const Theme theme = noto();
    const QString words = u"Flange joint record, bolts re-torqued in three passes: 310 Nm"_qs;
    const QString arabic = u"العزم النهائي المطبق (Nm) بعد ثلاث مراحل"_qs;
    struct Case
    {
        const char *name;
        WidgetPtr widget;
        double width;
    };
    const Case cases[] = {
        {"natural", text(words), kUnbounded},
        {"wide", text(words), 400},
        {"narrow", text(words), 120},
        {"centred", text(words, {}, HAlign::Center), 120},
        {"end", text(words, {}, HAlign::End), 120},
        {"justified", text(words, {}, HAlign::Justify), 120},
        {"bold", text(words, {.bold = true}), 120},
        {"fractional size", text(words, {.size = 9.6}), 120},
        {"whole size", text(words, {.size = 10}), 120},
        {"spaced", text(words, {.lineSpacing = 1.5}), 120},
        {"two lines", text(words, {.maxLines = 2}), 120},
        {"other face", text(words, {.font = Font::helvetica()}), 120},
        {"arabic", text(arabic), 120},
        {"arabic end", text(arabic, {}, HAlign::End), 120},
        {"table", table({u"Item"_qs, u"Value"_qs}, {{words, u"310 Nm"_qs}, {arabic, u"3.2 mm"_qs}}), 300},
    };
    const auto picture = [](const LaidPtr &laid) {
        QImage image(int(std::ceil(laid->size.width())) * 2 + 2, int(std::ceil(laid->size.height())) * 2 + 2,
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(2, 2);
        laid->paint(painter, QPointF(0, 0));
        return image;
    };
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const Context shared(theme, direction);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (direction == Qt::RightToLeft ? " right to left" : ""));
            const Constraints constraints{0, c.width, kUnbounded};
            const LaidPtr reused = c.widget->layout(shared, constraints);
            const LaidPtr fresh = c.widget->layout(Context(theme, direction), constraints);
            ASSERT_EQ(reused->size, fresh->size);
            EXPECT_EQ(picture(reused), picture(fresh));
        }
    }
}

// Bidi isolates around the values of right-to-left rows take no face of their own into the
// PDF when the text's face lacks them, and still keep the values in their written order.
TEST(PdfDocument, BidiMarksEmbedNoFaceOfTheirOwn)
{
    const Theme openSans = Theme::withFonts(Font::fromFile(u":/fonts/OpenSans-Regular.ttf"_qs),
                                            Font::fromFile(u":/fonts/OpenSans-Bold.ttf"_qs));
    const auto fieldRow = [](const QString &label, const QString &value) {
        return row({sized(130, std::nullopt, text(label, {.bold = true})),
                    expanded(text(QChar(0x2066) + value + QChar(0x2069)))});
    };
    const auto page = column({
        fieldRow(u"فجوة الشفة"_qs, u"10 / 20"_qs),
        fieldRow(u"التاريخ"_qs, u"2024-06-10"_qs),
        // The isolates the layout itself puts around a Latin term.
        text(u"العزم النهائي المطبق (Nm)"_qs, {.bold = true}),
    });
    const QByteArray bytes = onePage(page, PageFormat::a4().withMargins(2 * kCm), openSans, Qt::RightToLeft).save();
    QStringList fonts = poppler::fonts(bytes);
    for (QString &f : fonts)
        f = f.section(u'+', -1);
    fonts.sort();
    // The labels' Arabic letters in the Arabic face, the rest in the document's own faces.
    EXPECT_EQ(fonts, QStringList({u"NotoSansArabic-Bold"_qs, u"OpenSans"_qs, u"OpenSans-Bold"_qs}));
    const auto words = poppler::words(bytes);
    EXPECT_TRUE(poppler::readsInOrder(words, u"10 / 20"_qs));
    EXPECT_TRUE(poppler::find(words, u"2024-06-10"_qs));
    EXPECT_TRUE(poppler::find(words, u"(Nm)"_qs));
}

// A registered face takes its weight and slant from its own tables, as a face loaded whole does.
TEST(PdfDocument, RegisteredFacesKnowTheirWeightAndSlant)
{
    for (const char *file : {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "NotoSansArabic-Bold.ttf", "Roboto-Regular.ttf",
                             "Roboto-Bold.ttf"}) {
        SCOPED_TRACE(file);
        QFile source(u":/fonts/"_qs + QLatin1StringView(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray data = source.readAll();
        const QRawFont whole(data, 12);
        const Font font = Font::fromTrueType(data);
        ASSERT_FALSE(font.isNull());
        EXPECT_EQ(font.weight(), whole.weight());
        EXPECT_EQ(font.italic(), whole.style() != QFont::StyleNormal);
    }
}

// A colour emoji in a report's text goes in as a picture at the text's size, however the font
// engine holds the colour face (a face of fixed-size pictures drawn at its one size would make
// it over 100 px high).
TEST(PdfDocument, ColourEmojiDrawnAtTheirLinesSize)
{
    const Document doc = onePage(text(u"Record added \u2705"_qs));
    const QImage page = doc.renderPage(0, 96);
    const double line = Theme{}.baseSize * 96 / 72.0 * 1.2;
    const int ink = testing_ui::colourInkHeight(page);
    EXPECT_GT(ink, 0.5 * line);
    EXPECT_LE(ink, testing_ui::kEmojiInkPerLine * line);
}

// The emoji drawn as pictures stay in the file's text, each where it stands, as written but for
// the selectors and joiners that only choose or join their pictures; nothing is left behind for
// a selector. In a line of its own size and in a report's fractional one.
TEST(PdfDocument, EmojiPicturesKeepTheirCharactersInTheText)
{
    const struct
    {
        const char16_t *text, *read;
    } cases[] = {
        {u"⚠️ Warnings", u"⚠ Warnings"},
        {u"Record added ✅", u"Record added ✅"},
        {u"📌 Note: 🔧 torque", u"📌 Note: 🔧 torque"},
        {u"Flag 🇹🇷 end", u"Flag 🇹🇷 end"},
    };
    for (const double size : {10.0, 9.6}) {
        for (const auto &c : cases) {
            const QByteArray bytes = onePage(text(QString::fromUtf16(c.text), {.size = size})).save();
            EXPECT_EQ(poppler::lines(bytes).join(u'\n').trimmed(), QString::fromUtf16(c.read))
                << QString::fromUtf16(c.text).toStdString() << " at " << size;
        }
    }
}

namespace {

// The themes the reports name: the built-in Helvetica's, the PV reports' Open Sans with Noto Sans
// Symbols 2 and Noto Sans after it, and Open Sans with Symbols 2 alone.
struct NamedTheme
{
    const char *name;
    Theme theme;
};

std::vector<NamedTheme> reportThemes()
{
    const Font openSans = Font::fromFile(u":/fonts/OpenSans-Regular.ttf"_qs);
    const Font symbols = Font::fromFile(u":/fonts/NotoSansSymbols2-Regular.ttf"_qs);
    return {{"built-in", Theme{}},
            {"PV reports", Theme::withFonts(openSans, openSans, {symbols, Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs)})},
            {"symbols first", Theme::withFonts(openSans, {}, {symbols})}};
}

// Lines with the pictographs that text faces draw as black outlines, and how they read back.
const std::pair<const char16_t *, const char16_t *> kSignLines[] = {
    {u"\u26A0 Voc_cold exceeds inverter max DC.", u"\u26A0 Voc_cold exceeds inverter max DC."},
    {u"\u26A0\uFE0F Warnings", u"\u26A0 Warnings"},
    {u"\u2139 Ucpv is close to inverter max DC.", u"\u2139 Ucpv is close to inverter max DC."},
};

} // namespace

// ⚠ and ℹ draw as the screen draws them, in colour at their line's size, whatever faces a report
// names before the bundled ones: text faces draw them as black outlines (⚠ Noto Sans Symbols 2,
// the PV reports' first fallback, and the Chinese face; ℹ Noto Sans, a plain "i").
TEST(PdfDocument, PictographsDrawInColourInEveryTheme)
{
    for (const NamedTheme &t : reportThemes()) {
        for (const auto &[line, read] : kSignLines) {
            SCOPED_TRACE(std::string(t.name) + ": " + QString::fromUtf16(line).toStdString());
            const Document doc = onePage(text(QString::fromUtf16(line), {.size = 10}), PageFormat::a4().withMargins(2 * kCm), t.theme);
            const double height = 10 * 96 / 72.0 * 1.2;
            const int ink = testing_ui::colourInkHeight(doc.renderPage(0, 96));
            EXPECT_GT(ink, 0.5 * height);
            EXPECT_LE(ink, testing_ui::kEmojiInkPerLine * height);
        }
    }
}

// Drawn as pictures, they stay in the file's text as written.
TEST(PdfDocument, PictographsInColourReadBackAsWritten)
{
    for (const NamedTheme &t : reportThemes()) {
        for (const auto &[line, read] : kSignLines) {
            SCOPED_TRACE(std::string(t.name) + ": " + QString::fromUtf16(line).toStdString());
            const Document doc = onePage(text(QString::fromUtf16(line), {.size = 10}), PageFormat::a4().withMargins(2 * kCm), t.theme);
            EXPECT_EQ(poppler::lines(doc.save()).join(u'\n').trimmed(), QString::fromUtf16(read));
        }
    }
}

// A word too long for its line breaks between letters, but never before the closing punctuation
// that ends it: the mark stays on the line, hanging past its width, instead of standing alone.
TEST(PdfDocument, ClosingPunctuationNeverStandsAloneOnALine)
{
    const Theme theme = noto();
    const Context ctx(theme, Qt::LeftToRight);
    const TextStyle bold{.size = 12, .bold = true};
    const auto lines = [&](const QString &s, double width) {
        const auto one = text(u"X"_qs, bold)->layout(ctx, Constraints{})->size.height();
        return int(std::lround(text(s, bold)->layout(ctx, Constraints{0, width})->size.height() / one));
    };
    const double room = 46 - 2 * 6; // a 46 pt column less its padding
    // Each text takes the lines it takes without its closing marks.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"№ Гарм.", u"№ Гарм"},
        {u"№ Гарм.)", u"№ Гарм"},
        {u"Гарм.,", u"Гарм"},
        {u"Pressurecoefficient.", u"Pressurecoefficient"},
        {u"Ratio (%):", u"Ratio (%"},
    };
    for (const auto &[marked, bare] : cases)
        EXPECT_EQ(lines(QString::fromUtf16(marked), room), lines(QString::fromUtf16(bare), room))
            << QString::fromUtf16(marked).toStdString();
    EXPECT_EQ(lines(u"№ Гарм."_qs, room), 2);
    // In the harmonics report's table heading, as read back.
    const auto table = pdf::table({u"№ Гарм."_qs, u"RMS"_qs}, {{u"2"_qs, u"1.0"_qs}},
                                  {.headerText = bold, .cellPadding = Insets::all(6),
                                   .columnWidths = {ColumnWidth::fixed(46), ColumnWidth::flex(1)}});
    const auto words = poppler::words(onePage(table, PageFormat::a4().withMargins(2 * kCm), theme).save());
    EXPECT_TRUE(poppler::find(words, u"Гарм."_qs)) << "the heading's word is read whole";
}
