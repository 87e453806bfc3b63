#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

// One group of the dialog's type filter: a label and the extensions it accepts ("png").
struct FileTypeGroup
{
    QString label;
    QStringList extensions;
};

struct PickedFile
{
    enum class Status { Picked, Cancelled, Failed };
    Status status = Status::Cancelled;
    QString name{};     // the last component of the path
    QByteArray bytes{}; // the whole content, as read
    QString error{};

    bool picked() const { return status == Status::Picked; }
};

// One file chosen by the user and read whole.
class FilePicker
{
public:
    virtual ~FilePicker() = default;
    virtual PickedFile openFile(QWidget *parent, const QList<FileTypeGroup> &groups) = 0;

    // The dialog's filter text: "images (*.jpg *.png)", groups separated by ";;".
    static QString filterText(const QList<FileTypeGroup> &groups);
    // Reads the file at the path whole; Failed when it cannot be read or is larger than
    // maxBytes (a file of that size would exhaust the memory rather than be of use).
    static constexpr qint64 kMaxBytes = 100LL * 1024 * 1024;
    static PickedFile read(const QString &path, qint64 maxBytes = kMaxBytes);
};

// The desktop's open-file dialog, starting in its own default folder.
class SystemFilePicker : public FilePicker
{
public:
    PickedFile openFile(QWidget *parent, const QList<FileTypeGroup> &groups) override;
};

// A file picker for tests: hands out a set file (or the file at a set path, read as the real
// one reads it), cancels, or fails; records every dialog's type groups.
class FakeFilePicker : public FilePicker
{
public:
    PickedFile openFile(QWidget *parent, const QList<FileTypeGroup> &groups) override;

    void setFile(const QString &name, const QByteArray &bytes);
    void setPath(const QString &path);
    void setCancelled();
    void setFailing();
    // Runs while the dialog is open (the user closing the window meanwhile, say).
    void setWhileOpen(std::function<void()> action) { m_whileOpen = std::move(action); }

    int opened() const { return int(m_requests.size()); }
    const QList<QList<FileTypeGroup>> &requests() const { return m_requests; }

private:
    enum class Answer { File, Path, Cancel, Fail };
    Answer m_answer = Answer::Cancel;
    QString m_name;
    QByteArray m_bytes;
    QString m_path;
    std::function<void()> m_whileOpen;
    QList<QList<FileTypeGroup>> m_requests;
};

FilePicker &filePicker();

// Installs a file picker (a test double) for the scope's lifetime.
class ScopedFilePicker
{
public:
    explicit ScopedFilePicker(FilePicker &picker);
    ~ScopedFilePicker();
    ScopedFilePicker(const ScopedFilePicker &) = delete;
    ScopedFilePicker &operator=(const ScopedFilePicker &) = delete;

private:
    FilePicker *m_previous;
};

} // namespace platform
