// Right-to-left pages: Latin technical terms inside Arabic text keep their own order, and every
// line of a mixed text stands at the page's side.
#include "ui/page_parts.h"
#include "ui/report_view.h"
#include "ui/theme/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr char16_t kIsolate = 0x2066, kPop = 0x2069;

// The x of each boundary between two characters of run inside the laid-out text, in logical
// order (the run's own ends sit where it meets the other direction, so they say nothing).
std::vector<qreal> positionsOf(const QTextLine &line, const QString &text, const QString &run, int offset = 0)
{
    std::vector<qreal> xs;
    const qsizetype at = text.indexOf(run);
    EXPECT_GE(at, 0) << qPrintable(run);
    for (qsizetype k = 1; at >= 0 && k < run.size(); ++k)
        xs.push_back(line.cursorToX(int(at + k) + offset, QTextLine::Leading));
    return xs;
}

bool readsLeftToRight(const std::vector<qreal> &xs)
{
    // A zero-width joiner leaves two boundaries at one place.
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] < xs[i - 1])
            return false;
    return !xs.empty() && xs.back() > xs.front();
}

// Lays a one-line text out as the theme draws it on a right-to-left page.
struct Laid
{
    explicit Laid(const QString &text, bool asThePageShowsIt = true)
        : shown(asThePageShowsIt ? theme::pageText(Qt::RightToLeft, text) : text)
        , layout(shown, theme::bodyFont())
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(2000);
        layout.endLayout();
    }
    QString shown;
    QTextLayout layout;
    QTextLine line;
};

TEST(PageText, IsolatesLatinRunsOnlyInRightToLeftText)
{
    const QString iso(kIsolate), pop(kPop);
    struct Case
    {
        QString text;
        QString expected;
    };
    const QList<Case> cases = {
        {u"حاسبة 4-20mA / العملية"_qs, u"حاسبة "_qs + iso + u"4-20mA"_qs + pop + u" / العملية"_qs},
        {u"مثال: 6-XCV-505-B"_qs, u"مثال: "_qs + iso + u"6-XCV-505-B"_qs + pop},
        {u"الإزاحة الفعلية (0-based Offset): 4"_qs,
         u"الإزاحة الفعلية ("_qs + iso + u"0-based Offset"_qs + pop + u"): "_qs + iso + u"4"_qs + pop},
        {u"القطر (P1-P2) [m³/h]"_qs, u"القطر ("_qs + iso + u"P1-P2"_qs + pop + u") ["_qs + iso + u"m³/h"_qs + pop + u"]"_qs},
        {u"النتيجة: 25.0 °C"_qs, u"النتيجة: "_qs + iso + u"25.0 °C"_qs + pop},
        {u"درجة -5 °C"_qs, u"درجة "_qs + iso + u"-5 °C"_qs + pop},
        // An en dash written as the minus sign, and a range that follows it.
        {u"الوميض: ≈ –60°C"_qs, u"الوميض: ≈ "_qs + iso + u"–60°C"_qs + pop},
        {u"الوميض: ≈ –20…+20°C"_qs, u"الوميض: ≈ "_qs + iso + u"–20…+20°C"_qs + pop},
        // Brackets that open and close inside a formula belong to it.
        {u"القاعدة: P = B + S، S = (H + clearance) / tan(altitude)."_qs,
         u"القاعدة: "_qs + iso + u"P = B + S، S = (H + clearance) / tan(altitude)"_qs + pop + u"."_qs},
        {u"القطر (P1-P2 للأنبوب)"_qs, u"القطر ("_qs + iso + u"P1-P2"_qs + pop + u" للأنبوب)"_qs},
        {u"Q: التدفق، D1: القطر"_qs, u""_qs + iso + u"Q"_qs + pop + u": التدفق، "_qs + iso + u"D1"_qs + pop + u": القطر"_qs},
        // No right-to-left letters: the text keeps its own direction, untouched.
        {u"-5 °C"_qs, u"-5 °C"_qs},
        {u"Kvs = 12.5 m³/h"_qs, u"Kvs = 12.5 m³/h"_qs},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(theme::pageText(Qt::RightToLeft, c.text), c.expected) << qPrintable(c.text);
        EXPECT_EQ(theme::pageText(Qt::LeftToRight, c.text), c.text) << qPrintable(c.text);
    }
}

