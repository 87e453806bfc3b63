// How fast pages open and rest, the language switches and the reports come, and how Velmora
// starts beside a bare Qt window: every figure in one run, each with the machine's load.
//   page_bench [--runs 3] [--idle-ms 3000] [--screens A,B] [--depths 1,5,10,25] [--starts 9]
//              [--report-runs 20] [--parts screens,switch,reports,start]
// - Opening: every registered screen pushed on the stack, from the push to the end of its first
//   frame (by the clock, and the window thread's processor time and page faults), first in the
//   process and again (second), against an empty kit page the bench makes;
//   each run a fresh process, the screens in a rotated order. The first run also counts the
//   frames of each page in the idle-ms after its first frame, with no input.
// - Language switch: a stack of so many pages, to the end of the last frame once settled; the
//   first switch to Arabic and to English, then warm; and Back after it to the page below.
// - Reports: report_bench's (next to this program) in English, Arabic and Chinese.
// - Start: the program's first frame and memory against bare_window, interleaved.
// The X11 platform needs a display: `xvfb-run -a build/rel/tests/page_bench`.
#include "bench_run.h"
#include "frame_probe.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "platform/store/preferences.h"
#include "support/screen_registry.h"
#include "ui/frame/app_bar.h"
#include "ui/kernel/page_stack_scope.h"
#include "ui/frame/tool_screen.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sys/resource.h>
#include <string>
#include <vector>

namespace {

const QString kEmptyPage = u"(empty kit page)"_qs;

// The least a page costs: the kit's app bar over an empty body.
class EmptyPage : public ui::ToolScreen
{
public:
    EmptyPage()
    {
        m_bar = new ui::AppBar;
        setUpAppBar(m_bar);
        setPage({m_bar}, new QWidget);
        retranslate();
    }
    void retranslate() override { m_bar->setTitle(u"Velmora"_qs); }

private:
    ui::AppBar *m_bar = nullptr;
};

ui::ToolScreen *makePage(const QString &name)
{
    return name == kEmptyPage ? new EmptyPage : testing_ui::createScreen(name);
}

// Every registered screen but the home page, which is the root of the stack.
QStringList toolScreens()
{
    QStringList names = testing_ui::screenNames();
    names.removeAll(u"MainMenuScreen"_qs);
    return names;
}

double ms(int64_t ns)
{
    return double(ns) / 1e6;
}

// The window thread's processor time so far, in ms, and its page faults (each of which costs
// this machine microseconds of that time).
std::pair<double, long> threadUse()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6, usage.ru_minflt + usage.ru_majflt};
}

struct Open
{
    double ms = 0;
    double cpuMs = 0;
    long faults = 0;
};

