// Times what a user does with very long texts and large stores, each on a fresh screen in the
// app's window, and prints the time of each action (every one should take well under 100 ms);
// a page or sheet that opens is timed to the frame that shows it, then by its longest step after:
//   input_bench [width]
// With --walk, it times instead the registry input test's steps on every registered screen (or
// on the screens named after it): a 400-digit number, a text of mixed direction and a
// 32k-character text pasted into every field, typed on after them, every button pressed with the
// fields full. It prints each screen's slowest step and how many took over 100 ms, then every
// such step with the processor time it took (what a loaded machine does not stretch), and how
// many took over 100 ms of processor time:
//   input_bench [width] --walk [ScreenClass...]
// --ocr-cold: the first text recognition press without the devices module loaded ahead.
// --only=ocr,uncertainty,partfinder,valve,label,atex,wrench,metalhub,stores,flange,tabs,bigstores:
// those groups of cases alone (stores: every list in a settings file of its own, large and
// damaged; bigstores: a settings file of 50 MB held by each list in turn, then by a key of
// another program, and each list's steps with it). bigstores runs only when named.
// --only=firstopen: the first list screen opened with a 50 MB file of the user's settings.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "platform/font_source.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"
#include "platform/process_memory.h"
#include "platform/url_launcher.h"
#include "platform/device_module.h"
#include "screens/measurement/instrument_error_uncertainty_screen.h"
#include "screens/metal/flange_bolted_joint_integrity.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/metal/metalurgy_hub_screen.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "screens/metal/wrench_thread_all_in_one_screen.h"
#include "screens/process/atex_helper_screen.h"
#include "screens/saved_lists.h"
#include "screens/process/atex_substances.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "screens/part_finder_lite.h"
#include "screens/part_finder_lite_screen.h"
#include "support/input_walk.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "tools/input_timing.h"
#include "ui/overlays/bottom_sheet.h"
#include "ui/layout/card.h"
#include "ui/page/expansion_tile.h"
#include "ui/overlays/dialog.h"
#include "ui/layout/page_parts.h"
#include "ui/kernel/style.h"
#include "ui/fields/text_field.h"
#include "ui/frame/tab_bar.h"
#include "ui/controls/hub_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <utility>

namespace {

using namespace bench;

void partFinderWithStored(const QByteArray &what, const QString &stored)
{
    platform::MemoryPreferences store;
    store.plant(platform::PrefKey::PartFinderHistory, stored);
    platform::ScopedPreferences scope(store);
    Window w;
    auto *screen = new PartFinderLiteScreen;
    reportSteps(what, stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
}

void partFinderCases()
{
    partFinderWithStored("part finder on screen, empty store (for comparison)", u"[]"_qs);
    partFinderWithStored("part finder on screen, one short entry (for comparison)",
                         part_finder::historyToJson({{u"LM317"_qs, 1700000000000}}));
    for (int length : {32767, 100000, 1000000}) {
        const part_finder::History one{{longText(length), 1700000000000}};
        partFinderWithStored("part finder on screen, stored part number of " + QByteArray::number(length),
                             part_finder::historyToJson(one));
    }
    part_finder::History many;
    for (int i = 0; i < 5000; ++i)
        many.append({u"PN-%1"_qs.arg(i), 1700000000000 + i});
    partFinderWithStored("part finder on screen, 5,000 stored entries", part_finder::historyToJson(many));

    platform::MemoryPreferences store;
    platform::ScopedPreferences scope(store);
    platform::FakeUrlLauncher launcher;
    platform::ScopedUrlLauncher launcherScope(launcher);
    Window w;
    auto *screen = new PartFinderLiteScreen;
    w.app.navigator()->push(screen);
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    QLineEdit *field = testing_ui::find<QLineEdit>(screen, l.part_msg_9());
    report("part finder, type LM317 (for comparison)", timeOf([&] { field->setText(u"LM317"_qs); }));
    QPushButton *first = nullptr;
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->isVisible() && b->isEnabled() && b->parentWidget()->objectName() == u"scrollContent")
            first = first ? first : b;
    if (first)
        report("part finder, supplier button with it (for comparison)", timeOf([&] { first->click(); }));
    report("part finder, its supplier sheet (for comparison)", timeOf([&] { testing_ui::press(screen, u"LM317"_qs); }));
    tools::hold(400);
    report("part finder, paste 32,767 characters", timeOf([&] { field->setText(longText(32767)); }));
    QPushButton *supplier = nullptr;
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->isVisible() && b->isEnabled() && b->parentWidget()->objectName() == u"scrollContent")
            supplier = supplier ? supplier : b;
    if (supplier)
        report("part finder, supplier button with it", timeOf([&] { supplier->click(); }));
    // The field keeps what it takes of the pasted text; its history entry opens the sheet.
    const QString kept = field->text();
    bool opened = false;
    report("part finder, open its supplier sheet", timeOf([&] { opened = testing_ui::press(screen, kept); }));
    if (!opened)
        std::printf("  (no history entry to open)\n");
}

void uncertaintyCases()
{
    for (int length : {1, 10000, 32767}) {
        Window w;
        const AppLocalizations &l = AppLocalizations::of();
        auto *screen = new InstrumentErrorUncertaintyScreen;
        w.app.navigator()->push(screen);
        testing_ui::settle();
        QLineEdit *unit = testing_ui::find<QLineEdit>(screen, l.inst_msg_6());
        QByteArray what = "uncertainty, paste " + QByteArray::number(length) + " characters as the unit";
        report(what.constData(), timeOf([&] { unit->setText(longText(length)); }));
        what = "uncertainty, then calculate";
        report(what.constData(), timeOf([&] { testing_ui::press(screen, l.inst_msg_44()); }));
    }
}

