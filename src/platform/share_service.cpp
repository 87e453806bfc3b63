#include "platform/share_service.h"

#include "platform/native_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

ShareService *&current()
{
    static DesktopShareService desktop;
    static ShareService *installed = &desktop;
    return installed;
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
