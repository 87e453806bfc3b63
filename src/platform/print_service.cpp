#include "platform/print_service.h"

#include "platform/pdf_preview.h"

#include "platform/device_module.h"
#include "platform/native_dialog.h"
#include "platform/devices/devices.h"

#include <QApplication>
#include <QDialog>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace platform {

namespace {

PrintService *&current()
{
    static SystemPrintService system;
    static PrintService *installed = &system;
    return installed;
}

OutcomeReporter &reporter()
{
    static OutcomeReporter installed;
    return installed;
}

void report(ReportOutcome outcome)
{
    if (const OutcomeReporter &tell = reporter())
        tell(outcome);
}

} // namespace

OutcomeReporter setOutcomeReporter(OutcomeReporter reporter)
{
    std::swap(platform::reporter(), reporter);
    return reporter;
}

bool PrintService::layoutPdf(const DocumentBuilder &build, const QString &name)
{
    const PrintResult result = printPdf(build, name);
    if (result.unavailable()) {
        const auto kind = result.status == PrintResult::Status::NoPrinter ? ReportOutcome::Kind::NoPrinter
                                                                           : ReportOutcome::Kind::PrintUnavailable;
        report({kind, {}, {}, [this, build, name] {
                    QString fileName = pdfFileName(name);
                    const std::optional<QByteArray> bytes = reportBytes([&build, &name, &fileName] {
                        const pdf::Document document = build(pdf::PageFormat::a4());
                        // A report the caller gave no name goes under its own title.
                        if (name.isEmpty())
                            fileName = pdfFileName(fileNameOf(document.title()));
                        return document.save();
                    });
                    if (bytes)
                        savePdf(*bytes, fileName);
                }});
    } else if (result.failed()) {
        report({ReportOutcome::Kind::PrintFailed, result.failure});
    }
    return result.printed();
}

void reportSaved(const ShareResult &result)
{
    if (result.status == ShareResult::Status::Failed)
        report({ReportOutcome::Kind::NotWritten, result.failure});
    else if (result.shared() && !result.path.isEmpty())
        report({ReportOutcome::Kind::Saved, {}, result.path});
}

void reportNotMade(ReportFailure failure)
{
    report({ReportOutcome::Kind::NotMade, failure});
}

bool reportFontsRead(std::initializer_list<pdf::Font> fonts)
{
    const bool read = std::none_of(fonts.begin(), fonts.end(), [](const pdf::Font &font) { return font.isNull(); });
    if (!read)
        reportNotMade(ReportFailure::FontsUnreadable);
    return read;
}

void requireReportFonts(std::initializer_list<pdf::Font> fonts)
{
    if (std::any_of(fonts.begin(), fonts.end(), [](const pdf::Font &font) { return font.isNull(); }))
        throw ReportNotMade(ReportFailure::FontsUnreadable);
}

ReportFailure failureOf(const std::exception &error)
{
    if (const auto *notMade = dynamic_cast<const ReportNotMade *>(&error))
        return notMade->failure();
    return ReportFailure::NotBuilt;
}

bool reportMade(const std::function<void()> &build)
{
    try {
        build();
        return true;
    } catch (const std::exception &e) {
        reportNotMade(failureOf(e));
        return false;
    }
}

std::optional<QByteArray> reportBytes(const std::function<QByteArray()> &make)
{
    QByteArray bytes;
    const bool made = reportMade([&make, &bytes] {
        bytes = make();
        if (bytes.isEmpty())
            throw ReportNotMade(ReportFailure::NotBuilt);
    });
    return made ? std::optional(bytes) : std::nullopt;
}

ShareResult shareReportText(const QString &text, const QString &subject)
{
    const ShareResult result = shareService().shareText(text, subject);
    if (result.status == ShareResult::Status::Failed)
        report({ReportOutcome::Kind::NotWritten, result.failure});
    return result;
}

ShareResult PrintService::savePdf(const QByteArray &bytes, const QString &fileName)
{
    const ShareResult result = sharePdf(bytes, fileName);
    reportSaved(result);
    return result;
}

ShareResult PrintService::saveReportPdf(const std::function<QByteArray()> &make, const QString &fileName)
{
    if (const std::optional<QByteArray> bytes = reportBytes(make))
        return savePdf(*bytes, fileName);
    return {ShareResult::Status::Failed, ReportFailure::NotBuilt};
}

QString PrintService::fileNameOf(const QString &title)
{
    QString out;
    for (const char32_t c : title.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        // Pictographs and the marks that only choose or join them go; a line break, a tab or a
        // character a file name cannot hold on either system is a space.
        const bool selector = c == 0xFE0E || c == 0xFE0F || c == 0x20E3;
        if (category == QChar::Symbol_Other || category == QChar::Other_Format || selector)
            continue;
        const bool refused = c < 0x80 && QStringView(u"\\/:*?\"<>|").contains(QChar(char16_t(c)));
        if (category == QChar::Other_Control || refused || QChar::isSpace(c))
            out += u' ';
        else
            out += QString::fromUcs4(&c, 1);
    }
    out = out.simplified();
    // Windows drops dots and spaces that end a name.
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    return out;
}

QString PrintService::pdfFileName(const QString &name)
{
    if (name.isEmpty())
        return u"Document.pdf"_qs;
    return name.endsWith(u".pdf", Qt::CaseInsensitive) ? name : name + u".pdf"_qs;
}

PrintResult SystemPrintService::printPdf(const DocumentBuilder &build, const QString &name)
{
    // The printer and its dialog live in the device module, with the print support library.
    auto *print = deviceFunction<VelmoraPrint>("velmora_print");
    auto *unavailable = deviceFunction<VelmoraPrintUnavailable>("velmora_print_unavailable");
    if (!print || !unavailable)
        return {PrintResult::Status::Unavailable};
    QString reason;
    bool noPrinter = false;
    unavailable(&reason, &noPrinter);
    if (!reason.isEmpty())
        return {noPrinter ? PrintResult::Status::NoPrinter : PrintResult::Status::Unavailable};
    const QString docName = name.isEmpty() ? u"Document"_qs : name;
    ReportFailure failure = ReportFailure::NotPrinted;
    const PrintJob job = [&build, &failure](QPagedPaintDevice &printer, const QPageLayout &chosen,
                                            const QString &pdfFile) {
        try {
            const pdf::Document document = build(pdf::PageFormat::fromPageLayout(chosen));
            if (document.print(printer, pdfFile))
                return true;
        } catch (const std::exception &e) {
            failure = failureOf(e);
        }
        return false;
    };
    bool accepted = false;
    bool printed = false;
    {
        const NativeDialogScope scope;
        print(scope.window(), &docName, &job, &accepted, &printed);
    }
    if (!accepted)
        return {PrintResult::Status::Cancelled};
    if (!printed)
        return {PrintResult::Status::Failed, failure};
    return {};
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

PrintResult FakePrintService::printPdf(const DocumentBuilder &build, const QString &name)
{
    if (m_noPrinter)
        return {PrintResult::Status::NoPrinter};
    if (m_unavailable)
        return {PrintResult::Status::Unavailable};
    m_dialogs.append(name);
    if (m_cancelled)
        return {PrintResult::Status::Cancelled};
    if (m_failure != ReportFailure::None)
        return {PrintResult::Status::Failed, m_failure};
    try {
        const pdf::Document document = build(m_format);
        m_jobs.append({name, m_format, document.save(), document.pageCount()});
        return {};
    } catch (const std::exception &e) {
        return {PrintResult::Status::Failed, failureOf(e)};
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