TEST(PageText, LatinTermsReadAsWrittenInArabic)
{
    struct Case
    {
        QString text;
        QString run;
    };
    const QList<Case> cases = {
        {u"حاسبة 4-20mA / العملية / النسبة المئوية"_qs, u"4-20mA"_qs},
        {u"الحساب بالجذر التربيعي لـ 4-20mA / DCS"_qs, u"4-20mA"_qs},
        {u"مثال: 6-XCV-505-B"_qs, u"6-XCV-505-B"_qs},
        {u"ست عشري (Hex): 0x4"_qs, u"0x4"_qs},
        {u"القاعدة: P = B + S، S = (H + clearance) / tan(altitude)."_qs, u"S = (H + clearance) / tan(altitude)"_qs},
        {u"الإزاحة الفعلية (0-based Offset): 4"_qs, u"0-based Offset"_qs},
        {u"درجة الحرارة: 25.0 °C"_qs, u"25.0 °C"_qs},
    };
    for (const Case &c : cases) {
        const Laid laid(c.text);
        EXPECT_TRUE(readsLeftToRight(positionsOf(laid.line, laid.shown, c.run))) << qPrintable(c.text);
    }
    // Without the isolates the bidirectional algorithm scrambles them ("20mA-4"): the check
    // above would see it.
    const Laid raw(cases[0].text, false);
    EXPECT_FALSE(readsLeftToRight(positionsOf(raw.line, raw.shown, cases[0].run)));
    const Laid tag(cases[2].text, false);
    EXPECT_FALSE(readsLeftToRight(positionsOf(tag.line, tag.shown, cases[2].run)));
}

// A multi-line result in a selectable label, as tool pages show it: every line stands at the
// right edge, also those that begin with a Latin symbol, and its terms keep their order.
TEST(PageText, MultiLineResultAlignsEveryLineToTheRight)
{
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    page.resize(360, 300);
    auto *layout = new QVBoxLayout(&page);
    QLabel *result = ui::resultLabel();
    layout->addWidget(result);
    const QStringList lines = {u"Kvs المطلوب: 12.5 m³/h"_qs, u"ΔP = 1.2 bar"_qs, u"النتيجة: 4-20mA"_qs,
                               u"Hex (ست عشري): 0x4"_qs};
    result->setText(lines.join(u'\n'));
    page.show();
    page.grab();
    const auto *document = result->findChild<QTextDocument *>();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->blockCount(), lines.size());
    const qreal right = document->textWidth();
    const QStringList runs = {u"12.5 m³/h"_qs, u"ΔP = 1.2 bar"_qs, u"4-20mA"_qs, u"0x4"_qs};
    int i = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++i) {
        const QTextLayout *blockLayout = block.layout();
        ASSERT_EQ(blockLayout->lineCount(), 1) << i;
        const QTextLine line = blockLayout->lineAt(0);
        // The right edge of the drawn text: the largest cursor position on the line.
        qreal edge = 0;
        for (int k = line.textStart(); k <= line.textStart() + line.textLength(); ++k)
            edge = qMax(edge, line.cursorToX(k));
        EXPECT_NEAR(edge, right, 2.0) << qPrintable(lines[i]);
        EXPECT_EQ(block.textDirection(), Qt::RightToLeft) << qPrintable(lines[i]);
        // Shown with its number and unit held together.
        EXPECT_TRUE(readsLeftToRight(positionsOf(line, block.text(), theme::unbrokenUnits(runs[i]))))
            << qPrintable(lines[i]);
    }
    // The label itself still holds the text as written.
    EXPECT_EQ(result->text(), lines.join(u'\n'));
}

