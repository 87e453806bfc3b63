// Right-to-left pages: Latin technical terms inside Arabic text keep their own order, and every
// line of a mixed text stands at the page's side.
#include "support/drawn_text.h"

#include "support/ui_driver.h"
#include "ui/controls/chip.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/hub_button.h"
#include "ui/layout/page_parts.h"
#include "ui/text/report_view.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr char16_t kIsolate = 0x2066, kPop = 0x2069;

// The x of each boundary between two characters of run inside the laid-out text, in logical
// order (the run's own ends sit where it meets the other direction, so they say nothing).
// The run may stand in the text kept whole: its spaces no-break ones, a word joiner after its
// slashes and dashes.
std::vector<qreal> positionsOf(const QTextLine &line, const QString &text, const QString &run, int offset = 0)
{
    QString pattern;
    for (const QChar c : run) {
        pattern += c == u' ' ? u"[ \u00A0]"_qs : QRegularExpression::escape(QString(c));
        if (c == u'-' || c == u'/')
            pattern += u"\u2060?"_qs;
    }
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    std::vector<qreal> xs;
    EXPECT_TRUE(m.hasMatch()) << qPrintable(run);
    for (qsizetype k = m.capturedStart() + 1; m.hasMatch() && k < m.capturedEnd(); ++k)
        xs.push_back(line.cursorToX(int(k) + offset, QTextLine::Leading));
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
        // A term in brackets belongs with its brackets, and with its value after a colon, to
        // one run.
        {u"الإزاحة الفعلية (0-based Offset): 4"_qs, u"الإزاحة الفعلية "_qs + iso + u"(0-based Offset): 4"_qs + pop},
        {u"القطر (P1-P2) [m³/h]"_qs, u"القطر "_qs + iso + u"(P1-P2) [m³/h]"_qs + pop},
        {u"النتيجة: 25.0 °C"_qs, u"النتيجة: "_qs + iso + u"25.0 °C"_qs + pop},
        {u"درجة -5 °C"_qs, u"درجة "_qs + iso + u"-5 °C"_qs + pop},
        {u"المستوى (%H, m)"_qs, u"المستوى "_qs + iso + u"(%H, m)"_qs + pop},
        {u"الفئة (±%FS)"_qs, u"الفئة "_qs + iso + u"(±%FS)"_qs + pop},
        // A range stays on one line, with the "+" written after it.
        {u"عالية (2000–6000+ دورة)"_qs, u"عالية ("_qs + iso + u"2000–\u20606000+"_qs + pop + u" دورة)"_qs},
        // An en dash written as the minus sign, and a range that follows it.
        {u"الوميض: ≈ –60°C"_qs, u"الوميض: ≈ "_qs + iso + u"–60°C"_qs + pop},
        {u"الوميض: ≈ –20…+20°C"_qs, u"الوميض: ≈ "_qs + iso + u"–20…+20°C"_qs + pop},
        // Brackets that open and close inside a formula belong to it; an Arabic comma parts
        // two formulas, each read as written, in the page's order.
        {u"القاعدة: P = B + S، S = (H + clearance) / tan(altitude)."_qs,
         u"القاعدة: "_qs + iso + u"P = B + S"_qs + pop + u"، "_qs + iso + u"S = (H + clearance) / tan(altitude)"_qs + pop + u"."_qs},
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
        {u"المستوى (%H, m)"_qs, u"%H, m"_qs},
        {u"عالية (2000–6000+ دورة)"_qs, u"6000+"_qs},
        {u"AC: المعامل √3·U"_qs, u"√3·U"_qs},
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
        // A line without Arabic reads in its own direction, at the page's side all the same.
        EXPECT_EQ(block.textDirection(), i == 1 ? Qt::LeftToRight : Qt::RightToLeft) << qPrintable(lines[i]);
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
        {u"Class A: ±0.35 °C --> 99.65 - 100.35 °C"_qs, {u"5 °C"_qs, u"5 °C"_qs}, u"Class A: ±0.35\u00A0°C -\u2060-\u2060> 99.65\u00A0- 100.35\u00A0°C"_qs},
        {u"TCR: 100 ppm/°C"_qs, {u"0 ppm/°C"_qs}, u"TCR: 100\u00A0ppm/\u2060°C"_qs},
        {u"Kv = 12.3 m³/h, 4 bar; 25%"_qs, {u"3 m³/h"_qs, u"4 bar"_qs, u"5%"_qs}, u"Kv = 12.3\u00A0m³/\u2060h, 4\u00A0bar; 25%"_qs},
        // A unit ends before a bracket and before Chinese text, which has no spaces.
        {u"Reseat: 10,313 bar(a)"_qs, {u"3 bar"_qs}, u"Reseat: 10,313\u00A0bar(a)"_qs},
        {u"低于 20.5°C（温度）"_qs, {u"5°C"_qs}, u"低于 20.5°C（温度）"_qs},
        {u"2%过渡过程"_qs, {u"2%"_qs}, u"2%过渡过程"_qs},
        // A unit ends at a break chance: "30%-->60%" may break after the arrow, never inside it.
        {u"(30%-->\u200B60%-->\u200B100%)"_qs, {u"0%-->"_qs, u"0%-->"_qs, u"0%"_qs},
         u"(30%-\u2060-\u2060>\u200B60%-\u2060-\u2060>\u200B100%)"_qs},
        // A dash alone in place of a value stays with its unit; a dash between numbers is no value.
        {u"(V): - V\n功率: — W"_qs, {u"- V"_qs, u"— W"_qs}, u"(V): -\u2060\u00A0V\n功率: —\u2060\u00A0W"_qs},
        {u"4 - 6 mA"_qs, {u"6 mA"_qs}, u"4\u00A0- 6\u00A0mA"_qs},
        // A number before an ordinary word, or a number alone, is free to break.
        {u"Point 3 of 8 points"_qs, {}, u"Point 3 of 8 points"_qs},
    };
    for (const auto &c : cases) {
        QStringList spans;
        for (const auto &[start, end] : core::unitSpans(c.text))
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

    // Nor a dash in place of a missing value: at every width "- V" stands on one line.
    result->setText(u"端线之间的直流绝对电位差 / 绝对总电压 (V): - V"_qs);
    for (int width = 80; width <= 400; width += 6) {
        page.resize(width, 300);
        page.grab();
        const QTextBlock shown = result->findChild<QTextDocument *>()->begin();
        const qsizetype dash = shown.text().lastIndexOf(u'-');
        ASSERT_GT(dash, 0);
        const QTextLine line = shown.layout()->lineForTextPosition(int(dash));
        EXPECT_GE(line.textStart() + line.textLength(), shown.text().size()) << width;
    }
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

// The widget as drawn on a white ground.
QImage shotOf(QWidget *w)
{
    QImage shot(w->size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    painter.drawPixmap(0, 0, w->grab());
    return shot;
}

// Where "1 WWWWWW" as drawn in area has its space: the start of the widest gap between the
// columns that hold ink, as a share of the text's width (near 0 when "1" stands at the left).
double spaceShare(const QImage &shot, const QRect &area, QRgb background)
{
    std::vector<int> ink;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < qGray(background) - 60) {
                ink.push_back(x);
                break;
            }
    EXPECT_GT(ink.size(), 10u);
    if (ink.size() < 2)
        return 1.0;
    int gapAt = ink.front(), gap = 0;
    for (std::size_t i = 1; i < ink.size(); ++i)
        if (ink[i] - ink[i - 1] > gap) {
            gap = ink[i] - ink[i - 1];
            gapAt = ink[i - 1];
        }
    return double(gapAt - ink.front()) / (ink.back() - ink.front());
}

// A page of an application in Arabic, shown once its widgets are added.
struct ArabicPage
{
    explicit ArabicPage(int height)
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        page.setLayoutDirection(Qt::RightToLeft);
        page.resize(360, height);
        layout = new QVBoxLayout(&page);
    }
    ~ArabicPage() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    void show()
    {
        page.show();
        testing_ui::settle();
    }
    QWidget page;
    QVBoxLayout *layout = nullptr;
};

} // namespace

