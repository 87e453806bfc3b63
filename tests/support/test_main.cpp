// Shared entry point of every test executable: one offscreen QApplication for all tests.
#include "ui/popup_look.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Never read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    theme::applyTheme(app);
    ui::installPopupLook();
    return RUN_ALL_TESTS();
}
