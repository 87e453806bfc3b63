#include "app/velmora_app.h"
#include "platform/device_module.h"
#include "platform/system_fonts.h"
#include "ui/first_paint.h"
#include "ui/theme/theme.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Alongside the connection to the display.
    platform::chooseFontEngine();
    theme::setSystemFonts(&platform::systemFonts());
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velmora"_qs);
    QApplication::setOrganizationName(u"Velmora"_qs);
    // The desktop entry the window belongs to (the Wayland app id; on X11 the window's class is
    // the application name).
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_DESKTOP_ID));
    VelmoraApp root;
    root.show();
    // The camera, text recognition, print dialog and sockets are ready before they are asked for.
    ui::afterFirstPaint(&root, [] { platform::loadDeviceModuleInBackground(); });
    return app.exec();
}
