// The user's stored lists seen from the whole window: a write that fails after its page was left
// is told on the page that shows, and closing the window asks before the changes not saved go.
#include "app/navigator.h"
#include "app/store_outcomes.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "screens/main_menu_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/part_finder_lite.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/process/atex_helper_screen.h"
#include "screens/saved_lists.h"
#include "support/failing_store.h"
#include "support/held_text.h"
#include "support/stored_list_pages.h"
#include "support/ui_driver.h"
#include "ui/frame/snack_bar.h"
#include "ui/frame/tab_bar.h"
#include "ui/overlays/dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const AppLocalizations &l()
{
    return AppLocalizations::of();
}

// What a user does on a page that keeps a list, up to the write; then Back follows at once.
struct Journey
{
    const char *name;
    platform::PrefKey list;
    std::function<ui::ToolScreen *()> open;
    std::function<void(ui::ToolScreen *)> write;
};

std::vector<Journey> journeys()
{
    return {
        {"flange record saved", platform::PrefKey::FlangeRecords, [] { return new FlangeBoltedJointIntegrityScreen; },
         [](ui::ToolScreen *page) { testing_ui::saveFlangeRecord(page); }},
        {"part searched", platform::PrefKey::PartFinderHistory, [] { return new PartFinderLiteScreen; },
         [](ui::ToolScreen *page) {
             auto *finder = static_cast<PartFinderLiteScreen *>(page);
             ASSERT_TRUE(testing_ui::waitUntil([finder] { return finder->isHistoryLoaded(); }));
             testing_ui::searchPart(page);
         }},
        {"substances saved and closed", platform::PrefKey::AtexSubstances, [] { return new AtexHelperScreen; },
         [](ui::ToolScreen *page) {
             ASSERT_TRUE(testing_ui::press(page, l().atex_manage_subst()));
             testing_ui::settle();
             QWidget *sheet = page->window()->findChild<QWidget *>(u"substanceManager"_qs);
             ASSERT_TRUE(sheet);
             ASSERT_TRUE(testing_ui::press(sheet, u"Save & Close"_qs));
         }},
    };
}

// Shows the window once its store is read, opens the journey's page and writes there.
void writeOnItsPage(VelmoraApp &app, platform::Preferences &store, const Journey &journey)
{
    ASSERT_NO_FATAL_FAILURE(testing_ui::showOnceRead(app, store));
    ui::ToolScreen *page = journey.open();
    app.navigator()->push(page);
    testing_ui::settle();
    journey.write(page);
}

class StoreOutcomesTest : public testing_ui::StoredListsTest
{
};

// The question on screen over the window, if any.
ui::Dialog *question(const VelmoraApp &app)
{
    auto *dialog = app.findChild<ui::Dialog *>(u"quitUnsavedDialog"_qs);
    return dialog && dialog->isVisible() && !dialog->isClosing() ? dialog : nullptr;
}

// A store whose writes never end: no outcome ever comes.
class EndlessStore : public platform::MemoryPreferences
{
public:
    void whenWritten(QObject *, std::function<void(platform::WriteFailure)>) override {}
};

// Save record, a search or Save & Close, then Back at once: the failure comes after the page
// went, and the page that shows then (the home page) says why in the same words. Closing the
// window then asks, naming the list; Cancel keeps the window, the second answer closes it.
TEST_F(StoreOutcomesTest, AFailureAfterThePageWentIsToldThereAndClosingAsks)
{
    for (const Journey &journey : journeys()) {
        SCOPED_TRACE(journey.name);
        testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
            VelmoraApp app;
            writeOnItsPage(app, settings, journey);
            // Before any outcome can come: it is posted to this thread.
            app.navigator()->pop();
            ASSERT_EQ(app.navigator()->depth(), 1);
            const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
            EXPECT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == told; }))
                << testing_ui::snackOver(&app).toStdString();
            EXPECT_TRUE(qobject_cast<MainMenuScreen *>(app.navigator()->top()));
            EXPECT_EQ(saved_lists::unsavedLists(), std::vector<platform::PrefKey>{journey.list});

            for (const bool quit : {false, true}) {
                app.close();
                ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }));
                ui::Dialog *asked = question(app);
                EXPECT_TRUE(testing_ui::showsText(asked, l().store_quit_unsaved_title()));
                EXPECT_TRUE(testing_ui::showsText(
                    asked, l().store_quit_unsaved_body(u"• "_qs + saved_lists::listName(journey.list))));
                ASSERT_TRUE(testing_ui::press(asked, quit ? l().store_quit_unsaved_quit() : l().store_quit_unsaved_stay()));
                EXPECT_TRUE(testing_ui::waitUntil([&] { return question(app) == nullptr; }));
                testing_ui::settle();
                EXPECT_EQ(app.isVisible(), !quit);
            }
            settings.flush();
            testing_ui::settle();
            saved_lists::forgetOutcomes();
        });
    }
}