// A drop-down's choice without Arabic letters on a right-to-left page keeps its own order
// ("4-20 mA", not "mA 4-20"): the narrow "1" stands before the wide letters, at the left.
TEST(PageText, DropDownChoiceWithoutArabicKeepsItsOrder)
{
    ArabicPage arabic(120);
    auto *drop = new ui::DropDown;
    drop->addItem(u"1 WWWWWW"_qs);
    arabic.layout->addWidget(drop);
    arabic.show();
    QStyleOptionComboBox opt;
    opt.initFrom(drop->combo());
    const QRect field = drop->combo()->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                               QStyle::SC_ComboBoxEditField, drop->combo());
    const QImage shot = shotOf(drop->combo());
    // The space after "1" lies in the left part of the text.
    EXPECT_LT(spaceShare(shot, field, shot.pixel(field.center().x(), field.top() + 1)), 0.25);
    // And the text stands at the right: its last ink beyond the middle of the field.
    int lastInk = 0;
    for (int x = field.left(); x <= field.right(); ++x)
        for (int y = field.top(); y <= field.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 100)
                lastInk = x;
    EXPECT_GT(lastInk, field.center().x());

    // Also where the box is drawn through another painter: "1/16\"" as written, at the right.
    drop->addItem(u"1/16\""_qs);
    drop->setCurrentIndex(1);
    QList<test::DrawnRun> runs;
    for (const auto &run : test::drawnText(drop->combo()))
        if (run.text.contains(u'1'))
            runs << run;
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(test::readDrawnText(runs, Qt::LeftToRight), u"1/16\""_qs);
    for (const auto &run : runs)
        EXPECT_GT(run.origin.x(), field.center().x()) << qPrintable(run.text);
}

