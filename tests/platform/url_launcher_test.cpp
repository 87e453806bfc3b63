#include "platform/url_launcher.h"
#include "support/scoped_env.h"
#include "support/stand_in_opener.h"
#include "support/ui_driver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using platform::DesktopUrlLauncher;
using platform::FakeUrlLauncher;
using testing_ui::StandInOpener;

namespace {

// Hands the link on and waits for the answer: 1 opened, 0 not, -1 no answer in time.
int outcomeOf(platform::UrlLauncher &launcher, const QUrl &url)
{
    int answer = -1;
    QObject asking;
    launcher.launch(url, &asking, [&answer](bool opened) { answer = opened; });
    (void)testing_ui::waitUntil([&answer] { return answer >= 0; }, 20000);
    return answer;
}

} // namespace

TEST(UrlLauncher, RefusesLinksThatNameNothingToOpen)
{
    // Only links whose answer does not depend on the system's installed applications.
    const struct
    {
        const char16_t *link;
        bool openable;
    } cases[] = {
        {u"", false},
        {u"velmora.example/gizlilik.html", false}, // relative: no scheme
        {u"https://", false},                      // no host
        {u"http:///path", false},
        {u"mailto:", false},                       // no address
        {u"https://velmora.example", true},
        {u"https://store.example/store/apps/details?id=a.b", true},
        {u"http://velmora.example/gizlilik.html", true},
    };
    // A program that opens links, so that web links have one on every system.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    QFile opener(bin.filePath(u"xdg-open"_qs));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    testing_ui::ScopedEnv path("PATH", QFile::encodeName(bin.path()));
    DesktopUrlLauncher desktop;
    for (const auto &c : cases) {
        const QString link = QString::fromUtf16(c.link);
        EXPECT_EQ(desktop.canLaunch(QUrl(link)), c.openable) << link.toStdString();
    }
    EXPECT_EQ(outcomeOf(desktop, QUrl()), 0);
}

TEST(UrlLauncher, FakeAnswersByItsSchemesAndRecordsEveryCall)
{
    FakeUrlLauncher fake;
    const QUrl web(u"https://velmora.example"_qs);
    const QUrl mail(u"mailto:support@velmora.example"_qs);
    EXPECT_TRUE(fake.canLaunch(web));
    EXPECT_TRUE(fake.canLaunch(mail));
    fake.setAcceptedSchemes({u"https"_qs});
    EXPECT_FALSE(fake.canLaunch(mail));
    EXPECT_FALSE(fake.canLaunch(QUrl(u"https://"_qs)));
    // Each launch is answered from the event loop, and not once the asker is gone.
    fake.setLaunchResult(false);
    int answer = -1;
    {
        QObject gone;
        fake.launch(web, &gone, [&answer](bool opened) { answer = opened; });
        EXPECT_EQ(answer, -1);
    }
    testing_ui::settle();
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(outcomeOf(fake, web), 0);
    EXPECT_EQ(fake.asked().size(), 4);
    EXPECT_EQ(fake.launched(), (QList<QUrl>{web, web}));
}

TEST(UrlLauncher, ScopedLauncherIsInstalledAndTheDesktopOneComesBack)
{
    platform::UrlLauncher *before = &platform::urlLauncher();
    EXPECT_NE(dynamic_cast<DesktopUrlLauncher *>(before), nullptr);
    FakeUrlLauncher outer;
    FakeUrlLauncher inner;
    {
        platform::ScopedUrlLauncher a(outer);
        EXPECT_EQ(&platform::urlLauncher(), &outer);
        {
            platform::ScopedUrlLauncher b(inner);
            EXPECT_EQ(&platform::urlLauncher(), &inner);
        }
        EXPECT_EQ(&platform::urlLauncher(), &outer);
    }
    EXPECT_EQ(&platform::urlLauncher(), before);
}

#ifndef Q_OS_WIN
namespace {

// What Qt printed while the handler was installed.
QStringList printed;
QtMessageHandler handlerBefore = nullptr;

void keepMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    printed << message;
    if (handlerBefore)
        handlerBefore(type, context, message);
}

} // namespace
#endif

