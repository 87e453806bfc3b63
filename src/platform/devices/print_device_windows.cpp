#include "platform/devices/devices.h"

#include <QPrinterInfo>
#include <QString>

// Windows' print dialog needs an installed printer: without one it does not open at all (and
// reads as cancelled), where Windows' own "Microsoft Print to PDF" is removed or never was.
extern "C" Q_DECL_EXPORT void velmora_print_unavailable(QString *reason, bool *noPrinter)
{
    *noPrinter = QPrinterInfo::availablePrinterNames().isEmpty();
    if (*noPrinter)
        *reason = u"no printer is installed"_qs;
    else
        reason->clear();
}
