#include "platform/device_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThreadPool>

#include <atomic>

namespace platform {

QFunctionPointer deviceFunction(const char *name)
{
    static QLibrary *const module = [] {
        // The module's folder is given relative to the program's, so the build tree and an
        // installed copy find it alike and no build path is compiled in.
        const QDir folder(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                          + QString::fromUtf8(VELMORA_DEVICES_DIR));
        return new QLibrary(folder.filePath(QString::fromUtf8(VELMORA_DEVICES_MODULE_NAME)));
    }();
    return module->resolve(name);
}

namespace {

std::atomic<int> loadRequests{0};
std::atomic<bool> loadsInBackground{true};

} // namespace

void loadDeviceModuleInBackground()
{
    // The first deviceFunction() call loads the module; one made meanwhile waits for this load.
    if (loadRequests.fetch_add(1) == 0 && loadsInBackground.load())
        QThreadPool::globalInstance()->start([] { deviceFunction("velmora_camera_available"); });
}

void setDeviceModuleLoadsInBackground(bool loads)
{
    loadsInBackground.store(loads);
}

int deviceModuleLoadRequests()
{
    return loadRequests.load();
}

} // namespace platform
