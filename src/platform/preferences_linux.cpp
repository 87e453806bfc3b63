#include "platform/preferences.h"
#include "platform/settings_ini.h"
#include "platform/settings_native.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// QSettings' native store on Linux is this INI file (~/.config/Velmora/Velmora.conf), read here
// by the program's own reader.
QSettings::Format nativeSettingsFormat()
{
    return ini::format();
}

namespace native {
namespace {

WriteFailure fromErrno(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return WriteFailure::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::NoRoom;
    default:
        return WriteFailure::Other;
    }
}

// Makes the folder and those above it that are missing.
bool makeFolder(const QByteArray &path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash > 0 && !makeFolder(path.left(slash)))
        return false;
    return ::mkdir(path.constData(), 0777) == 0 || (errno == EEXIST && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode));
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

QString userStoreLocation(const QString &organization, const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organization + u'/'
           + application + u".conf"_qs;
}

std::unique_ptr<Store> userStore(const QString &organization, const QString &application)
{
    return fileStore(userStoreLocation(organization, application));
}

// A file beside the store's, renamed over it once it is whole on the disk; a link is followed.
WriteFailure replaceFile(const QString &file, const QByteArray &bytes)
{
    const QFileInfo info(file);
    const QString target = info.isSymLink() && info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray path = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (!makeFolder(folder))
        return WriteFailure::NoFolder;
    struct stat st {};
    const bool exists = ::stat(path.constData(), &st) == 0;
    if (exists && ::access(path.constData(), W_OK) != 0)
        return fromErrno(errno);
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fromErrno(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fromErrno(error);
    };
    if (exists)
        ::fchmod(fd, st.st_mode & 07777);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fromErrno(error);
    }
    if (::rename(temporary.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fromErrno(error);
    }
    return WriteFailure::None;
}

} // namespace native

} // namespace platform