// On a system without xdg-open or any browser, no link is handed to Qt, which would only print
// on the terminal that it found no browser; a browser the environment names serves web links.
TEST(UrlLauncher, LinksNeedAProgramToOpenThem)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows opens every link itself";
#else
    if (QFileInfo::exists(u"/.flatpak-info"_qs))
        GTEST_SKIP() << "inside a sandbox the portal opens links";
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    testing_ui::ScopedEnv path("PATH", QFile::encodeName(bin.path()));
    testing_ui::ScopedEnv browser("BROWSER", QByteArray());
    testing_ui::ScopedEnv defaultBrowser("DEFAULT_BROWSER", QByteArray());
    testing_ui::ScopedEnv snap("SNAP", QByteArray());
    DesktopUrlLauncher desktop;
    const QUrl web(u"https://velmora.example/gizlilik.html"_qs);
    const QUrl mail(u"mailto:support@velmora.example"_qs);
    printed.clear();
    handlerBefore = qInstallMessageHandler(keepMessages);
    EXPECT_FALSE(desktop.canLaunch(web));
    EXPECT_FALSE(desktop.canLaunch(mail));
    EXPECT_EQ(outcomeOf(desktop, web), 0);
    EXPECT_EQ(outcomeOf(desktop, mail), 0);
    qInstallMessageHandler(handlerBefore);
    EXPECT_TRUE(printed.isEmpty()) << qPrintable(printed.join(u'\n'));

    // A browser named by the environment, found on the path; it takes web links only.
    QFile script(bin.filePath(u"a-browser"_qs));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    for (const char *variable : {"BROWSER", "DEFAULT_BROWSER"}) {
        testing_ui::ScopedEnv named(variable, "a-browser");
        EXPECT_TRUE(desktop.canLaunch(web)) << variable;
        EXPECT_FALSE(DesktopUrlLauncher::hasOpenerFor(u"mailto"_qs)) << variable;
    }
    // A browser found by its name alone.
    ASSERT_TRUE(QFile::copy(script.fileName(), bin.filePath(u"firefox"_qs)));
    EXPECT_TRUE(desktop.canLaunch(web));
#endif
}

#ifndef Q_OS_WIN
namespace {

const QUrl kWeb(u"https://velmora.example/gizlilik.html"_qs);
constexpr char kQuittingRun[] = "VELMORA_LINK_QUITTING_RUN";

} // namespace

// Where xdg-open is installed, its exit status is the outcome: it exits 3 where it finds no
// browser, after a line on the terminal for each one it looked for.
TEST(UrlLauncher, TheOpenersExitStatusIsTheOutcome)
{
    StandInOpener opener;
    ASSERT_TRUE(opener.isValid());
    DesktopUrlLauncher desktop;
    const QUrl mail(u"mailto:support@velmora.example"_qs);
    const struct
    {
        StandInOpener::Way way;
        QUrl link;
        int opened;
    } cases[] = {
        {StandInOpener::Way::NoBrowser, kWeb, 0},
        {StandInOpener::Way::NoBrowser, mail, 0},
        {StandInOpener::Way::Taken, kWeb, 1},
        {StandInOpener::Way::Taken, mail, 1},
        {StandInOpener::Way::Failed, kWeb, 0},
        {StandInOpener::Way::Killed, kWeb, 0},
    };
    printed.clear();
    handlerBefore = qInstallMessageHandler(keepMessages);
    for (const auto &c : cases) {
        opener.reset();
        opener.setWay(c.way);
        EXPECT_EQ(outcomeOf(desktop, c.link), c.opened) << int(c.way) << ' ' << qPrintable(c.link.toString());
        EXPECT_NE(opener.openerPid(), 0) << int(c.way) << " the opener was not run";
    }
    qInstallMessageHandler(handlerBefore);
    EXPECT_TRUE(printed.isEmpty()) << qPrintable(printed.join(u'\n'));
}