void valveReportCases()
{
    const auto l10n = lookupAppLocalizations(Locale(u"en"_qs));
    const valve_leakage::ReportTexts texts = valve_leakage::ReportTexts::from(*l10n);
    platform::FontSource &source = platform::fontSource();
    const valve_leakage::ReportFonts fonts{source.webFont(platform::WebFont::NotoSansRegular),
                                           source.webFont(platform::WebFont::NotoSansBold),
                                           source.webFont(platform::WebFont::NotoSansDevanagariRegular)};
    for (int length : {1300, 10000, 100000}) {
        valve_leakage::ReportData data;
        data.tag = u"6-XCV-505-B"_qs;
        data.manufacturer = longText(length);
        data.cv = u"15.6"_qs;
        data.size = u"2"_qs;
        data.measured = u"1.2"_qs;
        data.limit = 1.411488;
        data.pass = true;
        qsizetype bytes = 0;
        const double ms = timeOf([&] {
            bytes = valve_leakage::buildReport(data, texts, fonts, valve_leakage::reportStatus(data.pass, texts))
                        .save()
                        .size();
        });
        const QByteArray what = "valve report, manufacturer of " + QByteArray::number(length) + " ("
            + QByteArray::number(bytes / 1024) + " KiB)";
        report(what.constData(), ms);
    }
}

// The hazardous-area helper with a damaged or overgrown substance store: opening it, its
// substance manager, and Save & Close there.
void atexWithStored(const QByteArray &what, const std::vector<atex::SubstancePreset> &custom)
{
    platform::MemoryPreferences store;
    store.plant(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
    platform::ScopedPreferences scope(store);
    Window w;
    auto *screen = new AtexHelperScreen;
    reportSteps("hazardous-area helper on screen, " + what,
                stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
    const AppLocalizations &l = AppLocalizations::of();
    // The builder's substance drop-down, as a user opens it to pick one.
    if (auto *substance = testing_ui::find<QComboBox>(screen, l.atex_select_subst())) {
        report(("  its substance drop-down opens, " + what).constData(), timeOf([&] { substance->showPopup(); }));
        substance->hidePopup();
        testing_ui::settle();
    }
    reportSteps("  its substance manager on screen, " + what,
                stepsOf([](const QWidget *w) { return w->objectName() == u"substanceManager"; },
                        [&] { testing_ui::press(screen, l.atex_manage_subst()); }));
    QWidget *sheet = w.app.findChild<QWidget *>(u"substanceManager"_qs);
    if (!sheet) {
        std::printf("  (no substance manager)\n");
        return;
    }
    report(("  Save & Close there, " + what).constData(),
           timeOf([&] { testing_ui::press(sheet, l.atex_btn_save_close()); }));
}

void atexCases()
{
    const auto named = [](const QString &name) {
        return atex::SubstancePreset{u"custom:1"_qs, name, 300, std::nullopt, std::nullopt};
    };
    atexWithStored("built-in list (for comparison)", {});
    atexWithStored("a name of 100 KB", {named(longText(100000))});
    atexWithStored("a name of 5 MB", {named(longText(5 * 1024 * 1024))});
    std::vector<atex::SubstancePreset> many;
    for (int i = 0; i < 5000; ++i)
        many.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Substance %1"_qs.arg(i), 200.0 + i % 300});
    atexWithStored("5,000 entries", many);
}

// The kit's label with a document of its own (a selectable one), asked for its sizes as a layout
// asks while it settles.
void labelCases()
{
    for (int length : {10000, 100000}) {
        QLabel *label = ui::resultLabel();
        label->setWordWrap(true);
        label->setText(longText(length));
        label->ensurePolished();
        label->heightForWidth(400);
        const double ms = timeOf([&] {
            for (int i = 0; i < 50; ++i) {
                label->sizeHint();
                label->minimumSizeHint();
                label->heightForWidth(400);
            }
        });
        const QByteArray what = "selectable label of " + QByteArray::number(length) + " characters, 50 size queries";
        report(what.constData(), ms);
        delete label;
    }
}

// Keys typed one by one into a field of the wrench and thread tool that holds a long number,
// with the search field empty or holding a pasted text: the time per key.
void wrenchCases()
{
    const QString number = u"9876543210"_qs.repeated(40);
    struct Case
    {
        const char *what;
        bool inchField;
        int search;
    };
    const Case cases[] = {
        {"wrench and thread, inch field, empty search (for comparison)", true, 0},
        {"wrench and thread, inch field, search of 32,767", true, 32767},
        {"wrench and thread, mm field, search of 32,767", false, 32767},
    };
    for (const Case &c : cases) {
        Window w;
        // The window installs its own catalogue: texts are read after it is made.
        const AppLocalizations &l = AppLocalizations::of();
        auto *screen = new WrenchThreadAllInOneScreen;
        w.app.navigator()->push(screen);
        testing_ui::settle();
        QLineEdit *edit = testing_ui::find<QLineEdit>(screen, c.inchField ? l.wrench_msg_5() : u"mm"_qs);
        QLineEdit *search = testing_ui::find<QLineEdit>(screen, l.metal_search_label());
        if (!edit || !search) {
            std::printf("  (no field for: %s)\n", c.what);
            continue;
        }
        search->setText(longText(c.search));
        edit->setText(number);
        testing_ui::settle();
        edit->setFocus();
        constexpr int keys = 400;
        const double ms = timeOf([&] {
            for (int i = 0; i < keys; ++i)
                QTest::keyClick(edit, char('1' + i % 9));
        });
        report((QByteArray(c.what) + ", 400 keys into a 400-digit number: per key").constData(), ms / keys);
    }
}

// A store in a settings file of its own, as the user's is: the values written there by one
// store, then read by the one the screens use, as at the next start.
struct FileStore
{
    // The file written, then read before the case starts unless `read` is Later (the case
    // opens it with open(false) where its user starts the program).
    enum class Read { First, Later };
    explicit FileStore(const std::function<void(platform::Preferences &)> &plant, Read read = Read::First)
    {
        {
            platform::SettingsPreferences writer(file());
            plant(writer);
        }
        if (read == Read::First)
            open();
    }
    explicit FileStore(const QByteArray &content)
    {
        QFile f(file());
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        f.close();
        open();
    }
    QString file() const { return dir.filePath(u"store.ini"_qs); }
    void open(bool waitForRead = true)
    {
        store = std::make_unique<platform::SettingsPreferences>(file());
        scope = std::make_unique<platform::ScopedPreferences>(*store);
        // Read on the store's own thread, as at a start some time before the screen opens (the
        // first open right at the start is a case of its own).
        if (waitForRead)
            store->flush();
    }

    QTemporaryDir dir;
    std::unique_ptr<platform::SettingsPreferences> store;
    std::unique_ptr<platform::ScopedPreferences> scope;
};

// The scroll area around the first widget inside `root` that `isRow` picks.
QScrollArea *listOf(QWidget *root, const std::function<bool(QWidget *)> &isRow)
{
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isRow(w))
            for (QWidget *up = w->parentWidget(); up; up = up->parentWidget())
                if (auto *area = qobject_cast<QScrollArea *>(up))
                    return area;
    return nullptr;
}

// A list scrolled to its end again and again, as a user reads it through: the longest event, up
// to INPUT_BENCH_SCROLL_ROWS rows made (all `count` unless set).
void scrollThrough(QScrollArea *list, const std::function<qsizetype()> &made, qsizetype count, const QByteArray &what)
{
    if (!list) {
        std::printf("  (no list: %s)\n", what.constData());
        return;
    }
    const qsizetype upTo = qEnvironmentVariableIsSet("INPUT_BENCH_SCROLL_ROWS")
        ? qEnvironmentVariableIntValue("INPUT_BENCH_SCROLL_ROWS")
        : count;
    qsizetype last = made();
    timingApp()->takeLongest();
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < 100000 && last < qMin(upTo, count); ++k) {
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        testing_ui::settle();
        if (made() == last && k > 0)
            break;
        last = made();
    }
    const double whole = double(timer.nsecsElapsed()) / 1e6;
    const TimingApplication::Longest event = timingApp()->takeLongest();
    g_cpuMs = event.cpuMs;
    report(("  scrolled through to its end (" + QByteArray::number(qlonglong(last)) + " rows, all: "
            + QByteArray::number(whole, 'f', 0) + " ms), longest event, " + what).constData(),
           event.ms);
    std::printf("      (%s)\n", event.what.constData());
}

