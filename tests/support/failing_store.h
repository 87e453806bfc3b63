#pragma once

#include "platform/store/preferences.h"
#include "platform/store/settings_preferences.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace testing_ui {

enum class StoreFault {
    ReadOnlyFolder, // the file's folder takes no new file
    ReadOnlyFile,   // the file is there and cannot be written
    NoFolder,       // the folder cannot be made: a file is where a folder above it should be
    NoRoom,         // no byte more can be written: a file-size limit, its signal ignored
};

inline constexpr StoreFault kStoreFaults[] = {StoreFault::ReadOnlyFolder, StoreFault::ReadOnlyFile,
                                              StoreFault::NoFolder, StoreFault::NoRoom};

const char *faultName(StoreFault fault);
// Why a write into such a store fails.
platform::WriteFailure faultReason(StoreFault fault);

// A settings file into which no write succeeds, for root as for any other user: where the
// permissions would not stop root, the file is where not even root can make one (sysfs). Made
// with the given content where a file can be written, and the fault set last; undone when it ends.
class FailingStoreFile
{
public:
    explicit FailingStoreFile(StoreFault fault, const QByteArray &content = {});
    ~FailingStoreFile();
    FailingStoreFile(const FailingStoreFile &) = delete;
    FailingStoreFile &operator=(const FailingStoreFile &) = delete;

    QString path() const { return m_path; }
    // False when this system cannot make the fault (the test is skipped).
    bool available() const { return m_available; }
    // Undoes the fault as a user would (room made, the folder or the file made writable, what
    // stood in the folder's way removed), the file staying; false where it cannot be undone.
    bool clear();

private:
    StoreFault m_fault;
    QTemporaryDir m_dir;
    QString m_path;
    bool m_available = true;
    bool m_limited = false;
};

// Writes the file whole; false when it cannot.
bool writeFile(const QString &path, const QByteArray &content);

// Runs `body` once for each fault this system can make, with a store of such a file installed as
// the application's (the fault named in the test's messages).
void forEachFailingStore(const std::function<void(StoreFault, platform::SettingsPreferences &)> &body);

} // namespace testing_ui
