// Formulas inside Arabic notes as a reader sees them: each formula, its Arabic operands included,
// drawn as one left-to-right piece on one line, at a phone's and at a desktop's width.
#include "support/drawn_text.h"
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/tool_screen.h"

#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// How a left-to-right formula looks from left to right: its runs of Arabic letters (with a
// number written straight after one, "الفتحة-1") drawn right to left, the rest as written;
// spaces left out, as drawnLines leaves them.
QString lookOf(const QString &formula)
{
    const auto arabic = [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR || c.isMark(); };
    QString out;
    for (qsizetype i = 0; i < formula.size();) {
        if (!arabic(formula[i])) {
            out += formula[i++];
            continue;
        }
        qsizetype end = i;
        while (end < formula.size() && arabic(formula[end]))
            ++end;
        QStringList pieces{formula.mid(i, end - i)};
        if (end + 1 < formula.size() && formula[end] == u'-' && formula[end + 1].isDigit()) {
            qsizetype digits = end + 1;
            while (digits < formula.size() && formula[digits].isDigit())
                ++digits;
            pieces << u"-"_qs << formula.mid(end + 1, digits - end - 1);
            end = digits;
        }
        std::reverse(pieces.begin(), pieces.end());
        for (QString &piece : pieces)
            if (!piece.front().isDigit())
                std::reverse(piece.begin(), piece.end());
        out += pieces.join(QString());
        i = end;
    }
    return out.remove(u' ');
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
                const QString look = lookOf(formula);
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
