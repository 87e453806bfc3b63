// Formulas inside Arabic notes as a reader sees them: each formula, its Arabic operands included,
// drawn as one left-to-right piece on one line, at a phone's and at a desktop's width.
#include "support/drawn_text.h"
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/text_check.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The walk's formulas: those that hold Arabic words, as the page isolates them, and how each
// looks drawn left to right.
TEST(ArabicFormulas, TheWalkReadsFormulasWithTheirArabicWords)
{
    const struct
    {
        QString text;
        QStringList formulas;
        QStringList looks;
    } cases[] = {
        {u"• المعادلة: n_s = 120 · f / الأقطاب.\n• التالي"_qs, {u"n_s = 120 · f / الأقطاب"_qs}, {u"n_s=120·f/باطقألا"_qs}},
        {u"في الخطي Kv=Kvs×(الفتحة)، وفي المتساوية Kv=Kvs×R^(الفتحة-1)."_qs,
         {u"Kv=Kvs×(الفتحة)"_qs, u"Kv=Kvs×R^(الفتحة-1)"_qs},
         {u"Kv=Kvs×(ةحتفلا)"_qs, u"Kv=Kvs×R^(1-ةحتفلا)"_qs}},
        // Latin formulas are the Latin terms' business; so is a term without "=".
        {u"القيمة Q = Kv × 2 فقط"_qs, {}, {}},
        {u"الضغط (ΔP / الكثافة)"_qs, {}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(testing_ui::formulaTerms(c.text), c.formulas) << qPrintable(c.text);
        QStringList looks;
        for (const QString &formula : c.formulas)
            looks << testing_ui::leftToRightLook(formula);
        EXPECT_EQ(looks, c.looks) << qPrintable(c.text);
    }
}

TEST(ArabicFormulas, AFormulaWithArabicOperandsIsDrawnLeftToRightOnOneLine)
{
    screen_test::setLanguage(u"ar"_qs);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const struct
    {
        QString screen;
        QStringList formulas;
    } cases[] = {
        {u"VfdMotorSpeedScreen"_qs, {u"n_s = 120 · f / الأقطاب"_qs}},
        {u"ControlValveCalculatorScreen"_qs,
         {u"Kv=Kvs×(الفتحة)"_qs, u"Kv=Kvs×R^(الفتحة-1)"_qs, u"Q = Kv × sqrt(ΔP / الكثافة)"_qs}},
    };
    for (const auto &c : cases) {
        std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(c.screen));
        ASSERT_TRUE(screen) << qPrintable(c.screen);
        screen->setLayoutDirection(Qt::RightToLeft);
        screen->show();
        for (const int width : {360, 1400}) {
            screen->resize(width, 1600);
            testing_ui::settle();
            for (const QString &formula : c.formulas) {
                QLabel *holder = nullptr;
                for (QLabel *label : screen->findChildren<QLabel *>())
                    if (label->isVisibleTo(screen.get()) && label->text().contains(formula))
                        holder = label;
                ASSERT_TRUE(holder) << qPrintable(formula);
                const QStringList lines = test::drawnLines(test::drawnText(holder));
                const QString look = testing_ui::leftToRightLook(formula);
                EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(),
                                        [&](QString line) { return line.remove(u' ').remove(QChar(0x00A0)).contains(look); }))
                    << qPrintable(c.screen) << " at " << width << " px: \"" << qPrintable(look) << "\" not in "
                    << qPrintable(lines.join(u" / "_qs));
            }
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    screen_test::setLanguage(u"en"_qs);
}

} // namespace
