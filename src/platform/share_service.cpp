#include "platform/share_service.h"

#include "platform/native_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

namespace platform {

namespace {

ShareService *&current()
{
    static DesktopShareService desktop;
    static ShareService *installed = &desktop;
    return installed;
}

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

QString DesktopShareService::fileNameFor(const QString &subject, const QString &extension)
{
    QString name = subject.trimmed();
    static const QString refused = u"<>:\"/\\|?*"_qs;
    for (QChar &c : name)
        if (refused.contains(c) || c.unicode() < 0x20)
            c = u'_';
    if (name.isEmpty())
        name = u"report"_qs;
    return name + u'.' + extension;
}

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

QString DesktopShareService::startFolder()
{
    // Qt names the documents folder whether or not it exists (on Linux ~/Documents); a dialog
    // given a missing folder would open in the working folder instead.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

ShareResult DesktopShareService::save(const QByteArray &bytes, const QString &fileName, const QString &filter)
{
    const QString dir = startFolder();
    // Titled as Qt's own dialog titles itself: Windows' dialog has no title of its own.
    QString path;
    {
        const NativeDialogScope scope;
        path = QFileDialog::getSaveFileName(scope.window(), QFileDialog::tr("Save As"), QDir(dir).filePath(fileName),
                                            filter);
    }
    if (path.isEmpty())
        return {ShareResult::Status::Cancelled, {}};
    return write(path, bytes);
}

ShareResult DesktopShareService::shareText(const QString &text, const QString &subject)
{
    return save(text.toUtf8(), fileNameFor(subject, u"txt"_qs), u"*.txt"_qs);
}

ShareResult DesktopShareService::shareFile(const QByteArray &bytes, const QString &fileName, const QString &)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return save(bytes, fileName, suffix.isEmpty() ? QString() : u"*."_qs + suffix);
}

ShareService &shareService()
{
    return *current();
}

ScopedShareService::ScopedShareService(ShareService &service) : m_previous(current())
{
    current() = &service;
}

ScopedShareService::~ScopedShareService()
{
    current() = m_previous;
}

} // namespace platform
