#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

struct TempFileResult
{
    QString path{};  // the file's full path when it was written
    QString error{}; // the system's words when it failed

    bool ok() const { return error.isEmpty(); }
};

// The per-user temporary folder and writing files into it.
class TempFolder
{
public:
    virtual ~TempFolder() = default;
    // The folder's path; empty with the reason in error when there is none to be had.
    virtual QString path(QString *error) = 0;
    // Writes the bytes to the file of that name in the folder, replacing an earlier one, and
    // flushes it to disk. The name must be a plain file name (no folder part).
    TempFileResult write(const QString &fileName, const QByteArray &bytes);
};

// The system's temporary folder, created when it is missing.
class SystemTempFolder : public TempFolder
{
public:
    QString path(QString *error) override;
};

// A temporary folder for tests: a folder of its own, or a failure with a set text.
class FakeTempFolder : public TempFolder
{
public:
    explicit FakeTempFolder(QString folder = {}) : m_folder(std::move(folder)) {}
    QString path(QString *error) override;
    void setFolder(const QString &folder) { m_folder = folder; }
    void setFailure(const QString &error) { m_failure = error; }

private:
    QString m_folder;
    QString m_failure;
};

TempFolder &tempFolder();

// Installs a temporary folder (a test double) for the scope's lifetime.
class ScopedTempFolder
{
public:
    explicit ScopedTempFolder(TempFolder &folder);
    ~ScopedTempFolder();
    ScopedTempFolder(const ScopedTempFolder &) = delete;
    ScopedTempFolder &operator=(const ScopedTempFolder &) = delete;

private:
    TempFolder *m_previous;
};

} // namespace platform
