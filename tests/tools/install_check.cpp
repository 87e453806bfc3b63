// Checks an installed build from inside its folder (scripts/windows/test.sh copies it there and
// runs it on the offscreen platform): the main menu's ten tiles, one hub and one tool opened
// from it, a PDF report written to the file named by the first argument, and the device module
// (beside the program) recognising a line of text with the shipped English data.
//   install_check REPORT.pdf
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/system_fonts.h"
#include "platform/text_recognition.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/main_menu_screen.h"
#include "ui/card.h"
#include "ui/hub_button.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

int failures = 0;

void check(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", qPrintable(what));
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

// Runs the event loop until the condition holds; false after the deadline.
bool waitFor(const std::function<bool()> &condition, int ms = 30000)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// How many different colours a picture of the widget holds: a blank page has one or two.
int colourCount(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> seen;
    for (int y = 0; y < image.height() && seen.size() < 64; y += 3)
        for (int x = 0; x < image.width() && seen.size() < 64; x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

void checkPages(VelmoraApp &root)
{
    Navigator *nav = root.navigator();
    auto *menu = qobject_cast<MainMenuScreen *>(nav->page(0));
    check(menu && menu->tiles().size() == 10, u"main menu with ten category tiles"_qs);
    if (!menu || menu->tiles().isEmpty())
        return;
    check(colourCount(&root) > 8, u"main menu drawn"_qs);
    emit menu->tiles().front()->clicked();
    check(waitFor([nav] { return nav->depth() == 2; }), u"first category opens its hub"_qs);
    const QList<ui::HubButton *> tools = nav->top()->findChildren<ui::HubButton *>();
    check(!tools.isEmpty(), u"hub lists its tools"_qs);
    if (tools.isEmpty())
        return;
    tools.front()->click();
    check(waitFor([nav] { return nav->depth() == 3; }), u"hub opens a tool"_qs);
    ui::ToolScreen *tool = nav->top();
    check(tool && colourCount(&root) > 8,
          u"tool drawn: "_qs + (tool ? QString::fromLatin1(tool->metaObject()->className()) : QString()));
}

void checkReport(const QString &path)
{
    HarmonicsCalculatorScreen screen;
    const QByteArray bytes = screen.buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save();
    QFile file(path);
    check(bytes.startsWith("%PDF-") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          u"PDF report written to "_qs + path + u" ("_qs + QString::number(bytes.size()) + u" bytes)"_qs);
}

void checkRecognition()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"line.png"_qs);
    QImage image(900, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        QFont font(theme::robotoFamily());
        font.setPixelSize(64);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, u"FIELD TOOLBOX"_qs);
    }
    image.save(path);
    platform::TesseractRecognizer recognizer;
    const platform::RecognisedText text = recognizer.recognizeLatin(path);
    check(text.ok && text.text.contains(u"TOOLBOX"_qs),
          u"text recognised by the device module: "_qs + (text.ok ? text.text.simplified() : text.error));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: install_check REPORT.pdf\n");
        return 2;
    }
    theme::setSystemFonts(&platform::systemFonts());
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Velmora"_qs);
    QApplication::setOrganizationName(u"Velmora"_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    {
        VelmoraApp root;
        root.show();
        checkPages(root);
    }
    checkReport(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])));
    checkRecognition();
    std::printf("%s\n", failures ? "install check failed" : "install check passed");
    return failures ? 1 : 0;
}
