// Shared entry point of every test executable: one offscreen QApplication for all tests.
#include "l10n/localization_controller.h"
#include "platform/device_module.h"
#include "platform/system_fonts.h"
#include "ui/frame/popup_look.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// A page asking for an icon the font lacks would show nothing in its place: that fails the test
// (tests that ask for a missing icon on purpose name it "no_such_icon").
void failOnUnknownIcon(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(u"ui::Icon: unknown Material icon")
        && !message.contains(u"\"no_such_icon\""))
        ADD_FAILURE() << qPrintable(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    previousHandler = qInstallMessageHandler(failOnUnknownIcon);
    QApplication app(argc, argv);
    // Never read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // The pages that ask for the device module in the background still count their asks.
    platform::setDeviceModuleLoadsInBackground(false);
    theme::setSystemFonts(&platform::systemFonts());
    // The default locale follows the language, as the window sets it, so that a page formatting
    // a date or a number with QLocale() shows it in the language under test.
    QLocale::setDefault(QLocale(localizationController().locale().languageCode));
    QObject::connect(&localizationController(), &LocalizationController::localeChanged, &app,
                     [](const Locale &locale) { QLocale::setDefault(QLocale(locale.languageCode)); });
    theme::applyTheme(app);
    ui::installPopupLook();
    const int result = RUN_ALL_TESTS();
    // The pool's workers (a module loading in the background among them) done and gone before
    // the leak check stops the process's threads at exit.
    QThreadPool::globalInstance()->waitForDone();
    return result;
}
