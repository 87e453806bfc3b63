#include "ui/wrap_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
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
