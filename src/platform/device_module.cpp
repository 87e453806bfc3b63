#include "platform/device_module.h"

#include <QCoreApplication>
#include <QLibrary>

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

} // namespace platform
