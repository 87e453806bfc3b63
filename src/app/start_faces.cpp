#include "app/start_faces.h"

#include "platform/helper_threads.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <thread>

namespace start_faces {
namespace {

std::thread &helper()
{
    static std::thread thread;
    return thread;
}

// Called by the application object once its platform and event loop are set up.
void start()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || helper().joinable())
        return;
    // The platform's font database is made here, on the window's thread: the helper only fills it.
    QFontDatabase::isPrivateFamily(QString());
    helper() = std::thread([] {
        platform::runBehindOtherThreads();
        // No language: the faces every language's first frame needs.
        theme::registerStartFonts({});
    });
}

} // namespace

void registerWithApplication()
{
    qAddPreRoutine(start);
    qAddPostRoutine(wait);
}

void wait()
{
    if (helper().joinable())
        helper().join();
}

} // namespace start_faces
