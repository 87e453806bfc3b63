#include "support/failing_store.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testing_ui {

const char *faultName(StoreFault fault)
{
    switch (fault) {
    case StoreFault::ReadOnlyFolder: return "read-only folder";
    case StoreFault::ReadOnlyFile: return "read-only file";
    case StoreFault::NoFolder: return "folder that cannot be made";
    case StoreFault::NoRoom: return "full disk";
    }
    return "";
}

platform::WriteFailure faultReason(StoreFault fault)
{
    switch (fault) {
    case StoreFault::ReadOnlyFolder:
    case StoreFault::ReadOnlyFile:
        return platform::WriteFailure::ReadOnly;
    case StoreFault::NoFolder:
        return platform::WriteFailure::NoFolder;
    case StoreFault::NoRoom:
        return platform::WriteFailure::NoRoom;
    }
    return platform::WriteFailure::Other;
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

void forEachFailingStore(const std::function<void(StoreFault, platform::SettingsPreferences &)> &body)
{
    for (const StoreFault fault : kStoreFaults) {
        SCOPED_TRACE(faultName(fault));
        const FailingStoreFile failing(fault);
        if (!failing.available())
            continue;
        platform::SettingsPreferences settings(failing.path());
        const platform::ScopedPreferences useSettings(settings);
        body(fault, settings);
    }
}

} // namespace testing_ui
