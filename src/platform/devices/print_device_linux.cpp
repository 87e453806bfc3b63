#include "platform/devices/devices.h"

#include <QString>

// Qt's own print dialog opens without a printer too: it prints to a PDF file.
extern "C" Q_DECL_EXPORT void velmora_print_unavailable(QString *reason, bool *noPrinter)
{
    reason->clear();
    *noPrinter = false;
}