TEST(PageText, ANumberAndItsUnitNeverBreakApart)
{
    // The spans of number and unit, and the text as shown with them held together.
    const struct
    {
        QString text;
        QStringList spans;
        QString shown;
    } cases[] = {
        {u"Class A: ±0.35 °C --> 99.65 - 100.35 °C"_qs, {u"5 °C"_qs, u"5 °C"_qs}, u"Class A: ±0.35\u00A0°C --> 99.65 - 100.35\u00A0°C"_qs},
        {u"TCR: 100 ppm/°C"_qs, {u"0 ppm/°C"_qs}, u"TCR: 100\u00A0ppm/\u2060°C"_qs},
        {u"Kv = 12.3 m³/h, 4 bar; 25%"_qs, {u"3 m³/h"_qs, u"4 bar"_qs, u"5%"_qs}, u"Kv = 12.3\u00A0m³/\u2060h, 4\u00A0bar; 25%"_qs},
        // A unit ends before a bracket and before Chinese text, which has no spaces.
        {u"Reseat: 10,313 bar(a)"_qs, {u"3 bar"_qs}, u"Reseat: 10,313\u00A0bar(a)"_qs},
        {u"低于 20.5°C（温度）"_qs, {u"5°C"_qs}, u"低于 20.5°C（温度）"_qs},
        {u"2%过渡过程"_qs, {u"2%"_qs}, u"2%过渡过程"_qs},
        // A unit ends at a break chance: "30%-->60%" may break after the arrow.
        {u"(30%-->\u200B60%-->\u200B100%)"_qs, {u"0%-->"_qs, u"0%-->"_qs, u"0%"_qs},
         u"(30%-->\u200B60%-->\u200B100%)"_qs},
        // A number before an ordinary word, or a number alone, is free to break.
        {u"Point 3 of 8 points"_qs, {}, u"Point 3 of 8 points"_qs},
    };
    for (const auto &c : cases) {
        QStringList spans;
        for (const auto &[start, end] : theme::unitSpans(c.text))
            spans << c.text.mid(start, end - start);
        EXPECT_EQ(spans, c.spans) << qPrintable(c.text);
        EXPECT_EQ(theme::unbrokenUnits(c.text), c.shown) << qPrintable(c.text);
        EXPECT_EQ(theme::unbrokenUnits(c.shown), c.shown) << qPrintable(c.text);
    }

    // A result label too narrow for the line wraps before the number, never before its unit.
    QWidget page;
    page.resize(150, 300);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *result = ui::resultLabel();
    layout->addWidget(result);
    result->setText(u"Temperature coefficient 100 ppm/°C"_qs);
    page.show();
    page.grab();
    const auto *document = result->findChild<QTextDocument *>();
    ASSERT_NE(document, nullptr);
    const QTextBlock block = document->begin();
    ASSERT_GE(block.layout()->lineCount(), 2);
    const QTextLine last = block.layout()->lineAt(block.layout()->lineCount() - 1);
    EXPECT_TRUE(block.text().mid(last.textStart()).startsWith(u"100"_qs)) << qPrintable(block.text().mid(last.textStart()));
    EXPECT_EQ(result->text(), u"Temperature coefficient 100 ppm/°C"_qs);
}

// A plain-text report, as report dialogs show it: on a right-to-left page every line stands at
// the right edge, Arabic lines read right to left with their signed numbers and units as
// written, Latin-only lines keep their own order; back on a left-to-right page it is plain again.
TEST(PageText, ReportViewLinesFollowThePage)
{
    QWidget page;
    page.resize(420, 300);
    auto *layout = new QVBoxLayout(&page);
    auto *view = new ui::ReportView;
    layout->addWidget(view);
    const QStringList lines = {u"الانحراف: -0.0138 Ω"_qs, u"cos φ = 0.95 --> Qc: 42.13 kVAr"_qs, u"إشارة 4-20mA للمرسل"_qs};
    view->setReport(lines.join(u'\n'));
    page.setLayoutDirection(Qt::RightToLeft);
    page.show();
    page.grab();
    const QStringList runs = {u"-0.0138 Ω"_qs, u"cos φ = 0.95 --> Qc: 42.13 kVAr"_qs, u"4-20mA"_qs};
    const qreal right = view->viewport()->width() - view->document()->documentMargin();
    int i = 0;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next(), ++i) {
        ASSERT_LT(i, lines.size());
        const QTextLayout *blockLayout = block.layout();
        ASSERT_EQ(blockLayout->lineCount(), 1) << i;
        const QTextLine line = blockLayout->lineAt(0);
        EXPECT_NEAR(line.naturalTextRect().translated(blockLayout->position()).right(), right, 2.0) << qPrintable(lines[i]);
        EXPECT_EQ(block.textDirection(), i == 1 ? Qt::LeftToRight : Qt::RightToLeft) << qPrintable(lines[i]);
        EXPECT_TRUE(readsLeftToRight(positionsOf(line, block.text(), runs[i]))) << qPrintable(lines[i]);
    }
    EXPECT_EQ(i, lines.size());
    EXPECT_EQ(view->report(), lines.join(u'\n'));

    page.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(view->toPlainText(), lines.join(u'\n'));
    EXPECT_EQ(view->document()->begin().blockFormat().alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
}

} // namespace
