// Checks an installed build from inside its folder (scripts/windows/test.sh copies it there and
// runs it on the windows platform): the screen's scale when one is given, the digits of a result
// value standing evenly apart at it, the main menu's ten tiles, one hub and two tools opened
// from it, each with no text cut or overflowing; colour emoji at their line's size in a
// body-size label, a snack bar and the grounding tool's tips (a picture of these beside the
// report, emoji.png); the drawer's website and mail links handed to
// the system (each printed as "link: ADDRESS", for the caller to find at the browser's and mail
// client's end) and a scheme no program takes refused; the clipboard written and read through
// Windows' own; a PDF report and a text shared through Windows' own save dialog, which the
// caller answers (each dialog announced by a line "save dialog: ANSWER"); a PDF report written
// to the file named by the first argument, and the device module (beside the program)
// recognising a line of text in PNG and JPEG files with the shipped English data; beside the
// report, the same report in Chinese and in Arabic with what pdf_read_back.py is to find in them
// (NAME.pdf and NAME.expected); German words broken at their syllables (the patterns go through
// a copy in the temporary folder); a stored list read back as the --pages run stored it (the
// registry across a restart); the main menu in Chinese drawn whole, every Chinese character of it
// in the face the theme chose (the system's own where it has one) and in the program's own
// cut-down face (a picture of it beside the report, main-menu-zh.png).
// The mouse wheel, turned through Windows over the valve leakage form's Rating and Leakage Class
// drop-downs, scrolls the form and leaves both choices as they were; turned over every tab of the
// long tab views at 600, 1000 and 1400 px, their groups closed and opened, it ends each at its
// last line (a picture of the flange checklist's ends beside the report, tab-ends.png).
// With --pages, only the scale, the digits of a result value, the pages, the emoji and the
// wheel, and the list stored.
//   install_check REPORT.pdf [DEVICE-PIXEL-RATIO]
//   install_check --pages DEVICE-PIXEL-RATIO
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "pdf/document.h"
#include "pdf/font.h"
#include "core/hyphenation.h"
#include "platform/clipboard.h"
#include "platform/device_module.h"
#include "platform/devices/devices.h"
#include "platform/store/preferences.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "platform/system_fonts.h"
#include "platform/text_recognition.h"
#include "platform/url_launcher.h"
#include "screens/electric/groundingmultiscreen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/electronic/timer555_screen.h"
#include "screens/green_energy/battery_storage_screen.h"
#include "screens/green_energy/pv_page_parts.h"
#include "screens/green_energy/hydro_energy_screen.h"
#include "screens/green_energy/wind_energy_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/weight_calculator_screen.h"
#include "support/drawn_text.h"
#include "support/emoji_check.h"
#include "support/glyph_steps.h"
#include "support/layout_check.h"
#include "support/menu_gaps.h"
#include "support/ui_driver.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/page/result_row.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tab_bar.h"
#include "ui/page/expansion_tile.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"
#include "ui/overlays/date_picker.h"
#include "ui/overlays/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QFileInfo>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <windows.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

int failures = 0;

void check(bool ok, const QString &what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.toUtf8().constData());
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

// Notches of the wheel through Windows' input, the pointer at a point of the screen.
void wheelAt(const QPoint &global, int notches)
{
    QCursor::setPos(global);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = DWORD(notches * WHEEL_DELTA);
    SendInput(1, &input, sizeof(INPUT));
}

// The wheel turned by notches, the pointer over the middle of w.
void wheelOver(QWidget *w, int notches)
{
    wheelAt(w->mapToGlobal(w->rect().center()), notches);
}

void checkWheel(VelmoraApp &root)
{
    Navigator *nav = root.navigator();
    // Short enough that the form scrolls.
    const QSize size = root.size();
    root.resize(size.width(), 420);
    root.activateWindow();
    root.raise();
    auto *form = new ValveLeakageScreen;
    nav->push(form);
    testing_ui::settle();
    for (const QString &name : {u"Rating"_qs, u"Leakage Class"_qs}) {
        auto *combo = testing_ui::find<QComboBox>(form, name);
        QScrollArea *area = nullptr;
        for (QWidget *a = combo ? combo->parentWidget() : nullptr; a && !area; a = a->parentWidget())
            area = qobject_cast<QScrollArea *>(a);
        if (!combo || !area) {
            check(false, u"the valve form's "_qs + name + u" drop-down in its scrolled page"_qs);
            continue;
        }
        combo->clearFocus();
        area->ensureWidgetVisible(combo);
        testing_ui::settle();
        const int index = combo->currentIndex();
        QScrollBar *bar = area->verticalScrollBar();
        const int scrolled = bar->value();
        // Towards the end of the page where it can go there, else back towards its start.
        wheelOver(combo, scrolled < bar->maximum() ? -1 : 1);
        const bool moved = waitFor([&] { return bar->value() != scrolled; }, 10000);
        testing_ui::settle();
        check(moved, u"a wheel over the valve form's "_qs + name + u" drop-down scrolls the form"_qs);
        check(combo->currentIndex() == index, u"a wheel over the valve form's "_qs + name
                                                  + u" drop-down leaves its choice: "_qs + combo->currentText());
    }
    nav->back();
    waitFor([nav] { return nav->depth() == 1; });
    root.resize(size);
}

