/*
 * Shows the print dialog for a high-resolution printer and, once it is accepted, runs the caller's
 * job on that printer, both outcomes going back through pointers.
 */
#include "platform/devices/devices.h"

#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void velmora_print(QWidget *parent, const QString *name, const platform::PrintJob *job,
                                           bool *accepted, bool *printed)
{
    *accepted = false;
    *printed = false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(*name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    *accepted = true;
    // Read before setFullPage() changes the printer's layout, so the job sees the margins as
    // chosen.
    const QPageLayout chosen = printer.pageLayout();
    printer.setFullPage(true);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    *printed = (*job)(printer, chosen, toFile ? printer.outputFileName() : QString());
}
