// The font engine the program asks Windows' platform for before its application object exists.
#include "platform/system_fonts.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

TEST(FontEngine, TheWindowsPlatformDrawsWithFreeTypeUnlessAnEngineIsChosen)
{
    const QByteArray before = qgetenv("QT_QPA_PLATFORM");
    const struct
    {
        const char *given; // nullptr: not set
        const char *taken;
    } cases[] = {
        {nullptr, "windows:fontengine=freetype"},
        {"windows", "windows:fontengine=freetype"},
        {"windows:darkmode=2", "windows:darkmode=2:fontengine=freetype"},
        {"windows:fontengine=directwrite", "windows:fontengine=directwrite"},
        {"offscreen", "offscreen"},
        {"minimal", "minimal"},
    };
    for (const auto &c : cases) {
        if (c.given)
            qputenv("QT_QPA_PLATFORM", c.given);
        else
            qunsetenv("QT_QPA_PLATFORM");
        platform::chooseFontEngine();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.taken)) << (c.given ? c.given : "(not set)");
    }
    if (before.isNull())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", before);
}