// Each tab of a screen of many tabs chosen in turn, first while it is made, then again, in a
// left-to-right language and in Arabic.
void tabCases()
{
    for (const QString &language : {u"de"_qs, u"ar"_qs}) {
        const QString name = u"BatteryStorageScreen"_qs;
        Window w;
        localizationController().setLocale(Locale(language));
        testing_ui::settle();
        ui::ToolScreen *screen = testing_ui::createScreen(name);
        w.app.navigator()->push(screen);
        testing_ui::settle();
        ui::TabBar *bar = screen->findChild<ui::TabBar *>();
        if (!bar)
            continue;
        for (const char *round : {"first", "again"}) {
            for (int i = 1; i <= bar->count(); ++i) {
                QAbstractButton *tab = bar->tab(i % bar->count());
                reportSteps(name.toUtf8() + " (" + language.toUtf8() + "), tab " + QByteArray::number(i % bar->count()) + ", " + round,
                            stepsOf([tab] { tab->click(); }));
            }
        }
    }
}

// The flange-joint tool with a large record store: opening it, its records tab, and closing it.
void flangeWithStored(const QByteArray &what, int records, qsizetype tagLength)
{
    flange::RecordList list;
    for (int i = 0; i < records; ++i) {
        flange::BjiRecord r;
        r.id = QString::number(1700000000000LL + i);
        r.createdAtIso = u"2024-03-07T09:05:00.000"_qs;
        r.tag = tagLength > 0 ? longText(int(tagLength)) : u"FL-%1"_qs.arg(i);
        r.location = u"Unit 2"_qs;
        r.notes = u"Torqued in three passes."_qs;
        list.entries.emplace_back(r);
    }
    FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::FlangeRecords, flange::writeRecords(list)); });
    Window w;
    auto *screen = new FlangeBoltedJointIntegrityScreen;
    reportSteps("flange joints on screen, " + what,
                stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
    reportSteps("  its records tab, " + what,
                stepsOf([&] { screen->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab); }));
    if (records > 1000) {
        const auto isRecord = [](QWidget *w) { return w->property("recordId").isValid(); };
        QScrollArea *list = listOf(screen, isRecord);
        scrollThrough(list, [screen] {
            qsizetype made = 0;
            for (ui::ExpansionTile *tile : screen->findChildren<ui::ExpansionTile *>())
                made += tile->property("recordId").isValid() ? 1 : 0;
            return made;
        }, records, what);
    }
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
}

// The part finder's first supplier button that can be pressed.
QPushButton *firstSupplier(QWidget *screen)
{
    for (QPushButton *b : screen->findChildren<QPushButton *>())
        if (b->isVisible() && b->isEnabled() && b->parentWidget()->objectName() == u"scrollContent")
            return b;
    return nullptr;
}

