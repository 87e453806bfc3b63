#pragma once

// The tools' own wall-time hold (the tests wait for what they need instead): the event loop runs
// that long, deferred deletes included, so that fades and timers have run before a picture.

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace tools {

inline void hold(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

// Holds at least ms, then on until the widgets under root have stopped coming (parts a page
// makes after its first frame), at most limitMs in all.
inline void holdUntilStill(const QWidget &root, int ms, int limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    hold(ms);
    qsizetype widgets = root.findChildren<QWidget *>().size();
    for (int still = 0; still < 10 && timer.elapsed() < limitMs;) {
        hold(20);
        const qsizetype now = root.findChildren<QWidget *>().size();
        still = now == widgets ? still + 1 : 0;
        widgets = now;
    }
}

} // namespace tools