// A selectable value without Arabic letters stands at the side of a right-to-left page that its
// alignment gives, like its Arabic neighbours: a trailing one at the left, a leading one
// ("I = 14.151 A" of a result) at the right.
TEST(PageText, ValueWithoutArabicStandsAtThePageSide)
{
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    page.resize(360, 200);
    auto *layout = new QVBoxLayout(&page);
    const struct
    {
        QString text;
        Qt::Alignment alignment;
        bool atLeft;
    } cases[] = {
        {u"3.20 V"_qs, Qt::AlignTrailing, true},
        {u"ليثيوم (LFP)"_qs, Qt::AlignTrailing, true},
        {u"I = 14.151 A"_qs, Qt::AlignLeading, false},
        {u"التيار = 14.151 A"_qs, Qt::AlignLeading, false},
    };
    QList<QLabel *> values;
    for (const auto &c : cases) {
        QLabel *value = ui::resultLabel(16, QFont::Bold);
        value->setAlignment(c.alignment | Qt::AlignVCenter);
        value->setText(c.text);
        layout->addWidget(value);
        values << value;
    }
    page.show();
    page.grab();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto *document = values[i]->findChild<QTextDocument *>();
        ASSERT_NE(document, nullptr);
        const QTextLine line = document->begin().layout()->lineAt(0);
        // Where the drawn text begins and ends.
        qreal left = line.cursorToX(0), right = left;
        for (int k = 0; k <= line.textLength(); ++k) {
            left = qMin(left, line.cursorToX(k));
            right = qMax(right, line.cursorToX(k));
        }
        if (cases[i].atLeft)
            EXPECT_LT(left, 10.0) << qPrintable(cases[i].text);
        else
            EXPECT_GT(right, values[i]->width() - 10.0) << qPrintable(cases[i].text);
    }
}

// A chip "50 ppm" on a right-to-left page reads as written: the number before its unit.
TEST(PageText, WrapButtonWithoutArabicKeepsItsOrder)
{
    ArabicPage arabic(80);
    auto *chip = new ui::Chip(u"1 WWWWWW"_qs);
    arabic.layout->addWidget(chip, 0, Qt::AlignRight);
    arabic.show();
    const QImage shot = shotOf(chip);
    // Inside the chip's border.
    const QRect inside = QRect(QPoint(0, 0), shot.size()).adjusted(6, 6, -7, -7);
    EXPECT_LT(spaceShare(shot, inside, shot.pixel(shot.width() / 2, shot.height() / 2 - 12)), 0.25);
}

// A wide button with an icon on a right-to-left page: its label stands beside the icon, at
// the icon's left, not at the far edge of the button.
TEST(PageText, ButtonLabelStaysBesideItsIconRightToLeft)
{
    ArabicPage arabic(80);
    auto *button = new QPushButton(u"طور واحد"_qs);
    QPixmap square(16, 16);
    square.fill(Qt::red);
    button->setIcon(QIcon(square));
    button->setIconSize(QSize(16, 16));
    arabic.layout->addWidget(button);
    arabic.show();
    const QImage shot = button->grab().toImage();
    // The label's ink differs from the button's face, sampled inside its left end.
    const int face = qGray(shot.pixel(12, shot.height() / 2));
    int iconLeft = shot.width(), textRight = -1;
    for (int x = 12; x < shot.width() - 12; ++x)
        for (int y = 4; y < shot.height() - 4; ++y) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                iconLeft = qMin(iconLeft, x);
            else if (std::abs(qGray(c.rgb()) - face) > 80)
                textRight = qMax(textRight, x);
        }
    ASSERT_LT(iconLeft, shot.width());
    ASSERT_GE(textRight, 0);
    EXPECT_LT(textRight, iconLeft);
    EXPECT_LT(iconLeft - textRight, 16);
}