// What a page closed while it still reads its long stored list leaves to write.
struct ClosedDuringRead
{
    const char *name;
    platform::PrefKey list;
    QString stored;
    std::function<ui::ToolScreen *()> open;
    // Writes while the list is still read, and says whether it still is.
    std::function<bool(ui::ToolScreen *)> write;
    QString (AppLocalizations::*savedText)() const; // told on success; none when null
    QString storedFirst, storedLast;
};

std::vector<ClosedDuringRead> closedDuringRead()
{
    QString records = u"["_qs;
    for (int i = 0; i < 60000; ++i)
        records += (i ? u","_qs : QString()) + uR"({"id":"%1","tag":"FL-%1"})"_qs.arg(i);
    records += u']';
    part_finder::History history;
    for (int i = 0; i < 60000; ++i)
        history.append({u"BC%1-Ω中"_qs.arg(i), 2'000'000'000'000 - i});
    return {
        {"flange record saved", platform::PrefKey::FlangeRecords, records,
         [] { return new FlangeBoltedJointIntegrityScreen; },
         [](ui::ToolScreen *page) {
             journeys().front().write(page);
             return static_cast<FlangeBoltedJointIntegrityScreen *>(page)->isLoading();
         },
         &AppLocalizations::flange_bji_snack_record_added, u"[{\"id\":"_qs, u"{\"id\":\"59999\",\"tag\":\"FL-59999\"}]"_qs},
        {"part searched", platform::PrefKey::PartFinderHistory, part_finder::historyToJson(history),
         [] { return new PartFinderLiteScreen; },
         [](ui::ToolScreen *page) {
             EXPECT_TRUE(testing_ui::typeInto(page, l().part_msg_9(), u"Z1"_qs));
             EXPECT_TRUE(testing_ui::press(page, u"Robotistan"_qs));
             return !static_cast<PartFinderLiteScreen *>(page)->isHistoryLoaded();
         },
         // The list keeps the length it had: the oldest entry makes room.
         nullptr, u"[{\"mpn\":\"Z1\""_qs, part_finder::historyToJson({history.at(history.size() - 2)}).mid(1)},
    };
}

} // namespace

// Save record or a search while the page still reads a long stored list (the settings ready,
// the list being read a batch a turn), then Back at once, then closing the window: Back takes no
// long step (the window answers with the write still owed), the write is handed on and counted
// as being written, so that closing waits for it; its failure is told on the page that shows and
// the question names the list. On a disk that takes it, the list is written whole with the new
// entry first, and a record added is said so there.
TEST_F(StoreOutcomesTest, APageClosedWhileItsListIsReadHandsItsWriteOn)
{
    for (const ClosedDuringRead &page : closedDuringRead()) {
        SCOPED_TRACE(page.name);
        const auto writeAndLeave = [&](VelmoraApp &app, platform::SettingsPreferences &settings) {
            // Kept for the session where the disk refuses it.
            settings.setString(page.list, page.stored);
            ASSERT_NO_FATAL_FAILURE(testing_ui::showOnceRead(app, settings));
            ui::ToolScreen *screen = page.open();
            app.navigator()->push(screen);
            ASSERT_TRUE(page.write(screen));
            const QPointer<QWidget> closing(screen);
            app.navigator()->pop();
            // The page goes without reading the rest at once: that comes in turns after it.
            for (int pass = 0; closing && pass < 1000; ++pass) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            ASSERT_FALSE(closing);
            EXPECT_TRUE(settings.getString(page.list) == page.stored);
            // Counted as being written from the page's end on: its outcome comes in a later turn at
            // the earliest (how many turns later depends on the machine's speed).
            EXPECT_TRUE(saved_lists::writing());
            EXPECT_EQ(saved_lists::unsavedLists(), std::vector<platform::PrefKey>{page.list});
            bool answered = false;
            QTimer::singleShot(0, &app, [&answered] { answered = true; });
            ASSERT_TRUE(testing_ui::waitUntil([&] { return answered; }));
        };
        testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
            VelmoraApp app;
            writeAndLeave(app, settings);
            app.close();
            EXPECT_TRUE(app.isVisible()); // until the write's outcome is in
            ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }, 60000));
            EXPECT_EQ(testing_ui::snackOver(&app), saved_lists::failureText(testing_ui::faultReason(fault)));
            EXPECT_TRUE(qobject_cast<MainMenuScreen *>(app.navigator()->top()));
            EXPECT_TRUE(testing_ui::showsText(
                question(app), l().store_quit_unsaved_body(u"• "_qs + saved_lists::listName(page.list))));
            ASSERT_TRUE(testing_ui::press(question(app), l().store_quit_unsaved_quit()));
            EXPECT_TRUE(testing_ui::waitUntil([&] { return !app.isVisible(); }));
            settings.flush();
            testing_ui::settle();
            saved_lists::forgetOutcomes();
        });
        QTemporaryDir dir;
        platform::SettingsPreferences settings(dir.filePath(u"store.conf"_qs));
        const platform::ScopedPreferences useSettings(settings);
        VelmoraApp app;
        writeAndLeave(app, settings);
        EXPECT_TRUE(testing_ui::waitUntil([&] { return !saved_lists::writing(); }, 60000));
        if (page.savedText)
            EXPECT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == (l().*page.savedText)(); }, 60000))
                << testing_ui::snackOver(&app).toStdString();
        else
            EXPECT_EQ(testing_ui::snackOver(&app), QString());
        EXPECT_TRUE(saved_lists::unsavedLists().empty());
        EXPECT_TRUE(settings.flush());
        const std::optional<QString> stored = platform::SettingsPreferences(settings.location()).getString(page.list);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->startsWith(page.storedFirst)) << stored->left(80).toStdString();
        EXPECT_TRUE(stored->endsWith(page.storedLast)) << stored->right(80).toStdString();
        testing_ui::settle();
    }
}

