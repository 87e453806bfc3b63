#include "ui/controls/wrap_button.h"

#include "l10n/localization_controller.h"
#include "support/layout_check.h"
#include "ui/text/line_breaks.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(WrapButton, TakesTheHeightOfItsLinesInAColumn)
{
    auto page = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(page.get());
    auto *shortOne = new ui::WrapButton(u"Copy"_qs);
    auto *longOne = new ui::WrapButton(u"Copy the whole report of the as-found and the as-left test as text"_qs);
    column->addWidget(shortOne);
    column->addWidget(longOne);
    column->addStretch(1);
    page->resize(1000, 600);
    page->show();
    settle();
    const int oneLine = shortOne->height();
    EXPECT_EQ(longOne->height(), oneLine);
    EXPECT_EQ(longOne->heightForWidth(longOne->width()), oneLine);

    // Narrow: the long label takes several lines and the button grows with them; wide again,
    // it shrinks back.
    page->resize(160, 600);
    settle();
    EXPECT_GT(longOne->height(), oneLine + 10);
    EXPECT_EQ(longOne->height(), longOne->heightForWidth(longOne->width()));
    EXPECT_EQ(shortOne->height(), oneLine);
    page->resize(1000, 600);
    settle();
    EXPECT_EQ(longOne->height(), oneLine);
}

TEST(WrapButton, OneLineOfATallScriptIsOneLine)
{
    auto page = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(page.get());
    auto *arabic = new ui::WrapButton(u"نسخ التقرير"_qs);
    column->addWidget(arabic);
    column->addStretch(1);
    page->resize(600, 400);
    page->show();
    settle();
    EXPECT_EQ(arabic->heightForWidth(arabic->width()), QPushButton(u"نسخ التقرير"_qs).sizeHint().height());
}

TEST(WrapButton, ItsWidthHintHoldsAShapedLabelOnOneLine)
{
    // Arabic, with and without an icon: at the width it asks for, the label stays one line.
    for (const bool withIcon : {false, true}) {
        auto page = std::make_unique<QWidget>();
        page->setLayoutDirection(Qt::RightToLeft);
        auto *row = new QHBoxLayout(page.get());
        auto *button = new ui::WrapButton(u"إعادة ضبط وتصفير"_qs);
        if (withIcon) {
            QPixmap pixmap(20, 20);
            pixmap.fill(Qt::black);
            button->setIcon(QIcon(pixmap));
        }
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addWidget(button);
        row->addStretch(1);
        page->resize(800, 200);
        page->show();
        settle();
        EXPECT_EQ(button->width(), button->sizeHint().width());
        EXPECT_EQ(button->heightForWidth(button->width()), button->heightForWidth(100000)) << withIcon;
    }
}

TEST(WrapButton, AWordTooLongForItsRoomIsNeverCutAtTheEdges)
{
    // A word too long for the room beside the icon takes the icon's room and is drawn whole;
    // one wider than the whole button breaks between letters: as much ink as on one wide line.
    auto page = std::make_unique<QWidget>();
    auto *column = new QVBoxLayout(page.get());
    auto *button = new ui::WrapButton(u"Сформировать отчет"_qs);
    QPixmap glyph(20, 20);
    glyph.fill(Qt::lightGray);
    button->setIcon(QIcon(glyph));
    button->setStyleSheet(u"QPushButton { background: white; color: black; border: none; padding: 4px 16px; }"_qs);
    column->addWidget(button);
    column->addStretch(1);
    page->show();
    const int margins = column->contentsMargins().left() + column->contentsMargins().right();
    const int word = button->fontMetrics().horizontalAdvance(u"Сформировать"_qs);
    // The text's ink (the icon is light): its extent and its amount.
    const auto ink = [button](int *left, int *right) {
        const QImage img = button->grab().toImage();
        int amount = 0;
        *left = img.width();
        *right = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    *left = qMin(*left, x);
                    *right = qMax(*right, x);
                    ++amount;
                }
        return amount;
    };
    int left = 0, right = 0;
    page->resize(600, 400);
    settle();
    const int whole = ink(&left, &right);
    for (const int room : {word + 10, word - 20}) {
        SCOPED_TRACE(room);
        page->resize(room + 32 + margins, 400);
        settle();
        const int amount = ink(&left, &right);
        ASSERT_GE(right, 0);
        EXPECT_GE(left, 16 - 1);
        EXPECT_LE(right, button->width() - 16);
        EXPECT_GT(amount, whole * 9 / 10);
        EXPECT_EQ(button->height(), button->heightForWidth(button->width()));
    }
    // Without an icon too: a word wider than the button breaks, never runs past its edges.
    button->setIcon(QIcon());
    button->setText(u"AKTUALISIEREN"_qs);
    const int upper = button->fontMetrics().horizontalAdvance(u"AKTUALISIEREN"_qs);
    page->resize(upper - 20 + 32 + margins, 400);
    settle();
    const int oneLine = button->fontMetrics().height();
    ASSERT_GE(ink(&left, &right), 0);
    EXPECT_GE(left, 16 - 1);
    EXPECT_LE(right, button->width() - 16);
    EXPECT_GE(button->height(), button->heightForWidth(button->width()));
    EXPECT_GT(button->heightForWidth(button->width()), button->heightForWidth(2 * upper) + oneLine / 2);
}

