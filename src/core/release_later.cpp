#include "core/release_later.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace core {
namespace {

// How long the releasing thread frees before it pauses, and for how long it pauses.
constexpr auto kStretch = std::chrono::microseconds(200);
constexpr auto kPause = std::chrono::microseconds(800);

// One thread frees the values handed to it, each in turn a stretch at a time; at the program's
// end it frees what is left without pausing, and ends.
class Releaser
{
public:
    ~Releaser()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void add(std::function<bool()> freeSome)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(freeSome));
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            if (m_tasks.empty())
                return;
            std::function<bool()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            const bool pausing = !m_stop;
            lock.unlock();
            bool done = false;
            const auto until = std::chrono::steady_clock::now() + kStretch;
            while (!done) {
                done = task();
                if (pausing && std::chrono::steady_clock::now() >= until)
                    break;
            }
            if (done)
                task = nullptr;
            else if (pausing)
                std::this_thread::sleep_for(kPause);
            lock.lock();
            if (!done)
                m_tasks.push_back(std::move(task));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<bool()>> m_tasks;
    bool m_stop = false;
    std::thread m_thread; // started with the first value
};

Releaser &releaser()
{
    static Releaser instance;
    return instance;
}

} // namespace

void releaseInSlices(std::function<bool()> freeSome)
{
    releaser().add(std::move(freeSome));
}

} // namespace core
