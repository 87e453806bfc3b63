#include "core/release_later.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

namespace {

// Counts where and how often it ends.
struct Counted
{
    explicit Counted(std::atomic<int> *ended, std::atomic<bool> *onThisThread, std::thread::id self)
        : ended(ended), onThisThread(onThisThread), self(self)
    {
    }
    Counted(Counted &&other) noexcept
        : ended(std::exchange(other.ended, nullptr)), onThisThread(other.onThisThread), self(other.self)
    {
    }
    Counted &operator=(Counted &&) = delete;
    ~Counted()
    {
        if (!ended)
            return;
        if (std::this_thread::get_id() == self)
            *onThisThread = true;
        ++*ended;
    }

    std::atomic<int> *ended;
    std::atomic<bool> *onThisThread;
    std::thread::id self;
};

} // namespace

// Values handed on one after another, each freed a few elements a call: every element ends, and
// none on the thread that let the values go.
TEST(ReleaseInSlices, FreesEveryElementOffTheThreadThatLetItGo)
{
    std::atomic<int> ended = 0;
    std::atomic<bool> onThisThread = false;
    constexpr int kPerValue = 5000;
    for (int v = 0; v < 3; ++v) {
        std::deque<Counted> value;
        for (int i = 0; i < kPerValue; ++i)
            value.emplace_back(&ended, &onThisThread, std::this_thread::get_id());
        core::releaseInSlices(std::move(value), [](std::deque<Counted> &d) { return core::popSome(d, 7); });
    }
    std::vector<Counted> empty;
    core::releaseInSlices(std::move(empty), [](std::vector<Counted> &d) { return core::popSome(d, 7); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ended < 3 * kPerValue && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ended, 3 * kPerValue);
    EXPECT_FALSE(onThisThread);
}
