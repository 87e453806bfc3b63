#include "platform/assets.h"

#include <QFile>
#include <QTimer>

namespace platform {

namespace {

Assets *&current()
{
    static ResourceAssets resources;
    static Assets *installed = &resources;
    return installed;
}

AssetRead readResource(const QString &path)
{
    AssetRead out;
    QFile file(u":/"_qs + path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = u"Unable to load asset: \"%1\". %2"_qs.arg(path, file.errorString());
        return out;
    }
    out.bytes = file.readAll();
    return out;
}

// Answers on the next turn of the event loop, while the context lives.
void answerLater(QObject *context, Assets::Done done, AssetRead result)
{
    QTimer::singleShot(0, context, [done = std::move(done), result = std::move(result)] { done(result); });
}

} // namespace

void ResourceAssets::read(const QString &path, QObject *context, Done done)
{
    if (!context)
        return;
    QTimer::singleShot(0, context, [path, done = std::move(done)] { done(readResource(path)); });
}

AssetRead MemoryAssets::answer(const QString &path) const
{
    AssetRead out;
    const auto it = m_files.find(path);
    if (it == m_files.end())
        out.error = u"Unable to load asset: \"%1\"."_qs.arg(path);
    else
        out.bytes = it->second;
    return out;
}

void MemoryAssets::read(const QString &path, QObject *context, Done done)
{
    m_requested << path;
    if (!context)
        return;
    if (m_held) {
        m_pending.push_back({path, context, std::move(done)});
        return;
    }
    answerLater(context, std::move(done), answer(path));
}

QStringList MemoryAssets::pending() const
{
    QStringList out;
    for (const Pending &p : m_pending)
        out << p.path;
    return out;
}

void MemoryAssets::release(int index)
{
    if (index < 0 || index >= int(m_pending.size()))
        return;
    Pending p = std::move(m_pending[std::size_t(index)]);
    m_pending.erase(m_pending.begin() + index);
    if (p.context)
        p.done(answer(p.path));
}

Assets &assets()
{
    return *current();
}

ScopedAssets::ScopedAssets(Assets &source) : m_previous(current())
{
    current() = &source;
}

ScopedAssets::~ScopedAssets()
{
    current() = m_previous;
}

} // namespace platform
