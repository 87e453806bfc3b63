#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {

// The outcome of reading one installed data file: its bytes, or the reason it could not be read.
struct AssetRead
{
    std::optional<QByteArray> bytes;
    QString error;
};

// The data files installed with the application, read by their path ("assets/materials/
// materials_en.json"). A read answers later, on the UI thread, never before read() returns;
// the answer is dropped when the context object is gone by then.
class Assets
{
public:
    using Done = std::function<void(const AssetRead &)>;

    virtual ~Assets() = default;
    virtual void read(const QString &path, QObject *context, Done done) = 0;
};

// The files compiled into the application's resources (":/" followed by the path).
class ResourceAssets : public Assets
{
public:
    void read(const QString &path, QObject *context, Done done) override;
};

// Files in memory for tests. A path that was never planted is missing. While held, the answers
// wait until the test releases them, in any order.
class MemoryAssets : public Assets
{
public:
    void read(const QString &path, QObject *context, Done done) override;

    void plant(const QString &path, const QByteArray &bytes) { m_files[path] = bytes; }
    void remove(const QString &path) { m_files.erase(path); }

    void setHeld(bool held) { m_held = held; }
    // Paths of the reads not answered yet, oldest first.
    QStringList pending() const;
    // Answers the index-th pending read with the files as they are now.
    void release(int index);
    // Every path asked for so far, in order.
    const QStringList &requested() const { return m_requested; }

private:
    struct Pending
    {
        QString path;
        QPointer<QObject> context;
        Done done;
    };
    AssetRead answer(const QString &path) const;

    std::map<QString, QByteArray> m_files;
    std::vector<Pending> m_pending;
    QStringList m_requested;
    bool m_held = false;
};

// The application's data files: the resources unless another source is installed.
Assets &assets();

// Installs a source (a test double) for the scope's lifetime.
class ScopedAssets
{
public:
    explicit ScopedAssets(Assets &source);
    ~ScopedAssets();
    ScopedAssets(const ScopedAssets &) = delete;
    ScopedAssets &operator=(const ScopedAssets &) = delete;

private:
    Assets *m_previous;
};

} // namespace platform
