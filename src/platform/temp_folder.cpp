#include "platform/temp_folder.h"

#include "platform/share_service.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

TempFolder *&current()
{
    static SystemTempFolder system;
    static TempFolder *installed = &system;
    return installed;
}

} // namespace

TempFileResult TempFolder::write(const QString &fileName, const QByteArray &bytes)
{
    QString error;
    const QString folder = path(&error);
    if (folder.isEmpty())
        return {{}, error.isEmpty() ? u"no temporary folder"_qs : error};
    if (fileName.isEmpty() || fileName != QFileInfo(fileName).fileName() || fileName == u".." || fileName == u".")
        return {{}, u"invalid file name"_qs};
    const QString target = QDir(folder).filePath(fileName);
    const ShareResult written = DesktopShareService::write(target, bytes);
    if (!written.shared())
        return {{}, written.error};
    return {target, {}};
}

QString SystemTempFolder::path(QString *error)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        if (error)
            *error = u"no temporary folder"_qs;
        return {};
    }
    return folder;
}

QString FakeTempFolder::path(QString *error)
{
    if (!m_failure.isEmpty()) {
        if (error)
            *error = m_failure;
        return {};
    }
    return m_folder;
}

TempFolder &tempFolder()
{
    return *current();
}

ScopedTempFolder::ScopedTempFolder(TempFolder &folder) : m_previous(current())
{
    current() = &folder;
}

ScopedTempFolder::~ScopedTempFolder()
{
    current() = m_previous;
}

} // namespace platform
