#include "platform/url_launcher.h"

#include <QMetaObject>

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

} // namespace

bool isOpenableLink(const QUrl &url)
{
    if (!url.isValid() || url.isRelative() || url.scheme().isEmpty())
        return false;
    if (isWebScheme(url.scheme()) && url.host().isEmpty())
        return false;
    if (url.scheme() == u"mailto" && url.path().isEmpty())
        return false;
    return true;
}

void UrlLauncher::answerLater(QObject *context, Outcome outcome, bool opened)
{
    // A call queued to a context that is destroyed before it runs is dropped with it.
    if (context && outcome)
        QMetaObject::invokeMethod(context, [outcome = std::move(outcome), opened] { outcome(opened); }, Qt::QueuedConnection);
}

bool DesktopUrlLauncher::canLaunch(const QUrl &url) const
{
    if (!isOpenableLink(url) || !hasOpenerFor(url.scheme()))
        return false;
    return isWebScheme(url.scheme()) || hasHandlerFor(url.scheme());
}

bool FakeUrlLauncher::canLaunch(const QUrl &url) const
{
    m_asked.append(url);
    return isOpenableLink(url) && m_schemes.contains(url.scheme());
}

void FakeUrlLauncher::launch(const QUrl &url, QObject *context, Outcome outcome)
{
    m_launched.append(url);
    answerLater(context, std::move(outcome), m_result);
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