// The page pushed, from the push to the end of its first frame: the time, the processor time
// and the page faults of the window thread.
Open openTime(Navigator &nav, bench::FrameProbe &probe, const QString &name)
{
    int64_t first = -1;
    std::pair<double, long> atFrame;
    probe.onFrame = [&first, &atFrame](int64_t at) {
        if (first < 0) {
            first = at;
            atFrame = threadUse();
        }
    };
    const std::pair<double, long> before = threadUse();
    const int64_t t0 = bench::monotonicNs();
    {
        // Made inside the stack, as a page opened from another page is.
        const ui::PageStackScope inStack(&nav);
        nav.push(makePage(name));
    }
    while (first < 0 && bench::monotonicNs() - t0 < 10'000'000'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.onFrame = nullptr;
    return {ms(first - t0), atFrame.first - before.first, atFrame.second - before.second};
}

// Frames in the next idleMs with no input, and those of them after its first second.
std::pair<int, int> idleFrames(bench::FrameProbe &probe, int idleMs)
{
    const int64_t t0 = bench::monotonicNs();
    int frames = 0, late = 0;
    probe.onFrame = [&](int64_t at) {
        ++frames;
        if (at - t0 > 1'000'000'000)
            ++late;
    };
    while (bench::monotonicNs() - t0 < int64_t(idleMs) * 1'000'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.onFrame = nullptr;
    return {frames, late};
}

void close(Navigator &nav, bench::FrameProbe &probe)
{
    nav.pop();
    bench::settle(probe);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Prints "open <name>|<first> <second> <frames> <late>" for the empty page and every screen.
int childScreens(int run, int idleMs, QStringList names)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    QApplication::setCursorFlashTime(0);
    bench::FrameProbe probe;
    VelmoraApp root;
    root.show();
    bench::settle(probe);
    localizationController().setLocale(Locale(u"en"_qs));
    bench::settle(probe);
    if (names.isEmpty())
        names = toolScreens();
    if (!names.isEmpty())
        std::rotate(names.begin(), names.begin() + (run * 37) % names.size(), names.end());
    names.prepend(kEmptyPage);
    Navigator &nav = *root.navigator();
    for (const QString &name : names) {
        const Open first = openTime(nav, probe, name);
        std::pair<int, int> idle{-1, -1};
        if (idleMs > 0)
            idle = idleFrames(probe, idleMs);
        else
            bench::settle(probe);
        close(nav, probe);
        const Open second = openTime(nav, probe, name);
        bench::settle(probe);
        close(nav, probe);
        std::printf("open %s|%.3f %.3f %d %d %.3f %.3f %ld\n", qPrintable(name), first.ms, second.ms, idle.first,
                    idle.second, first.cpuMs, second.cpuMs, first.faults);
        std::fflush(stdout);
    }
    return 0;
}

// Time from the language set to the end of the last frame once settled, in ms.
double switchTo(bench::FrameProbe &probe, const char *code)
{
    const int64_t t0 = bench::monotonicNs();
    localizationController().setLocale(Locale(QString::fromLatin1(code)));
    const int64_t end = bench::waitForFrames(probe, t0, 100, 5000);
    return ms(end - t0);
}

// Prints "switch <depth> <first ar> <first en> <warm ar> <warm en> <back>".
int childSwitch(int depth)
{
    platform::MemoryPreferences store;
    platform::ScopedPreferences useStore{store};
    QApplication::setCursorFlashTime(0);
    bench::FrameProbe probe;
    VelmoraApp root;
    root.show();
    bench::settle(probe);
    // Pages from all over the registry, spread evenly.
    const QStringList names = toolScreens();
    for (int i = 1; i < depth; ++i) {
        const ui::PageStackScope inStack(root.navigator());
        root.navigator()->push(testing_ui::createScreen(names[(i - 1) * names.size() / std::max(1, depth - 1)]));
        bench::settle(probe);
    }
    const double firstAr = switchTo(probe, "ar");
    const double firstEn = switchTo(probe, "en");
    std::vector<double> warmAr, warmEn;
    for (int i = 0; i < 3; ++i) {
        warmAr.push_back(switchTo(probe, "ar"));
        warmEn.push_back(switchTo(probe, "en"));
    }
    // Back to the page below, which has not been shown since the switches.
    double back = 0;
    if (depth > 1) {
        const int64_t t0 = bench::monotonicNs();
        root.navigator()->pop();
        back = ms(bench::waitForFrames(probe, t0, 100, 5000) - t0);
    }
    std::printf("switch %d %.3f %.3f %.3f %.3f %.3f\n", depth, firstAr, firstEn, bench::statsOf(warmAr).median,
                bench::statsOf(warmEn).median, back);
    std::fflush(stdout);
    return 0;
}

// ---- the launcher -----------------------------------------------------------------------

std::string g_self, g_dir, g_platform;

std::string load()
{
    return "load " + bench::loadAverage();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = size_t(std::ceil(p * double(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

struct Summary
{
    std::vector<std::string> rows;
    void add(const char *measure, const std::string &now, const char *goal, const std::string &loadText)
    {
        char line[512];
        std::snprintf(line, sizeof line, "| %s | %s | %s | %s |", measure, now.c_str(), goal, loadText.c_str());
        rows.push_back(line);
    }
};

std::string textOf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string textOf(const char *fmt, ...)
{
    char text[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

void screens(Summary &summary, int runs, int idleMs, const std::string &only)
{
    struct Opened
    {
        std::vector<double> first, second, firstCpu, secondCpu, firstFaults;
        int frames = -1, late = -1;
    };
    std::map<std::string, Opened> all;
    const std::string loadBefore = bench::loadAverage();
    for (int run = 0; run < runs; ++run) {
        int64_t started = 0;
        std::vector<std::string> args{"--child", "screens", std::to_string(run), std::to_string(run == 0 ? idleMs : 0)};
        if (!only.empty())
            args.push_back(only);
        const std::string out = bench::run(g_self, args, g_platform, started);
        for (size_t from = 0; from < out.size();) {
            const size_t end = std::min(out.find('\n', from), out.size());
            const std::string line = out.substr(from, end - from);
            from = end + 1;
            const size_t bar = line.find('|');
            if (line.rfind("open ", 0) != 0 || bar == std::string::npos)
                continue;
            double first = 0, second = 0, firstCpu = 0, secondCpu = 0;
            int frames = 0, late = 0;
            long faults = 0;
            if (std::sscanf(line.c_str() + bar + 1, "%lf %lf %d %d %lf %lf %ld", &first, &second, &frames, &late,
                            &firstCpu, &secondCpu, &faults)
                != 7)
                continue;
            Opened &o = all[line.substr(5, bar - 5)];
            o.first.push_back(first);
            o.second.push_back(second);
            o.firstCpu.push_back(firstCpu);
            o.secondCpu.push_back(secondCpu);
            o.firstFaults.push_back(double(faults));
            if (frames >= 0) {
                o.frames = frames;
                o.late = late;
            }
        }
    }
    const std::string loadText = loadBefore + " .. " + bench::loadAverage();
    const std::string empty = kEmptyPage.toStdString();
    if (!all.count(empty)) {
        std::fprintf(stderr, "no screen opened\n");
        return;
    }
    std::vector<std::pair<double, std::string>> firsts, seconds, painting;
    std::vector<double> first, second, firstCpu, secondCpu, firstFaults;
    std::printf("screens, median of %d runs (ms; the window thread's processor time and page faults to the first"
                " frame), frames in the %d ms after the first (after its first second):\n",
                runs, idleMs);
    std::printf("  %-44s %9s %9s %7s %7s %9s %9s %7s\n", "screen", "first", "second", "frames", "late", "first cpu",
                "2nd cpu", "faults");
    for (const auto &[name, o] : all) {
        const double f = bench::statsOf(o.first).median, s = bench::statsOf(o.second).median;
        const double fc = bench::statsOf(o.firstCpu).median, sc = bench::statsOf(o.secondCpu).median;
        const double ff = bench::statsOf(o.firstFaults).median;
        std::printf("  %-44s %9.2f %9.2f %7d %7d %9.2f %9.2f %7.0f\n", name.c_str(), f, s, o.frames, o.late, fc, sc,
                    ff);
        if (name == empty)
            continue;
        firsts.emplace_back(f, name);
        seconds.emplace_back(s, name);
        first.push_back(f);
        second.push_back(s);
        firstCpu.push_back(fc);
        secondCpu.push_back(sc);
        firstFaults.push_back(ff);
        if (o.late > 0)
            painting.emplace_back(o.frames, name);
    }
    std::sort(firsts.rbegin(), firsts.rend());
    std::sort(painting.rbegin(), painting.rend());
    const Opened &ref = all[empty];
    std::string slowest;
    for (size_t i = 0; i < std::min<size_t>(8, firsts.size()); ++i)
        slowest += textOf("%s%s %.0f", i ? ", " : "", firsts[i].second.c_str(), firsts[i].first);
    summary.add("empty kit page, first / second open",
                textOf("%.1f / %.1f ms", bench::statsOf(ref.first).median, bench::statsOf(ref.second).median),
                "(reference)", loadText);
    summary.add(textOf("first open, over %zu screens", first.size()).c_str(),
                textOf("p50 %.0f ms, p95 %.0f ms, max %.0f ms (%s)", percentile(first, 0.5), percentile(first, 0.95),
                       firsts.empty() ? 0.0 : firsts[0].first, slowest.c_str()),
                "p95 <= 100 ms, max <= 150 ms", loadText);
    summary.add("second open",
                textOf("p50 %.0f ms, p95 %.0f ms, max %.0f ms", percentile(second, 0.5), percentile(second, 0.95),
                       percentile(second, 1.0)),
                "p95 <= 50 ms", loadText);
    summary.add("processor time to the first frame, first / second open",
                textOf("p50 %.1f / %.1f ms, p95 %.1f / %.1f ms; page faults of the first open p50 %.0f",
                       percentile(firstCpu, 0.5), percentile(secondCpu, 0.5), percentile(firstCpu, 0.95),
                       percentile(secondCpu, 0.95), percentile(firstFaults, 0.5)),
                "(less stretched by the load)", loadText);
    if (idleMs > 0) {
        std::string names;
        for (size_t i = 0; i < std::min<size_t>(6, painting.size()); ++i)
            names += textOf("%s%s %.0f", i ? ", " : "", painting[i].second.c_str(), painting[i].first);
        summary.add("pages that keep painting with no input",
                    textOf("%zu of %zu paint after their first second (%s)", painting.size(), first.size(),
                           names.c_str()),
                    "none", loadText);
    }
}

void languageSwitch(Summary &summary, const std::vector<std::string> &depths)
{
    std::printf("language switch by pages on the stack, to the end of the last frame once settled (ms):\n");
    std::printf("  %5s %9s %9s %9s %9s %9s   %s\n", "pages", "first ar", "first en", "warm ar", "warm en", "back",
                "load");
    std::string rows;
    for (const std::string &depth : depths) {
        int64_t started = 0;
        const std::string out = bench::run(g_self, {"--child", "switch", depth}, g_platform, started);
        int d = 0;
        double fa = 0, fe = 0, wa = 0, we = 0, back = 0;
        if (std::sscanf(out.c_str(), "switch %d %lf %lf %lf %lf %lf", &d, &fa, &fe, &wa, &we, &back) != 6) {
            std::fprintf(stderr, "no language switch reported at %s pages\n", depth.c_str());
            continue;
        }
        std::printf("  %5d %9.2f %9.2f %9.2f %9.2f %9.2f   %s\n", d, fa, fe, wa, we, back, bench::loadAverage().c_str());
        summary.add(textOf("language switch, %d pages on the stack, to settled", d).c_str(),
                    textOf("first ar %.0f ms, en %.0f ms; warm ar %.0f ms, en %.0f ms; back after it %.0f ms", fa, fe,
                           wa, we, back),
                    "first <= 50 ms, warm <= 30 ms", load());
    }
}

void reports(Summary &summary, int runs)
{
    int64_t started = 0;
    const std::string loadBefore = bench::loadAverage();
    const std::string out = bench::run(g_dir + "report_bench", {std::to_string(runs), "--langs", "en,ar,zh"},
                                       g_platform, started);
    const std::string loadText = loadBefore + " .. " + bench::loadAverage();
    std::fputs(out.c_str(), stdout);
    std::vector<double> cold, warm;
    std::pair<double, std::string> coldMax{0, ""}, warmMax{0, ""};
    const char *p = out.c_str();
    char report[32], lang[16];
    double c = 0, wmin = 0, wmed = 0, wmax = 0;
    size_t bytes = 0;
    for (const char *line = p; line && *line; line = std::strchr(line, '\n') ? std::strchr(line, '\n') + 1 : nullptr) {
        if (std::sscanf(line, "%31s %15s %lf %lf %lf %lf %zu", report, lang, &c, &wmin, &wmed, &wmax, &bytes) != 7)
            continue;
        cold.push_back(c);
        warm.push_back(wmed);
        const std::string which = std::string(report) + " " + lang;
        if (c > coldMax.first)
            coldMax = {c, which};
        if (wmed > warmMax.first)
            warmMax = {wmed, which};
    }
    if (cold.empty())
        return;
    summary.add(textOf("PDF report, fresh process / warm, %zu reports x en, ar, zh", cold.size() / 3).c_str(),
                textOf("cold median %.0f ms, max %.0f ms (%s); warm median %.0f ms, max %.0f ms (%s)",
                       bench::statsOf(cold).median, coldMax.first, coldMax.second.c_str(), bench::statsOf(warm).median,
                       warmMax.first, warmMax.second.c_str()),
                "cold <= 100 ms, warm <= 50 ms, every report", loadText);
}

void start(Summary &summary, int starts)
{
    const std::string loadBefore = bench::loadAverage();
    std::vector<double> bareMs, bareMiB, appMs, appMiB;
    for (int i = 0; i < starts; ++i)
        for (int k = 0; k < 2; ++k) {
            const bool app = (i + k) % 2 == 1;
            int64_t started = 0;
            const std::string out = bench::runReportingFirstFrame(
                g_dir, app ? bench::programOfBuild(g_dir) : g_dir + "bare_window", g_platform, started);
            long long frame = 0;
            long rss = 0;
            if (std::sscanf(out.c_str(), "%lld %ld", &frame, &rss) != 2) {
                std::fprintf(stderr, "no first frame reported\n");
                return;
            }
            (app ? appMs : bareMs).push_back(ms(frame - started));
            (app ? appMiB : bareMiB).push_back(double(rss) / 1024.0);
        }
    const double t = bench::statsOf(appMs).median, tb = bench::statsOf(bareMs).median;
    const double m = bench::statsOf(appMiB).median, mb = bench::statsOf(bareMiB).median;
    std::printf("start, %d each interleaved (medians): Velmora %.1f ms %.1f MiB, bare window %.1f ms %.1f MiB\n", starts,
                t, m, tb, mb);
    summary.add("first frame and memory at start, against a bare Qt window",
                textOf("%.2fx and %.2fx (%.0f / %.0f ms, %.1f / %.1f MiB)", t / tb, m / mb, t, tb, m, mb),
                "<= 1.1x both", loadBefore + " .. " + bench::loadAverage());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        const std::string mode = argv[2];
        if (mode == "screens" && argc >= 5) {
            QStringList names;
            if (argc > 5)
                names = QString::fromLocal8Bit(argv[5]).split(u',', Qt::SkipEmptyParts);
            return childScreens(std::atoi(argv[3]), std::atoi(argv[4]), names);
        }
        if (mode == "switch" && argc >= 4)
            return childSwitch(std::max(1, std::atoi(argv[3])));
        return 2;
    }
    int runs = 3, idleMs = 3000, starts = 9, reportRuns = 20;
    std::string only, depths = "1,5,10,25", parts = "screens,switch,reports,start";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--runs")
            runs = std::max(1, std::atoi(value.c_str()));
        else if (key == "--idle-ms")
            idleMs = std::max(0, std::atoi(value.c_str()));
        else if (key == "--screens")
            only = value;
        else if (key == "--depths")
            depths = value;
        else if (key == "--starts")
            starts = std::max(1, std::atoi(value.c_str()));
        else if (key == "--report-runs")
            reportRuns = std::max(1, std::atoi(value.c_str()));
        else if (key == "--parts")
            parts = value;
    }
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return 1;
    path[n] = 0;
    g_self = path;
    g_dir = g_self.substr(0, g_self.rfind('/') + 1);
    g_platform = std::getenv("DISPLAY") ? "xcb" : "offscreen";
    std::printf("platform %s, %s\n", g_platform.c_str(), load().c_str());
    std::fflush(stdout);

    Summary summary;
    for (const std::string &part : bench::splitList(parts)) {
        if (part == "screens")
            screens(summary, runs, idleMs, only);
        else if (part == "switch")
            languageSwitch(summary, bench::splitList(depths));
        else if (part == "reports")
            reports(summary, reportRuns);
        else if (part == "start")
            start(summary, starts);
        std::fflush(stdout);
    }
    std::printf("\n| measure | now | goal | load (1, 5, 15 min) |\n|---|---|---|---|\n");
    for (const std::string &row : summary.rows)
        std::printf("%s\n", row.c_str());
    return 0;
}
