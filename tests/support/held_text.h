#pragma once

// A text a store makes later (setStringFrom), held until the test lets it be made, as a long
// list's text takes its time on the writer's thread. Held a minute at most, so that a store that
// waits for it on the window thread fails a test instead of hanging it.

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace testing_ui {

class HeldText
{
public:
    HeldText() = default;
    // A test that failed before the release lets the text be made, and it is out of the store's
    // hands before this ends.
    ~HeldText()
    {
        release();
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_inside == 0; });
    }
    HeldText(const HeldText &) = delete;
    HeldText &operator=(const HeldText &) = delete;

    std::function<QString()> produce(QString text)
    {
        return [this, text = std::move(text)] {
            std::unique_lock lock(m_mutex);
            m_started = true;
            ++m_inside;
            m_wake.wait_for(lock, std::chrono::minutes(1), [this] { return m_released; });
            m_made = true;
            --m_inside;
            m_wake.notify_all();
            return text;
        };
    }
    // Whether the store has begun to make it.
    bool started() const
    {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
    }
    bool made() const { return m_made; }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_started = false;
    bool m_released = false;
    int m_inside = 0; // makes under way
    std::atomic<bool> m_made = false;
};

} // namespace testing_ui
