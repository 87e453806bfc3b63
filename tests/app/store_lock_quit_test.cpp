// Quitting while another run of the program holds the store's lock (a run stopped by the system
// or a debugger): the question says that the other window is saving, the lists are written once
// it lets go, and a run told to quit ends with its window, whether or not the other ever lets go.
#include "app/navigator.h"
#include "app/store_outcomes.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/store/preferences.h"
#include "platform/store/settings_native.h"
#include "platform/store/settings_preferences.h"
#include "screens/main_menu_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "screens/part_finder_lite_screen.h"
#include "screens/saved_lists.h"
#include "support/held_text.h"
#include "support/native_store.h"
#include "support/stored_list_pages.h"
#include "support/ui_driver.h"
#include "ui/frame/tab_bar.h"
#include "ui/overlays/dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>

using platform::PrefKey;
using testing_ui::bytesOf;
using testing_ui::writeBytes;

namespace {

constexpr char kHolderFile[] = "VELMORA_LOCK_HOLDER_FILE";
constexpr char kQuittingFile[] = "VELMORA_QUITTING_RUN_FILE";

const AppLocalizations &l()
{
    return AppLocalizations::of();
}

// This executable again, running one case of this file with `variable` set to `file`.
std::unique_ptr<QProcess> startRun(const char *test, const char *variable, const QString &file)
{
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), file);
    env.remove(u"GTEST_TOTAL_SHARDS"_qs);
    env.remove(u"GTEST_SHARD_INDEX"_qs);
    run->setProcessEnvironment(env);
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=StoreLockQuit."_qs + QString::fromLatin1(test)});
    return run;
}

// Another run holding the store's lock, stopped (SIGSTOP) once it has it; it goes on and lets
// go when told, and is ended with the test in any case.
class StoppedHolder
{
public:
    explicit StoppedHolder(const QString &file)
        : m_file(file)
        , m_run(startRun("LockHolderRun", kHolderFile, file))
    {
        QByteArray output;
        m_held = testing_ui::waitUntil([&] {
            output += m_run->readAll();
            return output.contains("lock held\n") || m_run->state() == QProcess::NotRunning;
        }, 60000) && output.contains("lock held\n");
        if (m_held)
            m_held = ::kill(pid_t(m_run->processId()), SIGSTOP) == 0;
    }
    ~StoppedHolder() { end(); }
    StoppedHolder(const StoppedHolder &) = delete;
    StoppedHolder &operator=(const StoppedHolder &) = delete;

    bool held() const { return m_held; }

    // Ends it, holding or not.
    void end()
    {
        if (m_run->state() != QProcess::NotRunning) {
            ::kill(pid_t(m_run->processId()), SIGCONT);
            m_run->kill();
            m_run->waitForFinished();
        }
    }

    // Goes on and lets go of the lock; whether it ended as it should.
    bool letGo()
    {
        ::kill(pid_t(m_run->processId()), SIGCONT);
        if (!writeBytes(m_file + u".let-go"_qs, "go"))
            return false;
        return m_run->waitForFinished(60000) && m_run->exitCode() == 0;
    }

private:
    QString m_file;
    std::unique_ptr<QProcess> m_run;
    bool m_held = false;
};

// The question on screen over `root`, if any.
ui::Dialog *question(const QWidget &root)
{
    auto *dialog = root.findChild<ui::Dialog *>(u"quitUnsavedDialog"_qs);
    return dialog && dialog->isVisible() && !dialog->isClosing() ? dialog : nullptr;
}

const QByteArray kStored = "[General]\nweld_favs_v1=S235\n";

class StoreLockQuitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localizationController().setLocale(Locale(u"en"_qs));
        saved_lists::forgetOutcomes();
    }
    void TearDown() override
    {
        saved_lists::forgetOutcomes();
        localizationController().setLocale(Locale(u"tr"_qs));
    }
};

} // namespace

// The helper: takes the store's lock and keeps it until the test lets it go.
TEST(StoreLockQuit, LockHolderRun)
{
    const QString file = qEnvironmentVariable(kHolderFile);
    if (file.isEmpty())
        GTEST_SKIP() << "run by the cases below";
    platform::WriteFailure failure = platform::WriteFailure::None;
    const std::unique_ptr<platform::native::StoreLock> lock = platform::native::lockFile(file, true, &failure);
    ASSERT_TRUE(lock);
    std::printf("lock held\n");
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!QFile::exists(file + u".let-go"_qs) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The helper: a window whose write waits for the stopped holder; closed, asked, and answered
// Quit, then run out as the program's own main does once its window is gone.
TEST(StoreLockQuit, QuittingRun)
{
    const QString file = qEnvironmentVariable(kQuittingFile);
    if (file.isEmpty())
        GTEST_SKIP() << "run by AQuitWhileAnotherRunHoldsTheStoreEndsTheRunAtOnce";
    localizationController().setLocale(Locale(u"en"_qs));
    platform::SettingsPreferences store(file);
    const platform::ScopedPreferences useStore(store);
    {
        VelmoraApp app;
        app.resize(800, 900);
        app.show();
        ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }, 60000));
        store.setStringList(PrefKey::WeldFavourites, {u"S355"_qs});
        saved_lists::whenSaved(app.navigator()->top(), PrefKey::WeldFavourites);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return store.waitingForAnotherRun(); }, 60000));
        app.close();
        // At once: the write waits for the other run, not for the wait of writes under way.
        testing_ui::settle();
        ASSERT_TRUE(question(app));
        EXPECT_TRUE(testing_ui::showsText(
            question(app),
            l().store_quit_other_run_body(u"• "_qs + saved_lists::listName(PrefKey::WeldFavourites))));
        ASSERT_TRUE(testing_ui::press(question(app), l().store_quit_unsaved_quit()));
        ASSERT_TRUE(testing_ui::waitUntil([&] { return !app.isVisible(); }));
        // The window is gone: the application's loop ends, as it does after the last window.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    std::printf("run ended\n");
    std::fflush(stdout);
    saved_lists::forgetOutcomes();
}