// A page opened while the list's last write still makes its text (a long list's takes long: a
// write handed on, or the page's own Save before Back) reads the list once the text is made, as
// does the next write handed on: neither waits for it on the window thread.
TEST_F(StoreOutcomesTest, WhatReadsAListAfterItsWriteWaitsForItsTextWithTheWindowAnswering)
{
    for (const bool handedOn : {true, false}) {
        SCOPED_TRACE(handedOn ? "a write handed on, then another" : "the page's own write");
        QTemporaryDir dir;
        testing_ui::HeldText text; // outlives the store, which may make it as it ends
        platform::SettingsPreferences settings(dir.filePath(u"store.conf"_qs));
        const platform::ScopedPreferences useSettings(settings);
        ASSERT_TRUE(settings.flush());
        const platform::PrefKey list = platform::PrefKey::FlangeRecords;
        std::vector<std::string> read; // in order, each while the text was made
        if (handedOn) {
            saved_lists::handOn(list, [] { return true; }, [&] {
                settings.setStringFrom(list, text.produce(u"[1]"_qs));
                return false;
            });
            saved_lists::handOn(
                list,
                [&] {
                    read.push_back(text.made() ? "next write" : "next write before the text");
                    return true;
                },
                [&] {
                    settings.setString(list, u"[2,1]"_qs);
                    return false;
                });
        } else {
            settings.setStringFrom(list, text.produce(u"[1]"_qs));
        }
        QObject page;
        saved_lists::afterHandedOn(&page, list, [&] { read.push_back(text.made() ? "page" : "page before the text"); });
        ASSERT_TRUE(testing_ui::waitUntil([&] { return text.started(); }));
        testing_ui::settle();
        EXPECT_TRUE(read.empty());
        text.release();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return read.size() == (handedOn ? 2u : 1u); }));
        const std::vector<std::string> expected = handedOn ? std::vector<std::string>{"next write", "page"}
                                                           : std::vector<std::string>{"page"};
        EXPECT_EQ(read, expected);
        EXPECT_EQ(settings.getString(list), handedOn ? u"[2,1]"_qs : u"[1]"_qs);
        EXPECT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }));
        EXPECT_TRUE(settings.flush());
        testing_ui::settle();
    }
}

// A stored list that cannot be read: its page says so once where the list shows (the flange
// page on its records tab), and the stored value stays as it was.
TEST_F(StoreOutcomesTest, ADamagedListIsToldOnceWhereItShows)
{
    struct Case
    {
        const char *name;
        platform::PrefKey list;
        std::function<ui::ToolScreen *()> open;
        int listTab; // the tab the list shows on, -1 for the page itself
    };
    const Case cases[] = {
        {"flange records", platform::PrefKey::FlangeRecords, [] { return new FlangeBoltedJointIntegrityScreen; },
         FlangeBoltedJointIntegrityScreen::RecordsTab},
        {"part finder history", platform::PrefKey::PartFinderHistory, [] { return new PartFinderLiteScreen; }, -1},
        {"substances", platform::PrefKey::AtexSubstances, [] { return new AtexHelperScreen; }, -1},
    };
    const QString damaged = u"[{\"id\":\"1\",\"tag\""_qs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::MemoryPreferences store;
        const platform::ScopedPreferences useStore(store);
        store.plant(c.list, damaged);
        VelmoraApp app;
        app.resize(800, 900);
        app.show();
        ui::ToolScreen *page = c.open();
        app.navigator()->push(page);
        const auto told = [&] { return testing_ui::snackOver(&app) == l().store_list_unreadable(); };
        auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(page);
        if (flange) {
            ASSERT_TRUE(testing_ui::waitUntil([&] { return !flange->isLoading(); }));
            EXPECT_FALSE(told()); // not on the tab the records are not on
            flange->tabBar()->setCurrentIndex(c.listTab);
        }
        EXPECT_TRUE(testing_ui::waitUntil(told)) << testing_ui::snackOver(&app).toStdString();
        testing_ui::dismissSnack();
        if (flange) {
            flange->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::GuideTab);
            testing_ui::settle();
            flange->tabBar()->setCurrentIndex(c.listTab);
        }
        testing_ui::settle();
        EXPECT_FALSE(told());
        EXPECT_EQ(store.raw(c.list), QVariant(damaged));
    }
}