// Turns the wheel down over a scrolling page's side margin (where no field under the pointer
// takes it) until its end; false where the page stops short of it.
bool wheelToEnd(QScrollArea *area)
{
    QScrollBar *bar = area->verticalScrollBar();
    const QPoint margin = area->viewport()->mapToGlobal(QPoint(4, area->viewport()->height() / 2));
    while (bar->value() < bar->maximum()) {
        const int scrolled = bar->value();
        wheelAt(margin, -5);
        if (!waitFor([&] { return bar->value() != scrolled; }, 10000))
            return false;
    }
    testing_ui::settle();
    return bar->value() == bar->maximum();
}

// Every tab of the long tab views scrolled to its end with the wheel, at three widths, its groups
// closed and opened: its last line at the view's bottom, no empty room after it. The flange
// checklist's ends are drawn into `picture` unless it is empty (a row per state, a column per width).
void checkTabEnds(VelmoraApp &root, const QString &picture)
{
    constexpr int kWidths[] = {600, 1000, 1400};
    constexpr int kHeight = 800;
    constexpr int kFlangeChecklist = 3;
    Navigator *nav = root.navigator();
    const QSize size = root.size();
    root.activateWindow();
    root.raise();
    QImage ends(kWidths[0] + kWidths[1] + kWidths[2], 2 * kHeight, QImage::Format_RGB32);
    ends.fill(Qt::black);
    const std::function<ui::ToolScreen *()> screens[] = {
        [] { return new FlangeBoltedJointIntegrityScreen; }, [] { return new BatteryStorageScreen; },
        [] { return new HydroEnergyScreen; },                [] { return new WindEnergyScreen; },
        [] { return new Timer555Screen; },                   [] { return new WeightCalculatorScreen; }};
    for (const auto &make : screens) {
        ui::ToolScreen *screen = make();
        const QString name = QString::fromLatin1(screen->metaObject()->className());
        nav->push(screen);
        auto *tabs = screen->findChild<ui::TabBar *>();
        // A screen that reads its data first shows its tabs once it has.
        if (!tabs || !waitFor([tabs] { return tabs->isVisible(); })) {
            check(false, name + u" has tabs"_qs);
            nav->back();
            continue;
        }
        QStringList problems;
        int wheeled = 0;
        // The window resized once per width (the slow part under Wine), the tabs and their
        // groups changed within it.
        int left = 0;
        for (const int width : kWidths) {
            root.resize(width, kHeight);
            testing_ui::settle();
            // Windows keeps a window within its screen: the screen must hold the widest.
            if (root.size() != QSize(width, kHeight))
                problems << u"%1, %2 px: the window is %3 by %4 px"_qs.arg(name).arg(width).arg(root.width()).arg(root.height());
            for (int index = 0; index < tabs->count(); ++index) {
                tabs->setCurrentIndex(index);
                for (const bool opened : {false, true}) {
                    testing_ui::settle();
                    for (ui::ExpansionTile *tile : screen->findChildren<ui::ExpansionTile *>())
                        if (tile->isVisible())
                            tile->setExpanded(opened);
                    testing_ui::settle();
                    const QString where = u"%1, tab %2, %3, %4 px"_qs.arg(name).arg(index).arg(
                        opened ? u"opened"_qs : u"closed"_qs).arg(width);
                    for (QScrollArea *area : testing_ui::shownScrollPages(screen)) {
                        area->verticalScrollBar()->setValue(0);
                        wheeled += area->verticalScrollBar()->maximum() > 0;
                        if (!wheelToEnd(area))
                            problems << where + u": the wheel stops short of the end"_qs;
                        const int room = testing_ui::roomAfterLastLine(area);
                        if (area->widget()->height() > area->viewport()->height() && room > testing_ui::kPageEndRoom)
                            problems << where + u": %1 px after the last line"_qs.arg(room);
                    }
                    if (!picture.isEmpty() && index == kFlangeChecklist
                        && qobject_cast<FlangeBoltedJointIntegrityScreen *>(screen)) {
                        QPainter painter(&ends);
                        painter.drawPixmap(QRect(left, opened ? kHeight : 0, width, kHeight), root.grab());
                    }
                }
            }
            left += width;
        }
        check(wheeled > 0 && problems.isEmpty(),
              name + u": every tab scrolled to its end with the wheel ends at its last line (%1 pages wheeled)"_qs.arg(wheeled));
        for (const QString &problem : problems.mid(0, 8))
            std::printf("       %s\n", qPrintable(problem));
        nav->back();
        waitFor([nav] { return nav->depth() == 1; });
    }
    root.resize(size);
    if (!picture.isEmpty())
        check(ends.save(picture), u"picture of the flange checklist's ends: "_qs + picture);
}

// Qt's scale follows the screen's (the display's DPI setting, per monitor).
void checkScale(VelmoraApp &root, qreal expected)
{
    const qreal ratio = root.devicePixelRatioF();
    check(qFuzzyCompare(ratio, expected) && qFuzzyCompare(root.screen()->devicePixelRatio(), expected),
          u"window drawn at %1 % (device pixel ratio %2)"_qs.arg(qRound(expected * 100)).arg(ratio));
}

