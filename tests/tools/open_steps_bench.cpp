// The window thread's steps as a user opens the welding guide: each run a fresh process with the
// program's window, the metal hub pushed as the main menu pushes it and the guide opened from the
// hub by a click, timed to the first frame that shows the guide's material list and on until the
// window rests. Every event the application delivers from its loop is one step, timed by the
// clock and by the window thread's processor time (which a loaded machine stretches less).
//   open_steps_bench [--runs 10] [--width 1000] [--lang en]
// On a display (`xvfb-run -a build/rel/tests/open_steps_bench`) it runs on X11, else offscreen;
// QT_QPA_PLATFORM chooses otherwise. OPEN_STEPS_LIST=1 with `--child <width> <lang>` runs once
// and lists every step over 2 ms with its page faults.
#include "bench_run.h"

#include "app/navigator.h"
#include "app/start_faces.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_controller.h"
#include "platform/process_memory.h"
#include "platform/store/preferences.h"
#include "platform/system_fonts.h"
#include "screens/metal/metal_mekanik_screen.h"
#include "screens/metal/welding_filler_guide_parts.h"
#include "screens/metal/welding_filler_guide_screen.h"
#include "ui/controls/hub_button.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <string>
#include <vector>

namespace {

// The page faults of this thread so far (a fault on this machine costs microseconds of processor time).
long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Every event delivered from the loop (not one sent inside the delivery of another), timed.
class StepApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Step
    {
        double ms = 0;
        double cpuMs = 0;
        long faults = 0;
        QByteArray what;
    };

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || !m_recording) {
            ++m_depth;
            const bool done = QApplication::notify(receiver, event);
            --m_depth;
            return done;
        }
        // Taken before the delivery, which may delete the receiver.
        QByteArray what = QByteArray(receiver ? receiver->metaObject()->className() : "") + " event "
                          + QByteArray::number(int(event->type()));
        QElapsedTimer timer;
        const double cpu = threadCpuMs();
        const long faults = threadFaults();
        timer.start();
        ++m_depth;
        const bool done = QApplication::notify(receiver, event);
        --m_depth;
        steps.push_back({double(timer.nsecsElapsed()) / 1e6, threadCpuMs() - cpu, threadFaults() - faults, std::move(what)});
        return done;
    }

    void record(bool on) { m_recording = on; }

    std::vector<Step> steps;

private:
    int m_depth = 0;
    bool m_recording = false;
};

StepApplication *stepApp()
{
    return static_cast<StepApplication *>(qApp);
}

// Runs the loop until `done` holds or limitMs pass.
void runUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

ui::HubButton *hubButton(QWidget *hub, const QString &label)
{
    for (ui::HubButton *b : hub->findChildren<ui::HubButton *>())
        if (b->text() == label || b->accessibleName() == label)
            return b;
    return nullptr;
}

// The welding guide from the metal hub: prints one line,
// "<to the frame with the list, ms> <its processor ms> <longest step ms> <its processor ms>
//  <most processor ms of a step> <its ms> <steps over 50 ms processor> <steps over 100 ms>
//  <rows made> <whole ms>|<longest step's receiver>|<most processor step's receiver>".
int childWeldingGuide(int width, const QString &lang)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    localizationController().setLocale(Locale(lang));
    VelmoraApp root;
    root.resize(width, 760);
    root.show();
    runUntil([] { return false; }, 600);
    const AppLocalizations &l = AppLocalizations::of();
    // The hub as the main menu opens it.
    auto *hub = new MetalMekanikScreen;
    root.navigator()->push(hub);
    runUntil([] { return false; }, 600);
    ui::HubButton *open = hubButton(hub, l.metal_menu_welding_assistant());
    if (!open) {
        std::fprintf(stderr, "no button of the welding guide on the hub\n");
        return 1;
    }

    // The first frame that paints a row of the list.
    struct Watch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (!painted && event->type() == QEvent::Paint && dynamic_cast<weld_page::MaterialRow *>(watched))
                painted = true;
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    QElapsedTimer whole;
    const double cpu0 = threadCpuMs();
    double shownMs = -1, shownCpu = -1;
    stepApp()->record(true);
    whole.start();
    QTest::mouseClick(open, Qt::LeftButton);
    const auto guide = [&root] { return qobject_cast<WeldingFillerGuideScreen *>(root.navigator()->currentWidget()); };
    runUntil(
        [&] {
            if (shownMs < 0 && watch.painted) {
                shownMs = double(whole.nsecsElapsed()) / 1e6;
                shownCpu = threadCpuMs() - cpu0;
            }
            return shownMs >= 0;
        },
        20'000);
    // On until every row is made and a second passes with no step over a millisecond.
    QElapsedTimer quiet;
    quiet.start();
    size_t seen = stepApp()->steps.size();
    runUntil(
        [&] {
            for (; seen < stepApp()->steps.size(); ++seen)
                if (stepApp()->steps[seen].ms > 1)
                    quiet.restart();
            return quiet.elapsed() > 1000;
        },
        20'000);
    stepApp()->record(false);
    qApp->removeEventFilter(&watch);
    const double wholeMs = double(whole.nsecsElapsed()) / 1e6;

    StepApplication::Step longest, costliest;
    int overCpu = 0, overWall = 0;
    for (const StepApplication::Step &s : stepApp()->steps) {
        if (s.ms > longest.ms)
            longest = s;
        if (s.cpuMs > costliest.cpuMs)
            costliest = s;
        overCpu += s.cpuMs > 50;
        overWall += s.ms > 100;
    }
    // Every step over 10 ms, in order, for a child run by hand.
    if (qEnvironmentVariableIsSet("OPEN_STEPS_LIST"))
        for (const StepApplication::Step &s : stepApp()->steps)
            if (s.ms > 2 || s.cpuMs > 2)
                std::fprintf(stderr, "  step %8.1f ms (processor %6.1f, %5ld page faults) %s\n", s.ms, s.cpuMs, s.faults,
                             s.what.constData());
    const WeldingFillerGuideScreen *page = guide();
    const int rows = page ? int(page->findChildren<weld_page::MaterialRow *>().size()) : -1;
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %d %d %d %.3f|%s|%s\n", shownMs, shownCpu, longest.ms, longest.cpuMs,
                costliest.cpuMs, costliest.ms, overCpu, overWall, rows, wholeMs, longest.what.constData(),
                costliest.what.constData());
    std::fflush(stdout);
    return 0;
}

