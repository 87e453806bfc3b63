// Shared entry point of every test executable: one offscreen QApplication for all tests.
#include "app/theme/theme.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    theme::applyTheme(app);
    return RUN_ALL_TESTS();
}
