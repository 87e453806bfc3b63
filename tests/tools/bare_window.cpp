// The bare Qt window the start-up benchmark measures Velmora against: a main window with a menu
// bar, a label and a status bar, at Velmora's window size. Prints the time at the end of its
// first frame on the display (monotonic nanoseconds) and its resident memory then, and exits.
#include "frame_probe.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    bench::FrameProbe probe;
    probe.onFrame = [](int64_t at) {
        std::printf("%lld %ld\n", static_cast<long long>(at), bench::residentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(1000, 760);
    window.show();
    return app.exec();
}
