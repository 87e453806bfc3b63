#include "platform/clipboard.h"
#include "platform/font_source.h"
#include "platform/native_dialog.h"
#include "platform/pdf_preview.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "support/failing_store.h"
#include "support/outcome_recorder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace platform;

namespace {

// A document of n pages, each naming the paper it was built for.
DocumentBuilder pages(int n, QList<pdf::PageFormat> *asked = nullptr)
{
    return [n, asked](const pdf::PageFormat &format) {
        if (asked)
            asked->append(format);
        pdf::Document doc;
        for (int i = 0; i < n; ++i)
            doc.addPage(pdf::Page{format, [format](const pdf::PageContext &pc) {
                                      return pdf::text(u"page %1 width %2"_qs.arg(pc.pageNumber).arg(format.width));
                                  }});
        return doc;
    };
}

} // namespace

TEST(PrintService, FakeDialogBuildsForTheOfferedPaper)
{
    FakePrintService printer;
    printer.setOfferedFormat(pdf::PageFormat::letter());
    EXPECT_TRUE(printer.layoutPdf(pages(2), u"Report.pdf"_qs));
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].name, u"Report.pdf"_qs);
    EXPECT_EQ(printer.jobs()[0].pages, 2);
    EXPECT_TRUE(printer.jobs()[0].bytes.startsWith("%PDF"));

    // A cancel is told from a failure, and a failure says why: the reason a builder threw, any
    // other exception as a document not built (its words never reach the page).
    printer.setCancelled(true);
    EXPECT_FALSE(printer.layoutPdf(pages(1)));
    EXPECT_EQ(printer.printPdf(pages(1)).status, PrintResult::Status::Cancelled);
    printer.setCancelled(false);
    const PrintResult thrown =
        printer.printPdf([](const pdf::PageFormat &) -> pdf::Document { throw std::runtime_error("no paper"); });
    EXPECT_EQ(thrown.status, PrintResult::Status::Failed);
    EXPECT_EQ(thrown.failure, ReportFailure::NotBuilt);
    const PrintResult notMade = printer.printPdf(
        [](const pdf::PageFormat &) -> pdf::Document { throw ReportNotMade(ReportFailure::FontsUnreadable); });
    EXPECT_EQ(notMade.failure, ReportFailure::FontsUnreadable);
    printer.setFailure(ReportFailure::NotPrinted);
    const PrintResult failed = printer.printPdf(pages(1));
    EXPECT_TRUE(failed.failed());
    EXPECT_EQ(failed.failure, ReportFailure::NotPrinted);
    printer.setFailure(ReportFailure::None);
    EXPECT_TRUE(printer.printPdf(pages(1)).printed());
    EXPECT_EQ(printer.dialogs().size(), 7);
    EXPECT_EQ(printer.jobs().size(), 2);

    EXPECT_EQ(PrintService::pdfFileName(QString()), u"Document.pdf"_qs);
    EXPECT_EQ(PrintService::pdfFileName(u"a.PDF"_qs), u"a.PDF"_qs);
    EXPECT_EQ(PrintService::pdfFileName(u"report"_qs), u"report.pdf"_qs);
}

TEST(PrintService, PreviewShowsPagesAndPrintsOrSharesItsPaper)
{
    FakePrintService printer;
    ScopedPrintService use(printer);
    printer.setOfferedFormat(pdf::PageFormat::a4());
    QList<pdf::PageFormat> asked;
    PdfPreview preview(pages(3, &asked), u"Harmonics"_qs);
    preview.setLabels({u"Print PDF"_qs, u"Share PDF"_qs});
    preview.resize(600, 800);
    preview.show();
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(asked.last(), pdf::PageFormat::a4());

    preview.findChild<QComboBox *>()->setCurrentIndex(1);
    EXPECT_EQ(asked.last(), pdf::PageFormat::letter());
    preview.print();
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].format, pdf::PageFormat::a4()); // what the dialog offered
    EXPECT_EQ(asked.last(), pdf::PageFormat::letter());         // what was built
    EXPECT_TRUE(preview.share().shared());
    ASSERT_EQ(printer.shared().size(), 1);
    EXPECT_EQ(printer.shared()[0].fileName, u"Harmonics.pdf"_qs);
    EXPECT_TRUE(printer.shared()[0].bytes.startsWith("%PDF"));
    bool labelled = false;
    for (QPushButton *b : preview.findChildren<QPushButton *>())
        labelled |= b->text() == u"Share PDF"_qs;
    EXPECT_TRUE(labelled);
}