// The part finder with a large history in the file store: a search (its supplier button) and
// Clear, each with what it writes.
void partFinderStoreCase(const QByteArray &what, const part_finder::History &history)
{
    FileStore store([&](platform::Preferences &p) {
        p.setString(platform::PrefKey::PartFinderHistory, part_finder::historyToJson(history));
    });
    platform::FakeUrlLauncher launcher;
    platform::ScopedUrlLauncher launcherScope(launcher);
    Window w;
    auto *screen = new PartFinderLiteScreen;
    reportSteps("part finder on screen, file store, " + what,
                stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
    const AppLocalizations &l = AppLocalizations::of();
    if (history.size() > 1000) {
        const auto isRow = [](QWidget *w) { return w->objectName() == u"historyRow"; };
        scrollThrough(listOf(screen, isRow),
                      [screen] { return screen->findChildren<QWidget *>(u"historyRow"_qs).size(); }, history.size(),
                      what);
        // An entry deleted far down the list, from its row's own button.
        const QList<QWidget *> rows = screen->findChildren<QWidget *>(u"historyRow"_qs);
        if (!rows.isEmpty())
            if (QAbstractButton *remove = rows.back()->findChild<QAbstractButton *>())
                reportSteps("  the last row made deleted, " + what, stepsOf([&] { remove->click(); }));
    }
    QLineEdit *field = testing_ui::find<QLineEdit>(screen, l.part_msg_9());
    field->setText(u"LM317"_qs);
    testing_ui::settle();
    for (int k = 0; k < 2; ++k) {
        QPushButton *supplier = firstSupplier(screen);
        if (!supplier)
            break;
        reportSteps("  a search (supplier button), " + what, stepsOf([&] { supplier->click(); }));
        tools::hold(200);
    }
    testing_ui::press(screen, l.part_msg_4());
    testing_ui::settle();
    if (QWidget *dialog = w.app.findChild<QWidget *>(u"confirmDialog"_qs))
        if (auto *confirm = testing_ui::find<QAbstractButton>(dialog, l.part_msg_8()))
            reportSteps("  Clear, confirmed, " + what, stepsOf([&] { QTest::mouseClick(confirm, Qt::LeftButton); }));
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
}

// The hazardous-area helper's Save & Close with a large substance list in the file store.
void atexStoreCase(const QByteArray &what, const std::vector<atex::SubstancePreset> &custom)
{
    FileStore store([&](platform::Preferences &p) {
        p.setString(platform::PrefKey::AtexSubstances, atex::substancesToJson(custom));
    });
    Window w;
    auto *screen = new AtexHelperScreen;
    w.app.navigator()->push(screen);
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    testing_ui::press(screen, l.atex_manage_subst());
    testing_ui::settle();
    QWidget *sheet = w.app.findChild<QWidget *>(u"substanceManager"_qs);
    if (sheet && custom.size() > 1000) {
        const auto isCard = [](QWidget *w) { return qobject_cast<ui::Card *>(w) != nullptr; };
        QScrollArea *list = listOf(sheet, isCard);
        scrollThrough(list, [sheet] { return sheet->findChildren<ui::Card *>().size(); },
                      qsizetype(custom.size()), "hazardous-area substance manager, " + what);
    }
    // The button found first: a search of the sheet's widgets by name is no part of the click.
    if (auto *save = sheet ? testing_ui::find<QAbstractButton>(sheet, l.atex_btn_save_close()) : nullptr)
        reportSteps("hazardous-area Save & Close, file store, " + what,
                    stepsOf([&] { QTest::mouseClick(save, Qt::LeftButton); }));
}

// The welding guide with large or damaged stored lists: opening it and its two lists.
void weldingStoreCase(const QByteArray &what)
{
    Window w;
    auto *screen = new WeldingFillerGuideScreen;
    reportSteps("welding guide on screen, " + what,
                stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
    const AppLocalizations &l = AppLocalizations::of();
    for (const QString &title : {l.weld_favorites(), l.weld_recents()}) {
        QPushButton *chip = nullptr;
        for (QPushButton *b : screen->findChildren<QPushButton *>())
            if (b->isVisible() && b->text().contains(title))
                chip = b;
        if (!chip)
            continue;
        reportSteps("  its list " + title.toUtf8() + ", " + what, stepsOf([&] { chip->click(); }));
        for (auto *dialog : w.app.findChildren<ui::Dialog *>())
            dialog->answer(0);
        testing_ui::settle();
    }
    if (QLineEdit *search = testing_ui::find<QLineEdit>(screen, l.metal_search_label())) {
        reportSteps("  a search, " + what, stepsOf([&] { QTest::keyClicks(search, u"304"_qs); }));
        reportSteps("  its search cleared, " + what, stepsOf([&] { search->clear(); }));
    }
    if (screen->database() && !screen->database()->materials.empty()) {
        const welding::BaseMaterial &first = screen->database()->materials.front();
        // Each writes a list back to the store.
        reportSteps("  a material opened (a recent saved), " + what, stepsOf([&] { screen->openDetails(first); }));
        for (auto *sheet : w.app.findChildren<ui::BottomSheet *>())
            sheet->dismiss();
        testing_ui::settle();
        reportSteps("  a favourite saved, " + what, stepsOf([&] { screen->toggleFav(first.id); }));
    }
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
}

// The first list screen opened right at the start with a 50 MB file of the user's settings (a
// foreign key of 50 MB beside a short history), the store made as the program's start makes it:
// the screen's opening, then how long until its history shows and the longest event until then.
// Alone in its run (--only=firstopen): the user's store is made once in a process.
void firstOpenCase()
{
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + u"/Velmora/Velmora.conf"_qs;
    if (QFile::exists(file)) {
        std::printf("  (%s is there already: not written over)\n", qPrintable(file));
        return;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write("[General]\nforeign=" + QByteArray(50 * 1024 * 1024, 'x')
                + "\npf_history=\"[{\\\"mpn\\\":\\\"LM317\\\",\\\"ts\\\":1700000000000}]\"\n");
    }
    // As the program's start does, just before its window is made.
    platform::preferences();
    {
        Window w;
        auto *screen = new PartFinderLiteScreen;
        reportSteps("first list screen (part finder), 50 MB user settings",
                    stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
        timingApp()->takeLongest();
        QElapsedTimer waited;
        waited.start();
        if (!testing_ui::waitUntil([screen] { return screen->isHistoryLoaded(); }, 120000))
            std::printf("  (the history did not show within two minutes)\n");
        const double ms = double(waited.nsecsElapsed()) / 1e6;
        const TimingApplication::Longest event = timingApp()->takeLongest();
        g_cpuMs = event.cpuMs;
        report("  longest event until its history shows", event.ms);
        g_cpuMs = 0;
        report("  its history shown after (a wait, the window answering)", ms);
        w.app.navigator()->pop();
        testing_ui::settle();
    }
    QFile::remove(file);
}

void storeCases()
{
    const QString huge = longText(5 * 1024 * 1024);
    part_finder::History many;
    for (int i = 0; i < 5000; ++i)
        many.append({u"PN-%1"_qs.arg(i), 1700000000000 + i});
    partFinderStoreCase("one entry of 5 MB", {{huge, 1700000000000}});
    partFinderStoreCase("5,000 entries", many);

    const auto named = [](const QString &name) {
        return atex::SubstancePreset{u"custom:1"_qs, name, 300, std::nullopt, std::nullopt};
    };
    atexStoreCase("a name of 5 MB", {named(huge)});
    std::vector<atex::SubstancePreset> substances;
    for (int i = 0; i < 5000; ++i)
        substances.push_back({u"custom:%1"_qs.arg(1000000 + i), u"Substance %1"_qs.arg(i), 200.0 + i % 300});
    atexStoreCase("5,000 entries", substances);

    {
        FileStore store([](platform::Preferences &) {});
        weldingStoreCase("no stored list (for comparison)");
    }
    QStringList ids;
    for (int i = 0; i < 5000; ++i)
        ids << u"material-%1"_qs.arg(i);
    {
        FileStore store([&](platform::Preferences &p) {
            p.setStringList(platform::PrefKey::WeldFavourites, ids);
            p.setStringList(platform::PrefKey::WeldRecent, ids);
        });
        weldingStoreCase("5,000 entries in each list");
    }
    {
        FileStore store([&](platform::Preferences &p) {
            p.setStringList(platform::PrefKey::WeldFavourites, {huge, u"S235"_qs});
            p.setStringList(platform::PrefKey::WeldRecent, {huge, u"S235"_qs});
        });
        weldingStoreCase("an entry of 5 MB in each list");
    }
    if (qEnvironmentVariableIsEmpty("INPUT_BENCH_SKIP_DAMAGED")) {
        FileStore store(QByteArray("[General]\nweld_recent_v1=@Variant(\\0\\0\\0\\xb\\xff\\xff\\xff\\xff)\n"));
        weldingStoreCase("a damaged list");
    }
}

void flangeCases()
{
    flangeWithStored("5,000 records", 5000, 0);
    if (qEnvironmentVariableIsEmpty("INPUT_BENCH_SKIP_HUGE_TAG"))
        flangeWithStored("one record with a tag of 5 MB", 1, 5 * 1024 * 1024);
}

// The metallurgy hub: a search, then Clear, which shows the whole list again.
void metalHubCases()
{
    for (int round = 0; round < 3; ++round) {
        Window w;
        auto *screen = new MetalurgyHubScreen;
        w.app.navigator()->push(screen);
        testing_ui::settle();
        tools::hold(300);
        const AppLocalizations &l = AppLocalizations::of();
        QLineEdit *search = testing_ui::find<QLineEdit>(screen, l.metal_search_label());
        if (!search)
            return;
        reportSteps("metallurgy hub, search S235", stepsOf([&] { QTest::keyClicks(search, u"S235"_qs); }));
        if (auto *clear = testing_ui::find<QAbstractButton>(screen, l.metal_clear_tooltip()))
            reportSteps("  then Clear", stepsOf([&] { QTest::mouseClick(clear, Qt::LeftButton); }));
    }
}

// ---- A store of 50 MB ----------------------------------------------------------------------------

constexpr qsizetype kBigStoreChars = 50 * 1000 * 1000;

// The compact JSON array of `count` elements that `element` makes, stopping at the size of the
// big store.
QString bigArray(const std::function<QString(int)> &element)
{
    QString out;
    out.reserve(kBigStoreChars + 1024);
    out += u'[';
    for (int i = 0; out.size() < kBigStoreChars; ++i) {
        if (i > 0)
            out += u',';
        out += element(i);
    }
    out += u']';
    return out;
}

// The event loop runs until `done` holds (at most two minutes unless `limitMs` says): a list read
// in turns.
void waitFor(const std::function<bool()> &done, qint64 limitMs = 120000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    testing_ui::settle();
}

// A new screen pushed in the window, timed to its first frame and the steps after.
template<typename Screen>
Screen *pushTimed(Window &w, const QByteArray &what)
{
    auto *screen = new Screen;
    reportSteps(what, stepsOf([screen](const QWidget *w) { return w == screen; }, [&] { w.app.navigator()->push(screen); }));
    return screen;
}

// The checklist tab with a record filled in: its Save record button (null where there is none).
QAbstractButton *filledFlangeForm(FlangeBoltedJointIntegrityScreen *screen)
{
    screen->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::ChecklistTab);
    testing_ui::settle();
    screen->field(FlangeBoltedJointIntegrityScreen::Tag)->setText(u"FL-NEW"_qs);
    screen->field(FlangeBoltedJointIntegrityScreen::Gasket)->setText(u"Spiral wound"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    return testing_ui::find<QAbstractButton>(screen, ui::escapeMnemonic(l.flange_bji_btn_save()));
}

// Its records tab, then Save record twice with a record filled in, then Back.
void saveFlangeRecordSteps(Window &w, FlangeBoltedJointIntegrityScreen *screen, const QByteArray &what)
{
    reportSteps("  its records tab, " + what,
                stepsOf([&] { screen->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab); }));
    if (auto *save = filledFlangeForm(screen))
        for (int k = 0; k < 2; ++k) {
            screen->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::ChecklistTab);
            testing_ui::settle();
            reportSteps("  Save record, " + what, stepsOf([&] { save->click(); }));
        }
    else
        std::printf("  (no Save record button)\n");
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
}

void bigFlangeSteps(const QByteArray &what)
{
    Window w;
    auto *screen = pushTimed<FlangeBoltedJointIntegrityScreen>(w, "flange joints on screen, " + what);
    waitFor([screen] { return !screen->isLoading(); });
    std::printf("  (%zu records read)\n", screen->records().entries.size());
    saveFlangeRecordSteps(w, screen, what);
}

// Waits for `done` as a user waits, the window answering meanwhile: how long, and the longest
// single event on the way (a step like any other).
void reportWait(const QByteArray &what, const std::function<bool()> &done, qint64 limitMs = 120000)
{
    timingApp()->takeLongest();
    QElapsedTimer waited;
    waited.start();
    waitFor(done, limitMs);
    const double ms = double(waited.nsecsElapsed()) / 1e6;
    const TimingApplication::Longest longest = timingApp()->takeLongest();
    if (!done())
        std::printf("  (not done within %lld s: %s)\n", limitMs / 1000, what.constData());
    std::printf("%-58s %9.1f ms\n", what.constData(), ms);
    g_cpuMs = longest.cpuMs;
    report("    its longest single event meanwhile", longest.ms);
    std::printf("      (%s)\n", longest.what.constData());
}

// The flange screen opened from its hub while the store is still being read, as a user opens it
// right after the start: its frame, the records shown once read, its records tab and Save record.
void bigFlangeDuringReadSteps(const QString &records, const QByteArray &what)
{
    FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::FlangeRecords, records); },
                    FileStore::Read::Later);
    Window w;
    auto *hub = new MetalMekanikScreen;
    w.app.navigator()->push(hub);
    testing_ui::settle();
    ui::HubButton *entry = nullptr;
    for (ui::HubButton *b : hub->buttons())
        if (b->label() == AppLocalizations::of().metal_menu_flange_bji())
            entry = b;
    if (!entry) {
        std::printf("  (no flange entry in the hub)\n");
        return;
    }
    store.open(false);
    reportSteps("flange joints from its hub, " + what,
                stepsOf([](const QWidget *w) { return qobject_cast<const FlangeBoltedJointIntegrityScreen *>(w); },
                        [&] { entry->click(); }));
    auto *screen = qobject_cast<FlangeBoltedJointIntegrityScreen *>(w.app.navigator()->top());
    if (!screen) {
        std::printf("  (the hub opened no flange screen)\n");
        return;
    }
    platform::SettingsPreferences &settings = *store.store;
    reportWait("  the settings read, " + what, [&settings] { return settings.isReady(); });
    // A record saved at once, while the records are still read, as a user quick with the form.
    if (auto *save = filledFlangeForm(screen); save && screen->isLoading())
        reportSteps("  Save record while its records are read, " + what, stepsOf([&] { save->click(); }));
    // Shown within seconds once read; a page that never shows them is a fault the steps after show.
    reportWait("  then its records read and shown, " + what, [screen] { return !screen->isLoading(); }, 20000);
    std::printf("  (%zu records read)\n", screen->records().entries.size());
    saveFlangeRecordSteps(w, screen, what);
}

