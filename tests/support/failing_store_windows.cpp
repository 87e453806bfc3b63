#include "support/failing_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

#include <windows.h>

namespace testing_ui {
namespace {

// A folder's read-only mark and a size limit do not hold on Windows: those faults are real ones
// the caller made, where it could, and named in the environment (scripts/windows/test-suites.sh):
// VELMORA_TEST_READONLY_FOLDER, a folder no file can be made in, and VELMORA_TEST_FULL_FOLDER, a
// folder of a file system whose room all goes to "filler" in it.
QString folderOf(const char *variable)
{
    const QString folder = qEnvironmentVariable(variable);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? QDir::fromNativeSeparators(folder) : QString();
}

QString fillerOf(const QString &full)
{
    return full + u"/filler"_qs;
}

// The filler takes every byte left: written in ever smaller blocks until the disk takes none.
bool fill(const QString &filler)
{
    const QString path = QDir::toNativeSeparators(filler);
    HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const QByteArray block(1 << 20, 'f');
    for (DWORD size = 1 << 20; size > 0; size /= 4) {
        DWORD written = 0;
        while (WriteFile(file, block.constData(), size, &written, nullptr) && written == size) {}
    }
    FlushFileBuffers(file);
    CloseHandle(file);
    return true;
}

bool makeRoom(const QString &filler)
{
    QFile file(filler);
    return !file.exists() || file.resize(0);
}

} // namespace

FailingStoreFile::FailingStoreFile(StoreFault fault, const QByteArray &content)
    : m_fault(fault)
{
    const QString folder = m_dir.filePath(u"settings"_qs);
    QDir().mkpath(folder);
    m_path = folder + u"/store.conf"_qs;
    switch (fault) {
    case StoreFault::ReadOnlyFile:
        m_available = writeFile(m_path, content) && QFile::setPermissions(m_path, QFile::ReadOwner);
        break;
    case StoreFault::NoFolder:
        m_available = writeFile(m_dir.filePath(u"plain"_qs), "not a folder");
        m_path = m_dir.filePath(u"plain/settings/store.conf"_qs);
        break;
    case StoreFault::ReadOnlyFolder: {
        const QString readOnly = folderOf("VELMORA_TEST_READONLY_FOLDER");
        m_path = readOnly + u"/store.conf"_qs;
        m_available = !readOnly.isEmpty() && !QFileInfo::exists(m_path);
        break;
    }
    case StoreFault::NoRoom: {
        const QString full = folderOf("VELMORA_TEST_FULL_FOLDER");
        if (full.isEmpty()) {
            m_available = false;
            break;
        }
        // A folder of its own there (a folder takes no room on it), the content written while
        // there is room for it.
        const QString own = full + u"/store-"_qs + QUuid::createUuid().toString(QUuid::Id128);
        m_path = own + u"/store.conf"_qs;
        m_limited = true;
        m_available = makeRoom(fillerOf(full)) && QDir().mkpath(own) && writeFile(m_path, content)
                      && fill(fillerOf(full));
        break;
    }
    }
    if (!m_available && (fault == StoreFault::ReadOnlyFolder || fault == StoreFault::NoRoom)
        && !qEnvironmentVariableIsEmpty(fault == StoreFault::NoRoom ? "VELMORA_TEST_FULL_FOLDER" : "VELMORA_TEST_READONLY_FOLDER"))
        ADD_FAILURE() << "the " << faultName(fault) << " named in the environment cannot be made";
}

FailingStoreFile::~FailingStoreFile()
{
    if (m_fault == StoreFault::ReadOnlyFile)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    if (m_fault == StoreFault::NoRoom && m_limited)
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
}

bool FailingStoreFile::clear()
{
    switch (m_fault) {
    case StoreFault::ReadOnlyFile:
        return QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    case StoreFault::NoFolder:
        return QFile::remove(m_dir.filePath(u"plain"_qs));
    case StoreFault::NoRoom:
        return makeRoom(fillerOf(QFileInfo(QFileInfo(m_path).absolutePath()).absolutePath()));
    case StoreFault::ReadOnlyFolder:
        break;
    }
    return false;
}

} // namespace testing_ui
