// The text a label draws, composed from its text: units held to their numbers, Latin runs
// isolated, terms kept whole; never a character changed, doubled or dropped.
#include "core/label_text.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList spanTexts(const QString &text)
{
    QStringList out;
    for (const auto &[start, end] : core::unitSpans(text))
        out << text.mid(start, end - start);
    return out;
}

TEST(LabelText, ValuesThatTouchKeepEveryCharacter)
{
    const struct
    {
        QString text;
        QStringList spans;
        QString shown;
    } cases[] = {
        {u"AIT risk: T3 AIT(300°C) ≤ 200°C+100.0°C."_qs, {u"0°C"_qs, u"0°C"_qs, u"0°C"_qs}, {}},
        {u"20°C-25°C"_qs, {u"0°C"_qs, u"5°C"_qs}, {}},
        {u"5V/10mA"_qs, {u"5V"_qs, u"0mA"_qs}, {}},
        {u"10%-20%"_qs, {u"0%"_qs, u"0%"_qs}, {}},
        {u"4 mA−20 mA"_qs, {u"4 mA"_qs, u"0 mA"_qs}, u"4\u00A0mA−\u200B20\u00A0mA"_qs},
        // A unit with its own slash keeps it; an arrow stays with the unit before it.
        {u"12 m³/h+3 m³/h"_qs, {u"2 m³/h"_qs, u"3 m³/h"_qs}, u"12\u00A0m³/\u2060h+\u200B3\u00A0m³/\u2060h"_qs},
        {u"(30%-->\u200B60%)"_qs, {u"0%-->"_qs, u"0%"_qs}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(spanTexts(c.text), c.spans) << qPrintable(c.text);
        const QString shown = core::unbrokenUnits(c.text);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(shown, c.shown) << qPrintable(c.text);
        }
        const QString read = core::readableText(c.text);
        EXPECT_EQ(core::readableText(shown), read) << qPrintable(c.text);
        EXPECT_EQ(core::readableText(core::pageText(Qt::RightToLeft, u"الحد "_qs + shown)), u"الحد "_qs + read);
    }
}

// No line may start inside an arrow or a designation, nor with a dash, an ellipsis or a bracket
// alone.
TEST(LabelText, ArrowsAndLoneSignsStayWithTheWordBefore)
{
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {u"Standardsicherung --> Querschnitt"_qs, u"Standardsicherung -\u2060-\u2060> Querschnitt"_qs},
        {u"B <-- A"_qs, u"B <\u2060-\u2060- A"_qs},
        {u"99.65 - 100.35"_qs, u"99.65\u00A0- 100.35"_qs},
        {u"Weiter …"_qs, u"Weiter\u00A0…"_qs},
        {u"Wert ( 5 )"_qs, u"Wert\u00A0( 5\u00A0)"_qs},
        // A name stays with the value written straight after its colon; a colon before a space
        // is left as it is.
        {u"Stahl • EN:1.0038 • DIN:St37-2"_qs, u"Stahl • EN:\u20601.0038 • DIN:\u2060St37-2"_qs},
        {u"Zeit: 5"_qs, u"Zeit: 5"_qs},
        // A dash between words or in a word is left as it is.
        {u"Modbus-TCP a-b"_qs, u"Modbus-TCP a-b"_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(core::unbrokenUnits(c.text), c.shown) << qPrintable(c.text);
        EXPECT_EQ(core::unbrokenUnits(c.shown), c.shown) << qPrintable(c.text);
    }
}

// No line ends inside a unit written without its number, after the hyphen of a designation
// (where it would show a hyphen no word was broken at) or after a prefix joined to the next word.
TEST(LabelText, UnitsDesignationsAndJoinedPrefixesStayWhole)
{
    const QString nb(QChar(0x00A0));
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {u"Massenstrom [kg/h]"_qs, u"Massenstrom [kg/\u2060h]"_qs},
        {u"um ihn in kg/h umzurechnen."_qs, u"um ihn in kg/\u2060h umzurechnen."_qs},
        {u"Cp [kJ/kg·K], Ziel (m³/h) in Nl/min"_qs, u"Cp [kJ/\u2060kg·K], Ziel (m³/\u2060h) in Nl/\u2060min"_qs},
        // Words that are not units keep their break chance.
        {u"und/oder FS/Span kg/Tag"_qs, u"und/oder FS/Span kg/Tag"_qs},
        {u"Перепад давления ΔP (P1-P2)"_qs, u"Перепад давления ΔP (P1-\u2060P2)"_qs},
        {u"فرق الضغط ΔP (P1-P2)"_qs, u"فرق الضغط ΔP (P1-\u2060P2)"_qs},
        {u"Typ A-1, EN-1092"_qs, u"Typ A-\u20601, EN-\u20601092"_qs},
        // Between two numbers it is a range's dash; an Arabic word keeps its number as written.
        {u"Bereich 4-20 mA"_qs, u"Bereich 4-20\u00A0mA"_qs},
        {u"الإنذار-1 (ppm)"_qs, u"الإنذار-1 (ppm)"_qs},
        // Between two values a line may still break (a break chance after the unit's sign).
        {u"20°C-25°C"_qs, u"20°C-\u200B25°C"_qs},
        {u"القدرة الإسمية للوح الشمسي الواحد بالـ (واط W)"_qs, u"القدرة الإسمية للوح الشمسي الواحد بالـ"_qs + nb + u"(واط W)"_qs},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(core::unbrokenUnits(c.text), c.shown) << qPrintable(c.text);
        EXPECT_EQ(core::readableText(c.shown), c.text);
    }
}