// The same, Save record while the records are read and Back at once: the page's close, then
// the wait until the record is written (the window answering meanwhile).
// With `reopen`, the page is opened again at once after Back, while the write handed on completes:
// its records shown once written.
void bigFlangeLeftDuringReadSteps(const QString &records, const QByteArray &what, bool reopen = false)
{
    FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::FlangeRecords, records); },
                    FileStore::Read::Later);
    // Outcomes owed by the stores of the cases before are none of this one's.
    saved_lists::forgetOutcomes();
    Window w;
    auto *hub = new MetalMekanikScreen;
    w.app.navigator()->push(hub);
    testing_ui::settle();
    store.open(false);
    auto *screen = new FlangeBoltedJointIntegrityScreen;
    w.app.navigator()->push(screen);
    platform::SettingsPreferences &settings = *store.store;
    reportWait("  the settings read, " + what, [&settings] { return settings.isReady(); });
    auto *save = filledFlangeForm(screen);
    if (!save || !screen->isLoading()) {
        std::printf("  (the records were read before Save record)\n");
        return;
    }
    reportSteps("  Save record while its records are read, " + what, stepsOf([&] { save->click(); }));
    reportSteps("  then Back at once, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
    if (reopen) {
        auto *again = pushTimed<FlangeBoltedJointIntegrityScreen>(w, "  then the page again at once, " + what);
        reportWait("  its records shown once written, " + what, [again] { return !again->isLoading(); }, 60000);
        std::printf("  (%zu records shown)\n", again->records().entries.size());
    }
    reportWait("  then the record written, " + what, [] { return !saved_lists::writing(); }, 60000);
    settings.flush();
    const std::optional<QString> kept = settings.getString(platform::PrefKey::FlangeRecords);
    std::printf("  (the record %s)\n", kept && kept->contains(u"\"FL-NEW\"") ? "kept" : "LOST");
}

