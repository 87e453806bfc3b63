#include "platform/url_launcher.h"

#include <gtest/gtest.h>

using platform::DesktopUrlLauncher;
using platform::FakeUrlLauncher;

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
    DesktopUrlLauncher desktop;
    for (const auto &c : cases) {
        const QString link = QString::fromUtf16(c.link);
        EXPECT_EQ(desktop.canLaunch(QUrl(link)), c.openable) << link.toStdString();
    }
    EXPECT_FALSE(desktop.launch(QUrl()));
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
    fake.setLaunchResult(false);
    EXPECT_FALSE(fake.launch(web));
    EXPECT_EQ(fake.asked().size(), 4);
    EXPECT_EQ(fake.launched(), QList<QUrl>{web});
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
