#include "support/failing_store.h"

#include <QDir>
#include <QFile>

namespace testing_ui {
// A folder's read-only mark and a size limit do not hold on Windows: those faults are skipped.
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
    case StoreFault::ReadOnlyFolder:
    case StoreFault::NoRoom:
        m_available = false;
        break;
    }
}

FailingStoreFile::~FailingStoreFile()
{
    if (m_fault == StoreFault::ReadOnlyFile)
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

bool FailingStoreFile::clear()
{
    switch (m_fault) {
    case StoreFault::ReadOnlyFile:
        return QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    case StoreFault::NoFolder:
        return QFile::remove(m_dir.filePath(u"plain"_qs));
    case StoreFault::ReadOnlyFolder:
    case StoreFault::NoRoom:
        break;
    }
    return false;
}

} // namespace testing_ui
