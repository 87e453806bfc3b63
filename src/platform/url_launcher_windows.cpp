#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QSettings>

namespace platform {

bool DesktopUrlLauncher::hasOpenerFor(const QString &)
{
    return true;
}

bool DesktopUrlLauncher::hasHandlerFor(const QString &scheme)
{
    // The user's choice of the default application, else the classic registration.
    const QSettings choice(u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\Shell\\Associations\\UrlAssociations\\"_qs
                               + scheme + u"\\UserChoice"_qs,
                           QSettings::NativeFormat);
    if (!choice.value(u"ProgId"_qs).toString().isEmpty())
        return true;
    const QSettings command(u"HKEY_CLASSES_ROOT\\"_qs + scheme + u"\\shell\\open\\command"_qs, QSettings::NativeFormat);
    return !command.value(u"Default"_qs).toString().isEmpty();
}

void DesktopUrlLauncher::launch(const QUrl &url, QObject *context, Outcome outcome)
{
    // The shell answers at once whether it handed the link on.
    answerLater(context, std::move(outcome), isOpenableLink(url) && QDesktopServices::openUrl(url));
}

} // namespace platform
