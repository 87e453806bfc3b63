#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// A link worth asking about: absolute, with a scheme, and a host or an address where the scheme
// needs one.
bool isOpenableLink(const QUrl &url);

// Hands a link to the system's browser or mail client, outside the application.
class UrlLauncher
{
public:
    // Told once whether the system opened the link.
    using Outcome = std::function<void(bool opened)>;

    virtual ~UrlLauncher() = default;

    // Whether some application on this system would open the link.
    virtual bool canLaunch(const QUrl &url) const = 0;
    // Hands the link on and returns at once. `outcome` is called later, on this thread, with
    // whether the system opened it; never once `context` is gone.
    virtual void launch(const QUrl &url, QObject *context, Outcome outcome) = 0;

protected:
    // Calls `outcome` from the event loop, unless `context` is gone by then.
    static void answerLater(QObject *context, Outcome outcome, bool opened);
};

// The system's own way of opening links. A link can be opened when it is valid, the system has a
// program to hand it to, and its scheme has a handler: http and https always (a browser), mailto
// and others only when the system names an application for them. On Linux the outcome is what
// xdg-open answers once it has handed the link on (it may find no browser); where there is none,
// or inside a sandbox, Qt's own way (a browser it finds, the desktop's portal); on Windows the
// shell's answer.
class DesktopUrlLauncher : public UrlLauncher
{
public:
    bool canLaunch(const QUrl &url) const override;
    void launch(const QUrl &url, QObject *context, Outcome outcome) override;

    // Whether the system has an application registered for the scheme.
    static bool hasHandlerFor(const QString &scheme);
    // Whether the system has a program that links of the scheme are handed to (on Linux xdg-open
    // or, for web links, a browser; Windows always).
    static bool hasOpenerFor(const QString &scheme);
};

// A launcher for tests: records every question and every link it was asked to open; it answers
// canLaunch for the schemes it is told to accept (http, https and mailto at first), and each
// launch from the event loop, as the system does.
class FakeUrlLauncher : public UrlLauncher
{
public:
    bool canLaunch(const QUrl &url) const override;
    void launch(const QUrl &url, QObject *context, Outcome outcome) override;

    void setAcceptedSchemes(const QSet<QString> &schemes) { m_schemes = schemes; }
    // What launch() answers, independent of canLaunch.
    void setLaunchResult(bool result) { m_result = result; }

    const QList<QUrl> &asked() const { return m_asked; }
    const QList<QUrl> &launched() const { return m_launched; }
    void clear();

private:
    QSet<QString> m_schemes{u"http"_qs, u"https"_qs, u"mailto"_qs};
    bool m_result = true;
    mutable QList<QUrl> m_asked;
    QList<QUrl> m_launched;
};

// The application's launcher: the desktop one unless another is installed.
UrlLauncher &urlLauncher();

// Installs a launcher (a test double) for the scope's lifetime; the previous one comes back
// afterwards.
class ScopedUrlLauncher
{
public:
    explicit ScopedUrlLauncher(UrlLauncher &launcher);
    ~ScopedUrlLauncher();
    ScopedUrlLauncher(const ScopedUrlLauncher &) = delete;
    ScopedUrlLauncher &operator=(const ScopedUrlLauncher &) = delete;

private:
    UrlLauncher *m_previous;
};

} // namespace platform