void bigPartFinderSteps(const QByteArray &what)
{
    platform::FakeUrlLauncher launcher;
    platform::ScopedUrlLauncher launcherScope(launcher);
    Window w;
    auto *screen = pushTimed<PartFinderLiteScreen>(w, "part finder on screen, " + what);
    reportWait("  its history read and shown, " + what, [screen] { return screen->isHistoryLoaded(); });
    const AppLocalizations &l = AppLocalizations::of();
    QLineEdit *field = testing_ui::find<QLineEdit>(screen, l.part_msg_9());
    // A new part number, then one the history holds far down (its older entry leaves).
    for (const QString &mpn : {u"LM317"_qs, u"pn-17"_qs, u"LM317"_qs}) {
        field->setText(mpn);
        testing_ui::settle();
        QPushButton *supplier = firstSupplier(screen);
        if (!supplier)
            break;
        reportSteps("  a search of " + mpn.toUtf8() + " (supplier button), " + what, stepsOf([&] { supplier->click(); }));
    }
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
}

// Says whether the last write of `list` still makes its text (a page opened now waits for it).
void printWhetherMade(platform::PrefKey list)
{
    QObject asking;
    bool made = false;
    platform::preferences().whenReadable(&asking, list, [&made] { made = true; });
    std::printf("  (the text of %s %s)\n", qPrintable(platform::prefKeyName(list)),
                made ? "made already" : "still being made");
}

