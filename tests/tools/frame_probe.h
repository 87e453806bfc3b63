#pragma once

// The end of a frame as the display has it: a paint event in a window, the backing store
// flushed after it, and on X11 a round trip that returns once the server has drawn the image.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <unistd.h>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>

#ifdef VELMORA_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace bench {

inline int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Resident memory of this process in KiB ("VmRSS" of /proc/self/status).
inline long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Waits until the display server has processed everything sent so far.
inline void syncWithDisplay()
{
#ifdef VELMORA_BENCH_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t *c = x11->connection())
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

// Calls onFrame with the time at the end of every frame delivered to the display.
class FrameProbe : public QObject
{
public:
    std::function<void(int64_t)> onFrame;

    FrameProbe() { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_pending) {
            // The backing store is flushed when the paint events of this update are done.
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                syncWithDisplay();
                const int64_t at = monotonicNs();
                if (onFrame)
                    onFrame(at);
            });
        }
        return false;
    }

private:
    bool m_pending = false;
};

// Runs the event loop until no frame has come for settleMs (at least one frame after `since`),
// at most for limitMs, and gives the end of the last frame.
inline int64_t waitForFrames(FrameProbe &probe, int64_t since, int settleMs = 150, int limitMs = 10'000)
{
    int64_t last = -1;
    probe.onFrame = [&last](int64_t at) { last = at; };
    const int64_t deadline = since + int64_t(limitMs) * 1'000'000;
    while (monotonicNs() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const int64_t quietSince = std::max(last, since);
        if (last >= 0 && monotonicNs() - quietSince > int64_t(settleMs) * 1'000'000)
            break;
        if (last < 0)
            usleep(200);
    }
    probe.onFrame = nullptr;
    return last;
}

// How long a started program is left alone after its first frame before its memory is read again:
// what it loads in the background by then is what a user's machine holds with the window at rest.
constexpr int RestMs = 2000;

// Prints "<end of the first frame, ns> <resident KiB then>", leaves the program alone for RestMs,
// prints " <resident KiB at rest>" and a new line, and quits the event loop.
inline void reportFirstFrameAndRest(FrameProbe &probe, std::function<void()> atFrame = {})
{
    probe.onFrame = [atFrame, reported = false](int64_t at) mutable {
        if (reported)
            return;
        reported = true;
        std::printf("%lld %ld", static_cast<long long>(at), residentKiB());
        std::fflush(stdout);
        if (atFrame)
            atFrame();
        QTimer::singleShot(RestMs, qApp, [] {
            std::printf(" %ld\n", residentKiB());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    };
}

inline void settle(FrameProbe &probe)
{
    // A page that animates never falls quiet; a second is enough for the rest.
    waitForFrames(probe, monotonicNs(), 40, 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace bench