// A browser the opener starts is the user's: the window neither waits for it nor ends it, and a
// terminal's hang-up or Ctrl+C does not reach it (the opener leads a session of its own).
TEST(UrlLauncher, ABrowserTheOpenerStartsIsNeitherWaitedForNorEnded)
{
    StandInOpener opener;
    ASSERT_TRUE(opener.isValid());
    DesktopUrlLauncher desktop;
    const auto browserStarted = [&opener] {
        return testing_ui::waitUntil([&opener] { return opener.browserPid() != 0; }, 20000);
    };

    // Handed on by the opener, which ends at once: the answer comes with the browser running.
    opener.setWay(StandInOpener::Way::BrowserLivesOn);
    EXPECT_EQ(outcomeOf(desktop, kWeb), 1);
    ASSERT_TRUE(browserStarted());
    EXPECT_TRUE(StandInOpener::isRunning(opener.browserPid()));
    EXPECT_EQ(opener.browserLink(), kWeb.toString(QUrl::FullyEncoded));
    const qint64 first = opener.browserPid();
    opener.closeBrowser();
    ASSERT_TRUE(testing_ui::waitUntil([first] { return !StandInOpener::isRunning(first); }, 20000));

    // Run in the opener's foreground: the loop goes on while the browser runs, and the answer
    // comes when it ends.
    opener.reset();
    opener.setWay(StandInOpener::Way::BrowserInForeground);
    int answer = -1;
    auto asking = std::make_unique<QObject>();
    desktop.launch(kWeb, asking.get(), [&answer](bool opened) { answer = opened; });
    ASSERT_TRUE(browserStarted());
    testing_ui::settle();
    EXPECT_EQ(answer, -1);
    EXPECT_TRUE(StandInOpener::isRunning(opener.openerPid()));
    EXPECT_TRUE(StandInOpener::isRunning(opener.browserPid()));
    const qint64 ours = StandInOpener::sessionOf(QCoreApplication::applicationPid());
    EXPECT_NE(StandInOpener::sessionOf(opener.openerPid()), ours);
    EXPECT_EQ(StandInOpener::sessionOf(opener.browserPid()), StandInOpener::sessionOf(opener.openerPid()));
    opener.closeBrowser();
    ASSERT_TRUE(testing_ui::waitUntil([&answer] { return answer >= 0; }, 20000));
    EXPECT_EQ(answer, 1);

    // The asker is gone before the answer: nothing is called.
    opener.reset();
    bool called = false;
    desktop.launch(kWeb, asking.get(), [&called](bool) { called = true; });
    ASSERT_TRUE(browserStarted());
    asking.reset();
    opener.closeBrowser(1);
    ASSERT_TRUE(testing_ui::waitUntil([&opener] { return opener.openerEnded(); }, 20000));
    testing_ui::settle();
    EXPECT_FALSE(called);
}

// The run below: a link no browser takes, then one whose opener waits for its browser, and the
// run ends at once, as the program does when its window closes.
TEST(UrlLauncher, QuittingRun)
{
    const QString folder = qEnvironmentVariable(kQuittingRun);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by QuittingLeavesTheOpenerAndItsBrowserRunningAndTheTerminalQuiet";
    DesktopUrlLauncher desktop;
    ASSERT_TRUE(StandInOpener::setWayIn(folder, StandInOpener::Way::NoBrowser));
    std::printf("no browser: %d\n", outcomeOf(desktop, kWeb));
    ASSERT_TRUE(StandInOpener::setWayIn(folder, StandInOpener::Way::BrowserInForeground));
    QObject asking;
    desktop.launch(kWeb, &asking, [](bool) { std::printf("answered\n"); });
    ASSERT_TRUE(testing_ui::waitUntil([&folder] { return QFile::exists(folder + u"/browser.pid"_qs); }, 20000));
    std::fflush(stdout);
}

TEST(UrlLauncher, QuittingLeavesTheOpenerAndItsBrowserRunningAndTheTerminalQuiet)
{
    StandInOpener opener;
    ASSERT_TRUE(opener.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kQuittingRun), opener.folder());
    env.remove(u"GTEST_TOTAL_SHARDS"_qs);
    env.remove(u"GTEST_SHARD_INDEX"_qs);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=UrlLauncher.QuittingRun"_qs});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.constData();
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("no browser: 0\n")) << output.constData();
    // Nothing of the opener's or the browser's, nor a word of Qt's about a process left running.
    for (const char *line : {"not found", "no method available", "opener says", "browser says", "QProcess", "answered"})
        EXPECT_FALSE(output.contains(line)) << line << '\n' << output.constData();
    // Both outlive the run that started them, and end when the browser is closed.
    const qint64 openerPid = opener.openerPid();
    const qint64 browserPid = opener.browserPid();
    EXPECT_TRUE(StandInOpener::isRunning(openerPid));
    EXPECT_TRUE(StandInOpener::isRunning(browserPid));
    opener.closeBrowser();
    EXPECT_TRUE(testing_ui::waitUntil([&] {
        return !StandInOpener::isRunning(openerPid) && !StandInOpener::isRunning(browserPid);
    }, 20000));
}
#endif
