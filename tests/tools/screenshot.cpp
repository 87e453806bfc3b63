// Renders a screen offscreen at a given width and language to a PNG:
//   screenshot <ScreenName> <width> <language> <out.png> [height] [calculated]
// The screen is pushed on the main menu as a user would open it; with "calculated", its empty
// number fields take the example of their hint (else 1) and its calculate actions are pressed.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QStandardPaths>
#include <QPixmap>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Never read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    // The text cursor drawn steadily: a picture never depends on the phase of its blink.
    QApplication::setCursorFlashTime(0);
    const QStringList args = QApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: screenshot <ScreenName> <width> <language> <out.png> [height] [calculated]\nscreens: %s\n",
                     qPrintable(testing_ui::screenNames().join(u", ")));
        return 2;
    }
    const QString name = args[1];
    const int width = args[2].toInt();
    const int height = args.size() > 5 ? args[5].toInt() : 800;
    VelmoraApp root;
    root.resize(width > 0 ? width : 800, height > 0 ? height : 800);
    root.show();
    // The language is chosen before the page opens, as a user's is: texts a page writes into
    // its fields when it opens come in that language.
    localizationController().setLocale(Locale(args[3]));
    if (name != u"MainMenuScreen") {
        ui::ToolScreen *screen = testing_ui::createScreen(name);
        if (!screen) {
            std::fprintf(stderr, "unknown screen %s; screens: %s\n", qPrintable(name),
                         qPrintable(testing_ui::screenNames().join(u", ")));
            return 2;
        }
        root.navigator()->push(screen);
    }
    // Until the page has made everything it makes after its first frame.
    const auto rest = [] {
        QString busy;
        if (testing_ui::untilDone(&busy))
            return true;
        std::fprintf(stderr, "the page never came to rest: %s\n", qPrintable(busy));
        return false;
    };
    if (!rest())
        return 1;
    if (args.size() > 6 && args[6] == u"calculated") {
        ui::ToolScreen *page = root.navigator()->top();
        testing_ui::fillEmptyNumberFields(page);
        for (QAbstractButton *action : page->calculateActions())
            if (action->isVisibleTo(page) && action->isEnabled())
                QTest::mouseClick(action, Qt::LeftButton);
        if (!rest())
            return 1;
    }
    if (!root.grab().save(args[4])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    // VELMORA_HOLD_MS keeps the window open that long after the picture, for outside tools
    // (the accessibility bus check).
    if (const int hold = qEnvironmentVariableIntValue("VELMORA_HOLD_MS"); hold > 0)
        tools::hold(hold);
    return 0;
}
