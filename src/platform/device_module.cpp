#include "platform/device_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThreadPool>

namespace platform {

QFunctionPointer deviceFunction(const char *name)
{
    static QLibrary *const module = [] {
        // Beside the program where it is installed, else where it was built.
        auto *lib = new QLibrary(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 + QString::fromUtf8(VELMORA_DEVICES_MODULE_NAME));
        if (!lib->load())
            lib->setFileName(QString::fromUtf8(VELMORA_DEVICES_MODULE));
        return lib;
    }();
    return module->resolve(name);
}

void loadDeviceModuleInBackground()
{
    // The first deviceFunction() call loads the module; one made meanwhile waits for this load.
    QThreadPool::globalInstance()->start([] { deviceFunction("velmora_camera_available"); });
}

} // namespace platform
