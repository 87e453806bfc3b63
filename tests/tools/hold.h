#pragma once

// The tools' own wall-time hold (the tests wait for what they need instead): the event loop runs
// that long, deferred deletes included, so that fades and timers have run before a picture.

#include <QApplication>
#include <QElapsedTimer>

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

} // namespace tools
