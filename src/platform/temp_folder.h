#pragma once

#include "platform/report_failure.h"

#include <QByteArray>
#include <QString>

namespace platform {

struct TempFileResult
{
    QString path{};          // the file's full path when it was written
    ReportFailure failure{}; // why it was not

    bool ok() const { return failure == ReportFailure::None; }
};

// The per-user temporary folder and writing files into it.
class TempFolder
{
public:
    virtual ~TempFolder() = default;
    // The folder's path; empty when there is none to be had.
    virtual QString path() = 0;
    // Writes the bytes to the file of that name in the folder, replacing an earlier one, and
    // flushes it to disk. The name must be a plain file name (no folder part).
    TempFileResult write(const QString &fileName, const QByteArray &bytes);
};

// The system's temporary folder, created when it is missing.
class SystemTempFolder : public TempFolder
{
public:
    QString path() override;
};

// A temporary folder for tests: a folder of its own, or none.
class FakeTempFolder : public TempFolder
{
public:
    explicit FakeTempFolder(QString folder = {}) : m_folder(std::move(folder)) {}
    QString path() override { return m_folder; }
    // An empty folder is none at all.
    void setFolder(const QString &folder) { m_folder = folder; }

private:
    QString m_folder;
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
