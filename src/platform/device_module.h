#pragma once

#include <QtGlobal>

namespace platform {

// An entry point of the device module (platform/devices/devices.h), which is loaded at the first
// call; null when the module is not there.
QFunctionPointer deviceFunction(const char *name);

// Loads the module on a worker thread now, so that its first use finds it loaded. Only the first
// call starts a load; later ones return at once.
void loadDeviceModuleInBackground();

// Whether loadDeviceModuleInBackground() starts a load (it does unless told not to): the tests'
// processes load the module only where a test uses it, so that none ends with a load under way.
void setDeviceModuleLoadsInBackground(bool loads);

// How many times loadDeviceModuleInBackground() was called in this process.
int deviceModuleLoadRequests();

template <typename F>
F *deviceFunction(const char *name)
{
    return reinterpret_cast<F *>(deviceFunction(name));
}

} // namespace platform
