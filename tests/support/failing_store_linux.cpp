#include "support/failing_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_ui {
namespace {

rlimit &savedLimit()
{
    static rlimit limit{};
    return limit;
}

} // namespace

FailingStoreFile::FailingStoreFile(StoreFault fault, const QByteArray &content)
    : m_fault(fault)
{
    const bool root = ::geteuid() == 0;
    const QString folder = m_dir.filePath(u"settings"_qs);
    QDir().mkpath(folder);
    m_path = folder + u"/store.conf"_qs;
    switch (fault) {
    case StoreFault::ReadOnlyFolder:
        if (root) {
            m_path = u"/sys/velmora-tests-store.conf"_qs;
            m_available = QFileInfo(u"/sys/kernel"_qs).isDir();
        } else {
            m_available = writeFile(m_path, content) && QFile::remove(m_path)
                          && QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        }
        break;
    case StoreFault::ReadOnlyFile:
        if (root) {
            // A file of sysfs: there, not even root makes the file that would replace it.
            m_path = u"/sys/kernel/uevent_seqnum"_qs;
            m_available = QFileInfo::exists(m_path);
        } else {
            m_available = writeFile(m_path, content) && QFile::setPermissions(m_path, QFile::ReadOwner);
        }
        break;
    case StoreFault::NoFolder:
        m_available = writeFile(m_dir.filePath(u"plain"_qs), "not a folder");
        m_path = m_dir.filePath(u"plain/settings/store.conf"_qs);
        break;
    case StoreFault::NoRoom:
        m_available = writeFile(m_path, content);
        // No file grows past a few bytes, and the write says so instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &savedLimit());
        rlimit small = savedLimit();
        small.rlim_cur = 8;
        m_limited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        m_available = m_available && m_limited;
        break;
    }
}

FailingStoreFile::~FailingStoreFile()
{
    if (m_limited)
        ::setrlimit(RLIMIT_FSIZE, &savedLimit());
    if (m_fault == StoreFault::ReadOnlyFolder || m_fault == StoreFault::ReadOnlyFile)
        QFile::setPermissions(m_dir.filePath(u"settings"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FailingStoreFile::clear()
{
    const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;
    switch (m_fault) {
    case StoreFault::ReadOnlyFolder:
        return ::geteuid() != 0 && QFile::setPermissions(m_dir.filePath(u"settings"_qs), writable | QFile::ExeOwner);
    case StoreFault::ReadOnlyFile:
        return ::geteuid() != 0 && QFile::setPermissions(m_path, writable);
    case StoreFault::NoFolder:
        return QFile::remove(m_dir.filePath(u"plain"_qs));
    case StoreFault::NoRoom:
        m_limited = m_limited && ::setrlimit(RLIMIT_FSIZE, &savedLimit()) != 0;
        return !m_limited;
    }
    return false;
}

} // namespace testing_ui