// With `reopen`, the page is left at once after Save & Close and opened again at once, while the
// list's write still makes its text: its frame, then the list read and shown.
void bigAtexSteps(const QByteArray &what, bool reopen = false)
{
    Window w;
    auto *screen = pushTimed<AtexHelperScreen>(w, "hazardous-area helper on screen, " + what);
    const AppLocalizations &l = AppLocalizations::of();
    // A long list is read off the window thread; Manage waits for it, and so does a user.
    if (auto *manage = testing_ui::find<QAbstractButton>(screen, l.atex_manage_subst()); manage && !manage->isEnabled()) {
        QElapsedTimer read;
        read.start();
        timingApp()->takeLongest();
        if (!testing_ui::waitUntil([manage] { return manage->isEnabled(); }, 60000))
            std::printf("  (the list was not read in 60 s)\n");
        const double ms = double(read.nsecsElapsed()) / 1e6;
        const TimingApplication::Longest longest = timingApp()->takeLongest();
        // A wait, the window answering meanwhile: not a step.
        std::printf("%-58s %9.1f ms\n", ("  its list read and shown, " + what).constData(), ms);
        g_cpuMs = longest.cpuMs;
        report("    its longest single event meanwhile", longest.ms);
        std::printf("      (%s)\n", longest.what.constData());
    }
    reportSteps("  Manage, " + what,
                stepsOf([](const QWidget *w) { return w->objectName() == u"substanceManager"; },
                        [&] { testing_ui::press(screen, l.atex_manage_subst()); }));
    QWidget *sheet = w.app.findChild<QWidget *>(u"substanceManager"_qs);
    // A new substance among them: its dialog's Save, then the sheet's Save & Close.
    if (sheet && testing_ui::press(sheet, l.atex_btn_new_subst())) {
        testing_ui::settle();
        auto *dialog = w.app.findChild<ui::Dialog *>();
        if (dialog && testing_ui::typeInto(dialog, l.atex_subst_name(), u"Bench substance"_qs)) {
            auto *save = testing_ui::find<QAbstractButton>(dialog, u"Save"_qs);
            if (save)
                reportSteps("  a new substance saved, " + what, stepsOf([&] { QTest::mouseClick(save, Qt::LeftButton); }));
        } else {
            std::printf("  (no dialog for a new substance)\n");
        }
    }
    if (auto *save = sheet ? testing_ui::find<QAbstractButton>(sheet, l.atex_btn_save_close()) : nullptr)
        reportSteps("  Save & Close, " + what, stepsOf([&] { QTest::mouseClick(save, Qt::LeftButton); }));
    else
        std::printf("  (no substance manager)\n");
    auto *substance = reopen ? nullptr : testing_ui::find<QComboBox>(screen, l.atex_select_subst());
    if (substance) {
        report(("  its substance drop-down opens, " + what).constData(), timeOf([&] { substance->showPopup(); }));
        substance->hidePopup();
        testing_ui::settle();
    }
    reportSteps("  the page closes, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
    if (reopen) {
        printWhetherMade(platform::PrefKey::AtexSubstances);
        auto *again = pushTimed<AtexHelperScreen>(w, "  then the page again at once, " + what);
        auto *manage = testing_ui::find<QAbstractButton>(again, l.atex_manage_subst());
        reportWait("  its list read and shown, " + what, [manage] { return manage && manage->isEnabled(); }, 60000);
    }
}

// The welding guide left at once after a recent and a favourite are saved, and opened again at
// once while the lists' writes still make their texts: its frame, then its lists read and shown.
void bigWeldReopenSteps(const QByteArray &what)
{
    // Outcomes owed by the stores of the cases before are none of this one's.
    saved_lists::forgetOutcomes();
    Window w;
    auto *screen = pushTimed<WeldingFillerGuideScreen>(w, "welding guide on screen, " + what);
    reportWait("  its lists read and shown, " + what, [screen] { return screen->database() && !screen->isLoading(); });
    if (!screen->database() || screen->database()->materials.empty()) {
        std::printf("  (no materials)\n");
        return;
    }
    const welding::BaseMaterial &first = screen->database()->materials.front();
    reportSteps("  a material opened (a recent saved), " + what, stepsOf([&] { screen->openDetails(first); }));
    for (auto *sheet : w.app.findChildren<ui::BottomSheet *>())
        sheet->dismiss();
    reportSteps("  a favourite saved, " + what, stepsOf([&] { screen->toggleFav(first.id); }));
    reportSteps("  then Back at once, " + what, stepsOf([&] { w.app.navigator()->pop(); }));
    printWhetherMade(platform::PrefKey::WeldRecent);
    printWhetherMade(platform::PrefKey::WeldFavourites);
    auto *again = pushTimed<WeldingFillerGuideScreen>(w, "  then the page again at once, " + what);
    reportWait("  its lists read and shown, " + what, [again] { return again->database() && !again->isLoading(); },
               60000);
    reportWait("  then the lists written, " + what, [] { return !saved_lists::writing(); }, 60000);
}

// The machine's load averages, as /proc/loadavg gives them (nothing where there is none).
QByteArray loadAverage()
{
    QFile f(u"/proc/loadavg"_qs);
    return f.open(QIODevice::ReadOnly) ? f.readLine() : QByteArray("(unknown)\n");
}

// INPUT_BENCH_BIG=flange,partfinder,atex,weld,foreign picks those of the stores (all unless set).
bool bigStoreWanted(const char *which)
{
    const QString wanted = qEnvironmentVariable("INPUT_BENCH_BIG");
    return wanted.isEmpty() || wanted.split(u',').contains(QLatin1String(which));
}

void bigStoreCases()
{
    std::printf("load before: %s", loadAverage().constData());
    if (bigStoreWanted("flange")) {
        const QString records = bigArray([](int i) {
            return u"{\"id\":\"%1\",\"createdAtIso\":\"2024-03-07T09:05:00.000\",\"tag\":\"FL-%2\",\"location\":\"Unit 2\",\"line\":\"L-100\",\"gasket\":\"SW\"}"_qs
                .arg(1700000000000LL + i)
                .arg(i);
        });
        {
            FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::FlangeRecords, records); });
            bigFlangeSteps("50 MB of flange records");
        }
        bigFlangeDuringReadSteps(records, "50 MB of flange records being read");
        bigFlangeLeftDuringReadSteps(records, "50 MB of flange records being read");
        bigFlangeLeftDuringReadSteps(records, "50 MB of flange records being read", true);
    }
    if (bigStoreWanted("partfinder")) {
        const QString history = bigArray([](int i) {
            return u"{\"mpn\":\"PN-%1\",\"ts\":%2}"_qs.arg(i).arg(1800000000000LL - i);
        });
        FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::PartFinderHistory, history); });
        bigPartFinderSteps("50 MB of part-finder history");
    }
    if (bigStoreWanted("atex")) {
        std::vector<atex::SubstancePreset> substances;
        qsizetype size = 0;
        for (int i = 0; size < kBigStoreChars; ++i) {
            substances.push_back({u"custom:%1"_qs.arg(1000000000 + i), u"Substance %1"_qs.arg(i), 200.0 + i % 300});
            size += 110;
        }
        const QString stored = atex::substancesToJson(substances);
        std::printf("  (%zu substances, %lld characters)\n", substances.size(), qlonglong(stored.size()));
        for (const bool reopen : {false, true}) {
            FileStore store([&](platform::Preferences &p) { p.setString(platform::PrefKey::AtexSubstances, stored); });
            bigAtexSteps("50 MB of substances", reopen);
        }
    }
    if (bigStoreWanted("weld")) {
        QStringList ids;
        for (qsizetype size = 0; size < kBigStoreChars / 2; size += ids.back().size() + 1)
            ids << u"material-%1"_qs.arg(ids.size());
        // The favourites sorted, as the guide writes them; the recents newest first.
        QStringList sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        const auto stored = [&](platform::Preferences &p) {
            p.setStringList(platform::PrefKey::WeldFavourites, sorted);
            p.setStringList(platform::PrefKey::WeldRecent, ids);
        };
        {
            FileStore store(stored);
            weldingStoreCase("50 MB of welding favourites and recents");
        }
        FileStore store(stored);
        bigWeldReopenSteps("50 MB of welding favourites and recents");
    }
    if (bigStoreWanted("foreign")) {
        QByteArray file = "[General]\nforeign_key=";
        file += QByteArray(kBigStoreChars, 'x');
        file += "\n";
        FileStore store(file);
        bigFlangeSteps("a key of 50 MB of another program");
        bigPartFinderSteps("a key of 50 MB of another program");
        bigAtexSteps("a key of 50 MB of another program");
        weldingStoreCase("a key of 50 MB of another program");
    }
    std::printf("load after: %s", loadAverage().constData());
}

