// Links handed to the system on the real window system, whose platform opens them (the
// offscreen one opens none): the program the environment names as the browser is started with
// the link.
#include "platform/url_launcher.h"
#include "support/scoped_env.h"
#include "support/ui_driver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(UrlLauncherX11, WebLinkStartsTheBrowserTheEnvironmentNames)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString seen = bin.filePath(u"seen.txt"_qs);
    QFile script(bin.filePath(u"a-browser"_qs));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The link written whole before the file takes its name.
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && /bin/mv \"$0.part\" \"" + QFile::encodeName(seen) + "\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // Only this browser: no xdg-open, no other browser on the path.
    testing_ui::ScopedEnv path("PATH", QFile::encodeName(bin.path()));
    testing_ui::ScopedEnv browser("BROWSER", "a-browser");
    testing_ui::ScopedEnv defaultBrowser("DEFAULT_BROWSER", QByteArray());
    platform::DesktopUrlLauncher desktop;
    const QUrl web(u"https://velmora.example/gizlilik.html"_qs);
    ASSERT_TRUE(desktop.canLaunch(web));
    int answer = -1;
    QObject asking;
    desktop.launch(web, &asking, [&answer](bool opened) { answer = opened; });
    EXPECT_TRUE(testing_ui::waitUntil([&] { return answer >= 0 && QFile::exists(seen); }));
    EXPECT_EQ(answer, 1);
    QFile link(seen);
    ASSERT_TRUE(link.open(QIODevice::ReadOnly)) << "the browser was not started";
    EXPECT_EQ(QString::fromUtf8(link.readAll()), web.toString(QUrl::FullyEncoded));
}
