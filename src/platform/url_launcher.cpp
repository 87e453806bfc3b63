#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

UrlLauncher *&installed()
{
    static UrlLauncher *launcher = nullptr;
    return launcher;
}

bool isWebScheme(const QString &scheme)
{
    return scheme == u"http" || scheme == u"https";
}

// A link worth asking about: absolute, with a scheme, and a host where the scheme needs one.
bool isOpenable(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.scheme().isEmpty())
        return false;
    if (isWebScheme(url.scheme()) && url.host().isEmpty())
        return false;
    if (url.scheme() == u"mailto" && url.path().isEmpty())
        return false;
    return true;
}

} // namespace

bool DesktopUrlLauncher::hasHandlerFor(const QString &scheme)
{
#ifdef Q_OS_WIN
    // The user's choice of the default application, else the classic registration.
    const QSettings choice(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\"_qs
                               + scheme + u"\\UserChoice"_qs,
                           QSettings::NativeFormat);
    if (!choice.value(u"ProgId"_qs).toString().isEmpty())
        return true;
    const QSettings command(u"HKEY_CLASSES_ROOT\\"_qs + scheme + u"\\shell\\open\\command"_qs, QSettings::NativeFormat);
    return !command.value(u"Default"_qs).toString().isEmpty();
#elif defined(Q_OS_MACOS)
    Q_UNUSED(scheme);
    return true;
#else
    const QString tool = QStandardPaths::findExecutable(u"xdg-mime"_qs);
    if (tool.isEmpty())
        return false;
    QProcess query;
    query.start(tool, {u"query"_qs, u"default"_qs, u"x-scheme-handler/"_qs + scheme});
    if (!query.waitForFinished(1500)) {
        query.kill();
        query.waitForFinished(200);
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
#endif
}

bool DesktopUrlLauncher::canLaunch(const QUrl &url) const
{
    if (!isOpenable(url))
        return false;
    return isWebScheme(url.scheme()) || hasHandlerFor(url.scheme());
}

bool DesktopUrlLauncher::launch(const QUrl &url)
{
    return isOpenable(url) && QDesktopServices::openUrl(url);
}

bool FakeUrlLauncher::canLaunch(const QUrl &url) const
{
    m_asked.append(url);
    return isOpenable(url) && m_schemes.contains(url.scheme());
}

bool FakeUrlLauncher::launch(const QUrl &url)
{
    m_launched.append(url);
    return m_result;
}

void FakeUrlLauncher::clear()
{
    m_asked.clear();
    m_launched.clear();
}

UrlLauncher &urlLauncher()
{
    if (UrlLauncher *launcher = installed())
        return *launcher;
    static DesktopUrlLauncher desktop;
    return desktop;
}

ScopedUrlLauncher::ScopedUrlLauncher(UrlLauncher &launcher)
    : m_previous(installed())
{
    installed() = &launcher;
}

ScopedUrlLauncher::~ScopedUrlLauncher()
{
    installed() = m_previous;
}

} // namespace platform