// A run whose write waits for a stopped run's lock is closed, and Quit answered to the question
// that says so: the run ends then, though the other never lets go, and the file stays as the
// other left it (the change lost, as the question said). The other goes on as if nothing were.
TEST_F(StoreLockQuitTest, AQuitWhileAnotherRunHoldsTheStoreEndsTheRunAtOnce)
{
    const QTemporaryDir dir;
    const QString file = dir.filePath(u"Velmora.conf"_qs);
    ASSERT_TRUE(writeBytes(file, kStored));
    StoppedHolder holder(file);
    ASSERT_TRUE(holder.held());
    const std::unique_ptr<QProcess> quitting = startRun("QuittingRun", kQuittingFile, file);
    // Asked at once, and not held by the stopped holder after the answer.
    const bool ended = quitting->waitForFinished(120000);
    const QByteArray output = quitting->readAll();
    ASSERT_TRUE(ended) << "the run lives on after its window closed: " << output.toStdString();
    EXPECT_EQ(quitting->exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("run ended\n")) << output.toStdString();
    EXPECT_EQ(bytesOf(file), kStored);
    EXPECT_TRUE(holder.letGo());
    EXPECT_EQ(bytesOf(file), kStored);
}

// The question says that another window is saving, at once: on closing where the write already
// waits for the other, or as soon as it begins to (its text still made when the window closed),
// never after the wait for writes under way. Once the other lets go, the list is written and the
// question goes with the window, as it said. Where the write then fails all the same, the
// question is asked again in the words of a list not saved.
TEST_F(StoreLockQuitTest, TheQuestionSaysAtOnceAnotherRunIsSavingAndGoesOnceTheListIsWritten)
{
    // Longer than any case takes: only the store's news asks.
    constexpr int kNoWait = 3600 * 1000;
    struct Case
    {
        bool waitsAtClose;
        bool fails;
    };
    for (const auto [waitsAtClose, fails] : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << (waitsAtClose ? "waiting at close" : "text made at close") << ", "
                                        << (fails ? "the write fails after the other lets go" : "the write succeeds"));
        const QTemporaryDir dir;
        const QString file = dir.filePath(u"Velmora.conf"_qs);
        ASSERT_TRUE(writeBytes(file, kStored));
        StoppedHolder holder(file);
        ASSERT_TRUE(holder.held());
        testing_ui::HeldText text;
        platform::SettingsPreferences store(file);
        // A check that fails lets the text be made and ends the holder before the store ends, which
        // waits for both.
        const auto beforeTheStoreEnds = qScopeGuard([&] {
            text.release();
            holder.end();
        });
        const platform::ScopedPreferences useStore(store);
        Navigator navigator;
        navigator.resize(600, 700);
        navigator.push(new MainMenuScreen(&navigator));
        navigator.show();
        StoreOutcomes outcomes(&navigator);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }));
        store.setStringFrom(PrefKey::WeldFavourites, text.produce(u"S355"_qs));
        saved_lists::whenSaved(navigator.top(), PrefKey::WeldFavourites);
        ASSERT_TRUE(testing_ui::waitUntil([&] { return text.started(); }));
        if (waitsAtClose) {
            text.release();
            ASSERT_TRUE(testing_ui::waitUntil([&] { return store.waitingForAnotherRun(); }, 20000));
        }
        int quits = 0;
        outcomes.beforeQuit([&] { ++quits; }, kNoWait);
        if (!waitsAtClose) {
            testing_ui::settle();
            EXPECT_EQ(outcomes.question(), nullptr);
            text.release();
            ASSERT_TRUE(testing_ui::waitUntil([&] { return outcomes.question() != nullptr; }, 20000));
        }
        ASSERT_TRUE(outcomes.question());
        const QString names = u"• "_qs + saved_lists::listName(PrefKey::WeldFavourites);
        EXPECT_TRUE(testing_ui::showsText(outcomes.question(), l().store_quit_other_run_body(names)));
        // No byte more can be written: a file-size limit, its signal ignored.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        if (fails) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 8;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        EXPECT_TRUE(holder.letGo());
        if (!fails) {
            EXPECT_TRUE(testing_ui::waitUntil([&] { return quits == 1; }, 20000));
            EXPECT_EQ(outcomes.question(), nullptr);
            EXPECT_TRUE(store.flush());
            EXPECT_EQ(bytesOf(file), "[General]\nweld_favs_v1=S355\n");
            continue;
        }
        EXPECT_TRUE(testing_ui::waitUntil([&] {
            return outcomes.question() && testing_ui::showsText(outcomes.question(), l().store_quit_unsaved_body(names));
        }, 20000));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_FALSE(store.waitingForAnotherRun());
        EXPECT_EQ(quits, 0);
        ASSERT_TRUE(outcomes.question());
        ASSERT_TRUE(testing_ui::press(outcomes.question(), l().store_quit_unsaved_quit()));
        EXPECT_TRUE(testing_ui::waitUntil([&] { return quits == 1; }));
        EXPECT_EQ(bytesOf(file), kStored);
        testing_ui::settle();
    }
}

