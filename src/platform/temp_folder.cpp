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
    const QString folder = path();
    if (folder.isEmpty())
        return {{}, ReportFailure::NoFolder};
    if (fileName.isEmpty() || fileName != QFileInfo(fileName).fileName() || fileName == u".." || fileName == u".")
        return {{}, ReportFailure::NotWritten};
    const QString target = QDir(folder).filePath(fileName);
    const ShareResult written = DesktopShareService::write(target, bytes);
    if (!written.shared())
        return {{}, written.failure};
    return {target, {}};
}

QString SystemTempFolder::path()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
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