struct Run
{
    double shown = 0, shownCpu = 0, longest = 0, longestCpu = 0, costliestCpu = 0, costliest = 0;
    int overCpu = 0, overWall = 0, rows = 0;
    double whole = 0;
    std::string longestWhat, costliestWhat;
};

bool parseRun(const std::string &line, Run &run)
{
    char a[256] = {}, b[256] = {};
    return std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf %lf %d %d %d %lf|%255[^|]|%255[^\n]", &run.shown,
                       &run.shownCpu, &run.longest, &run.longestCpu, &run.costliestCpu, &run.costliest, &run.overCpu,
                       &run.overWall, &run.rows, &run.whole, a, b)
               == 12
           && (run.longestWhat = a, run.costliestWhat = b, true);
}

int parent(const std::string &self, int runs, int width, const std::string &lang)
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const std::string shownPlatform = platform && *platform ? platform : std::getenv("DISPLAY") ? "xcb" : "offscreen";
    std::printf("Welding guide opened from the metal hub, %d px, %s, %s; load %s\n", width, lang.c_str(),
                shownPlatform.c_str(), bench::loadAverage().c_str());
    std::printf("%-4s %22s %22s %22s %6s %6s %5s  %s\n", "run", "to the list (proc) ms", "longest step (proc)",
                "most processor (wall)", ">50cpu", ">100", "rows", "longest step's receiver");
    std::vector<double> shown, longest, costliest;
    int overCpu = 0, overWall = 0;
    for (int i = 0; i < runs; ++i) {
        int64_t started = 0;
        const std::string out = bench::run(self, {"--child", std::to_string(width), lang}, shownPlatform, started);
        Run r;
        if (!parseRun(out, r)) {
            std::printf("%-4d failed: %s\n", i + 1, out.c_str());
            continue;
        }
        std::printf("%-4d %11.1f (%7.1f) %11.1f (%7.1f) %11.1f (%7.1f) %6d %6d %5d  %s / %s\n", i + 1, r.shown,
                    r.shownCpu, r.longest, r.longestCpu, r.costliestCpu, r.costliest, r.overCpu, r.overWall, r.rows,
                    r.longestWhat.c_str(), r.costliestWhat.c_str());
        std::fflush(stdout);
        shown.push_back(r.shownCpu);
        longest.push_back(r.longest);
        costliest.push_back(r.costliestCpu);
        overCpu += r.overCpu > 0;
        overWall += r.overWall > 0;
    }
    const bench::Stats s = bench::statsOf(shown), l = bench::statsOf(longest), c = bench::statsOf(costliest);
    std::printf("processor time to the list: median %.1f ms, %.1f–%.1f\n", s.median, s.min, s.max);
    std::printf("longest step by the clock: median %.1f ms, %.1f–%.1f\n", l.median, l.min, l.max);
    std::printf("most processor time of a step: median %.1f ms, %.1f–%.1f\n", c.median, c.min, c.max);
    std::printf("runs with a step over 50 ms of processor time: %d of %zu; over 100 ms by the clock: %d\n", overCpu,
                shown.size(), overWall);
    std::printf("load at the end %s\n", bench::loadAverage().c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--child" && args.size() >= 3) {
        // The start as the program makes it.
        platform::setUpHeaps();
        platform::chooseFontEngine();
        theme::setSystemFonts(&platform::systemFonts());
        start_faces::registerWithApplication();
        StepApplication app(argc, argv);
        QApplication::setApplicationName(u"Velmora"_qs);
        QApplication::setOrganizationName(u"Velmora"_qs);
        return childWeldingGuide(std::stoi(args[1]), QString::fromStdString(args[2]));
    }
    int runs = 10, width = 1000;
    std::string lang = "en";
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--runs")
            runs = std::max(1, std::stoi(args[i + 1]));
        else if (args[i] == "--width")
            width = std::max(360, std::stoi(args[i + 1]));
        else if (args[i] == "--lang")
            lang = args[i + 1];
    }
    return parent(argv[0], runs, width, lang);
}
