// Every field of the electric hub's tools fed with malformed and out-of-range texts: each tool
// answers with its own result, dash or message and never fails.
#include "electric_screen_fixture.h"
#include "support/screen_registry.h"

#include <QAbstractButton>
#include <QTest>

TEST(ElectricMalformedInput, EveryFieldTakesAnyText)
{
    setElectricLanguage(u"en"_qs);
    const QStringList screens = {u"IletkenKesitConverterScreen"_qs, u"DeltaYildizTool"_qs,
                                 u"ResistivityConductivityScreen"_qs, u"CableCompensationCalculatorScreen"_qs,
                                 u"GroundingMultiScreen"_qs, u"VfdMotorSpeedScreen"_qs,
                                 u"MotorCalculatorsScreen"_qs, u"CalcHomeScreen"_qs};
    const QStringList texts = {QString(), u"abc"_qs, u"NaN"_qs, u"-Infinity"_qs, u"1e400"_qs, u"-1e400"_qs,
                               u"1e-400"_qs, u"-"_qs, u","_qs, u"1,2,3"_qs, u"9"_qs.repeated(400), u"0"_qs,
                               u"-0"_qs, u"  7  "_qs, u"4/0"_qs, u"$\\frac{1}{2}$"_qs};
    for (const QString &name : screens) {
        std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(name));
        ASSERT_TRUE(screen) << name.toStdString();
        screen->resize(360, 900);
        screen->show();
        testing_ui::settle();
        for (const QString &text : texts) {
            for (QLineEdit *edit : screen->findChildren<QLineEdit *>())
                if (edit->isVisibleTo(screen.get()) && edit->isEnabled()) {
                    edit->setText(text);
                    QTest::keyClick(edit, Qt::Key_Return);
                }
            for (QAbstractButton *action : screen->calculateActions())
                if (action->isVisibleTo(screen.get()))
                    action->click();
            testing_ui::settle();
            EXPECT_TRUE(screen->isVisible()) << name.toStdString() << " " << text.left(20).toStdString();
        }
    }
    setElectricLanguage(u"tr"_qs);
}
