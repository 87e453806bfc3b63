#include "platform/system_fonts.h"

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

} // namespace platform