// The first press of the camera's text recognition, as a user makes it a few seconds after the
// start (the devices module loads in the background after the first frame) or, with
// --ocr-cold, with nothing loaded before it.
void ocrCase(bool cold)
{
    Window w; // its first frame is painted
    if (!cold)
        platform::loadDeviceModuleInBackground();
    auto *screen = new AtexHelperScreen;
    w.app.navigator()->push(screen);
    testing_ui::settle();
    tools::hold(3000);
    const AppLocalizations &l = AppLocalizations::of();
    report(cold ? "hazardous-area helper, first OCR press, module not loaded"
                : "hazardous-area helper, first OCR press, module loaded after the first frame",
           timeOf([&] { testing_ui::press(screen, l.atex_ocr_cam()); }));
}

void walkCases(QStringList screens)
{
    if (screens.isEmpty()) {
        screens = testing_ui::screenNames();
        screens.removeAll(u"MainMenuScreen"_qs);
    }
    Window w;
    testing_ui::InputWalk walk(w.app);
    QStringList slow;
    int steps = 0;
    int overCpu = 0;
    double total = 0;
    double slowest = 0;
    double slowestCpu = 0;
    for (const QString &screen : screens) {
        int count = 0;
        int over = 0;
        double paste = 0;
        double type = 0;
        double press = 0;
        double cpu = 0;
        testing_ui::InputStep worst;
        QString problem;
        const bool usable = walk.run(screen, [&](const testing_ui::InputStep &step) {
            ++count;
            total += step.ms;
            cpu += step.cpuMs;
            (step.what.startsWith(u"paste") ? paste : step.what.startsWith(u"type") ? type : press) += step.ms;
            if (step.ms > worst.ms)
                worst = step;
            slowestCpu = qMax(slowestCpu, step.cpuMs);
            overCpu += step.cpuMs > 100 ? 1 : 0;
            if (step.ms > 100) {
                ++over;
                slow << u"%1 %2: %3 ms (processor %4 ms)"_qs.arg(screen, step.what).arg(step.ms, 0, 'f', 1)
                            .arg(step.cpuMs, 0, 'f', 1);
            }
        }, &problem);
        steps += count;
        slowest = qMax(slowest, worst.ms);
        std::printf("%-40s %4d steps (paste %5.1f s, type %5.1f s, press %5.1f s; processor %5.1f s), slowest %7.1f ms,"
                    " %3d over 100 ms  (%s)%s\n",
                    qPrintable(screen), count, paste / 1000, type / 1000, press / 1000, cpu / 1000, worst.ms, over,
                    qPrintable(worst.what.left(60)),
                    usable ? "" : qPrintable(u"  NOT USABLE: "_qs + problem));
        std::fflush(stdout);
    }
    std::printf("%d screens, %d steps, %.1f s in all, slowest step %.1f ms, %lld over 100 ms; processor time: slowest"
                " step %.1f ms, %d over 100 ms\n",
                int(screens.size()), steps, total / 1000, slowest, qlonglong(slow.size()), slowestCpu, overCpu);
    for (const QString &line : slow)
        std::printf("  SLOW %s\n", qPrintable(line));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap as the program sets it up.
    platform::setUpHeaps();
    TimingApplication app(argc, argv);
    // Never read or write the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QStringList args = app.arguments().mid(1);
    if (!args.isEmpty() && args.front().toInt() > 0)
        g_width = qMax(200, args.takeFirst().toInt());
    const bool walkScreens = !args.isEmpty() && args.front() == u"--walk";
    localizationController().setLocale(Locale(u"en"_qs));
    {
        // The faces of the other scripts load on their first use: not part of any action.
        Window w;
        QLineEdit warm(&w.app);
        warm.setText(longText(200));
        warm.show();
        testing_ui::settle();
        warm.grab();
    }
    if (walkScreens) {
        walkCases(args.mid(1));
        return 0;
    }
    const bool cold = args.removeAll(u"--ocr-cold"_qs) > 0;
    QStringList only;
    for (const QString &arg : std::as_const(args))
        if (arg.startsWith(u"--only="))
            only = arg.mid(7).split(u',', Qt::SkipEmptyParts);
    const auto run = [&only](const char *group, void (*cases)()) {
        if (only.isEmpty() || only.contains(QLatin1String(group)))
            cases();
    };
    // First, while nothing has loaded the devices module.
    if (only.isEmpty() || only.contains(u"ocr"_qs))
        ocrCase(cold);
    run("uncertainty", uncertaintyCases);
    run("partfinder", partFinderCases);
    run("valve", valveReportCases);
    run("label", labelCases);
    run("atex", atexCases);
    run("wrench", wrenchCases);
    run("metalhub", metalHubCases);
    run("stores", storeCases);
    run("flange", flangeCases);
    run("tabs", tabCases);
    if (only.contains(u"firstopen"_qs))
        firstOpenCase();
    if (only.contains(u"bigstores"_qs))
        bigStoreCases();
    return 0;
}
