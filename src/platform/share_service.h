#pragma once

#include "platform/report_failure.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct ShareResult
{
    enum class Status { Shared, Cancelled, Failed };
    Status status = Status::Shared;
    ReportFailure failure{}; // why it failed
    QString path{};          // where the file was written, when the service knows

    bool shared() const { return status == Status::Shared; }
};

// Hands a text or a file on to the user's choice of destination.
class ShareService
{
public:
    virtual ~ShareService() = default;
    // A text, with an optional subject (the mail subject or the file's name).
    virtual ShareResult shareText(const QString &text, const QString &subject = {}) = 0;
    // Bytes under a file name.
    virtual ShareResult shareFile(const QByteArray &bytes, const QString &fileName, const QString &mimeType) = 0;
};

// The desktop's way: a save dialog in the documents folder (the home folder when there is none),
// the suggested name being the file
// name (for a text: the subject, else "report", with ".txt"). The file is written whole or not
// at all.
class DesktopShareService : public ShareService
{
public:
    ShareResult shareText(const QString &text, const QString &subject = {}) override;
    ShareResult shareFile(const QByteArray &bytes, const QString &fileName, const QString &mimeType) override;

    // Writes the bytes to the path atomically; where it cannot, says why.
    static ShareResult write(const QString &path, const QByteArray &bytes);
    // A file name from a subject: characters a file system refuses become "_".
    static QString fileNameFor(const QString &subject, const QString &extension);
    // Where the save dialog opens: the documents folder if it exists, else the home folder.
    static QString startFolder();

private:
    ShareResult save(const QByteArray &bytes, const QString &fileName, const QString &filter);
};

// A share service for tests: records what it is handed and answers with a set result.
class FakeShareService : public ShareService
{
public:
    struct Text
    {
        QString text;
        QString subject;
    };
    struct File
    {
        QByteArray bytes;
        QString fileName;
        QString mimeType;
    };

    ShareResult shareText(const QString &text, const QString &subject = {}) override
    {
        m_texts.append({text, subject});
        return m_result;
    }
    ShareResult shareFile(const QByteArray &bytes, const QString &fileName, const QString &mimeType) override
    {
        m_files.append({bytes, fileName, mimeType});
        return m_result;
    }

    void setResult(ShareResult result) { m_result = result; }
    const QList<Text> &texts() const { return m_texts; }
    const QList<File> &files() const { return m_files; }

private:
    ShareResult m_result;
    QList<Text> m_texts;
    QList<File> m_files;
};

ShareService &shareService();

// Installs a share service (a test double) for the scope's lifetime.
class ScopedShareService
{
public:
    explicit ScopedShareService(ShareService &service);
    ~ScopedShareService();
    ScopedShareService(const ScopedShareService &) = delete;
    ScopedShareService &operator=(const ScopedShareService &) = delete;

private:
    ShareService *m_previous;
};

} // namespace platform