namespace {

// A settings file that holds `value` under `list`, as the program writes it.
QByteArray storeFileWith(platform::PrefKey list, const QVariant &value)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"store.conf"_qs);
    {
        platform::SettingsPreferences store(file);
        if (value.typeId() == QMetaType::QStringList)
            store.setStringList(list, value.toStringList());
        else
            store.setString(list, value.toString());
        EXPECT_TRUE(store.flush());
    }
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A stored list that cannot be read: a text cut short, or a value of another kind.
struct Damage
{
    const char *name;
    QVariant value;
};

const Damage kDamages[] = {
    {"a text cut short", QVariant(u"[{\"id\":\"1\",\"tag\""_qs)},
    {"a value of another kind", QVariant(QStringList{u"a"_qs, u"b"_qs})},
};

// Whether the key in `file` holds what was damaged, as it was.
bool holdsAsItWas(const QString &file, platform::PrefKey key, const QVariant &damaged)
{
    const platform::SettingsPreferences stored(file);
    if (damaged.typeId() == QMetaType::QStringList)
        return stored.getStringList(key) == damaged.toStringList() && !stored.getString(key);
    return stored.getString(key) == damaged.toString();
}

// What a journey's change leaves in its list, and what its page says once it is stored.
QString changeMark(platform::PrefKey list)
{
    switch (list) {
    case platform::PrefKey::FlangeRecords: return u"\"P-1\""_qs;
    case platform::PrefKey::PartFinderHistory: return u"\"Z1\""_qs;
    default: return u"hydrogen"_qs; // the substances written: the built-ins, as a damaged list leaves them
    }
}

QString confirmation(platform::PrefKey list)
{
    switch (list) {
    case platform::PrefKey::FlangeRecords: return l().flange_bji_snack_record_added();
    case platform::PrefKey::PartFinderHistory: return {}; // a search says nothing
    default: return u"Saved."_qs;
    }
}

// The key a list's first kept copy goes under.
platform::PrefKey firstCopy(platform::PrefKey list)
{
    switch (list) {
    case platform::PrefKey::FlangeRecords: return platform::PrefKey::FlangeRecordsUnreadable;
    case platform::PrefKey::PartFinderHistory: return platform::PrefKey::PartFinderHistoryUnreadable;
    default: return platform::PrefKey::AtexSubstancesUnreadable;
    }
}

// Runs `body` for each fault this system can make in a file that holds `content` (where it is
// not empty), with the file's store installed and a window on it shown once the store is read.
void forEachFailingFile(const QByteArray &content,
                        const std::function<void(testing_ui::StoreFault, testing_ui::FailingStoreFile &,
                                                 platform::SettingsPreferences &, VelmoraApp &)> &body)
{
    for (const testing_ui::StoreFault fault : testing_ui::kStoreFaults) {
        SCOPED_TRACE(testing_ui::faultName(fault));
        testing_ui::FailingStoreFile failing(fault, content);
        if (!failing.available() || (!content.isEmpty() && fileBytes(failing.path()) != content))
            continue;
        platform::SettingsPreferences settings(failing.path());
        const platform::ScopedPreferences useSettings(settings);
        VelmoraApp app;
        ASSERT_NO_FATAL_FAILURE(testing_ui::showOnceRead(app, settings));
        body(fault, failing, settings, app);
        settings.flush();
        testing_ui::settle();
        saved_lists::forgetOutcomes();
    }
}

// As forEachFailingFile with `damaged` under `list`, in a window where a write has failed and
// the user was told; the user then cleared the fault (`cleared`) or did not.
void forEachStoreFailedOnce(platform::PrefKey list, const QVariant &damaged,
                            const std::function<void(testing_ui::StoreFault, bool cleared, const QString &file,
                                                     VelmoraApp &app)> &body)
{
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "fault cleared" : "fault stays");
        const QByteArray content = storeFileWith(list, damaged);
        forEachFailingFile(content, [&](testing_ui::StoreFault fault, testing_ui::FailingStoreFile &failing,
                                        platform::SettingsPreferences &settings, VelmoraApp &app) {
            settings.setStringList(platform::PrefKey::WeldRecent, {u"S235"_qs});
            saved_lists::whenSaved(app.navigator()->top(), platform::PrefKey::WeldRecent);
            const QString notSaved = saved_lists::failureText(testing_ui::faultReason(fault));
            ASSERT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == notSaved; }));
            testing_ui::dismissSnack();
            if (!cleared || failing.clear())
                body(fault, cleared, failing.path(), app);
        });
    }
}

