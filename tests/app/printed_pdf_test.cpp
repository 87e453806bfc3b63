// A report printed to a PDF file reads back the same text as the PDF the program saves: through a
// printer set as Qt's print dialog leaves it for "Print to File (PDF)", and through the dialog
// itself from a page's PDF button.
#include "l10n/app_localizations.h"
#include "pdf/document.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "support/report_walk.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace pdf;

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Document onePage(const QStringList &lines, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    Document doc(Theme::withFonts(Font::fromFile(u":/fonts/NotoSans-Regular.ttf"_qs),
                                  Font::fromFile(u":/fonts/NotoSans-Bold.ttf"_qs)),
                 direction);
    std::vector<WidgetPtr> texts;
    for (const QString &line : lines)
        texts.push_back(text(line));
    doc.addPage(Page{PageFormat::a4().withMargins(2 * kCm), [texts](const PageContext &) { return column(texts); }});
    return doc;
}

// The system's print service with its dialog answered as a user printing to a file does: the
// file printer chosen, a file named, Print pressed. It keeps what the job printed and what the
// same document saves.
class PrintToFile : public platform::SystemPrintService
{
public:
    explicit PrintToFile(QString path) : m_path(std::move(path)) {}

    platform::PrintResult printPdf(const platform::DocumentBuilder &build, const QString &name) override
    {
        std::optional<PageFormat> format;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this, &answer] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            // The file printer is the last of the list.
            if (auto *printers = dialog->findChild<QComboBox *>(u"printers"_qs))
                printers->setCurrentIndex(printers->count() - 1);
            if (auto *file = dialog->findChild<QLineEdit *>(u"filename"_qs))
                file->setText(m_path);
            dialog->accept();
        });
        answer.start();
        const platform::PrintResult result = SystemPrintService::printPdf(
            [&build, &format](const PageFormat &f) {
                format = f;
                return build(f);
            },
            name);
        dialogs += 1;
        if (format)
            saved = build(*format).save();
        return result;
    }

    int dialogs = 0;
    QByteArray saved;

private:
    QString m_path;
};

} // namespace

// Scripts whose characters share glyphs, right-to-left text, pictographs drawn as pictures or as
// outlines, characters no face draws: the printed file's text is the saved file's, and that is
// the text written.
TEST(PrintedPdf, APrinterPrintingToAFileGivesTheSavedText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Characters no face draws, not the undrawn notice test's own: once a stand-in face is made
    // for a character, that face draws it for the rest of the process.
    const QString undrawn = QString(QChar(0x0379)) + u"界阀门-01"_qs;
    const QString beyond = QString::fromUcs4(U"\U00030007", 1) + u"界阀门-02 "_qs + QString::fromUcs4(U"\U000F0007", 1);
    const struct
    {
        const char *name;
        QStringList lines;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } cases[] = {
        {"shared glyphs", {u"阀门泄漏试验报告"_qs, u"阀门 一次 长度"_qs}},
        {"the radical itself", {u"部首 ⻔"_qs}},
        {"Latin", {u"Vana sızıntı testi: ğüşiöç İĞÜŞÖÇ"_qs, u"Valve identification, official flow"_qs}},
        {"Arabic", {u"تقرير اختبار تسرب الصمام"_qs, u"الانحراف -0.0138 Ω"_qs}, Qt::RightToLeft},
        {"pictographs", {u"🚨 Alarm"_qs, u"Record added ✅"_qs, u"📌 Note: 🔧 torque"_qs, u"⚠ Voc_cold ℹ"_qs}},
        {"Arabic with a pictograph", {u"🚨 في انتظار إدخال قيمة القياس"_qs}, Qt::RightToLeft},
        // Conjuncts, half forms, the i-sign before its consonant, the reph after its letter.
        {"Devanagari", {u"ZOZAZE वाल्व लीकेज टेस्ट रिपोर्ट"_qs, u"निर्माता: प्रकार / मॉडल, रेटिंग"_qs}},
        {"undrawn", {undrawn, beyond}},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Document document = onePage(c.lines, c.direction);
        const QString path = folder.filePath(u"out%1.pdf"_qs.arg(++n));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(path);
        printer.setFullPage(true);
        ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        ASSERT_TRUE(document.print(printer, printer.outputFileName()));
        const QStringList printed = poppler::lines(readAll(path));
        EXPECT_EQ(printed, poppler::lines(document.save()));
        // Arabic reads back in its presentation forms: the same as saved is what counts there.
        for (const QString &line : c.lines)
            EXPECT_TRUE(c.direction == Qt::RightToLeft || printed.contains(line.simplified()))
                << qPrintable(line) << " in " << qPrintable(printed.join(u" | "_qs));
    }
}

// The valve-leakage report from its page's PDF button, through Qt's print dialog to a file: in
// Chinese ("阀门" in its title, ❗ in its status), in Arabic (🚨 in its status) and in Hindi (its
// title and labels in conjuncts, i-signs and rephs), the file reads back what the saved report
// does.
TEST(PrintedPdf, AReportPrintedThroughTheDialogReadsAsSaved)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    platform::FakeShareService share;
    const platform::ScopedShareService scopedShare(share);
    for (const QString &language : {u"zh"_qs, u"ar"_qs, u"hi"_qs}) {
        SCOPED_TRACE(qPrintable(language));
        screen_test::setLanguage(language);
        QGuiApplication::setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        const QString path = folder.filePath(language + u".pdf"_qs);
        PrintToFile service(path);
        const platform::ScopedPrintService scoped(service);
        const std::unique_ptr<ui::ToolScreen> screen(testing_ui::calculatedPage(u"ValveLeakageScreen"_qs));
        const int button = testing_ui::ReportOutlets::pdfButton(screen.get());
        ASSERT_GE(button, 0);
        screen->findChildren<QAbstractButton *>()[button]->click();
        testing_ui::settle();
        ASSERT_EQ(service.dialogs, 1);
        const QByteArray printed = readAll(path);
        ASSERT_TRUE(printed.startsWith("%PDF"));
        const QStringList lines = poppler::lines(printed);
        EXPECT_EQ(lines, poppler::lines(service.saved));
        const QString text = lines.join(u'\n');
        if (language == u"hi") {
            const AppLocalizations &l = AppLocalizations::of();
            for (const QString &words : {l.pdf_title(), l.type_model(), l.manufacturer(), l.rating()})
                EXPECT_TRUE(text.contains(words)) << qPrintable(words) << " in " << qPrintable(text);
        } else if (language == u"zh") {
            EXPECT_TRUE(text.contains(u"阀门泄漏试验报告"_qs)) << qPrintable(text);
            EXPECT_FALSE(text.contains(QChar(0x2ED4))) << qPrintable(text);
        } else {
            EXPECT_TRUE(text.contains(u"🚨"_qs)) << qPrintable(text);
            EXPECT_FALSE(text.contains(QChar(0xF8FF))) << qPrintable(text);
        }
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    screen_test::setLanguage(u"en"_qs);
}
