// The direction rules shared by the screens and the PDFs: Latin runs inside right-to-left text,
// and the direction and side of each line of a text of several lines.
#include "core/bidi_text.h"

#include <gtest/gtest.h>

namespace {

const QString iso(QChar(0x2066)), pop(QChar(0x2069));

QString isolated(const QString &run)
{
    return iso + run + pop;
}

TEST(BidiText, ALatinRunWithItsBracketsAndOperatorsIsOnePiece)
{
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        // A formula whose parts stand in brackets, as a whole.
        {u"الحماية: (Backfeed Current) = (Np − 1) × (Isc × 1.25)"_qs,
         u"الحماية: "_qs + isolated(u"(Backfeed Current) = (Np − 1) × (Isc × 1.25)"_qs)},
        // A term in brackets with its value after the colon.
        {u"مؤشر المقاومة (Rs-index): 0.061"_qs, u"مؤشر المقاومة "_qs + isolated(u"(Rs-index): 0.061"_qs)},
        {u"نسبة (DC/AC): 1.40"_qs, u"نسبة "_qs + isolated(u"(DC/AC): 1.40"_qs)},
        // Brackets inside brackets, the first one opening on a sign.
        {u"الضغط (=Set×(1-Blow)) بار"_qs, u"الضغط "_qs + isolated(u"(=Set×(1-Blow))"_qs) + u" بار"_qs},
        {u"ميزانية الخسائر (Loss Budget)"_qs, u"ميزانية الخسائر "_qs + isolated(u"(Loss Budget)"_qs)},
        {u"المعيار AISI: 52100"_qs, u"المعيار "_qs + isolated(u"AISI: 52100"_qs)},
        // A bracket that closes after Arabic words stays outside; so does one never closed.
        {u"عالية (2000 دورة)"_qs, u"عالية ("_qs + isolated(u"2000"_qs) + u" دورة)"_qs},
        {u"القيمة (Np − 1"_qs, u"القيمة ("_qs + isolated(u"Np − 1"_qs)},
        // A run ends at a line's end.
        {u"القيمة: 6\n(ΔT=20.0) كلفن"_qs, u"القيمة: "_qs + isolated(u"6"_qs) + u"\n"_qs + isolated(u"(ΔT=20.0)"_qs) + u" كلفن"_qs},
        {u"القيمة: 6\u2028A بار"_qs, u"القيمة: "_qs + isolated(u"6"_qs) + u"\u2028"_qs + isolated(u"A"_qs) + u" بار"_qs},
        // Arabic commas part the terms of a list.
        {u"القيم: P: 10 kW، η: 0.98"_qs, u"القيم: "_qs + isolated(u"P: 10 kW"_qs) + u"، "_qs + isolated(u"η: 0.98"_qs)},
        // So do bullets: the items read in the page's order, each bullet between two of them.
        {u"فولاذ سبائكي • EN:100Cr6 • AISI:52100 • JIS:SUJ2"_qs,
         u"فولاذ سبائكي • "_qs + isolated(u"EN:100Cr6"_qs) + u" • "_qs + isolated(u"AISI:52100"_qs) + u" • "_qs
             + isolated(u"JIS:SUJ2"_qs)},
        // A value left open at the run's end keeps its "=" and dash.
        {u"يناير: PSH=1.70  act=-  dev=-"_qs, u"يناير: "_qs + isolated(u"PSH=1.70  act=-  dev=-"_qs)},
        {u"القيمة x= دورة"_qs, u"القيمة "_qs + isolated(u"x="_qs) + u" دورة"_qs},
        // A signed number keeps its sign and unit.
        {u"الانحراف: -0.0138 Ω"_qs, u"الانحراف: "_qs + isolated(u"-0.0138 Ω"_qs)},
        // A designation isolated already joins the term before it; Arabic isolated stays apart.
        {u"الغاز (Gas): \u2068Ar + 18% CO₂ (M21)\u2069"_qs,
         u"الغاز "_qs + isolated(u"(Gas): \u2068Ar + 18% CO₂ (M21)\u2069"_qs)},
        {u"الغاز Ar \u2068الأرجون\u2069"_qs, u"الغاز "_qs + isolated(u"Ar"_qs) + u" \u2068الأرجون\u2069"_qs},
        // A formula holds its Arabic words: in a bracket pair, or as its last operand.
        {u"ملاحظة: Q = Kv × sqrt(ΔP / الكثافة)"_qs, u"ملاحظة: "_qs + isolated(u"Q = Kv × sqrt(ΔP / الكثافة)"_qs)},
        {u"السرعة: n_s = 120 · f / الأقطاب"_qs, u"السرعة: "_qs + isolated(u"n_s = 120 · f / الأقطاب"_qs)},
        {u"n = 5 / الأقطاب هنا"_qs, isolated(u"n = 5"_qs) + u" / الأقطاب هنا"_qs},
        // The last operand before a sentence's or a clause's end; brackets of Arabic words after
        // an operator, a power's too.
        {u"• المعادلة: n_s = 120 · f / الأقطاب.\n• التالي"_qs,
         u"• المعادلة: "_qs + isolated(u"n_s = 120 · f / الأقطاب"_qs) + u".\n• التالي"_qs},
        {u"في الخطي Kv=Kvs×(الفتحة)، وفي المتساوية Kv=Kvs×R^(الفتحة-1)."_qs,
         u"في الخطي "_qs + isolated(u"Kv=Kvs×(الفتحة)"_qs) + u"، وفي المتساوية "_qs + isolated(u"Kv=Kvs×R^(الفتحة-1)"_qs)
             + u"."_qs},
        {u"السرعة: n_s = 120 ·\u00A0f /\u00A0الأقطاب."_qs, u"السرعة: "_qs + isolated(u"n_s = 120 ·\u00A0f /\u00A0الأقطاب"_qs) + u"."_qs},
        {u"القيمة x = a × (الطول) × (العرض) فقط"_qs, u"القيمة "_qs + isolated(u"x = a × (الطول) × (العرض)"_qs) + u" فقط"_qs},
        // A bracket never closed on its line stays outside.
        {u"القيمة x = a × (الطول"_qs, u"القيمة "_qs + isolated(u"x = a"_qs) + u" × (الطول"_qs},
        // Bars of an absolute value belong to the term they enclose.
        {u"القدرة المستهدفة |Q| = 32.87 kVAr"_qs, u"القدرة المستهدفة "_qs + isolated(u"|Q| = 32.87 kVAr"_qs)},
        {u"|Δ| المسموح (Ω)"_qs, isolated(u"|Δ|"_qs) + u" المسموح "_qs + isolated(u"(Ω)"_qs)},
        // A dash after an Arabic word joins it to its number, no minus sign.
        {u"الإنذار-1 (ppm)"_qs, u"الإنذار-"_qs + isolated(u"1"_qs) + u" "_qs + isolated(u"(ppm)"_qs)},
        // A unit sign a space after its number stays with it, not at the line's far end.
        {u"التراكم (Accumulation): 10,00 %"_qs, u"التراكم "_qs + isolated(u"(Accumulation): 10,00 %"_qs)},
        {u"الهامش: 10,0 % من الضبط"_qs, u"الهامش: "_qs + isolated(u"10,0 %"_qs) + u" من الضبط"_qs},
        {u"المدى 10 ±0,5 بار"_qs, u"المدى "_qs + isolated(u"10 ±0,5"_qs) + u" بار"_qs},
        // Nothing right to left: unchanged.
        {u"(Np − 1) × (Isc × 1.25)"_qs, u"(Np − 1) × (Isc × 1.25)"_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(core::isolateLatinRuns(c.text), c.expected) << qPrintable(c.text);
        // Once is enough: the page's text may be asked for again.
        EXPECT_EQ(core::isolateLatinRuns(c.expected), c.expected) << qPrintable(c.text);
    }
}

// Terms that fit a line lose their break chances; wider or longer ones keep them, and so do
// the terms they hold. Each character here is one unit wide.
TEST(BidiText, TermsThatFitALineAreKeptWhole)
{
    const QString nbsp(QChar(0x00A0)), joiner(QChar(0x2060));
    const auto advance = [](QStringView term) { return qreal(term.size()); };
    const struct
    {
        QString text;
        qreal width;
        QString expected;
    } cases[] = {
        {u"ميزانية "_qs + isolated(u"(Loss Budget)"_qs), 40, u"ميزانية "_qs + isolated(u"(Loss"_qs + nbsp + u"Budget)"_qs)},
        {isolated(u"FS/Span"_qs) + u" و "_qs + isolated(u"Rs-index"_qs), 40,
         isolated(u"FS/"_qs + joiner + u"Span"_qs) + u" و "_qs + isolated(u"Rs-"_qs + joiner + u"index"_qs)},
        {u"الفئة "_qs + isolated(u"(±%FS)"_qs), 40, u"الفئة "_qs + isolated(u"(±"_qs + joiner + u"%FS)"_qs)},
        // One unit to spare: a term exactly as wide as the line keeps its chances.
        {isolated(u"a b"_qs), 3, isolated(u"a b"_qs)},
        {isolated(u"a b"_qs), 4, isolated(u"a"_qs + nbsp + u"b"_qs)},
        // Longer than the longest term kept whole.
        {isolated(u"x = 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8"_qs), 100, isolated(u"x = 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8"_qs)},
        // A wide term breaks, its marked designation stays whole where that fits.
        {isolated(u"(Gas): Ar "_qs + isolated(u"CO₂ (M21)"_qs)), 12,
         isolated(u"(Gas): Ar "_qs + isolated(u"CO₂"_qs + nbsp + u"(M21)"_qs))},
        // A wide term with spaces breaks only at them; one without keeps its chances.
        {u"فرق "_qs + isolated(u"ΔP (P1-P2)"_qs), 6, u"فرق "_qs + isolated(u"ΔP (P1-"_qs + joiner + u"P2)"_qs)},
        {isolated(u"Q = a/b"_qs), 4, isolated(u"Q = a/"_qs + joiner + u"b"_qs)},
        {isolated(u"a/b/c/d"_qs), 4, isolated(u"a/b/c/d"_qs)},
        // Measured with the words no line breaks from it: where they do not fit together, the
        // no-break space that holds them is a space again and the term moves on whole; where
        // nothing can part them, the term keeps its chances at its spaces.
        {u"[المكونات\u00A0→\u00A0"_qs + isolated(u"Δt/T/M=0.025%, ppm=0.005%"_qs) + u"]"_qs, 30,
         u"[المكونات\u00A0→ "_qs + isolated(u"Δt/"_qs + joiner + u"T/"_qs + joiner + u"M=0.025%,"_qs + nbsp + u"ppm=0.005%"_qs) + u"]"_qs},
        {isolated(u"Δt/T/M=0.025%, ppm=0.005%"_qs) + u"\u00A0→\u00A0المكونات"_qs, 30,
         isolated(u"Δt/"_qs + joiner + u"T/"_qs + joiner + u"M=0.025%,"_qs + nbsp + u"ppm=0.005%"_qs) + u" →\u00A0المكونات"_qs},
        {u"القيم\u00A0≈\u00A0"_qs + isolated(u"0.757"_qs) + u"\nكثافة القدرة"_qs, 14,
         u"القيم\u00A0≈\u00A0"_qs + isolated(u"0."_qs + joiner + u"757"_qs) + u"\nكثافة القدرة"_qs},
        {u"المكونات"_qs + joiner + isolated(u"Δt/T/M=0.025%, ppm=0.005%"_qs), 30,
         u"المكونات"_qs + joiner + isolated(u"Δt/"_qs + joiner + u"T/"_qs + joiner + u"M=0.025%, ppm=0.005%"_qs)},
        {u"[المكونات\u00A0→\u00A0"_qs + isolated(u"Δt/T/M=0.025%, ppm=0.005%"_qs) + u"]"_qs, 40,
         u"[المكونات\u00A0→\u00A0"_qs + isolated(u"Δt/"_qs + joiner + u"T/"_qs + joiner + u"M=0.025%,"_qs + nbsp + u"ppm=0.005%"_qs) + u"]"_qs},
        {u"القيم: "_qs + isolated(u"a b"_qs), 4, u"القيم: "_qs + isolated(u"a"_qs + nbsp + u"b"_qs)},
        // Gluing twice changes nothing more; a text without isolates stays as it is.
        {isolated(u"FS/"_qs + joiner + u"Span"_qs), 40, isolated(u"FS/"_qs + joiner + u"Span"_qs)},
        {u"(Loss Budget)"_qs, 40, u"(Loss Budget)"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::keepTermsWhole(c.text, c.width, advance), c.expected) << qPrintable(c.text);
    // The same terms as spans, for a layout that picks its own breaks: the inside of each term
    // kept whole, a wide one's marked designation.
    using Spans = QList<core::TermSpan>;
    EXPECT_EQ(core::wholeTermSpans(isolated(u"FS/Span"_qs) + u" و "_qs + isolated(u"Rs-index"_qs), 40, advance),
              (Spans{{1, 8}, {13, 21}}));
    EXPECT_EQ(core::wholeTermSpans(isolated(u"(Gas): Ar "_qs + isolated(u"CO₂ (M21)"_qs)), 12, advance), (Spans{{12, 21}}));
    EXPECT_EQ(core::wholeTermSpans(isolated(u"a b"_qs), 3, advance), Spans{});
}

TEST(BidiText, ParagraphsOfArabicReadRightToLeftOnlyOnARightToLeftPage)
{
    EXPECT_EQ(core::paragraphDirection(Qt::RightToLeft, u"MPN / الرقم"), Qt::RightToLeft);
    EXPECT_EQ(core::paragraphDirection(Qt::RightToLeft, u"-0.0138 Ω"), Qt::LeftToRight);
    EXPECT_EQ(core::paragraphDirection(Qt::LeftToRight, u"الرقم"), Qt::LeftToRight);
}

TEST(BidiText, ReportLinesInArabicTextStandLeftToRightFromTheLeft)
{
    using core::LineShape;
    constexpr auto rtl = Qt::RightToLeft, ltr = Qt::LeftToRight;
    const struct
    {
        const char *what;
        Qt::LayoutDirection page;
        QStringList lines;
        QList<LineShape> expected;
    } cases[] = {
        {"bullets of a report", rtl, {u"تقرير سريع"_qs, u"  - N=12,000, H=100%"_qs, u"  - N=8,000, H=66.67%"_qs},
         {{rtl, false}, {ltr, true}, {ltr, true}}},
        // A lone left-to-right line stands at the page's side; blank lines within a block do
        // not end it.
        {"lone line", rtl, {u"النتيجة"_qs, u"ΔP = 1.2 bar"_qs, u"الحد"_qs}, {{rtl, false}, {ltr, false}, {rtl, false}}},
        {"blank lines in a block", rtl, {u"النتيجة"_qs, u"ΔP = 1.2 bar"_qs, u""_qs, u"Q = 4"_qs, u"الحد"_qs},
         {{rtl, false}, {ltr, true}, {ltr, false}, {ltr, true}, {rtl, false}}},
        // A rule of dashes before or after a block's lines stands at the page's side, and makes
        // no block with one line; between its lines it stays in the block.
        {"rules around a block", rtl, {u"تقرير"_qs, u"—"_qs, u"DNI: 700"_qs, u"DHI: 120"_qs, u"—"_qs, u"الزاوية"_qs},
         {{rtl, false}, {ltr, false}, {ltr, true}, {ltr, true}, {ltr, false}, {rtl, false}}},
        {"rule and one line", rtl, {u"تقرير"_qs, u"—"_qs, u"cos(θi): 0.985"_qs, u"الحد"_qs},
         {{rtl, false}, {ltr, false}, {ltr, false}, {rtl, false}}},
        {"rule inside a block", rtl, {u"تقرير"_qs, u"DNI: 700"_qs, u"----"_qs, u"DHI: 120"_qs},
         {{rtl, false}, {ltr, true}, {ltr, true}, {ltr, true}}},
        // A Latin key with an Arabic value between report lines reads with them.
        {"latin key", rtl, {u"تقرير"_qs, u"Attenuation: On"_qs, u"Material-mu: ماء, mu=0.2"_qs, u"Path (cm): 3"_qs},
         {{rtl, false}, {ltr, true}, {ltr, true}, {ltr, true}}},
        // A table's rows, its Arabic header too, left to right from the left.
        {"table", rtl, {u"الجدول"_qs, u"| الكتلة | القراءة |"_qs, u"| 10 | 9.98 |"_qs},
         {{rtl, false}, {ltr, true}, {ltr, true}}},
        {"table without outer bars", rtl,
         {u"الجدول"_qs, u"No | الكتلة (kg) | P_ref (bar) | الخطأ"_qs, u"---|----:|----:|---:"_qs, u"1 | 1.0 | 0.98 | 0.1"_qs},
         {{rtl, false}, {ltr, true}, {ltr, true}, {ltr, true}}},
        // A line with a single bar is no table.
        {"one bar", rtl, {u"الإجمالي: 5 kVAr | الفرق: 1 kVAr"_qs}, {{rtl, false}}},
        // A text with no Arabic line, and every text on a left-to-right page, keeps its side.
        {"no Arabic", rtl, {u"  - N=12,000"_qs, u"  - N=8,000"_qs}, {{ltr, false}, {ltr, false}}},
        {"left to right page", ltr, {u"Report"_qs, u"  - N=12,000"_qs, u"  - N=8,000"_qs},
         {{ltr, false}, {ltr, false}, {ltr, false}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::lineShapes(c.page, c.lines), c.expected) << c.what;
}

} // namespace
