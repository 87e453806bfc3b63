#include "platform/print_service.h"

#include "platform/pdf_preview.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <exception>

namespace platform {

namespace {

PrintService *&current()
{
    static SystemPrintService system;
    static PrintService *installed = &system;
    return installed;
}

} // namespace

QString PrintService::pdfFileName(const QString &name)
{
    if (name.isEmpty())
        return u"Document.pdf"_qs;
    return name.endsWith(u".pdf", Qt::CaseInsensitive) ? name : name + u".pdf"_qs;
}

bool SystemPrintService::layoutPdf(const DocumentBuilder &build, const QString &name)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name.isEmpty() ? u"Document"_qs : name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    try {
        const pdf::Document document = build(pdf::PageFormat::fromPageLayout(printer.pageLayout()));
        return document.print(printer);
    } catch (const std::exception &) {
        return false;
    }
}

ShareResult SystemPrintService::sharePdf(const QByteArray &bytes, const QString &fileName)
{
    return shareService().shareFile(bytes, fileName, u"application/pdf"_qs);
}

void SystemPrintService::showPreview(const DocumentBuilder &build, const QString &name, const PreviewLabels &labels)
{
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(name);
    // A dialog of the desktop, not a page: it keeps the desktop's plain buttons.
    dialog.setProperty("systemDialog", true);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *preview = new PdfPreview(build, name, &dialog);
    preview->setLabels(labels);
    layout->addWidget(preview);
    dialog.resize(720, 900);
    dialog.exec();
}

bool FakePrintService::layoutPdf(const DocumentBuilder &build, const QString &name)
{
    m_dialogs.append(name);
    if (m_cancelled)
        return false;
    try {
        const pdf::Document document = build(m_format);
        m_jobs.append({name, m_format, document.save(), document.pageCount()});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

ShareResult FakePrintService::sharePdf(const QByteArray &bytes, const QString &fileName)
{
    m_shared.append({bytes, fileName});
    return m_shareResult;
}

void FakePrintService::showPreview(const DocumentBuilder &build, const QString &name, const PreviewLabels &)
{
    const pdf::Document document = build(m_format);
    m_previews.append({name, m_format, document.save(), document.pageCount()});
}

PrintService &printService()
{
    return *current();
}

ScopedPrintService::ScopedPrintService(PrintService &service) : m_previous(current())
{
    current() = &service;
}

ScopedPrintService::~ScopedPrintService()
{
    current() = m_previous;
}

} // namespace platform