TEST(PrintService, PreviewWithFixedPaperPrintsForTheDialogAndSharesUnderItsFileName)
{
    FakePrintService printer;
    ScopedPrintService use(printer);
    printer.setOfferedFormat(pdf::PageFormat::a4().withMargins(10));
    QList<pdf::PageFormat> asked;
    PdfPreview preview(pages(1, &asked), QString());
    const pdf::PageFormat a4 = pdf::PageFormat::a4().withMargins(2 * pdf::kCm);
    const pdf::PageFormat letter = pdf::PageFormat::letter().withMargins(pdf::kInch);
    preview.setPaperFormats(a4, letter);
    EXPECT_EQ(asked.last(), a4);
    preview.setPaper(PdfPreview::Paper::Letter);
    preview.setPaperChoiceVisible(false);
    preview.setPrintFollowsDialog(true);
    preview.setShareFileName(u"document.pdf"_qs);
    preview.show();
    EXPECT_EQ(preview.format(), letter);
    EXPECT_EQ(asked.last(), letter);
    EXPECT_FALSE(preview.findChild<QComboBox *>()->isVisible());
    preview.print();
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs()[0].name, QString());
    EXPECT_EQ(asked.last(), pdf::PageFormat::a4().withMargins(10)); // built again for the dialog's paper
    EXPECT_TRUE(preview.share().shared());
    ASSERT_EQ(printer.shared().size(), 1);
    EXPECT_EQ(printer.shared()[0].fileName, u"document.pdf"_qs);
    EXPECT_EQ(PdfPreview::regionPaper(QLocale::Mexico), PdfPreview::Paper::Letter);
    EXPECT_EQ(PdfPreview::regionPaper(QLocale::France), PdfPreview::Paper::A4);
}

TEST(ShareService, WritesWholeFilesUnderSafeNames)
{
    EXPECT_EQ(DesktopShareService::fileNameFor(u"PV: String / Report?"_qs, u"txt"_qs), u"PV_ String _ Report_.txt"_qs);
    EXPECT_EQ(DesktopShareService::fileNameFor(u"  "_qs, u"txt"_qs), u"report.txt"_qs);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.pdf"_qs);
    const ShareResult written = DesktopShareService::write(path, "%PDF-1.4 bytes");
    EXPECT_TRUE(written.shared());
    EXPECT_EQ(written.path, path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 bytes"));
    const ShareResult failed = DesktopShareService::write(dir.filePath(u"missing/dir/out.pdf"_qs), "x");
    EXPECT_EQ(failed.status, ShareResult::Status::Failed);
    EXPECT_EQ(failed.failure, ReportFailure::NoFolder);

    FakeShareService fake;
    ScopedShareService use(fake);
    fake.setResult({ShareResult::Status::Cancelled, {}});
    EXPECT_EQ(shareService().shareText(u"report"_qs, u"Subject"_qs).status, ShareResult::Status::Cancelled);
    ASSERT_EQ(fake.texts().size(), 1);
    EXPECT_EQ(fake.texts()[0].subject, u"Subject"_qs);
    SystemPrintService system;
    system.sharePdf("%PDF", u"a.pdf"_qs);
    ASSERT_EQ(fake.files().size(), 1);
    EXPECT_EQ(fake.files()[0].mimeType, u"application/pdf"_qs);
}

// A file the system refuses is not written, not even in part, and the share says why: a folder or
// a file that takes no write, a folder that cannot be there, a disk that takes a few bytes only
// (or, on Windows, none: a file of less than a block, of a block, of a few and of many).
TEST(ShareService, AFileTheSystemRefusesIsLeftAsItWasAndTheReasonIsKnown)
{
    const QByteArray before = "[kept]\nvalue=1\n";
    for (const testing_ui::StoreFault fault : testing_ui::kStoreFaults) {
        SCOPED_TRACE(testing_ui::faultName(fault));
        testing_ui::FailingStoreFile file(fault, before);
        if (!file.available())
            continue;
        QFile old(file.path());
        const QByteArray held = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
        old.close();
        const QDir folder = QFileInfo(file.path()).absoluteDir();
        const QStringList there = folder.entryList(QDir::Files | QDir::Hidden);
        for (const qsizetype size : {qsizetype(100), qsizetype(4096), qsizetype(12000), qsizetype(1 << 20)}) {
            SCOPED_TRACE(size);
            const ShareResult result = DesktopShareService::write(file.path(), QByteArray(size, 'r'));
            EXPECT_EQ(result.status, ShareResult::Status::Failed);
            const ReportFailure expected = fault == testing_ui::StoreFault::NoFolder ? ReportFailure::NoFolder
                                           : fault == testing_ui::StoreFault::NoRoom ? ReportFailure::NoRoom
                                                                                     : ReportFailure::ReadOnly;
            EXPECT_EQ(result.failure, expected);
            QFile after(file.path());
            EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), held);
            // Nor a copy beside it.
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), there);
        }
    }
}

