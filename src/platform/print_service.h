#pragma once

#include "pdf/document.h"
#include "platform/report_failure.h"
#include "platform/share_service.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>

namespace platform {

// Builds a document for a paper size and margins (a builder may ignore them and keep its own); one
// that cannot make its report throws ReportNotMade with the reason.
using DocumentBuilder = std::function<pdf::Document(const pdf::PageFormat &format)>;

// How a print dialog ended: printed, cancelled by the user, failed with the reason, or never
// opened (unavailable: the system cannot show it; no printer: Windows' needs an installed one).
struct PrintResult
{
    enum class Status { Printed, Cancelled, Failed, Unavailable, NoPrinter };
    Status status = Status::Printed;
    ReportFailure failure{}; // why it failed

    bool printed() const { return status == Status::Printed; }
    bool failed() const { return status == Status::Failed; }
    bool unavailable() const { return status == Status::Unavailable || status == Status::NoPrinter; }
};

// What the page is told of a report's print or save, beyond what the system's dialogs show.
struct ReportOutcome
{
    enum class Kind { PrintUnavailable, NoPrinter, NotMade, PrintFailed, Saved, NotWritten };
    Kind kind = Kind::Saved;
    ReportFailure failure{};             // NotMade, PrintFailed, NotWritten: why
    QString path{};                      // Saved: where the file was written
    std::function<void()> saveInstead{}; // PrintUnavailable, NoPrinter: the PDF through the Save dialog
};
using OutcomeReporter = std::function<void(const ReportOutcome &outcome)>;

// Who tells the page (the application, on its top page); with none, nothing is told. Returns
// the one set before.
OutcomeReporter setOutcomeReporter(OutcomeReporter reporter);
// Tells the page of a finished save: where the file was written, or that it was not and why.
void reportSaved(const ShareResult &result);
// Tells the page that a report was not made, and why.
void reportNotMade(ReportFailure failure);
// Whether every font a report is set in could be read (none is null); where one could not, the
// page is told that the report was not made.
bool reportFontsRead(std::initializer_list<pdf::Font> fonts);
// For a document builder: throws ReportNotMade where a font its report is set in is null.
void requireReportFonts(std::initializer_list<pdf::Font> fonts);
// Why a document builder failed: the reason it threw, else that the document could not be built.
ReportFailure failureOf(const std::exception &error);
// Whether `build` (a document builder's work) ends without throwing; where it throws, the page is
// told that the report was not made, and why.
bool reportMade(const std::function<void()> &build);
// A report's bytes from `make`, as reportMade runs it; none where it throws or makes none.
std::optional<QByteArray> reportBytes(const std::function<QByteArray()> &make);
// A report's text through the share service; the page is told where it was not written, and why.
ShareResult shareReportText(const QString &text, const QString &subject = {});

// Texts of the preview's actions, in the caller's language.
struct PreviewLabels
{
    QString print;
    QString share;
};

class PrintService
{
public:
    virtual ~PrintService() = default;

    // The system print dialog; once the user accepts, the document is built for the paper
    // chosen there and printed as a job of this name ("Document" when empty). Tells a cancelled
    // dialog from a document that could not be built or printed, and why.
    virtual PrintResult printPdf(const DocumentBuilder &build, const QString &name = {}) = 0;
    // The same, the page told where the dialog could not open (and offered the PDF through the
    // Save dialog instead, A4 as the document builds for it, under the name, else the document's
    // title) or the job failed; true only when printed.
    bool layoutPdf(const DocumentBuilder &build, const QString &name = {});
    // Finished PDF bytes under a file name, through the share service.
    virtual ShareResult sharePdf(const QByteArray &bytes, const QString &fileName) = 0;
    // The same, the page told where the file was written, or that it was not and why (nothing
    // when the user cancelled).
    ShareResult savePdf(const QByteArray &bytes, const QString &fileName);
    // The same with the bytes from `make`, as reportBytes makes them.
    ShareResult saveReportPdf(const std::function<QByteArray()> &make, const QString &fileName);
    // A preview window of the document's pages with print and share actions.
    virtual void showPreview(const DocumentBuilder &build, const QString &name, const PreviewLabels &labels) = 0;

    // The file name a document of this name is shared under.
    static QString pdfFileName(const QString &name);
    // A document's title as a file name (without its extension) on every system: its pictographs
    // left out, what no file name holds a space; empty where nothing is left.
    static QString fileNameOf(const QString &title);
};

// QPrintDialog and QPrinter; the preview is a dialog with a PdfPreview.
class SystemPrintService : public PrintService
{
public:
    PrintResult printPdf(const DocumentBuilder &build, const QString &name = {}) override;
    ShareResult sharePdf(const QByteArray &bytes, const QString &fileName) override;
    void showPreview(const DocumentBuilder &build, const QString &name, const PreviewLabels &labels) override;
};

// A print service for tests. The print dialog is taken as accepted with the offered format (A4
// without margins unless set), as cancelled, as failing for a set reason, or as unable to open;
// each printed job keeps the document's bytes.
class FakePrintService : public PrintService
{
public:
    struct Job
    {
        QString name;
        pdf::PageFormat format;
        QByteArray bytes;
        int pages = 0;
    };
    struct Shared
    {
        QByteArray bytes;
        QString fileName;
    };

    PrintResult printPdf(const DocumentBuilder &build, const QString &name = {}) override;
    ShareResult sharePdf(const QByteArray &bytes, const QString &fileName) override;
    void showPreview(const DocumentBuilder &build, const QString &name, const PreviewLabels &labels) override;

    void setOfferedFormat(const pdf::PageFormat &format) { m_format = format; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }
    // Printing fails for this reason; None prints again.
    void setFailure(ReportFailure failure) { m_failure = failure; }
    // The dialog cannot open (or, false, opens again).
    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    // The dialog cannot open as no printer is installed (or, false, opens again).
    void setNoPrinter(bool noPrinter) { m_noPrinter = noPrinter; }
    void setShareResult(ShareResult result) { m_shareResult = result; }

    // Names of every dialog opened, accepted or not.
    const QStringList &dialogs() const { return m_dialogs; }
    const QList<Job> &jobs() const { return m_jobs; }
    const QList<Shared> &shared() const { return m_shared; }
    const QList<Job> &previews() const { return m_previews; }

private:
    pdf::PageFormat m_format = pdf::PageFormat::a4();
    bool m_cancelled = false;
    ReportFailure m_failure = ReportFailure::None;
    bool m_unavailable = false;
    bool m_noPrinter = false;
    ShareResult m_shareResult;
    QStringList m_dialogs;
    QList<Job> m_jobs;
    QList<Shared> m_shared;
    QList<Job> m_previews;
};

PrintService &printService();

// Installs a print service (a test double) for the scope's lifetime.
class ScopedPrintService
{
public:
    explicit ScopedPrintService(PrintService &service);
    ~ScopedPrintService();
    ScopedPrintService(const ScopedPrintService &) = delete;
    ScopedPrintService &operator=(const ScopedPrintService &) = delete;

private:
    PrintService *m_previous;
};

} // namespace platform
