// Every registered screen with what a careless paste brings into every field: a 400-digit
// number, a text of mixed direction and a 32k-character text pasted, typed on past what each
// field kept, then every button of the page pressed. No step hangs (a ceiling only a frozen page
// reaches) and the page still takes input. The times of the steps are the input benchmark's.
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/input_walk.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Seconds of processor time, not a timing target: an action on a long text froze a page for
// minutes.
constexpr double kHangMs = 20000;
// A step that has not ended after this long (wall time, on however loaded a machine) never will.
constexpr std::chrono::minutes kStuck{3};

// Ends the run, naming the last step that ended, when no step ends for far longer than the
// ceiling: a page that never comes back would otherwise hold the whole test run.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_limit(limit)
        , m_thread([this] { watch(); })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    void beat(const QString &after)
    {
        const std::lock_guard lock(m_mutex);
        m_after = after.toStdString();
        ++m_beats;
        m_wake.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            const unsigned long beats = m_beats;
            if (!m_wake.wait_for(lock, m_limit, [&] { return m_done || m_beats != beats; })) {
                std::fprintf(stderr, "No step ended within %lld s after: %s\n",
                             static_cast<long long>(m_limit.count()), m_after.c_str());
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_after;
    unsigned long m_beats = 0;
    bool m_done = false;
    std::thread m_thread;
};

class RegistryInput : public ::testing::TestWithParam<QString>
{
protected:
    static void SetUpTestSuite()
    {
        localizationController().setLocale(Locale(u"en"_qs));
        s_window = std::make_unique<testing_ui::WalkedWindow>();
    }
    static void TearDownTestSuite() { s_window.reset(); }

    static std::unique_ptr<testing_ui::WalkedWindow> s_window;
};

std::unique_ptr<testing_ui::WalkedWindow> RegistryInput::s_window;

TEST_P(RegistryInput, NoInputFreezesThePage)
{
    Watchdog watchdog(kStuck);
    watchdog.beat(u"opening "_qs + GetParam());
    QStringList hangs;
    QString problem;
    const bool usable = s_window->walk->run(GetParam(), [&](const testing_ui::InputStep &step) {
        watchdog.beat(GetParam() + u": "_qs + step.what);
        if (step.cpuMs > kHangMs)
            hangs << u"%1: %2 s"_qs.arg(step.what).arg(step.cpuMs / 1000, 0, 'f', 1);
    }, &problem);
    EXPECT_TRUE(hangs.isEmpty()) << qPrintable(hangs.join(u'\n'));
    EXPECT_TRUE(usable) << qPrintable(problem);
}

QStringList toolScreens()
{
    QStringList out = testing_ui::screenNames();
    // The menu is the root page and has no fields.
    out.removeAll(u"MainMenuScreen"_qs);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RegistryInput, ::testing::ValuesIn(toolScreens()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

} // namespace