namespace {

using testing_ui::OutcomeRecorder;

QString kindName(ReportOutcome::Kind kind)
{
    switch (kind) {
    case ReportOutcome::Kind::PrintUnavailable:
        return u"print unavailable"_qs;
    case ReportOutcome::Kind::NoPrinter:
        return u"no printer"_qs;
    case ReportOutcome::Kind::NotMade:
        return u"not made"_qs;
    case ReportOutcome::Kind::PrintFailed:
        return u"print failed"_qs;
    case ReportOutcome::Kind::Saved:
        return u"saved"_qs;
    case ReportOutcome::Kind::NotWritten:
        return u"not written"_qs;
    }
    return {};
}

QString failureName(ReportFailure failure)
{
    switch (failure) {
    case ReportFailure::None:
        return {};
    case ReportFailure::FontsUnreadable:
        return u"fonts"_qs;
    case ReportFailure::PhotoUnreadable:
        return u"photo"_qs;
    case ReportFailure::NotBuilt:
        return u"not built"_qs;
    case ReportFailure::NotPrinted:
        return u"not printed"_qs;
    case ReportFailure::ReadOnly:
        return u"read-only"_qs;
    case ReportFailure::NoRoom:
        return u"no room"_qs;
    case ReportFailure::NoFolder:
        return u"no folder"_qs;
    case ReportFailure::NotWritten:
        return u"not written"_qs;
    }
    return {};
}

QStringList toldOf(const OutcomeRecorder &recorder)
{
    QStringList out;
    for (const ReportOutcome &o : recorder.told)
        out << kindName(o.kind) + u": "_qs + (o.kind == ReportOutcome::Kind::Saved ? o.path : failureName(o.failure));
    return out;
}

} // namespace