// Closing the window: where every change is stored it closes without a word, else it asks,
// naming the lists not saved, and Quit closes it.
void closeAsking(VelmoraApp &app, std::vector<platform::PrefKey> unsaved)
{
    std::sort(unsaved.begin(), unsaved.end());
    EXPECT_EQ(saved_lists::unsavedLists(), unsaved);
    app.close();
    if (!unsaved.empty()) {
        ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }));
        QStringList names;
        for (const platform::PrefKey list : unsaved)
            names << u"• "_qs + saved_lists::listName(list);
        EXPECT_TRUE(testing_ui::showsText(question(app), l().store_quit_unsaved_body(names.join(u'\n'))));
        ASSERT_TRUE(testing_ui::press(question(app), l().store_quit_unsaved_quit()));
    }
    EXPECT_TRUE(testing_ui::waitUntil([&] { return !app.isVisible(); }));
    EXPECT_EQ(question(app), nullptr);
}

} // namespace

// A list a page stores again as it reads it (the substances in the form written now, the
// built-ins seeded into an empty store) is the program's own write, not the user's change: where
// the settings cannot be written, nothing is said, the file stays as it was and closing does not
// ask. The user's own change afterwards is told and asked about.
TEST_F(StoreOutcomesTest, AListStoredAgainAsItIsReadIsNeitherToldNorAskedAbout)
{
    const struct
    {
        const char *name;
        QByteArray content;
    } stores[] = {
        {"an empty store", {}},
        {"a list in an older form",
         storeFileWith(platform::PrefKey::AtexSubstances, uR"([{"id":"custom:5","customName":"Mine","gasAitC":410,)"
                                                          uR"("dustCloudAitC":null,"dustLayerAitC":null}])"_qs)},
    };
    for (const auto &stored : stores) {
        SCOPED_TRACE(stored.name);
        for (const bool userChanges : {false, true}) {
            SCOPED_TRACE(userChanges ? "then the user saves" : "the user changes nothing");
            forEachFailingFile(stored.content, [&](testing_ui::StoreFault fault, testing_ui::FailingStoreFile &failing,
                                                   platform::SettingsPreferences &settings, VelmoraApp &app) {
                const QByteArray before = fileBytes(failing.path());
                auto *page = new AtexHelperScreen;
                app.navigator()->push(page);
                testing_ui::settle();
                // The page stored the list again, and that write failed.
                ASSERT_FALSE(settings.flush());
                testing_ui::settle();
                EXPECT_EQ(testing_ui::snackOver(&app), QString());
                EXPECT_FALSE(saved_lists::writing());
                EXPECT_EQ(fileBytes(failing.path()), before);
                if (!userChanges) {
                    closeAsking(app, {});
                    return;
                }
                journeys().back().write(page);
                const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
                EXPECT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == told; }))
                    << testing_ui::snackOver(&app).toStdString();
                closeAsking(app, {platform::PrefKey::AtexSubstances});
            });
        }
    }
}

// A flange record's write fails and the user is told; then the hazardous-area helper stores its
// list again in the form written now. Where the fault was cleared meanwhile, that write carries
// the record into the file, and closing does not ask about it; where it stays, closing asks.
TEST_F(StoreOutcomesTest, TheQuestionAtQuitLeavesOutWhatTheProgramsOwnWriteCarriedIntoTheFile)
{
    const QByteArray content = storeFileWith(
        platform::PrefKey::AtexSubstances,
        uR"([{"id":"custom:5","customName":"Mine","gasAitC":410,"dustCloudAitC":null,"dustLayerAitC":null}])"_qs);
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "fault cleared" : "fault stays");
        forEachFailingFile(content, [&](testing_ui::StoreFault fault, testing_ui::FailingStoreFile &failing,
                                        platform::SettingsPreferences &settings, VelmoraApp &app) {
            const Journey flange = journeys().front();
            ui::ToolScreen *page = flange.open();
            app.navigator()->push(page);
            testing_ui::settle();
            flange.write(page);
            app.navigator()->pop();
            const QString told = saved_lists::failureText(testing_ui::faultReason(fault));
            ASSERT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == told; }));
            testing_ui::dismissSnack();
            if (cleared) {
                ASSERT_TRUE(failing.clear());
            }
            app.navigator()->push(new AtexHelperScreen);
            testing_ui::settle();
            EXPECT_EQ(settings.flush(), cleared);
            testing_ui::settle();
            EXPECT_EQ(testing_ui::snackOver(&app), QString());
            const QString stored =
                platform::SettingsPreferences(failing.path()).getString(platform::PrefKey::FlangeRecords).value_or(QString());
            EXPECT_EQ(stored.contains(changeMark(platform::PrefKey::FlangeRecords)), cleared) << stored.toStdString();
            closeAsking(app, cleared ? std::vector<platform::PrefKey>{} : std::vector{platform::PrefKey::FlangeRecords});
        });
    }
}

