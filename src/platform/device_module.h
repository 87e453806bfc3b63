#pragma once

#include <QtGlobal>

namespace platform {

// An entry point of the device module (platform/devices/devices.h), which is loaded at the first
// call; null when the module is not there.
QFunctionPointer deviceFunction(const char *name);

// Loads the module on a worker thread now, so that its first use finds it loaded.
void loadDeviceModuleInBackground();

template <typename F>
F *deviceFunction(const char *name)
{
    return reinterpret_cast<F *>(deviceFunction(name));
}

} // namespace platform