TEST(ReportOutcomes, EveryPrintThatDidNotHappenIsToldAndACancelIsNot)
{
    const struct
    {
        const char *name;
        std::function<void(FakePrintService &)> setUp;
        bool printed;
        QStringList told;
    } cases[] = {
        {"printed", [](FakePrintService &) {}, true, {}},
        {"cancelled", [](FakePrintService &p) { p.setCancelled(true); }, false, {}},
        {"job failed", [](FakePrintService &p) { p.setFailure(ReportFailure::NotPrinted); }, false,
         {u"print failed: not printed"_qs}},
        {"no dialog", [](FakePrintService &p) { p.setUnavailable(true); }, false, {u"print unavailable: "_qs}},
        {"no printer", [](FakePrintService &p) { p.setNoPrinter(true); }, false, {u"no printer: "_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakePrintService printer;
        c.setUp(printer);
        OutcomeRecorder recorder;
        EXPECT_EQ(printer.layoutPdf(pages(1), u"Level"_qs), c.printed);
        EXPECT_EQ(toldOf(recorder), c.told);
        // Only a dialog that never opened offers the save instead.
        for (const ReportOutcome &o : recorder.told)
            EXPECT_EQ(bool(o.saveInstead),
                      o.kind == ReportOutcome::Kind::PrintUnavailable || o.kind == ReportOutcome::Kind::NoPrinter);
        EXPECT_TRUE(printer.shared().isEmpty());
    }
}

TEST(ReportOutcomes, WhereTheDialogCannotOpenTheOfferSavesTheA4PdfAndSaysHowThatWent)
{
    const struct
    {
        const char *name;
        ShareResult share;
        QStringList told; // after the offer was taken
    } cases[] = {
        {"saved", {ShareResult::Status::Shared, {}, u"/home/u/Documents/Level.pdf"_qs},
         {u"saved: /home/u/Documents/Level.pdf"_qs}},
        {"not written", {ShareResult::Status::Failed, ReportFailure::ReadOnly}, {u"not written: read-only"_qs}},
        {"save cancelled", {ShareResult::Status::Cancelled, {}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakePrintService printer;
        printer.setNoPrinter(true);
        printer.setShareResult(c.share);
        OutcomeRecorder recorder;
        QList<pdf::PageFormat> asked;
        printer.layoutPdf(pages(2, &asked), u"Level"_qs);
        ASSERT_EQ(recorder.told.size(), 1);
        const std::function<void()> save = recorder.told[0].saveInstead;
        recorder.told.clear();
        ASSERT_TRUE(save);
        save();
        ASSERT_EQ(printer.shared().size(), 1);
        EXPECT_EQ(printer.shared()[0].fileName, u"Level.pdf"_qs);
        EXPECT_TRUE(printer.shared()[0].bytes.startsWith("%PDF-"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].width, pdf::PageFormat::a4().width);
        EXPECT_EQ(toldOf(recorder), c.told);
    }

    // A document that cannot be built is not written either, and says why: the reason its builder
    // gave, else that it was not built.
    const std::pair<std::function<pdf::Document()>, QString> builds[] = {
        {[]() -> pdf::Document { throw ReportNotMade(ReportFailure::FontsUnreadable); }, u"not made: fonts"_qs},
        {[]() -> pdf::Document { throw std::runtime_error("report fonts unavailable"); }, u"not made: not built"_qs},
    };
    for (const auto &[build, told] : builds) {
        SCOPED_TRACE(told.toStdString());
        FakePrintService printer;
        printer.setUnavailable(true);
        OutcomeRecorder recorder;
        printer.layoutPdf([build](const pdf::PageFormat &) { return build(); });
        ASSERT_EQ(recorder.told.size(), 1);
        const std::function<void()> save = recorder.told[0].saveInstead;
        recorder.told.clear();
        save();
        EXPECT_TRUE(printer.shared().isEmpty());
        EXPECT_EQ(toldOf(recorder), QStringList{told});
    }
}

// The save offered instead of the print goes under the name the print was given, else under
// the report's own title made a file name on every system, and only with neither "Document.pdf".
TEST(ReportOutcomes, TheSaveInsteadOffersTheReportsOwnName)
{
    const struct
    {
        const char *name;
        QString jobName, title, offered;
    } cases[] = {
        {"named job", u"Vana_Test_Rapor.pdf"_qs, u"Valve Test Report"_qs, u"Vana_Test_Rapor.pdf"_qs},
        {"titled", {}, u"PV Diagnosis Report"_qs, u"PV Diagnosis Report.pdf"_qs},
        {"two lines", {}, u"LEVEL SWITCH\nCALIBRATION REPORT"_qs, u"LEVEL SWITCH CALIBRATION REPORT.pdf"_qs},
        {"signs no file name holds", {}, u"PV – Array Short-Circuit Current (Isc): A/B \"1\" <2> | 3?*"_qs,
         u"PV – Array Short-Circuit Current (Isc) A B 1 2 3.pdf"_qs},
        {"pictographs", {}, u"\U0001F4CC \u26A0\uFE0F Wartungsbericht \u2600\uFE0F"_qs, u"Wartungsbericht.pdf"_qs},
        {"other scripts", {}, u"تقرير التشخيص"_qs, u"تقرير التشخيص.pdf"_qs},
        {"Chinese, ending in dots", {}, u"光伏诊断报告..."_qs, u"光伏诊断报告.pdf"_qs},
        {"untitled", {}, {}, u"Document.pdf"_qs},
        {"only signs", {}, u" \u2705 / "_qs, u"Document.pdf"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakePrintService printer;
        printer.setNoPrinter(true);
        printer.setShareResult({ShareResult::Status::Cancelled, {}});
        OutcomeRecorder recorder;
        const QString title = c.title;
        printer.layoutPdf(
            [title](const pdf::PageFormat &format) {
                pdf::Document doc;
                doc.setTitle(title);
                doc.addPage(pdf::Page{format, [](const pdf::PageContext &) { return pdf::text(u"report"_qs); }});
                return doc;
            },
            c.jobName);
        ASSERT_EQ(recorder.told.size(), 1);
        ASSERT_TRUE(recorder.told[0].saveInstead);
        recorder.told[0].saveInstead();
        ASSERT_EQ(printer.shared().size(), 1);
        EXPECT_EQ(printer.shared()[0].fileName, c.offered);
    }
}

TEST(ReportOutcomes, ASaveSaysWhereTheFileWentOrWhyItDidNot)
{
    QTemporaryDir dir;
    // A folder that cannot be made (its parent is a file), whoever runs the test.
    QFile blocker(dir.filePath(u"blocker"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString good = dir.filePath(u"Report.pdf"_qs);
    const QString bad = dir.filePath(u"blocker/Report.pdf"_qs);
    for (const QString &path : {good, bad}) {
        FakePrintService printer;
        printer.setShareResult(DesktopShareService::write(path, "%PDF-1.4 bytes"));
        OutcomeRecorder recorder;
        const ShareResult result = printer.savePdf("%PDF-1.4 bytes", u"Report.pdf"_qs);
        ASSERT_EQ(recorder.told.size(), 1) << path.toStdString();
        if (path == good) {
            EXPECT_TRUE(result.shared());
            EXPECT_EQ(toldOf(recorder), QStringList{u"saved: "_qs + good});
        } else {
            EXPECT_EQ(result.status, ShareResult::Status::Failed);
            EXPECT_EQ(toldOf(recorder), QStringList{u"not written: no folder"_qs});
            EXPECT_FALSE(QFile::exists(bad));
        }
    }
    // A cancelled Save dialog is the user's own choice: nothing is told.
    FakePrintService printer;
    printer.setShareResult({ShareResult::Status::Cancelled, {}});
    OutcomeRecorder recorder;
    printer.savePdf("%PDF", u"Report.pdf"_qs);
    EXPECT_TRUE(recorder.told.isEmpty());
}

TEST(FontSource, ServesTheBundledFacesAndHelveticaInPlaceOfMissingOnes)
{
    BundledFontSource source;
    const std::pair<WebFont, const char16_t *> faces[] = {
        {WebFont::NotoSansRegular, u"Noto Sans"},
        {WebFont::NotoSansBold, u"Noto Sans"},
        {WebFont::NotoSansDevanagariRegular, u"Noto Sans Devanagari"},
        {WebFont::NotoSansDevanagariBold, u"Noto Sans Devanagari"},
        {WebFont::RobotoRegular, u"Roboto"},
        {WebFont::RobotoBold, u"Roboto"},
    };
    for (const auto &[face, family] : faces) {
        const pdf::Font f = source.webFont(face);
        EXPECT_EQ(f.family(), QString::fromUtf16(family));
        EXPECT_FALSE(f.isHelvetica());
        EXPECT_EQ(f.weight() >= QFont::Bold, BundledFontSource::isBold(face)) << f.family().toStdString();
    }
    EXPECT_EQ(source.webFont(WebFont::NotoSansRegular), source.webFont(WebFont::NotoSansRegular));
    EXPECT_TRUE(source.assetFont(u"OpenSans-Regular.ttf"_qs).family().startsWith(u"Open Sans"));
    EXPECT_TRUE(source.assetFont(u"Missing.ttf"_qs).isNull());

    FakeFontSource fake;
    fake.setMissing(WebFont::RobotoBold);
    EXPECT_TRUE(fake.webFont(WebFont::RobotoBold).isHelvetica());
    EXPECT_GE(fake.webFont(WebFont::RobotoBold).weight(), int(QFont::Bold));
    EXPECT_FALSE(fake.webFont(WebFont::RobotoRegular).isHelvetica());
    EXPECT_EQ(fake.requested().size(), 3);
}

TEST(Clipboard, SystemAndInstalledClipboards)
{
    SystemClipboard system;
    system.setText(u"Limit = 0.3 ml/min"_qs);
    EXPECT_EQ(system.text(), u"Limit = 0.3 ml/min"_qs);
    FakeClipboard fake;
    {
        ScopedClipboard use(fake);
        clipboard().setText(u"copied"_qs);
        EXPECT_EQ(fake.text(), u"copied"_qs);
        EXPECT_EQ(fake.writes(), 1);
    }
    EXPECT_EQ(&clipboard() == &fake, false);
}

// A system dialog opened straight after another (Save As after Print) belongs to the window the
// first gave the keyboard back to, also before that window is active again (a desktop without a
// window manager answers later), and gives the keyboard back to it at the same control.
TEST(NativeDialogScope, ADialogStraightAfterAnotherBelongsToTheSameWindow)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *typed = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(typed);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    typed->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), typed);
    {
        const platform::NativeDialogScope print;
        EXPECT_EQ(print.window(), &window);
        // The dialog has the keyboard while it is open.
        QApplication::setActiveWindow(nullptr);
    }
    // The window's activation has not arrived when the next dialog opens.
    QApplication::setActiveWindow(nullptr);
    {
        const platform::NativeDialogScope save;
        EXPECT_EQ(save.window(), &window);
        QApplication::setActiveWindow(nullptr);
    }
    QCoreApplication::processEvents();
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(&window); // what the window manager's answer does
    EXPECT_EQ(QApplication::focusWidget(), typed);

    // A window gone since is not the next dialog's.
    window.hide();
    QApplication::setActiveWindow(nullptr);
    const platform::NativeDialogScope later;
    EXPECT_EQ(later.window(), nullptr);
}