// A write fails, then the user changes a list that could not be read: where the fault was
// cleared meanwhile, the change is confirmed and is in the file, the damaged value kept beside
// it as it was, and closing does not ask; where the fault stays, the failure is told, the file
// keeps the damaged value and closing asks.
TEST_F(StoreOutcomesTest, AChangeToADamagedListIsConfirmedOnlyOnceItIsInTheFile)
{
    for (const Journey &journey : journeys()) {
        SCOPED_TRACE(journey.name);
        for (const Damage &damage : kDamages) {
            SCOPED_TRACE(damage.name);
            forEachStoreFailedOnce(journey.list, damage.value, [&](testing_ui::StoreFault fault, bool cleared,
                                                                   const QString &file, VelmoraApp &app) {
                ui::ToolScreen *page = journey.open();
                app.navigator()->push(page);
                // Told where the list shows; then the user changes it.
                if (auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(page)) {
                    ASSERT_TRUE(testing_ui::waitUntil([&] { return !flange->isLoading(); }));
                    flange->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab);
                }
                EXPECT_TRUE(
                    testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == l().store_list_unreadable(); }));
                testing_ui::dismissSnack();
                journey.write(page);
                ASSERT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }));
                testing_ui::settle();
                const QString stored = platform::SettingsPreferences(file).getString(journey.list).value_or(QString());
                if (cleared) {
                    EXPECT_EQ(testing_ui::snackOver(&app), confirmation(journey.list));
                    EXPECT_TRUE(stored.contains(changeMark(journey.list))) << stored.left(200).toStdString();
                    EXPECT_TRUE(holdsAsItWas(file, firstCopy(journey.list), damage.value));
                    closeAsking(app, {});
                } else {
                    EXPECT_EQ(testing_ui::snackOver(&app), saved_lists::failureText(testing_ui::faultReason(fault)));
                    EXPECT_TRUE(holdsAsItWas(file, journey.list, damage.value));
                    closeAsking(app, {journey.list, platform::PrefKey::WeldRecent});
                }
            });
        }
    }
}

namespace {

// A long stored list cut short at its end (its last entry), so that only its last read finds it
// damaged.
struct LongDamaged
{
    const char *name;
    platform::PrefKey list;
    QString stored;
    std::function<ui::ToolScreen *()> open;
    std::function<bool(ui::ToolScreen *)> write; // as in closedDuringRead
    QString added; // the entry the write adds
    // The entries read that the write keeps beside it, in order: every one but the entry cut
    // (the history keeping its length, its oldest makes room).
    QStringList kept;
};

std::vector<LongDamaged> longDamaged()
{
    std::vector<LongDamaged> out;
    for (const ClosedDuringRead &page : closedDuringRead()) {
        const bool flange = page.list == platform::PrefKey::FlangeRecords;
        QStringList kept = testing_ui::storedEntries(page.list, page.stored);
        kept.removeLast(); // the entry cut
        if (!flange)
            kept.removeLast(); // room for the search
        out.push_back({page.name, page.list, page.stored.chopped(2), page.open, page.write,
                       flange ? u"P-1"_qs : u"Z1"_qs, std::move(kept)});
    }
    return out;
}

} // namespace

