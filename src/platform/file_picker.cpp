/*
 * Lets the user pick one file and returns its name and whole content, or why there is none.
 * filePicker() hands out the picker that one process-wide pointer names, at first the system's
 * dialog; ScopedFilePicker swaps it and puts the old one back. The fake's set path goes through
 * the same read() as the real picker, so size limit and read errors act alike.
 */
#include "platform/file_picker.h"

#include "platform/native_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

FilePicker *&current()
{
    static SystemFilePicker system;
    static FilePicker *installed = &system;
    return installed;
}

} // namespace

QString FilePicker::filterText(const QList<FileTypeGroup> &groups)
{
    QStringList parts;
    for (const FileTypeGroup &g : groups) {
        QStringList patterns;
        for (const QString &e : g.extensions)
            patterns << u"*."_qs + e;
        parts << g.label + u" ("_qs + patterns.join(u' ') + u')';
    }
    return parts.join(u";;"_qs);
}

PickedFile FilePicker::read(const QString &path, qint64 maxBytes)
{
    PickedFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.status = PickedFile::Status::Failed;
        out.error = file.errorString();
        return out;
    }
    // Checked before reading, so the content of an oversized file is not loaded; one of exactly
    // maxBytes still passes.
    if (file.size() > maxBytes) {
        out.status = PickedFile::Status::Failed;
        out.error = u"the file is too large"_qs;
        return out;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off, so error() has to tell a partial
    // file from a whole one.
    if (file.error() != QFileDevice::NoError) {
        out.status = PickedFile::Status::Failed;
        out.error = file.errorString();
        return out;
    }
    out.status = PickedFile::Status::Picked;
    out.name = QFileInfo(path).fileName();
    out.bytes = bytes;
    return out;
}

PickedFile SystemFilePicker::openFile(QWidget *parent, const QList<FileTypeGroup> &groups)
{
    QString path;
    {
        const NativeDialogScope scope;
        path = QFileDialog::getOpenFileName(parent, QString(), QString(), filterText(groups));
    }
    // No path means the dialog was cancelled, which is a PickedFile's default status.
    if (path.isEmpty())
        return {};
    return read(path);
}

PickedFile FakeFilePicker::openFile(QWidget *, const QList<FileTypeGroup> &groups)
{
    m_requests.append(groups);
    // Runs before the answer is looked at, so the action can still change it.
    if (m_whileOpen)
        m_whileOpen();
    switch (m_answer) {
    case Answer::File:
        return {PickedFile::Status::Picked, m_name, m_bytes, {}};
    case Answer::Path:
        return read(m_path);
    case Answer::Fail:
        return {PickedFile::Status::Failed, {}, {}, u"cannot open the dialog"_qs};
    case Answer::Cancel:
        break;
    }
    return {};
}

void FakeFilePicker::setFile(const QString &name, const QByteArray &bytes)
{
    m_answer = Answer::File;
    m_name = name;
    m_bytes = bytes;
}

void FakeFilePicker::setPath(const QString &path)
{
    m_answer = Answer::Path;
    m_path = path;
}

void FakeFilePicker::setCancelled()
{
    m_answer = Answer::Cancel;
}

void FakeFilePicker::setFailing()
{
    m_answer = Answer::Fail;
}

FilePicker &filePicker()
{
    return *current();
}

// Nested scopes must end in reverse order, as each restores the picker it found; the given picker
// is not owned and must outlive the scope.
ScopedFilePicker::ScopedFilePicker(FilePicker &picker) : m_previous(current())
{
    current() = &picker;
}

ScopedFilePicker::~ScopedFilePicker()
{
    current() = m_previous;
}

} // namespace platform