// On a right-to-left page a date or a term inside an Arabic label reads as written
// ("2026-12-16", not "16-12-2026"): the button draws it as the page's isolated text.
TEST(WrapButton, LatinRunsInArabicReadAsWritten)
{
    const auto render = [](const QString &text) {
        QWidget page;
        page.setLayoutDirection(Qt::RightToLeft);
        auto *column = new QVBoxLayout(&page);
        auto *button = new ui::WrapButton(text);
        column->addWidget(button);
        page.resize(360, 120);
        page.show();
        settle();
        return button->grab().toImage();
    };
    const QString iso(QChar(0x2066)), pop(QChar(0x2069));
    const QImage drawn = render(u"التاريخ: 2026-12-16 03:33"_qs);
    EXPECT_EQ(drawn, render(u"التاريخ: "_qs + iso + u"2026-12-16 03:33"_qs + pop));
    // Drawn as written (inside an isolate of its own the text stays as it is), the digits group
    // around the hyphens the other way: the check above sees it.
    EXPECT_NE(drawn, render(QChar(0x2067) + u"التاريخ: 2026-12-16 03:33"_qs + pop));
}

// A German word too wide beside the icon breaks at a syllable, drawn with a hyphen: the button
// gives it the icon's room instead, and from its unbroken width down to its icon's room it reads
// whole on one line. Only narrower than its word does a hyphen show, which the layout check sees.
TEST(WrapButton, AWordBrokenAtASyllableTakesTheIconsRoom)
{
    const Locale before = localizationController().locale();
    localizationController().setLocale(Locale(u"de"_qs));
    QPixmap glyph(20, 20);
    glyph.fill(Qt::black);
    const auto problemsAt = [&](int width) {
        QWidget page;
        auto *row = new QHBoxLayout(&page);
        row->setContentsMargins(0, 0, 0, 0);
        auto *button = new ui::WrapButton(u"Kalibrierprotokoll"_qs);
        button->setIcon(QIcon(glyph));
        button->setFixedWidth(width);
        row->addWidget(button);
        row->addStretch(1);
        page.resize(600, 200);
        page.show();
        settle();
        return std::pair(testing_ui::layoutProblems(&page), button->unbrokenWidth());
    };
    const int unbroken = problemsAt(400).second;
    for (int width : {unbroken, unbroken + 10, unbroken + 20})
        EXPECT_EQ(problemsAt(width).first, QStringList()) << width;
    const QStringList narrow = problemsAt(unbroken - 20).first;
    ASSERT_EQ(narrow.size(), 1);
    EXPECT_TRUE(narrow.first().contains(u"with a hyphen"_qs)) << qPrintable(narrow.first());
    localizationController().setLocale(before);
}

// A line that ends at a soft hyphen (a syllable break) ends with a word broken by a hyphen, as
// one broken between two letters where the word has no syllables to break at.
TEST(LineBreaks, ALineEndingAtASyllableEndsWithAHyphen)
{
    const QFont font;
    const QFontMetricsF metrics(font);
    const auto brokenLines = [&](const QString &text, qreal width) {
        QTextLayout layout;
        ui::breakParagraph(layout, Qt::LeftToRight, text, font, Qt::AlignLeading, width);
        QList<std::pair<bool, bool>> out;
        for (int i = 0; i + 1 < layout.lineCount(); ++i)
            out << std::pair(ui::endsInsideWord(layout, layout.lineAt(i)), ui::endsWithHyphen(layout, layout.lineAt(i)));
        return out;
    };
    const Locale before = localizationController().locale();
    localizationController().setLocale(Locale(u"de"_qs));
    const qreal word = metrics.horizontalAdvance(u"Kalibrierprotokoll"_qs);
    const auto syllable = brokenLines(u"Kalibrierprotokoll"_qs, word * 0.7);
    ASSERT_FALSE(syllable.isEmpty());
    EXPECT_FALSE(syllable.first().first);
    EXPECT_TRUE(syllable.first().second);
    // Between words, and after a digit, no hyphen.
    for (const auto &[inside, hyphen] : brokenLines(u"Kalibrier Protokoll 1234567890123"_qs, word * 0.7))
        EXPECT_FALSE(inside || hyphen);
    localizationController().setLocale(before);
}