// A page closed while it still reads a long list that turns out damaged at its end: the write
// it handed on keeps the list aside and writes over it after a write that failed and a fault
// the user cleared, and says so once, with the write's outcome on the page that shows; the
// page opened again shows, without a word, the new entry and every entry that could be read.
// Where the fault stays, the failure is told, the file keeps the damaged list and closing asks.
TEST_F(StoreOutcomesTest, AHandedOnWriteOverADamagedListIsStoredAndToldOnce)
{
    for (const LongDamaged &page : longDamaged()) {
        SCOPED_TRACE(page.name);
        forEachStoreFailedOnce(page.list, page.stored, [&](testing_ui::StoreFault fault, bool cleared,
                                                           const QString &file, VelmoraApp &app) {
            ui::ToolScreen *screen = page.open();
            app.navigator()->push(screen);
            ASSERT_TRUE(page.write(screen));
            app.navigator()->pop();
            ASSERT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }, 60000));
            testing_ui::settle();
            if (!cleared) {
                EXPECT_EQ(testing_ui::snackOver(&app), saved_lists::failureText(testing_ui::faultReason(fault)));
                EXPECT_TRUE(holdsAsItWas(file, page.list, page.stored));
                closeAsking(app, {page.list, platform::PrefKey::WeldRecent});
                return;
            }
            const QString added = confirmation(page.list);
            const QString told = saved_lists::listName(page.list) + u'\n' + l().store_list_unreadable();
            EXPECT_EQ(testing_ui::snackOver(&app), added.isEmpty() ? told : told + u'\n' + added);
            const QString stored = platform::SettingsPreferences(file).getString(page.list).value_or(QString());
            EXPECT_TRUE(stored.contains(changeMark(page.list))) << stored.left(200).toStdString();
            EXPECT_TRUE(holdsAsItWas(file, firstCopy(page.list), page.stored));
            testing_ui::dismissSnack();
            // Said once: the page opened again shows the list as it is now.
            ui::ToolScreen *again = page.open();
            ASSERT_NO_FATAL_FAILURE(testing_ui::openOnItsList(app, again));
            testing_ui::settle();
            EXPECT_EQ(testing_ui::snackOver(&app), QString());
            // The new entry where its time puts it, the others in their order.
            QStringList shown = testing_ui::shownEntries(again);
            EXPECT_EQ(shown.removeAll(page.added), 1);
            EXPECT_TRUE(shown == page.kept) << shown.size() << " entries shown beside the new one, from "
                                            << shown.value(0).toStdString() << " to "
                                            << shown.value(shown.size() - 1).toStdString() << ", of "
                                            << page.kept.size() << " readable";
            closeAsking(app, {});
        });
    }
}

// A long list damaged at its end, read on its page, gives the entries a write handed on by a
// page closed during the read keeps (AHandedOnWriteOverADamagedListIsStoredAndToldOnce): those
// read before the damage, shown on the page with the damage said, then written with the new
// entry, the damaged list kept aside.
TEST_F(StoreOutcomesTest, ADamagedListReadOnItsPageKeepsTheEntriesBeforeTheDamage)
{
    for (const LongDamaged &page : longDamaged()) {
        SCOPED_TRACE(page.name);
        const QTemporaryDir dir;
        const QString file = dir.filePath(u"store.conf"_qs);
        {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(storeFileWith(page.list, page.stored));
        }
        platform::SettingsPreferences settings(file);
        const platform::ScopedPreferences useSettings(settings);
        VelmoraApp app;
        ASSERT_NO_FATAL_FAILURE(testing_ui::showOnceRead(app, settings));
        ui::ToolScreen *screen = page.open();
        ASSERT_NO_FATAL_FAILURE(testing_ui::openOnItsList(app, screen));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return testing_ui::snackOver(&app) == l().store_list_unreadable(); }));
        QStringList shown = testing_ui::shownEntries(screen);
        // Before a search makes room, the history still holds its oldest readable entry.
        if (page.list == platform::PrefKey::PartFinderHistory && !shown.isEmpty())
            shown.removeLast();
        EXPECT_TRUE(shown == page.kept) << shown.size() << " entries shown of " << page.kept.size() << " readable";
        page.write(screen);
        ASSERT_TRUE(testing_ui::waitUntil([] { return !saved_lists::writing(); }, 60000));
        EXPECT_TRUE(settings.flush());
        const QString stored = platform::SettingsPreferences(file).getString(page.list).value_or(QString());
        QStringList written = testing_ui::storedEntries(page.list, stored);
        // The new entry where its time puts it, the others in their order.
        EXPECT_EQ(written.removeAll(page.added), 1);
        EXPECT_TRUE(written == page.kept) << written.size() << " entries written beside the new one, of "
                                          << page.kept.size() << " readable";
        EXPECT_TRUE(holdsAsItWas(file, firstCopy(page.list), page.stored));
        testing_ui::settle();
    }
}

// Closing the window right after a save waits for the write; where it fails, the question comes
// and names the list, and the page that wrote says why beneath it.
TEST_F(StoreOutcomesTest, ClosingRightAfterASaveThatFailsAsks)
{
    testing_ui::forEachFailingStore([&](testing_ui::StoreFault fault, platform::SettingsPreferences &settings) {
        VelmoraApp app;
        const Journey flange = journeys().front();
        writeOnItsPage(app, settings, flange);
        app.close();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }));
        EXPECT_TRUE(testing_ui::showsText(
            question(app), l().store_quit_unsaved_body(u"• "_qs + saved_lists::listName(flange.list))));
        EXPECT_EQ(testing_ui::snackOver(&app), saved_lists::failureText(testing_ui::faultReason(fault)));
        ASSERT_TRUE(testing_ui::press(question(app), l().store_quit_unsaved_quit()));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return !app.isVisible(); }));
        settings.flush();
        testing_ui::settle();
        saved_lists::forgetOutcomes();
    });
}

