// A text that a kit widget breaks into lines itself reads, line after line, as the same text on
// one line would: one paragraph in the page's direction, its Latin runs in their own order.
#include "support/drawn_text.h"

#include "ui/controls/chip.h"
#include "ui/controls/hub_button.h"
#include "ui/page/list_tile.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"
#include "ui/controls/wrap_button.h"
#include "ui/text/wrap_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QStringList kLabels = {u"ميزانية الخسائر (Loss Budget)"_qs, u"مخرج 4-20mA للمرسل 6-XCV-505-B"_qs,
                             u"الإزاحة (0-based Offset): 0x4"_qs};

QString unspaced(QString text)
{
    return text.remove(u' ');
}

// The lines a widget draws, read back at several widths: one line, two and more.
void expectReadsAsWritten(QWidget *widget, const QString &label, int lines)
{
    const auto runs = test::drawnText(widget);
    QList<qreal> baselines;
    for (const auto &run : runs)
        if (std::none_of(baselines.cbegin(), baselines.cend(), [&](qreal y) { return std::abs(y - run.origin.y()) < 3; }))
            baselines << run.origin.y();
    EXPECT_EQ(test::readDrawnText(runs, Qt::RightToLeft).toStdString(), unspaced(label).toStdString()) << widget->width();
    EXPECT_GE(baselines.size(), lines) << qPrintable(label) << " " << widget->width();
}

TEST(ParagraphText, TabLabelsReadAsWrittenOnEveryLine)
{
    for (const QString &label : kLabels) {
        for (const int width : {600, 150, 110}) {
            ui::TabBar bar;
            bar.setLayoutDirection(Qt::RightToLeft);
            bar.addTab(label);
            bar.resize(width, bar.heightForWidth(width));
            bar.show();
            QCoreApplication::processEvents();
            expectReadsAsWritten(bar.tab(0), label, width < 200 ? 2 : 1);
            // A Latin term that fits on a line moves to the next one whole.
            if (label == kLabels[0]) {
                const auto runs = test::drawnText(bar.tab(0));
                EXPECT_TRUE(std::any_of(runs.cbegin(), runs.cend(),
                                        [](const test::DrawnRun &run) { return run.text.contains(u"Budget"_qs) && run.text.contains(u"Loss"_qs); }))
                    << width;
            }
        }
    }
}

// A tab whose label is a Latin term on a right-to-left page shows it on one line: at its natural
// width in a scrollable bar, in a smaller type or with more of the bar's width in a full one.
TEST(ParagraphText, TabsKeepALatinTermOnOneLine)
{
    const QStringList labels = {u"جدول"_qs, u"B8M Class 1A"_qs, u"kVAr --> µF"_qs, u"ملاحظات عامة"_qs};
    for (const bool scrollable : {true, false}) {
        for (const int width : {360, 300}) {
            ui::TabBar bar;
            bar.setLayoutDirection(Qt::RightToLeft);
            bar.setScrollable(scrollable);
            for (const QString &label : labels)
                bar.addTab(label);
            bar.resize(width, bar.heightForWidth(width));
            bar.show();
            QCoreApplication::processEvents();
            for (const int tab : {1, 2}) {
                QStringList lines = test::drawnLines(test::drawnText(bar.tab(tab)));
                for (QString &line : lines)
                    line = unspaced(line).remove(QChar(0x00A0));
                EXPECT_EQ(lines, QStringList{unspaced(labels[tab])}) << scrollable << " " << width << ": " << qPrintable(lines.join(u" / "_qs));
            }
        }
    }
}

