#pragma once

#include <QThreadPool>

#include <cstddef>
#include <functional>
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

// Runs `freeSome` on a thread of its own until it returns true (nothing left to free), pausing
// after each stretch of calls. Memory another thread allocated is freed under that thread's
// allocator lock, one block at a time: millions freed in one go keep that thread's own
// allocations waiting for the lock (the window's steps grow by 100s of ms), a stretch at a time
// lets them in between.
void releaseInSlices(std::function<bool()> freeSome);

// As releaseLater, for a value that holds millions of small blocks the window thread allocated:
// `freeSome(value)` frees a few of its elements and returns whether nothing is left.
template<typename T, typename FreeSome>
void releaseInSlices(T &&value, FreeSome freeSome)
{
    auto held = std::make_shared<std::decay_t<T>>(std::forward<T>(value));
    releaseInSlices([held = std::move(held), freeSome = std::move(freeSome)]() mutable {
        if (!held || freeSome(*held)) {
            held.reset();
            return true;
        }
        return false;
    });
}

// Frees up to `count` elements from the back of a sequence; whether it is empty then.
template<typename Sequence>
bool popSome(Sequence &sequence, std::size_t count)
{
    for (; count > 0 && !sequence.empty(); --count)
        sequence.pop_back();
    return sequence.empty();
}

} // namespace core