namespace {

// A page that keeps a list: one change made to it, and the entries it shows, newest first.
struct ListPage
{
    const char *name;
    PrefKey list;
    std::function<ui::ToolScreen *()> open;
    std::function<void(ui::ToolScreen *, const QString &entry)> change;
};

std::vector<ListPage> listPages()
{
    using Flange = FlangeBoltedJointIntegrityScreen;
    return {
        {"flange records", PrefKey::FlangeRecords, [] { return new Flange; },
         [](ui::ToolScreen *page, const QString &tag) {
             auto *flange = static_cast<Flange *>(page);
             ASSERT_TRUE(testing_ui::waitUntil([flange] { return !flange->isLoading(); }));
             testing_ui::saveFlangeRecord(page, tag);
         }},
        {"part finder searches", PrefKey::PartFinderHistory, [] { return new PartFinderLiteScreen; },
         [](ui::ToolScreen *page, const QString &part) {
             auto *finder = static_cast<PartFinderLiteScreen *>(page);
             ASSERT_TRUE(testing_ui::waitUntil([finder] { return finder->isHistoryLoaded(); }));
             testing_ui::searchPart(page, part);
         }},
    };
}

} // namespace

// Two changes made while a stopped run holds the store's lock, then Back and the page opened
// again: it shows both changes while the lock is still held (the first write waits for it, the
// second is queued behind), and both are in the file once the other lets go.
TEST_F(StoreLockQuitTest, APageOpenedAgainShowsChangesHeldUpByAnotherRun)
{
    for (const ListPage &page : listPages()) {
        SCOPED_TRACE(page.name);
        const QTemporaryDir dir;
        const QString file = dir.filePath(u"Velmora.conf"_qs);
        ASSERT_TRUE(writeBytes(file, kStored));
        StoppedHolder holder(file);
        ASSERT_TRUE(holder.held());
        platform::SettingsPreferences store(file);
        const auto beforeTheStoreEnds = qScopeGuard([&] { holder.end(); });
        const platform::ScopedPreferences useStore(store);
        {
            Navigator navigator;
            navigator.resize(800, 900);
            navigator.push(new MainMenuScreen(&navigator));
            navigator.show();
            ASSERT_TRUE(testing_ui::waitUntil([&] { return store.isReady(); }));
            ui::ToolScreen *first = page.open();
            navigator.push(first);
            testing_ui::settle();
            page.change(first, u"P-1"_qs);
            ASSERT_TRUE(testing_ui::waitUntil([&] { return store.waitingForAnotherRun(); }, 20000));
            page.change(first, u"P-2"_qs);
            navigator.pop();
            ui::ToolScreen *again = page.open();
            navigator.push(again);
            if (auto *flange = qobject_cast<FlangeBoltedJointIntegrityScreen *>(again))
                flange->tabBar()->setCurrentIndex(FlangeBoltedJointIntegrityScreen::RecordsTab);
            EXPECT_TRUE(testing_ui::waitUntil([&] { return testing_ui::listRead(again); }, 20000))
                << "still busy while the other run holds the lock";
            EXPECT_EQ(testing_ui::listRead(again) ? testing_ui::shownEntries(again) : QStringList(),
                      (QStringList{u"P-2"_qs, u"P-1"_qs}));
            EXPECT_TRUE(store.waitingForAnotherRun());
            EXPECT_TRUE(testing_ui::showsText(again, u"P-2"_qs));
            navigator.pop();
            EXPECT_TRUE(holder.letGo());
            EXPECT_TRUE(store.flush());
            testing_ui::settle();
        }
        const QString stored = platform::SettingsPreferences(file).getString(page.list).value_or(QString());
        EXPECT_TRUE(stored.contains(u"P-1"_qs) && stored.contains(u"P-2"_qs)) << stored.toStdString();
        saved_lists::forgetOutcomes();
    }
}
