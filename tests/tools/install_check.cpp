// Checks an installed build from inside its folder (scripts/windows/test.sh copies it there and
// runs it on the windows platform): the screen's scale when one is given, the main menu's ten
// tiles, one hub and two tools opened from it, each with no text cut or overflowing; the
// drawer's website and mail links handed to the system (each printed as "link: ADDRESS", for
// the caller to find at the browser's and mail client's end) and a scheme no program takes
// refused; the clipboard written and read through Windows' own; a PDF report written to the
// file named by the first argument, and the device module (beside the program) recognising a
// line of text with the shipped English data.
//   install_check REPORT.pdf [DEVICE-PIXEL-RATIO]
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/clipboard.h"
#include "platform/system_fonts.h"
#include "platform/text_recognition.h"
#include "platform/url_launcher.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/main_menu_screen.h"
#include "support/layout_check.h"
#include "support/ui_driver.h"
#include "ui/card.h"
#include "ui/hub_button.h"
#include "ui/theme/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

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

// The page on top: drawn, and no text cut or past the window's edge at this scale.
void checkTop(VelmoraApp &root, const QString &what)
{
    QWidget *page = root.navigator()->top();
    const QString name = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    check(page && colourCount(&root) > 8, what + u" drawn: "_qs + name);
    if (!page)
        return;
    // Laid out to the end: a scroll bar shown narrows what its page may take.
    testing_ui::settle();
    const QStringList problems = testing_ui::layoutProblems(page);
    check(problems.isEmpty(), what + u" shows every text whole: "_qs + name);
    for (const QString &problem : problems.mid(0, 8))
        std::printf("       %s\n", qPrintable(problem));
}

void checkPages(VelmoraApp &root)
{
    Navigator *nav = root.navigator();
    auto *menu = qobject_cast<MainMenuScreen *>(nav->page(0));
    check(menu && menu->tiles().size() == 10, u"main menu with ten category tiles"_qs);
    if (!menu || menu->tiles().isEmpty())
        return;
    checkTop(root, u"main menu"_qs);
    emit menu->tiles().front()->clicked();
    check(waitFor([nav] { return nav->depth() == 2; }), u"first category opens its hub"_qs);
    checkTop(root, u"hub"_qs);
    const int tools = int(nav->top()->findChildren<ui::HubButton *>().size());
    check(tools >= 2, u"hub lists its tools"_qs);
    for (int i = 0; i < qMin(tools, 2); ++i) {
        nav->top()->findChildren<ui::HubButton *>().at(i)->click();
        check(waitFor([nav] { return nav->depth() == 3; }), u"hub opens a tool"_qs);
        checkTop(root, u"tool"_qs);
        nav->back();
        waitFor([nav] { return nav->depth() == 2; });
    }
    nav->back();
    check(waitFor([nav] { return nav->depth() == 1; }), u"back on the main menu"_qs);
}

// Qt's scale follows the screen's (the display's DPI setting, per monitor).
void checkScale(VelmoraApp &root, qreal expected)
{
    const qreal ratio = root.devicePixelRatioF();
    check(qFuzzyCompare(ratio, expected) && qFuzzyCompare(root.screen()->devicePixelRatio(), expected),
          u"window drawn at %1 % (device pixel ratio %2)"_qs.arg(qRound(expected * 100)).arg(ratio));
}

// The drawer's links go to the system: each printed for the caller to find where it arrived.
void checkLinks(VelmoraApp &root)
{
    auto *menu = qobject_cast<MainMenuScreen *>(root.navigator()->page(0));
    if (!menu)
        return;
    const AppLocalizations &l10n = AppLocalizations::of();
    const struct
    {
        QString entry;
        QString link;
    } links[] = {
        {l10n.drawer_visit_website(), app_links::website()},
        {l10n.drawer_send_email(), app_links::supportMail()},
    };
    for (const auto &link : links) {
        menu->openDrawer();
        waitFor([menu] { return menu->isDrawerOpen(); });
        QAbstractButton *entry = nullptr;
        for (QAbstractButton *button : menu->drawer()->findChildren<QAbstractButton *>())
            if (button->accessibleName() == link.entry)
                entry = button;
        check(entry != nullptr, u"drawer entry "_qs + link.entry);
        if (!entry)
            continue;
        entry->click();
        check(waitFor([menu] { return !menu->isDrawerOpen(); }), u"drawer closes after "_qs + link.entry);
        std::printf("link: %s\n", QUrl(link.link).toEncoded().constData());
        std::fflush(stdout);
    }
    // What no program on the system takes is refused before and when opened.
    platform::DesktopUrlLauncher launcher;
    const QUrl none(u"velmora-nothing-opens-this:x"_qs);
    check(!launcher.canLaunch(none) && !launcher.launch(none), u"a link no program opens is refused"_qs);
    check(launcher.canLaunch(QUrl(app_links::supportMail())), u"the system names a mail client"_qs);
}

QString windowsClipboardText()
{
    QString text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT))
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = QString::fromWCharArray(chars);
            GlobalUnlock(data);
        }
    CloseClipboard();
    return text;
}

bool setWindowsClipboardText(const QString &text)
{
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const std::wstring chars = text.toStdWString();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (chars.size() + 1) * sizeof(wchar_t));
    bool ok = false;
    if (data) {
        std::memcpy(GlobalLock(data), chars.c_str(), (chars.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(data);
        ok = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
        if (!ok)
            GlobalFree(data);
    }
    CloseClipboard();
    return ok;
}

// The application's clipboard against Windows' own, both ways, with text of two directions and
// lines ended as each side ends them.
void checkClipboard()
{
    const QString written = u"\u00d8 12,5 mm \u2013 \u0627\u0644\u0636\u063a\u0637\n4\u202fbar"_qs;
    platform::clipboard().setText(written);
    QString windows = written;
    windows.replace(u"\n"_qs, u"\r\n"_qs);
    check(waitFor([&] { return windowsClipboardText() == windows; }, 5000), u"clipboard written: Windows reads it"_qs);
    check(setWindowsClipboardText(u"PT100 \u00b0C\r\nline two"_qs)
              && waitFor([] { return platform::clipboard().text() == u"PT100 \u00b0C\nline two"; }, 5000),
          u"clipboard read: what Windows holds"_qs);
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
        std::fprintf(stderr, "usage: install_check REPORT.pdf [DEVICE-PIXEL-RATIO]\n");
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
        if (argc > 2)
            checkScale(root, QString::fromLatin1(argv[2]).toDouble());
        checkPages(root);
        checkLinks(root);
        checkClipboard();
    }
    checkReport(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])));
    checkRecognition();
    std::printf("%s\n", failures ? "install check failed" : "install check passed");
    return failures ? 1 : 0;
}