// A field's hint on a right-to-left page reads as the page's labels do: its Latin runs in their
// own order ("6-XCV-505-B", not "XCV-505-B-6"), at the side where typing begins; below the field,
// whole, where the field is too narrow for it.
TEST(PageText, FieldHintReadsAsWrittenRightToLeft)
{
    struct Case
    {
        QString hint;
        Qt::LayoutDirection reading;
        int width;
        QString read; // as a reader takes it, spaces left out
    };
    const Case cases[] = {
        {u"مثال: 6-XCV-505-B"_qs, Qt::RightToLeft, 360, u"مثال:6-XCV-505-B"_qs},
        {u"مخرج 4-20mA للمرسل"_qs, Qt::RightToLeft, 360, u"مخرج4-20mAللمرسل"_qs},
        {u"6-XCV-505-B"_qs, Qt::LeftToRight, 360, u"6-XCV-505-B"_qs},
        {u"مثال: 6-XCV-505-B"_qs, Qt::RightToLeft, 130, u"مثال:6-XCV-505-B"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.hint + u' ' + QString::number(c.width)));
        ArabicPage arabic(120);
        arabic.page.resize(c.width, 120);
        auto *field = new ui::TextField(u"رقم"_qs);
        field->setHint(c.hint);
        arabic.layout->addWidget(field);
        arabic.show();
        QWidget *below = field->findChild<QLabel *>(u"fieldHint"_qs);
        below = below && below->isVisible() ? below : nullptr;
        EXPECT_EQ(below != nullptr, c.width < 200);
        EXPECT_EQ(field->edit()->placeholderText().isEmpty(), below != nullptr);
        QWidget *drawing = below ? below : field->edit();
        const auto runs = test::drawnText(drawing);
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_TRUE(test::readDrawnText(runs, c.reading).startsWith(c.read)) << qPrintable(test::readDrawnText(runs, c.reading));
        qreal right = 0;
        for (const auto &run : runs)
            right = qMax(right, run.origin.x() + run.width);
        EXPECT_GT(right, drawing->width() - 30);
        EXPECT_EQ(field->hint(), c.hint);
    }
    // Back on a left-to-right page the hint is the text as it stands.
    ui::TextField field;
    field.setLayoutDirection(Qt::RightToLeft);
    field.setHint(cases[0].hint);
    field.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(field.edit()->placeholderText(), cases[0].hint);
}

// A hub button's label without Arabic letters reads in its own order on a right-to-left page
// ("4-20 mA", not "mA 4-20"), at the page's side beside its icon.
TEST(PageText, HubButtonLabelWithoutArabicKeepsItsOrder)
{
    for (const auto form : {ui::HubButton::Form::Row, ui::HubButton::Form::Tinted}) {
        ArabicPage arabic(120);
        auto *button = new ui::HubButton(form, ui::Icon::material(u"build"), u"4-20 mA"_qs, Qt::darkBlue);
        arabic.layout->addWidget(button);
        arabic.show();
        QList<test::DrawnRun> runs;
        for (const auto &run : test::drawnText(button))
            if (std::any_of(run.text.cbegin(), run.text.cend(), [](QChar c) { return c.isDigit() || c == u'm'; }))
                runs << run;
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_EQ(test::readDrawnText(runs, Qt::LeftToRight), u"4-20mA"_qs) << int(form);
        for (const auto &run : runs)
            EXPECT_GT(run.origin.x() + run.width, button->width() * 0.7) << int(form);
    }
}

// A plain wrapping label on a right-to-left page keeps every line inside its rectangle: no line
// stands off its side by the width of the space it broke at.
TEST(PageText, WrappedLabelLinesStayInsideRightToLeft)
{
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    auto *label = new QLabel(u"يجب أن تكون قيمة المقاومة ضمن الحدود المسموح بها قبل بدء القياس، وإلا فأعد "
                             u"المعايرة وتحقق من توصيل الأسلاك والمسبار عند درجة حرارة 25 °C"_qs,
                             &page);
    label->setWordWrap(true);
    const QFontMetricsF fm(label->font());
    int checked = 0;
    for (int width = 150; width <= 420; ++width) {
        label->resize(width, label->heightForWidth(width));
        page.resize(label->size());
        const QRectF area = label->contentsRect();
        const auto runs = test::drawnText(label);
        ASSERT_FALSE(runs.isEmpty()) << width;
        for (const auto &run : runs) {
            // The glyphs only: the spaces at a run's ends show nothing.
            const qsizetype spaces = run.text.size() - QStringView(run.text).trimmed().size();
            const qsizetype lead = std::find_if_not(run.text.begin(), run.text.end(), [](QChar c) { return c.isSpace(); })
                                   - run.text.begin();
            const qreal leading = fm.horizontalAdvance(run.text.left(lead));
            const qreal trailing = fm.horizontalAdvance(run.text.right(spaces - lead));
            const qreal left = run.origin.x() + (run.rightToLeft ? trailing : leading);
            const qreal right = run.origin.x() + run.width - (run.rightToLeft ? leading : trailing);
            EXPECT_GE(left, area.left() - 0.5) << width << ' ' << qPrintable(run.text);
            EXPECT_LE(right, area.right() + 1.5) << width << ' ' << qPrintable(run.text);
            ++checked;
        }
    }
    EXPECT_GT(checked, 271);
}

