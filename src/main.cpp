#include "app/velmora_app.h"
#include "platform/system_fonts.h"
#include "ui/theme/theme.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Alongside the connection to the display.
    theme::setSystemFonts(&platform::systemFonts());
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velmora"_qs);
    QApplication::setOrganizationName(u"Velmora"_qs);
    VelmoraApp root;
    root.show();
    return app.exec();
}