TEST(ParagraphText, ButtonChipTileAndSwitchLabelsReadAsWritten)
{
    for (const QString &label : kLabels) {
        for (const int width : {600, 150, 110}) {
            auto page = std::make_unique<QWidget>();
            page->setLayoutDirection(Qt::RightToLeft);
            auto *column = new QVBoxLayout(page.get());
            column->setContentsMargins(0, 0, 0, 0);
            auto *button = new ui::WrapButton(label);
            auto *chip = new ui::Chip(label);
            auto *tile = new ui::ListTile;
            tile->setTitle(label);
            auto *toggle = new ui::Switch;
            toggle->setText(label);
            for (QWidget *w : std::initializer_list<QWidget *>{button, chip, tile, toggle})
                column->addWidget(w);
            column->addStretch(1);
            page->resize(width, 800);
            page->show();
            QCoreApplication::processEvents();
            for (QWidget *w : std::initializer_list<QWidget *>{button, chip, tile, toggle}) {
                SCOPED_TRACE(w->metaObject()->className());
                expectReadsAsWritten(w, label, width < 200 ? 2 : 1);
            }
        }
    }
}

} // namespace

// Every wrapping text of the kit breaks its lines alike: a word wider than the line breaks
// inside, with a hyphen, and is drawn inside the widget; a Latin term inside right-to-left text
// that fits on a line moves to the next one whole.
TEST(ParagraphText, LabelButtonChipAndHubRowBreakAlike)
{
    const QString word = u"Temperaturkompensationsberechnung"_qs;
    const QString term = u"ميزانية الخسائر (Loss Budget)"_qs;
    // Each kind of widget, with the room it takes around its text at the most.
    const struct
    {
        std::function<QWidget *(const QString &)> make;
        int around;
    } kinds[] = {
        {[](const QString &text) -> QWidget * {
             auto *label = new ui::WrapLabel;
             label->setText(text);
             return label;
         },
         10},
        {[](const QString &text) -> QWidget * { return new ui::WrapButton(text); }, 60},
        {[](const QString &text) -> QWidget * { return new ui::Chip(text); }, 60},
        {[](const QString &text) -> QWidget * {
             return new ui::HubButton(ui::HubButton::Form::Row, ui::Icon::material(u"dns"), text, Qt::darkBlue);
         },
         140},
    };
    // The widget alone at the top of a page of that width and direction.
    std::unique_ptr<QWidget> page;
    const auto shown = [&page](QWidget *widget, int width, Qt::LayoutDirection direction) {
        page = std::make_unique<QWidget>();
        page->setLayoutDirection(direction);
        auto *column = new QVBoxLayout(page.get());
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(widget);
        column->addStretch(1);
        page->resize(width, 600);
        page->show();
        QCoreApplication::processEvents();
        return widget;
    };
    for (const auto &kind : kinds) {
        for (const int width : {140, 190}) {
            QWidget *widget = shown(kind.make(word), width, Qt::LeftToRight);
            SCOPED_TRACE(testing::Message() << widget->metaObject()->className() << " at " << width);
            const auto runs = test::drawnText(widget);
            QString read = test::readDrawnText(runs, Qt::LeftToRight);
            // Icon glyphs (private use code points) are no part of the text.
            read.removeIf([](QChar c) { return c.category() == QChar::Other_PrivateUse; });
            EXPECT_GE(read.count(u'-'), 1) << qPrintable(read);
            EXPECT_EQ(QString(read).remove(u'-').toStdString(), word.toStdString());
            for (const auto &run : runs)
                EXPECT_TRUE(run.origin.x() >= -0.5 && run.origin.x() + run.width <= widget->width() + 0.5) << qPrintable(run.text);
        }
        // Right to left, from the width at which the term surely fits on a line of its own.
        const int termWidth = QFontMetrics(QApplication::font()).horizontalAdvance(u"(Loss Budget)"_qs);
        const int full = QFontMetrics(QApplication::font()).horizontalAdvance(term);
        for (int width = termWidth + kind.around; width < full + kind.around; width += 3) {
            QWidget *widget = shown(kind.make(term), width, Qt::RightToLeft);
            const auto runs = test::drawnText(widget);
            EXPECT_TRUE(std::any_of(runs.cbegin(), runs.cend(),
                                    [](const test::DrawnRun &run) { return run.text.contains(u"Loss"_qs) && run.text.contains(u"Budget"_qs); }))
                << widget->metaObject()->className() << " at " << width;
        }
    }
}