TEST(PageText, PlainLabelLinesTakeTheirOwnDirection)
{
    // A quick report in a plain label: the Arabic title at the right, the block of left-to-right
    // lines beside it at the right too, its lines starting at one edge, each read as written (the
    // bullet's dash before its values).
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    auto *label = new QLabel(u"تقرير سريع\n  - N=12,000, H=100%\n  - T=25 °C"_qs, &page);
    label->setWordWrap(true);
    label->resize(360, label->heightForWidth(360));
    page.resize(label->size());
    const auto runs = test::drawnText(label);
    QStringList lines = test::drawnLines(runs);
    for (QString &line : lines)
        line.remove(u' ').remove(QChar(0x00A0));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.mid(1), QStringList({u"-N=12,000,H=100%"_qs, u"-T=25°C"_qs}));
    QList<qreal> blockLefts;
    qreal blockRight = 0;
    for (const auto &run : runs) {
        if (run.text.contains(u"N=") || run.text.contains(u"T=")) {
            blockLefts << run.origin.x();
            blockRight = qMax(blockRight, run.origin.x() + run.width);
        } else if (run.text.contains(u"تقرير")) {
            EXPECT_GT(run.origin.x() + run.width, 350) << qPrintable(run.text);
        }
    }
    ASSERT_EQ(blockLefts.size(), 2);
    EXPECT_NEAR(blockLefts[0], blockLefts[1], 1);
    EXPECT_GT(blockRight, 350);
}

// The same in a label whose text can be selected (laid out in a document): the block stands at
// the right beside the title, flush with it, and narrowed again it keeps each line whole where
// it fits.
TEST(PageText, SelectableLabelLinesStandTogetherAtEveryWidth)
{
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    auto *label = new QLabel(u"تقرير سريع\nPmax: 550.0 W → 511.5 W\nVoc: 49.50 V → 46.63 V"_qs, &page);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    page.show();
    for (const int width : {1400, 360, 1400}) {
        SCOPED_TRACE(width);
        label->resize(width, label->heightForWidth(width));
        page.resize(label->size());
        QCoreApplication::processEvents();
        const auto runs = test::drawnText(label);
        QStringList lines = test::drawnLines(runs);
        ASSERT_EQ(lines.size(), 3) << qPrintable(lines.join(u" / "_qs));
        qreal blockRight = 0, titleRight = 0;
        // The block's pieces: every run but the Arabic title's. Its widest line ends where the
        // title ends.
        for (const auto &run : runs)
            if (!run.text.contains(u"تقرير"))
                blockRight = qMax(blockRight, run.origin.x() + run.width);
            else
                titleRight = run.origin.x() + run.width;
        EXPECT_GT(blockRight, width - 20);
        EXPECT_NEAR(blockRight, titleRight, 2);
    }
}

TEST(PageText, PlainLabelLinesKeepTheirTermsWhole)
{
    // A result of several lines: the Arabic title and a left-to-right line of inputs, which
    // wraps between its terms, never inside one that fits the line.
    QWidget page;
    page.setLayoutDirection(Qt::RightToLeft);
    auto *label = new QLabel(u"الطور: ثلاثي الأطوار (3P)\nP: 10.0 kW، V: 400.0 V، cosφ: 0.95، η: 0.98"_qs, &page);
    label->setWordWrap(true);
    const QStringList terms{u"P:10.0kW"_qs, u"V:400.0V"_qs, u"cosφ:0.95"_qs, u"η:0.98"_qs};
    QStringList broken;
    for (int width = 120; width <= 360; width += 4) {
        label->resize(width, label->heightForWidth(width));
        page.resize(label->size());
        QStringList lines = test::drawnLines(test::drawnText(label));
        for (QString &line : lines)
            line.remove(u' ').remove(QChar(0x00A0));
        for (const QString &term : terms)
            if (std::none_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(term); }))
                broken << u"%1 at %2: %3"_qs.arg(term).arg(width).arg(lines.join(u" / "_qs));
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(u'\n'));
}