// The digits of result values at this scale, as the platform's font engine places them: evenly
// apart, not each on a whole pixel.
void checkDigits()
{
    for (const ui::ResultRowStyle &style : {ui::ResultRowStyle{}, ui::ResultRowStyle{.valueWeight = 700}}) {
        ui::ResultRow *row = ui::resultRow(style);
        row->set(u"Current"_qs, u"1111111111"_qs, u"A"_qs);
        row->adjustSize();
        const QList<double> centres = test::glyphCentres(row->valueLabel());
        QStringList steps;
        for (qsizetype i = 1; i < centres.size(); ++i)
            steps << QString::number(centres[i] - centres[i - 1], 'f', 2);
        check(centres.size() == 10 && test::stepSpread(centres) < 0.6,
              u"digits of a result value evenly apart (weight %1, steps %2)"_qs
                  .arg(style.valueWeight > 0 ? style.valueWeight : 400)
                  .arg(steps.join(u' ')));
        delete row;
    }
}

// Colour emoji in a body-size label, as the platform's font engine draws them once the window
// has shown its first page: each at its line's size (its ink at most one and a half lines high
// and the label one line high), whole and in colour, the warning and information signs (which
// text faces draw too) with or without the emoji selector as the check mark (which only the
// colour face has); on the grounding tool, whose tips start with a pin, with a snack bar ending
// in a check mark over it (its picture, with the label's below it, written to `picture` unless
// empty).
void checkEmoji(VelmoraApp &root, const QString &picture)
{
    QLabel label(u"\u2705 \u26A0\uFE0F \u26A0 \u2139"_qs);
    label.setFont(theme::bodyFont());
    const qreal line = QFontMetricsF(label.font()).height();
    check(label.sizeHint().height() <= testing_ui::kEmojiInkPerLine * line,
          u"a label with emoji one line high (%1 px, line %2 px)"_qs.arg(label.sizeHint().height()).arg(line, 0, 'f', 1));
    for (const QString &emoji : {u"\u2705"_qs, u"\u26A0\uFE0F"_qs, u"\u26A0"_qs, u"\u2139"_qs}) {
        qsizetype colour = 0;
        const qreal ink = testing_ui::inkHeight(emoji, label.font(), &colour);
        // The faces the engine draws it with, and at what size.
        QTextLayout layout(emoji, label.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList faces;
        for (const QGlyphRun &run : layout.glyphRuns())
            faces << u"%1 at %2 px"_qs.arg(run.rawFont().familyName()).arg(run.rawFont().pixelSize());
        check(ink >= 0.5 * line && ink <= testing_ui::kEmojiInkPerLine * line && colour > 0,
              u"emoji %1 drawn at its line's size (ink %2 px, line %3 px, %4 colour pixels; %5)"_qs.arg(emoji)
                  .arg(ink)
                  .arg(line, 0, 'f', 1)
                  .arg(colour)
                  .arg(faces.join(u", "_qs)));
    }
    // In a PDF report's text, where it goes in as a picture.
    pdf::Document doc;
    doc.addPage(pdf::Page{pdf::PageFormat::a4(), [](const pdf::PageContext &) { return pdf::text(u"Record added \u2705"_qs); }});
    const double pdfLine = pdf::Theme{}.baseSize * 96 / 72.0 * 1.2;
    const int pdfInk = testing_ui::colourInkHeight(doc.renderPage(0, 96));
    check(pdfInk > 0.5 * pdfLine && pdfInk <= testing_ui::kEmojiInkPerLine * pdfLine,
          u"emoji in a PDF report at its line's size (ink %1 px, line %2 px)"_qs.arg(pdfInk).arg(pdfLine, 0, 'f', 1));
    Navigator *nav = root.navigator();
    nav->push(new GroundingMultiScreen);
    checkTop(root, u"tool with emoji"_qs);
    // A snack bar grows with its text's lines: one line of text and an emoji is one line high.
    const QString text = AppLocalizations::of().flange_bji_snack_record_added();
    ui::SnackBar *bar = ui::SnackBar::show(nav->top(), text, 60000);
    testing_ui::settle();
    const QStringList problems = testing_ui::emojiProblems(bar);
    const qreal barLine = QFontMetricsF(bar->font()).height();
    check(problems.isEmpty() && bar->height() < 4 * barLine,
          u"snack bar \"%1\" %2 px high (line %3 px)%4"_qs.arg(text)
              .arg(bar->height())
              .arg(barLine, 0, 'f', 1)
              .arg(problems.isEmpty() ? QString() : u": "_qs + problems.join(u"; "_qs)));
    if (!picture.isEmpty()) {
        // Both at the window's scale, the label's picture drawn at its own size below it.
        const QImage window = root.grab().toImage();
        label.adjustSize();
        const QImage signs = label.grab().toImage();
        const qreal scale = window.devicePixelRatio();
        QImage both(window.width(), window.height() + int(std::ceil(label.height() * scale)), QImage::Format_ARGB32_Premultiplied);
        both.setDevicePixelRatio(scale);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(QPointF(0, 0), window);
        p.drawImage(QPointF(0, window.height() / scale), signs);
        p.end();
        both.save(picture);
    }
    bar->dismiss();
    nav->back();
    waitFor([nav] { return nav->depth() == 1; });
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
    int answer = -1;
    QObject asking;
    launcher.launch(none, &asking, [&answer](bool opened) { answer = opened; });
    check(waitFor([&answer] { return answer >= 0; }), u"the shell answers a link"_qs);
    check(!launcher.canLaunch(none) && answer == 0, u"a link no program opens is refused"_qs);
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
    check(waitFor([&] { return windowsClipboardText() == windows; }), u"clipboard written: Windows reads it"_qs);
    check(setWindowsClipboardText(u"PT100 \u00b0C\r\nline two"_qs)
              && waitFor([] { return platform::clipboard().text() == u"PT100 \u00b0C\nline two"; }),
          u"clipboard read: what Windows holds"_qs);
}

// Tells the caller which answer the save dialog about to open expects, once that dialog takes
// keys: the foreground window of this process, "Save As", with the focus in one of its controls.
// Keys sent before then (the window shown but not yet active, on a loaded machine) would be lost.
class SaveDialogAnnouncer
{
public:
    explicit SaveDialogAnnouncer(const char *answer)
        : m_thread(QThread::create([this, answer] {
              while (!m_stop.load()) {
                  if (dialogTakesKeys()) {
                      std::printf("save dialog: %s\n", answer);
                      std::fflush(stdout);
                      return;
                  }
                  Sleep(50);
              }
          }))
    {
        m_thread->start();
    }
    ~SaveDialogAnnouncer()
    {
        m_stop.store(true);
        m_thread->wait();
    }
    SaveDialogAnnouncer(const SaveDialogAnnouncer &) = delete;
    SaveDialogAnnouncer &operator=(const SaveDialogAnnouncer &) = delete;

private:
    static bool dialogTakesKeys()
    {
        HWND window = GetForegroundWindow();
        DWORD process = 0;
        const DWORD thread = window ? GetWindowThreadProcessId(window, &process) : 0;
        wchar_t title[32] = {};
        if (!thread || process != GetCurrentProcessId() || GetWindowTextW(window, title, 32) <= 0
            || std::wcscmp(title, L"Save As") != 0)
            return false;
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(thread, &info) && info.hwndActive == window && info.hwndFocus
               && IsChild(window, info.hwndFocus);
    }

    std::atomic<bool> m_stop{false};
    std::unique_ptr<QThread> m_thread;
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sharing where there is no share sheet: Windows' own save dialog, in the documents folder with
// the tool's file name offered. A PDF saved under the offered name; the drawer's shared link
// saved under a name typed without its extension (the dialog adds the type's); a cancelled
// dialog writes nothing.
void checkShare(VelmoraApp &root)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString offered = HarmonicsCalculatorScreen::reportName();
    const QString pdfPath = documents.filePath(offered);
    QFile::remove(pdfPath);
    HarmonicsCalculatorScreen screen;
    const QByteArray bytes = screen.buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save();
    platform::ShareResult saved;
    {
        const SaveDialogAnnouncer announcer("accept");
        saved = platform::printService().sharePdf(bytes, offered);
    }
    check(saved.shared() && fileBytes(pdfPath) == bytes,
          u"PDF shared: saved as offered, "_qs + QDir::toNativeSeparators(pdfPath));

    auto *menu = qobject_cast<MainMenuScreen *>(root.navigator()->page(0));
    const QString textPath = documents.filePath(u"velmora-link.txt"_qs);
    QFile::remove(textPath);
    QAbstractButton *entry = nullptr;
    if (menu) {
        menu->openDrawer();
        waitFor([menu] { return menu->isDrawerOpen(); });
        for (QAbstractButton *button : menu->drawer()->findChildren<QAbstractButton *>())
            if (button->accessibleName() == AppLocalizations::of().drawer_share())
                entry = button;
    }
    check(entry != nullptr, u"drawer entry "_qs + AppLocalizations::of().drawer_share());
    if (entry) {
        {
            const SaveDialogAnnouncer announcer("type velmora-link");
            entry->click();
        }
        check(fileBytes(textPath) == app_links::storePage().toUtf8(),
              u"text shared: saved under the typed name, "_qs + QDir::toNativeSeparators(textPath));
        waitFor([menu] { return !menu->isDrawerOpen(); });
    }

    QFile::remove(pdfPath);
    platform::ShareResult cancelled;
    {
        const SaveDialogAnnouncer announcer("cancel");
        cancelled = platform::printService().sharePdf(bytes, offered);
    }
    check(cancelled.status == platform::ShareResult::Status::Cancelled && !QFile::exists(pdfPath),
          u"share cancelled in the save dialog: nothing written"_qs);
}

// Reads the title of the dialog this process opens next (the foreground window of the process,
// a dialog) and closes it, as Escape would.
class DialogTitleReader
{
public:
    DialogTitleReader()
        : m_thread(QThread::create([this] {
              const QDeadlineTimer deadline(60000);
              while (!m_stop.load() && !deadline.hasExpired()) {
                  HWND window = GetForegroundWindow();
                  DWORD process = 0;
                  wchar_t kind[16] = {};
                  wchar_t title[64] = {};
                  if (window && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId()
                      && GetClassNameW(window, kind, 16) > 0 && std::wcscmp(kind, L"#32770") == 0
                      && GetWindowTextW(window, title, 64) > 0) {
                      m_title = QString::fromWCharArray(title);
                      PostMessageW(window, WM_CLOSE, 0, 0);
                      return;
                  }
                  Sleep(50);
              }
          }))
    {
        m_thread->start();
    }
    ~DialogTitleReader()
    {
        m_stop.store(true);
        m_thread->wait();
    }
    DialogTitleReader(const DialogTitleReader &) = delete;
    DialogTitleReader &operator=(const DialogTitleReader &) = delete;

    QString title()
    {
        m_thread->wait();
        return m_title;
    }

private:
    std::atomic<bool> m_stop{false};
    QString m_title;
    std::unique_ptr<QThread> m_thread;
};

// Qt's own words in the language, from the translations installed beside the program: the date
// picker's buttons, a text field's and a number field's menu, each of its labels apart from its
// shortcut as Windows draws them (in Arabic too), and the Save dialog's title; and at the
// window's smallest width the date picker's day numbers whole. The Arabic number field's menu's
// picture goes to picture.
void checkToolkitTexts(VelmoraApp &root, const QString &picture)
{
    const struct
    {
        const char *language;
        QStringList picker;
        QString undo, selectAll, saveAs;
    } cases[] = {
        {"tr", {u"İptal"_qs, u"Tamam"_qs}, u"Geri al"_qs, u"Tümünü Seç"_qs, u"Farklı Kaydet"_qs},
        {"ar", {u"ألغِ"_qs, u"حسنًا"_qs}, u"تراجع"_qs, u"حدّد الكلّ"_qs, u"احفظ كَ\u200d"_qs},
    };
    const QSize size = root.size();
    root.resize(1, size.height());
    testing_ui::settle();
    for (const auto &words : cases) {
        const QString language = QString::fromLatin1(words.language);
        localizationController().setLocale(Locale(language));
        testing_ui::settle();
        QWidget *page = root.navigator()->top();
        QStringList buttons;
        QStringList numbers;
        QTimer::singleShot(0, &root, [&] {
            ui::ModalLayer *layer = ui::ModalLayer::top(&root);
            if (!layer)
                return;
            for (QPushButton *button : layer->panel()->findChildren<QPushButton *>())
                if (button->isVisible())
                    buttons << button->text().remove(u'&');
            if (auto *grid = layer->findChild<QTableView *>(u"qt_calendar_calendarview"_qs))
                for (const test::DrawnRun &run : test::drawnText(grid->viewport()))
                    numbers << run.text;
            QTest::keyClick(layer, Qt::Key_Escape);
        });
        ui::DatePicker::pick(page, QDate(2025, 12, 4), QDate(1970, 1, 1), QDate(2030, 12, 31), u"T"_qs);
        check(buttons == words.picker, u"the date picker's buttons in "_qs + language + u": "_qs + buttons.join(u", "));
        bool whole = !numbers.join(QString()).contains(QChar(0x2026));
        for (int day = 1; day <= 31; ++day)
            whole = whole && numbers.contains(QString::number(day));
        check(whole, u"the date picker's days whole at the window's smallest width, %1 px, in %2: %3"_qs.arg(root.width())
                         .arg(language, numbers.join(u' ')));

        // A free-text field's menu and a number field's, whose edit runs left to right in
        // every language.
        auto *text = new QLineEdit(u"123"_qs, page);
        auto *number = new ui::NumberField(page);
        number->setText(u"123"_qs);
        number->move(0, 80);
        for (QLineEdit *field : {text, number->edit()}) {
            const QString kind = field == text ? u"a text field's menu"_qs : u"a number field's menu"_qs;
            field->show();
            std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
            QStringList labels;
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    labels << action->text().section(u'\t', 0, 0).remove(u'&');
            check(labels.value(0) == words.undo && labels.value(labels.size() - 1) == words.selectAll,
                  kind + u" in "_qs + language + u": "_qs + labels.join(u", "));
            menu->popup(field->mapToGlobal(QPoint(0, field->height())));
            waitFor([&] { return menu->isVisible(); }, 10000);
            testing_ui::settle();
            if (language == u"ar" && field == number->edit())
                menu->grab().save(picture);
            QStringList run;
            const QList<test::ShortcutGap> gaps = test::shortcutGaps(menu.get());
            for (const test::ShortcutGap &line : gaps)
                if (line.gap < 8)
                    run << QString(line.text).replace(u'\t', u' ');
            check(gaps.size() >= 6 && run.isEmpty(), kind + u" in "_qs + language
                                                         + u" keeps each label apart from its shortcut: "_qs + run.join(u", "));
            menu->close();
        }
        delete text;
        delete number;

        DialogTitleReader reader;
        platform::DesktopShareService share;
        const platform::ShareResult result = share.shareText(u"report"_qs, u"Report"_qs);
        const QString title = reader.title();
        check(result.status == platform::ShareResult::Status::Cancelled && title == words.saveAs,
              u"the Save dialog's title in "_qs + language + u": "_qs + title);
    }
    localizationController().setLocale(Locale(u"en"_qs));
    root.resize(size);
    testing_ui::settle();
}

void checkReport(const QString &path)
{
    HarmonicsCalculatorScreen screen;
    const QByteArray bytes = screen.buildPdf(AppLocalizations::of(), pdf::PageFormat::a4()).save();
    QFile file(path);
    check(bytes.startsWith("%PDF-") && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          u"PDF report written to "_qs + path + u" ("_qs + QString::number(bytes.size()) + u" bytes)"_qs);
}

// The report in the two scripts the bundled Latin faces lack, each with its title to be read
// back and the face it must embed.
void writeScriptReports(const QString &reportPath)
{
    const QDir dir = QFileInfo(reportPath).dir();
    const struct
    {
        const char16_t *language;
        const char *face;
    } reports[] = {{u"zh", "CJK"}, {u"ar", "Arabic"}};
    for (const auto &r : reports) {
        const QString language = QString::fromUtf16(r.language);
        const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations(Locale(language));
        const AppLocalizations &l = *catalogue;
        QByteArray bytes;
        {
            HarmonicsCalculatorScreen screen;
            screen.setLayoutDirection(language == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
            bytes = screen.buildPdf(l, pdf::PageFormat::a4()).save();
        }
        const QString name = u"harmonics-"_qs + language;
        QFile pdfFile(dir.filePath(name + u".pdf"_qs));
        QFile expected(dir.filePath(name + u".expected"_qs));
        const bool written = bytes.startsWith("%PDF-") && pdfFile.open(QIODevice::WriteOnly)
                             && pdfFile.write(bytes) == bytes.size() && expected.open(QIODevice::WriteOnly)
                             && expected.write((u"line "_qs + l.harm_pdf_title() + u"\nfont "_qs
                                                + QLatin1StringView(r.face) + u'\n')
                                                   .toUtf8())
                                    > 0;
        check(written, u"the report in "_qs + language + u" written to "_qs + pdfFile.fileName());
    }
}

// Without a printer Windows' print dialog does not open: the print service says so at once
// (rather than taking it for the user's cancel) and the report is offered as a saved PDF.
void checkPrintWithoutPrinter(const QString &reportPath)
{
    QString reason;
    bool noPrinter = false;
    if (auto *unavailable = platform::deviceFunction<VelmoraPrintUnavailable>("velmora_print_unavailable"))
        unavailable(&reason, &noPrinter);
    if (!reason.isEmpty()) {
        HarmonicsCalculatorScreen screen;
        const platform::PrintResult result = platform::printService().printPdf(
            [&screen](const pdf::PageFormat &format) { return screen.buildPdf(AppLocalizations::of(), format); });
        check(noPrinter && result.status == platform::PrintResult::Status::NoPrinter,
              u"the print dialog, with no printer installed: no printer (\""_qs + reason + u"\")"_qs);
        // A PV report printed as its PDF button does: the save offered instead goes under the
        // report's title, and its ⚠ and ℹ are drawn in colour as on screen and read back (by
        // pdf_read_back.py) as written.
        const AppLocalizations &l = AppLocalizations::of();
        const QString title = l.pv_isc_pdf_title();
        const QString warning = l.pv_spd_warn_voc_over_invmax(), info = l.pv_spd_info_uc_over_invmax();
        platform::FakeShareService share;
        const platform::ScopedShareService scopedShare(share);
        std::function<void()> saveInstead;
        const platform::OutcomeReporter previous =
            platform::setOutcomeReporter([&saveInstead](const platform::ReportOutcome &o) {
                if (o.saveInstead)
                    saveInstead = o.saveInstead;
            });
        pv::printReport({.title = title, .text = warning + u'\n' + info, .fonts = pv::PdfFonts::OpenSansWithSymbols});
        if (saveInstead)
            saveInstead();
        platform::setOutcomeReporter(previous);
        const bool saved = share.files().size() == 1;
        check(saved && share.files()[0].fileName == platform::PrintService::fileNameOf(title) + u".pdf"_qs,
              u"the report saved instead offered as \""_qs + (saved ? share.files()[0].fileName : QString()) + u"\""_qs);
        if (saved) {
            const QDir dir = QFileInfo(reportPath).dir();
            QFile pdfFile(dir.filePath(u"pv-signs.pdf"_qs)), expected(dir.filePath(u"pv-signs.expected"_qs));
            const QByteArray &bytes = share.files()[0].bytes;
            check(pdfFile.open(QIODevice::WriteOnly) && pdfFile.write(bytes) == bytes.size()
                      && expected.open(QIODevice::WriteOnly)
                      && expected.write((u"line "_qs + warning + u"\nline "_qs + info + u'\n').toUtf8()) > 0,
                  u"the PV report with its signs written to "_qs + pdfFile.fileName());
            // ⚠ in colour at its line's size; both from the screen's pictographs face (ℹ's picture,
            // a blue-grey square, is too pale for the colour measure at this size, on screen too).
            std::optional<pdf::Document> one =
                pv::reportDocument({.title = {}, .subtitle = {}, .text = warning, .fonts = pv::PdfFonts::OpenSansWithSymbols});
            const double size = 10 * 96 / 72.0 * 1.2;
            const int ink = one ? testing_ui::colourInkHeight(one->renderPage(0, 96)) : 0;
            check(ink > 0.5 * size && ink <= testing_ui::kEmojiInkPerLine * size,
                  u"the report's ⚠ in colour at its line's size (ink %1 px, line %2 px)"_qs.arg(ink).arg(size, 0, 'f', 1));
            QFont pictographs(pdf::pictographFamily());
            pictographs.setFamilies({pdf::pictographFamily()});
            const QRawFont raw = QRawFont::fromFont(pictographs);
            check(!pdf::pictographFamily().isEmpty() && raw.supportsCharacter(char32_t(0x26A0))
                      && raw.supportsCharacter(char32_t(0x2139)),
                  u"the report's ⚠ and ℹ drawn with the pictographs face \""_qs + pdf::pictographFamily() + u"\""_qs);
        }
    } else {
        std::printf("skip a printer is installed: the print dialog would open\n");
    }
}

// Without a printer a report's message offers to save the PDF: the first click on its action
// saves it, in Turkish and in Chinese. The click is the X server's, as a user's: announced as
// "click LANGUAGE: X Y" (the screen's pixels) for the caller's xdotool (scripts/windows/test.sh).
void checkSaveInsteadClick(VelmoraApp &root)
{
    QString reason;
    bool noPrinter = false;
    if (auto *unavailable = platform::deviceFunction<VelmoraPrintUnavailable>("velmora_print_unavailable"))
        unavailable(&reason, &noPrinter);
    if (reason.isEmpty()) {
        std::printf("skip a printer is installed: no message offers to save the PDF\n");
        return;
    }
    QWidget *window = root.navigator()->window();
    for (const char *language : {"tr", "zh"}) {
        localizationController().setLocale(Locale(QString::fromLatin1(language)));
        testing_ui::settle();
        platform::FakeShareService share;
        const platform::ScopedShareService scopedShare(share);
        window->activateWindow();
        waitFor([window] { return window->isActiveWindow(); }, 5000);
        // The pointer where the report was asked for, away from the message.
        QCursor::setPos(window->mapToGlobal(QPoint(window->width() / 2, window->height() / 3)));
        HarmonicsCalculatorScreen screen;
        platform::printService().layoutPdf(
            [&screen](const pdf::PageFormat &format) { return screen.buildPdf(AppLocalizations::of(), format); });
        ui::SnackBar *bar = ui::SnackBar::current();
        auto *action = bar ? bar->findChild<QPushButton *>(u"snackAction"_qs) : nullptr;
        const bool shown = action && waitFor([action] { return action->isVisible(); }, 5000);
        if (shown) {
            testing_ui::settle();
            const QPointF at = QPointF(action->mapToGlobal(action->rect().center())) * action->devicePixelRatioF();
            std::printf("click %s: %d %d\n", language, qRound(at.x()), qRound(at.y()));
            std::fflush(stdout);
        }
        const bool saved = shown && waitFor([&share] { return share.files().size() == 1; }, 10000);
        check(saved, QString::fromLatin1(language) + u": the message's \""_qs + AppLocalizations::of().report_save_pdf()
                         + u"\" saves the report at the first click"_qs);
        if (ui::SnackBar *left = ui::SnackBar::current())
            left->dismiss();
    }
    localizationController().setLocale(Locale(u"en"_qs));
    testing_ui::settle();
}

// German words break at their syllables: the patterns loaded through the library's C stream.
void checkHyphenation()
{
    const QList<qsizetype> breaks = core::syllableBreaks(u"Temperaturmessung", u"de");
    QStringList parts;
    qsizetype from = 0;
    for (const qsizetype at : breaks) {
        parts << u"Temperaturmessung"_qs.mid(from, at - from);
        from = at;
    }
    parts << u"Temperaturmessung"_qs.mid(from);
    check(breaks.size() >= 2, u"German broken at its syllables: "_qs + parts.join(u'-'));
}

// A list with letters of several scripts, stored by the --pages run and read back by the next.
const QStringList kStoredList{u"Çağrı ER70S-6"_qs, u"Ольга E7018"_qs, u"焊丝 ١٢٣"_qs};

void storeList()
{
    check(platform::preferences().setStringList(platform::PrefKey::WeldRecent, kStoredList),
          u"a list stored for the next run"_qs);
}

void checkStoredList()
{
    const std::optional<QStringList> read = platform::preferences().getStringList(platform::PrefKey::WeldRecent);
    check(read == kStoredList, u"the list stored by the run before read back: "_qs
                                   + (read ? read->join(u" | "_qs) : u"(unreadable)"_qs));
    platform::preferences().remove(platform::PrefKey::WeldRecent);
}

// A line of text in each of the file types the file dialogs offer that Windows writes (WebP it
// only reads, where its WebP codec is installed).
void checkRecognition()
{
    QTemporaryDir dir;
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
    platform::TesseractRecognizer recognizer;
    for (const QString &type : {u"png"_qs, u"jpg"_qs, u"jpeg"_qs}) {
        const QString path = dir.filePath(u"line."_qs + type);
        if (!image.save(path, nullptr, 95)) {
            check(false, u"a line of text written as "_qs + type);
            continue;
        }
        const platform::RecognisedText text = recognizer.recognizeLatin(path);
        check(text.ok && text.text.contains(u"TOOLBOX"_qs), u"text recognised by the device module in a "_qs + type
                                                                 + u" file: "_qs
                                                                 + (text.ok ? text.text.simplified() : text.error));
    }
}

// The main menu in Chinese, its picture written to `picture`.
void checkChinese(VelmoraApp &root, const QString &picture)
{
    localizationController().setLocale(Locale(u"zh"_qs));
    testing_ui::settle();
    checkTop(root, u"main menu in Chinese"_qs);
    root.grab().save(picture);
    QString text;
    for (const QLabel *label : root.findChildren<QLabel *>())
        text += label->text();
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        text += button->text() + button->accessibleName();
    QList<char32_t> han;
    for (const char32_t c : text.toUcs4())
        if (c >= 0x4E00 && c <= 0x9FFF && !han.contains(c))
            han << c;
    check(han.size() > 10, u"the main menu shows Chinese text (%1 characters)"_qs.arg(han.size()));
    // The face after the Latin, Arabic and Devanagari ones.
    const QStringList chain = theme::fallbackFamilies();
    const QString family = chain.value(chain.indexOf(theme::registerTextFonts().notoSansDevanagari) + 1);
    const QRawFont chosen = QRawFont::fromFont(QFont(family));
    QFile file(QCoreApplication::applicationDirPath() + u"/fonts/NotoSansCJKsc-Regular.otf"_qs);
    const QRawFont own(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), 16);
    // The shipped face: each character with its glyph's outline (what a system without a Chinese
    // face of its own draws).
    qsizetype inChosen = 0, inOwn = 0;
    for (const char32_t c : han) {
        inChosen += chosen.supportsCharacter(c);
        const QList<quint32> glyph = own.glyphIndexesForString(QString::fromUcs4(&c, 1));
        inOwn += own.supportsCharacter(c) && glyph.size() == 1 && glyph[0] != 0 && !own.pathForGlyph(glyph[0]).isEmpty();
    }
    // A character none of the program's texts has: only a whole face holds it.
    const QString kind = chosen.supportsCharacter(char32_t(0x9F98)) ? u"a whole face"_qs : u"the shipped cut-down face"_qs;
    check(chosen.familyName() == family && inChosen == han.size(),
          u"Chinese drawn by %1 (%2): %3 of %4 characters"_qs.arg(chosen.familyName(), kind, QString::number(inChosen),
                                                              QString::number(han.size())));
    check(own.isValid() && inOwn == han.size(),
          u"the shipped Chinese face draws %1 of %2 characters"_qs.arg(inOwn).arg(han.size()));
    localizationController().setLocale(Locale(u"en"_qs));
    testing_ui::settle();
}

} // namespace