// Texts made of numbers, units, signs, spaces and words in three scripts, read back from every
// composition a label applies: the same characters in the same order.
TEST(LabelText, EveryCompositionReadsAsWritten)
{
    const QStringList pieces{u"0"_qs,   u"25"_qs,   u"100.0"_qs, u"1,5"_qs, u"-"_qs,  u"+"_qs,   u"−"_qs,   u"±"_qs,
                             u"/"_qs,   u"."_qs,    u" "_qs,     u" "_qs,   u"\u00A0"_qs, u"°C"_qs, u"%"_qs, u"V"_qs,
                             u"mA"_qs,  u"m³/h"_qs, u"ppm/°C"_qs, u"kVAr"_qs, u"bar(a)"_qs, u"("_qs, u")"_qs, u"-->"_qs,
                             u"<--"_qs, u"="_qs,    u"≤"_qs,     u"×"_qs,   u"AIT"_qs, u"Kv"_qs,  u"الكثافة"_qs, u"حد"_qs,
                             u"温度"_qs, u"，"_qs,  u"\n"_qs,    u":"_qs,   u"…"_qs};
    QRandomGenerator random(64);
    const auto advance = [](QStringView term) { return 7.0 * term.size(); };
    // Taller the more break chances are gone: the height never stands in the way.
    const core::TextHeight height = [](const QString &) { return 20; };
    for (int round = 0; round < 4000; ++round) {
        QString text;
        const int count = 1 + random.bounded(12);
        for (int k = 0; k < count; ++k)
            text += pieces[random.bounded(pieces.size())];
        for (const Qt::LayoutDirection page : {Qt::LeftToRight, Qt::RightToLeft}) {
            const QString units = core::wrappedLabelText(text, 100, height);
            const QString held = core::wrappedLabelText(text, 60 + random.bounded(200), advance, 100, height);
            ASSERT_EQ(core::readableText(held), core::readableText(text)) << qPrintable(text);
            const QString shown = core::pageText(page, units);
            const QString whole = core::wholeTermsText(shown, 60 + random.bounded(200), advance, 100, height);
            for (const QString &composed : {units, shown, whole, core::paragraphText(page, text)})
                ASSERT_EQ(core::readableText(composed), core::readableText(text)) << qPrintable(text);
        }
        QList<core::TermSpan> spans = core::unitSpans(text);
        for (qsizetype k = 1; k < spans.size(); ++k)
            ASSERT_LE(spans[k - 1].end, spans[k].start) << qPrintable(text);
    }
}

// Where the held units would take more lines than the place has, the text stays as written.
TEST(LabelText, HeldUnitsOnlyWhereTheyFit)
{
    const QString text = u"Range 4 mA"_qs;
    const core::TextHeight byBreaks = [](const QString &t) { return t.contains(QChar(0x00A0)) ? 40 : 20; };
    EXPECT_EQ(core::wrappedLabelText(text, 20, byBreaks), text);
    EXPECT_EQ(core::wrappedLabelText(text, 40, byBreaks), u"Range 4\u00A0mA"_qs);
}

