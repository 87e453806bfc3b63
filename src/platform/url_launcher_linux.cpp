#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {
namespace {

// Inside a sandbox links go to the desktop's portal, which Qt asks.
bool inSandbox()
{
    return QFileInfo::exists(u"/.flatpak-info"_qs) || qEnvironmentVariableIsSet("SNAP");
}

bool found(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Runs xdg-open with the link; `done` learns its exit status. xdg-open prints a line for every
// browser it looks for and does not find, so its output goes nowhere; it runs in a session of its
// own, so that neither the terminal's hang-up nor its Ctrl+C reaches the browser it starts. Some
// of its ways run the browser in the foreground and end only when the browser ends, so the status
// comes through the event loop whenever it comes. An opener still running when the program ends
// is left running with its browser: a QProcess destroyed would kill it, so none is destroyed
// before its process ended (the set keeps them in reach for the leak checker).
void runOpener(const QString &opener, const QUrl &url, std::function<void(bool)> done)
{
    static auto *const running = new QSet<QProcess *>;
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setsid(); });
    running->insert(process);
    const auto end = [process, done = std::move(done)](bool opened) {
        running->remove(process);
        process->deleteLater();
        done(opened);
    };
    // 0 once a program took the link; 3 where it found none, 4 where the one it found failed.
    QObject::connect(process, &QProcess::finished, process, [end](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(false);
    });
    process->start();
}

} // namespace

bool DesktopUrlLauncher::hasOpenerFor(const QString &scheme)
{
    // What a link can be handed to: inside a sandbox the desktop's portal, else xdg-open, for web
    // links the browser the environment names, else a browser by name (the ones Qt looks for).
    // With none of them Qt would only write on the terminal that it found nothing.
    if (inSandbox() || found(u"xdg-open"_qs))
        return true;
    if (scheme == u"http" || scheme == u"https") {
        QString named = qEnvironmentVariable("DEFAULT_BROWSER");
        if (named.isEmpty())
            named = qEnvironmentVariable("BROWSER");
        if (!named.isEmpty() && found(named))
            return true;
    }
    for (const char16_t *browser : {u"google-chrome", u"firefox", u"mozilla", u"opera"})
        if (found(QString::fromUtf16(browser)))
            return true;
    return false;
}

bool DesktopUrlLauncher::hasHandlerFor(const QString &scheme)
{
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
}

void DesktopUrlLauncher::launch(const QUrl &url, QObject *context, Outcome outcome)
{
    if (!isOpenableLink(url) || !hasOpenerFor(url.scheme()))
        return answerLater(context, std::move(outcome), false);
    // xdg-open is run here: Qt would start it detached, its lines on the terminal, and take its
    // start for the outcome. Without it (or in a sandbox) Qt starts the browser or asks the portal.
    const QString opener = inSandbox() ? QString() : QStandardPaths::findExecutable(u"xdg-open"_qs);
    if (opener.isEmpty())
        return answerLater(context, std::move(outcome), QDesktopServices::openUrl(url));
    runOpener(opener, url, [context = QPointer<QObject>(context), outcome = std::move(outcome)](bool opened) {
        answerLater(context, outcome, opened);
    });
}

} // namespace platform
