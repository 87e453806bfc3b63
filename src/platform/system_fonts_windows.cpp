#include "platform/system_fonts.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {
namespace {

// Windows lists its fonts through DirectWrite, not by file per family: every face is registered
// from the bundled files in the resources.
class BundledOnly : public theme::SystemFonts
{
public:
    QStringList files(const QString &) override { return {}; }
    bool isFontFile(const QString &, int64_t, uint32_t) override { return false; }
};

} // namespace

theme::SystemFonts &systemFonts()
{
    static BundledOnly fonts;
    return fonts;
}

void chooseFontEngine()
{
    // The default engines (GDI, and DirectWrite under Wine) put every glyph on a whole device
    // pixel: at 125 % and 150 % the digits of a number stand unevenly apart.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    else if ((platform == "windows" || platform.startsWith("windows:")) && !platform.contains("fontengine="))
        qputenv("QT_QPA_PLATFORM", platform + ":fontengine=freetype");
}

// The common dialogs run in the desktop's own fonts; the program's faces are private to Qt.
void keepOwnFontsFromNativeDialogs() {}

} // namespace platform
