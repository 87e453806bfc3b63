#pragma once

#include <QThreadPool>

#include <memory>
#include <utility>

namespace core {

// Hands a large value (a list of 100,000s of entries) to a pool thread to be freed there, so that
// freeing it is no long step of the thread that let it go. The value must share nothing with
// another thread but through atomic counts (Qt's implicitly shared types, standard containers of
// them).
template<typename T>
void releaseLater(T &&value)
{
    // The task holds the only reference, so that the value always ends there.
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace core