// The question names each list not saved as its page names it, in the window's language. A
// window that ends while it asks takes the question with it.
TEST_F(StoreOutcomesTest, TheQuestionNamesEveryListNotSavedInTheWindowsLanguage)
{
    platform::MemoryPreferences store;
    const platform::ScopedPreferences useStore(store);
    store.failWrites(platform::WriteFailure::NoRoom);
    auto window = std::make_unique<VelmoraApp>();
    VelmoraApp &app = *window;
    app.resize(800, 900);
    app.show();
    saved_lists::whenSaved(app.navigator()->top(), platform::PrefKey::WeldRecent);
    saved_lists::whenSaved(app.navigator()->top(), platform::PrefKey::PartFinderHistory);
    for (const QString &language : {u"de"_qs, u"zh"_qs, u"ar"_qs}) {
        SCOPED_TRACE(language.toStdString());
        localizationController().setLocale(Locale(language));
        app.close();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }));
        const QString names = u"• "_qs + l().store_list_name(l().part_msg_1(), l().part_msg_14()) + u"\n• "_qs
                              + l().store_list_name(l().weld_screen_title(), l().weld_recents());
        EXPECT_TRUE(testing_ui::showsText(question(app), l().store_quit_unsaved_body(names)));
        EXPECT_TRUE(testing_ui::press(question(app), l().store_quit_unsaved_stay()));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return question(app) == nullptr; }));
    }
    EXPECT_TRUE(app.isVisible());
    app.close();
    ASSERT_TRUE(testing_ui::waitUntil([&] { return question(app) != nullptr; }));
    window.reset();
    testing_ui::settle();
}

// A write that fails and then succeeds leaves nothing to ask: the store wrote the failed one
// again with it. Closing right after a save waits for it and closes without a word.
TEST_F(StoreOutcomesTest, NothingIsAskedOnceTheListsAreSavedAfterAll)
{
    {
        platform::MemoryPreferences store;
        const platform::ScopedPreferences useStore(store);
        VelmoraApp app;
        app.show();
        store.failWrites(platform::WriteFailure::ReadOnly);
        saved_lists::whenSaved(app.navigator()->top(), platform::PrefKey::FlangeRecords);
        EXPECT_FALSE(saved_lists::unsavedLists().empty());
        store.failWrites(platform::WriteFailure::None);
        saved_lists::whenSaved(app.navigator()->top(), platform::PrefKey::WeldFavourites);
        EXPECT_TRUE(saved_lists::unsavedLists().empty());
        app.close();
        EXPECT_FALSE(app.isVisible());
    }
    QTemporaryDir dir;
    platform::SettingsPreferences settings(dir.filePath(u"store.conf"_qs));
    const platform::ScopedPreferences useSettings(settings);
    VelmoraApp app;
    writeOnItsPage(app, settings, journeys().front());
    app.close();
    EXPECT_TRUE(app.isVisible()); // until the record is written
    EXPECT_TRUE(testing_ui::waitUntil([&] { return !app.isVisible(); }));
    EXPECT_EQ(question(app), nullptr);
    EXPECT_TRUE(settings.flush());
    EXPECT_TRUE(platform::SettingsPreferences(settings.location()).getString(platform::PrefKey::FlangeRecords)
                    .value_or(QString()).contains(u"\"P-1\""));
}

// A write that never ends does not hold the window: after the wait the question comes, naming
// the list still being written, and a yes quits.
TEST_F(StoreOutcomesTest, AWriteThatNeverEndsDoesNotHoldTheQuit)
{
    EndlessStore store;
    const platform::ScopedPreferences useStore(store);
    Navigator navigator;
    navigator.resize(600, 700);
    navigator.push(new MainMenuScreen(&navigator));
    navigator.show();
    StoreOutcomes outcomes(&navigator);
    saved_lists::whenSaved(navigator.top(), platform::PrefKey::AtexSubstances);
    EXPECT_TRUE(saved_lists::writing());
    EXPECT_FALSE(outcomes.allSaved());
    int quits = 0;
    outcomes.beforeQuit([&] { ++quits; }, 50);
    outcomes.beforeQuit([&] { ++quits; }, 50); // asked once
    ASSERT_TRUE(testing_ui::waitUntil([&] { return outcomes.question() != nullptr; }));
    EXPECT_TRUE(testing_ui::showsText(
        outcomes.question(),
        l().store_quit_unsaved_body(u"• "_qs + saved_lists::listName(platform::PrefKey::AtexSubstances))));
    ASSERT_TRUE(testing_ui::press(outcomes.question(), l().store_quit_unsaved_quit()));
    EXPECT_TRUE(testing_ui::waitUntil([&] { return quits > 0; }));
    testing_ui::settle();
    EXPECT_EQ(quits, 1);
}
