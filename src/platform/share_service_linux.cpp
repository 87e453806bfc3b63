#include "platform/share_service.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace platform {

namespace {

// Why the file at the path was not written, its QSaveFile having failed with the error number
// `error` (0 where no call of the C library's set one).
ReportFailure failureOf(const QSaveFile &file, const QString &path, int error)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return ReportFailure::NoFolder;
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return ReportFailure::ReadOnly;
    if (file.error() == QFileDevice::ResourceError)
        return ReportFailure::NoRoom;
    // What the permissions do not show (a file system that takes no new file, root's too; a size
    // limit): the system's error number, where one of the C library's calls set it.
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return ReportFailure::ReadOnly;
    case ENOSPC:
    case EFBIG:
        return ReportFailure::NoRoom;
    default:
        return ReportFailure::NotWritten;
    }
}

} // namespace

ShareResult DesktopShareService::write(const QString &path, const QByteArray &bytes)
{
    errno = 0;
    QSaveFile file(path);
    // Unbuffered, a write the disk cannot take whole is seen here: buffered, a short write at the
    // end went unseen, and the file was committed cut short.
    bool whole = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; whole && done < bytes.size();) {
        // After a short write, the next one says why.
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        whole = n > 0;
        done += n;
    }
    if (!whole || !file.commit()) {
        const int error = errno;
        return {ShareResult::Status::Failed, failureOf(file, path, error)};
    }
    return {ShareResult::Status::Shared, {}, path};
}

} // namespace platform