// A short last word (or one in brackets) never stands alone on a line: it, and the short words
// before it, hold to the word before them where the piece fits a line. Each character is one unit wide.
TEST(LabelText, ShortLastWordsHoldToTheWordBefore)
{
    const QString nb(QChar(0x00A0));
    const auto advance = [](QStringView piece) { return qreal(piece.size()); };
    const struct
    {
        QString text;
        qreal width;
        QString expected;
    } cases[] = {
        // A lone letter, a letter with a bracket, a letter with its index.
        {u"Leitwert σ = 1 / ρ"_qs, 40, u"Leitwert"_qs + nb + u"σ"_qs + nb + u"="_qs + nb + u"1"_qs + nb + u"/"_qs + nb + u"ρ"_qs},
        {u"القدرة بالـ (واط W)"_qs, 40, u"القدرة بالـ (واط"_qs + nb + u"W)"_qs},
        {u"Strom Ib = Fc·S / U₀"_qs, 40, u"Strom Ib = Fc·S"_qs + nb + u"/"_qs + nb + u"U₀"_qs},
        // A lone symbol in brackets; a number in brackets stays as it is.
        {u"Wurzel des Senders (√)"_qs, 40, u"Wurzel des Senders"_qs + nb + u"(√)"_qs},
        {u"Anzahl (12)"_qs, 40, u"Anzahl (12)"_qs},
        // An operand after a lone sign stays with it, and the short words before them.
        {u"X_C = 1/(ωC)   •   ω = 2πf"_qs, 40, u"X_C = 1/(ωC)   •   ω"_qs + nb + u"="_qs + nb + u"2πf"_qs},
        // Marks that draw nothing do not count; two words at the end of each line.
        {u"Wert \u2066W\u2069\nzwei a"_qs, 40, u"Wert"_qs + nb + u"\u2066W\u2069\nzwei"_qs + nb + u"a"_qs},
        // A longer last word, a number, a word alone and a text without spaces stay as they are.
        {u"Leistung in Watt"_qs, 40, u"Leistung in Watt"_qs},
        {u"Anzahl 12"_qs, 40, u"Anzahl 12"_qs},
        // A value after a label's colon holds to the label's last word, while they fit.
        {u"• सीरीज़-प्रतिरोध संदेह सूचकांक (Rs-index): 0.253"_qs, 40,
         u"• सीरीज़-प्रतिरोध संदेह सूचकांक (Rs-index):"_qs + nb + u"0.253"_qs},
        {u"Faktor (Rs-index): 0.253"_qs, 12, u"Faktor (Rs-index): 0.253"_qs},
        {u"Faktor (Rs-index): Wert"_qs, 40, u"Faktor (Rs-index): Wert"_qs},
        {u"V: 400.0 V, cosφ: 0.95, η: 0.98"_qs, 40, u"V: 400.0 V, cosφ: 0.95, η:"_qs + nb + u"0.98"_qs},
        {u"ρ"_qs, 40, u"ρ"_qs},
        {u"温度ρ"_qs, 40, u"温度ρ"_qs},
        // A bullet parts the items: a piece never reaches past it.
        {u"a = b   •   σ = 1 / ρ"_qs, 40, u"a = b   •   σ"_qs + nb + u"="_qs + nb + u"1"_qs + nb + u"/"_qs + nb + u"ρ"_qs},
        // Only as much as fits: the earliest words drop out.
        {u"Leitwert σ = 1 / ρ"_qs, 6, u"Leitwert σ = 1"_qs + nb + u"/"_qs + nb + u"ρ"_qs},
        {u"Leitwert ρ"_qs, 5, u"Leitwert ρ"_qs},
        // A last word that may break after its slash or hyphen before one or two letters holds
        // whole; a longer piece, a number after it or a word wider than the line keeps the break.
        {u"Kompensationsfaktor MS/NS"_qs, 40, u"Kompensationsfaktor MS/\u2060NS"_qs},
        {u"Spannung L-N"_qs, 40, u"Spannung L-\u2060N"_qs},
        {u"Faktor MS/NS/LS"_qs, 40, u"Faktor MS/NS/\u2060LS"_qs},
        {u"Faktor Mittel/Nieder"_qs, 40, u"Faktor Mittel/Nieder"_qs},
        {u"Bereich 10-20"_qs, 40, u"Bereich 10-20"_qs},
        {u"Faktor MS/NS"_qs, 4, u"Faktor MS/NS"_qs},
        // A short word after a dash or a bullet takes the mark and the word before it; a dash at
        // the end is such a word. A longer piece after a bullet still stops at it.
        {u"Wärmeleistung – ΔT"_qs, 40, u"Wärmeleistung"_qs + nb + u"–\u2060"_qs + nb + u"ΔT"_qs},
        {u"00:00.00 • —"_qs, 40, u"00:00.00"_qs + nb + u"•"_qs + nb + u"—"_qs},
        {u"Zeit • a b"_qs, 40, u"Zeit • a"_qs + nb + u"b"_qs},
        // Without spaces, the last character holds to the one before it, its punctuation after it.
        {u"缺少的值将自动计算。"_qs, 40, u"缺少的值将自动计\u2060算。"_qs},
        {u"技术员姓名 (可选)"_qs, 40, u"技术员姓名 (可\u2060选)"_qs},
        {u"活度 (g, Bq, MBq 等)。"_qs, 40, u"活度 (g, Bq, MBq"_qs + nb + u"等)。"_qs},
        {u"测量值\n计算\n准"_qs, 40, u"测量\u2060值\n计\u2060算\n准"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::holdShortEnds(c.text, c.width, advance), c.expected) << qPrintable(c.text);
}

} // namespace