int main(int argc, char **argv)
{
    // --pages: the scale, the digits and the pages only.
    const bool pagesOnly = argc > 1 && std::strcmp(argv[1], "--pages") == 0;
    if (argc < 2 || (pagesOnly && argc < 3)) {
        std::fprintf(stderr, "usage: install_check REPORT.pdf [DEVICE-PIXEL-RATIO]\n"
                             "       install_check --pages DEVICE-PIXEL-RATIO\n");
        return 2;
    }
    platform::chooseFontEngine();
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
        checkDigits();
        checkPages(root);
        checkEmoji(root, pagesOnly ? QString()
                                   : QFileInfo(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])))
                                         .dir()
                                         .filePath(u"emoji.png"_qs));
        checkWheel(root);
        checkTabEnds(root, pagesOnly ? QString()
                                     : QFileInfo(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])))
                                           .dir()
                                           .filePath(u"tab-ends.png"_qs));
        if (pagesOnly)
            storeList();
        else
            checkStoredList();
        if (!pagesOnly) {
            checkLinks(root);
            checkClipboard();
            checkShare(root);
            checkSaveInsteadClick(root);
            checkToolkitTexts(root, QFileInfo(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])))
                                        .dir().filePath(u"field-menu-ar.png"_qs));
            checkChinese(root, QFileInfo(QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1])))
                                   .dir().filePath(u"main-menu-zh.png"_qs));
        }
    }
    if (!pagesOnly) {
        const QString report = QDir::fromNativeSeparators(QString::fromLocal8Bit(argv[1]));
        checkReport(report);
        writeScriptReports(report);
        checkPrintWithoutPrinter(report);
        checkHyphenation();
        checkRecognition();
    }
    std::printf("%s\n", failures ? "install check failed" : "install check passed");
    return failures ? 1 : 0;
}
