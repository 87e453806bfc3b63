// Reports the time from process start to the first painted frame of the main window, and the
// time of a language switch with five pages open (the texts re-read and the top page painted).
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/main_menu_screen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <ctime>
#include <cstdio>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process.
double msSinceProcessStart()
{
    QFile stat(u"/proc/self/stat"_qs);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class FirstPaint : public QObject
{
public:
    double at = -1;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && at < 0) {
            const bool handled = QObject::eventFilter(o, e);
            at = msSinceProcessStart();
            return handled;
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    VelmoraApp root;
    root.show();
    while (firstPaint.at < 0)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    app.removeEventFilter(&firstPaint);
    std::printf("first painted frame: %.1f ms after process start\n", firstPaint.at);

    for (int i = 0; i < 4; ++i)
        root.navigator()->push(new MainMenuScreen);
    QApplication::processEvents();
    const char *langs[] = {"en", "ar", "de", "zh", "tr"};
    double total = 0, worst = 0;
    for (const char *lang : langs) {
        QElapsedTimer timer;
        timer.start();
        localizationController().setLocale(Locale(QString::fromLatin1(lang)));
        root.navigator()->top()->repaint();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("language switch with %d pages open: %.2f ms on average, %.2f ms at most\n",
                root.navigator()->depth(), total / 5, worst);
    return 0;
}
