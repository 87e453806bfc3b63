// What a user waits for at start-up and at a language switch, Velmora beside a bare Qt window.
//   startup_bench [--starts N] [--platforms xcb,offscreen] [--rounds R] [--also other/src/velmora]
//                 [--frames-only 1]
// - First frame: the time from before the process is started (the launcher's monotonic clock) to
//   the end of the first frame delivered to the display, the resident memory then and two seconds
//   later with the window at rest (what loads in the background counts); the build's program
//   (../src/velmora, started as a user starts it) and the bare window (bare_window, next to this
//   program) in turn, N times each, each with libframe_report.so preloaded to report its frame.
// - Language switch: from the menu action to the end of the next delivered frame, every language
//   first and again warm, with every hub and the measurement tools open.
// - Pages: the heap and resident memory after R rounds of opening those pages and closing them.
// --also measures another build's program in the same run (before and after a change).
// `FRAME_REPORT_GRAB=out.png LD_PRELOAD=build/rel/tests/libframe_report.so build/rel/src/velmora` starts
// once and saves the first frame as the display has it.
// The X11 platform needs a display: `xvfb-run -a build/rel/tests/startup_bench`.
#include "bench_run.h"
#include "frame_probe.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/main_menu_screen.h"
#include "screens/measurement/measurement_screen.h"
#include "ui/layout/card.h"
#include "ui/controls/hub_button.h"
#include "ui/frame/language_menu_action.h"
#include "platform/system_fonts.h"
#include "ui/theme/theme.h"
#include "ui/frame/tool_screen.h"

#include <QMenu>
#include <QPixmapCache>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::run;
using bench::Stats;
using bench::statsOf;
using bench::settle;
using bench::waitForFrames;

// ---- the launched processes -------------------------------------------------------------

// Every hub from the main menu's tiles, then every tool of the measurement hub, each shown.
void openPages(VelmoraApp &root, bench::FrameProbe &probe)
{
    Navigator *nav = root.navigator();
    auto *menu = qobject_cast<MainMenuScreen *>(nav->page(0));
    for (ui::Card *tile : menu->tiles()) {
        emit tile->clicked();
        settle(probe);
    }
    ui::ToolScreen *measurement = nullptr;
    for (int i = 0; i < nav->depth(); ++i)
        if (qobject_cast<MeasurementScreen *>(nav->page(i)))
            measurement = nav->page(i);
    if (!measurement)
        return;
    for (ui::HubButton *button : measurement->findChildren<ui::HubButton *>()) {
        button->click();
        settle(probe);
    }
}

void closePages(VelmoraApp &root, bench::FrameProbe &probe)
{
    while (root.navigator()->depth() > 1) {
        root.navigator()->pop();
        settle(probe);
    }
    settle(probe);
}

int childSwitch()
{
    QApplication::setCursorFlashTime(0);
    bench::FrameProbe probe;
    VelmoraApp root;
    root.show();
    settle(probe);
    openPages(root, probe);

    // Starting language last, so that every switch changes the language.
    std::vector<QString> codes;
    for (const auto &e : ui::LanguageMenuAction::entries())
        codes.push_back(e.code);
    const QString start = QLocale().name().left(2);
    std::stable_partition(codes.begin(), codes.end(), [&start](const QString &c) { return c != start; });

    for (const char *round : {"first", "warm"}) {
        for (const QString &code : codes) {
            auto *action = root.navigator()->top()->findChild<ui::LanguageMenuAction *>();
            if (!action)
                action = root.navigator()->page(0)->findChild<ui::LanguageMenuAction *>();
            QAction *choice = nullptr;
            for (QAction *a : action->languageMenu()->actions())
                if (a->data().toString() == code)
                    choice = a;
            const int64_t t0 = bench::monotonicNs();
            choice->trigger();
            const int64_t end = waitForFrames(probe, t0);
            std::printf("%s %s %.3f %d\n", round, qPrintable(code), double(end - t0) / 1e6, root.navigator()->depth());
        }
    }
    return 0;
}

// The time from a menu tile's click to the end of the hub's first frame.
double openTime(bench::FrameProbe &probe, ui::Card *tile)
{
    int64_t first = -1;
    probe.onFrame = [&first](int64_t at) {
        if (first < 0)
            first = at;
    };
    const int64_t t0 = bench::monotonicNs();
    emit tile->clicked();
    while (first < 0 && bench::monotonicNs() - t0 < 5'000'000'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    probe.onFrame = nullptr;
    return double(first - t0) / 1e6;
}

// Every hub opened from the menu, in turn once the menu has dropped the caches ("cleared") and
// straight after the last page closed ("kept"), three times each.
void openTimes(VelmoraApp &root, bench::FrameProbe &probe)
{
    Navigator *nav = root.navigator();
    const QList<ui::Card *> tiles = qobject_cast<MainMenuScreen *>(nav->page(0))->tiles();
    const auto close = [&] {
        nav->pop();
        settle(probe);
    };
    for (ui::Card *tile : tiles) {
        openTime(probe, tile);
        settle(probe);
        close();
    }
    for (int rep = 0; rep < 3; ++rep)
        for (ui::Card *tile : tiles) {
            // Enough pages closed for the menu to drop the caches once it has been shown a while.
            for (int i = 0; i < Navigator::kPagesPerStyleCachePurge; ++i) {
                emit tile->clicked();
                settle(probe);
                close();
            }
            waitForFrames(probe, bench::monotonicNs(), Navigator::kStyleCachePurgeDelayMs + 200,
                          Navigator::kStyleCachePurgeDelayMs + 1000);
            std::printf("open cleared %.3f\n", openTime(probe, tile));
            settle(probe);
            close();
            std::printf("open kept %.3f\n", openTime(probe, tile));
            settle(probe);
            close();
        }
    std::fflush(stdout);
}

int childPages(int rounds)
{
    QApplication::setCursorFlashTime(0);
    bench::FrameProbe probe;
    VelmoraApp root;
    root.show();
    settle(probe);
    const auto report = [](int round, int pages) {
        malloc_trim(0);
        // In use: small blocks and those mapped on their own (large images, data tables).
        const struct mallinfo2 m = mallinfo2();
        std::printf("%d %zu %ld %d\n", round, size_t(m.uordblks + m.hblkhd), bench::residentKiB(), pages);
        std::fflush(stdout);
    };
    report(0, 1);
    for (int r = 1; r <= rounds; ++r) {
        openPages(root, probe);
        const int open = root.navigator()->depth();
        if (r == 1)
            report(-1, open);
        closePages(root, probe);
        // A user back at the menu for a moment: it drops what the closed pages left in caches.
        waitForFrames(probe, bench::monotonicNs(), Navigator::kStyleCachePurgeDelayMs + 200,
                      Navigator::kStyleCachePurgeDelayMs + 1000);
        // The whole menu drawn again, as when it is uncovered: what it needs is counted.
        root.repaint();
        settle(probe);
        report(r, open);
    }
    // What of the rest is Qt's pixmap cache (icons, style pixmaps), bounded by its limit.
    QPixmapCache::clear();
    root.repaint();
    settle(probe);
    report(-2, 1);
    openTimes(root, probe);
    // Gone at once, so that a heap profiler lists what was still held here.
    std::fflush(stdout);
    _exit(0);
}

// ---- the launcher -----------------------------------------------------------------------

void printRow(const char *label, const Stats &s, const char *unit)
{
    std::printf("  %-28s %9.2f %9.2f %9.2f %s\n", label, s.min, s.median, s.max, unit);
}

struct Contestant
{
    std::string label, program;
    std::vector<double> ms, mib, rest, timeRatio, memRatio, restRatio;
};

// Drops a program's file from the page cache. A file's resident memory counts the pages of it
// mapped at once around each one read, and how many those are follows how the file came into
// the cache (a fresh copy, a link, a read from disk): each program is read the same way first.
void dropFromPageCache(const std::string &program)
{
    const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// The bare window first, then each Velmora build; their order rotates from start to start, so
// that none always finds the caches warmer, and turns round every other round of rotations, so
// that each follows each of the others as often (a start after one of the same program's finds
// the fonts and libraries they share warmer than one after the bare window). Each is read from
// disk and started once untimed first.
void firstFrames(std::vector<Contestant> all, const std::string &dir, const std::string &platform, int starts)
{
    const size_t n = all.size();
    for (Contestant &c : all) {
        dropFromPageCache(c.program);
        int64_t started = 0;
        bench::runReportingFirstFrame(dir, c.program, platform, started);
    }
    for (int i = 0; i < starts; ++i) {
        const bool turned = (size_t(i) / n) % 2 == 1;
        for (size_t k = 0; k < n; ++k) {
            Contestant &c = all[turned ? (size_t(i) + n - k) % n : (size_t(i) + k) % n];
            int64_t started = 0;
            const std::string out = bench::runReportingFirstFrame(dir, c.program, platform, started);
            long long frame = 0;
            long rss = 0, atRest = 0;
            if (std::sscanf(out.c_str(), "%lld %ld %ld", &frame, &rss, &atRest) != 3) {
                std::fprintf(stderr, "no frame reported (%s)\n", c.label.c_str());
                return;
            }
            c.ms.push_back(double(frame - started) / 1e6);
            c.mib.push_back(double(rss) / 1024.0);
            c.rest.push_back(double(atRest) / 1024.0);
        }
        for (size_t k = 1; k < n; ++k) {
            all[k].timeRatio.push_back(all[k].ms.back() / all[0].ms.back());
            all[k].memRatio.push_back(all[k].mib.back() / all[0].mib.back());
            all[k].restRatio.push_back(all[k].rest.back() / all[0].rest.back());
        }
    }
    std::printf("first frame on %s, %d starts each, interleaved:      min    median       max\n", platform.c_str(),
                starts);
    for (const Contestant &c : all)
        printRow(c.label.c_str(), statsOf(c.ms), "ms");
    for (size_t k = 1; k < n; ++k) {
        printRow((all[k].label + " / bare").c_str(), statsOf(all[k].timeRatio), "");
        std::printf("  %-28s %9.2f\n", "  ratio of the medians", statsOf(all[k].ms).median / statsOf(all[0].ms).median);
    }
    std::printf("resident memory at the first frame:\n");
    for (const Contestant &c : all)
        printRow(c.label.c_str(), statsOf(c.mib), "MiB");
    for (size_t k = 1; k < n; ++k) {
        printRow((all[k].label + " / bare").c_str(), statsOf(all[k].memRatio), "");
        std::printf("  %-28s %9.2f\n", "  ratio of the medians", statsOf(all[k].mib).median / statsOf(all[0].mib).median);
    }
    std::printf("resident memory %d s after the first frame, the window at rest:\n", bench::RestMs / 1000);
    for (const Contestant &c : all)
        printRow(c.label.c_str(), statsOf(c.rest), "MiB");
    for (size_t k = 1; k < n; ++k) {
        printRow((all[k].label + " / bare").c_str(), statsOf(all[k].restRatio), "");
        std::printf("  %-28s %9.2f\n", "  ratio of the medians", statsOf(all[k].rest).median / statsOf(all[0].rest).median);
    }
}

void languageSwitch(const std::string &self, const std::string &platform)
{
    int64_t started = 0;
    const std::string out = run(self, {"--child", "switch"}, platform, started);
    std::vector<double> first, warm;
    std::printf("language switch on %s (menu action to the end of the next frame), ms:\n", platform.c_str());
    std::printf("  language      first      warm\n");
    std::vector<std::pair<std::string, double>> firstByCode;
    int pages = 0;
    char round[16], code[16];
    double ms = 0;
    const char *p = out.c_str();
    int used = 0;
    while (std::sscanf(p, "%15s %15s %lf %d%n", round, code, &ms, &pages, &used) == 4) {
        p += used;
        if (std::strcmp(round, "first") == 0) {
            first.push_back(ms);
            firstByCode.emplace_back(code, ms);
        } else {
            warm.push_back(ms);
            const size_t i = warm.size() - 1;
            if (i < firstByCode.size())
                std::printf("  %-8s %9.2f %9.2f\n", code, firstByCode[i].second, ms);
        }
    }
    if (first.empty()) {
        std::fprintf(stderr, "no language switch reported\n");
        return;
    }
    std::printf("  with %d pages open                 min    median       max\n", pages);
    printRow("first switch", statsOf(first), "ms");
    printRow("warm switch", statsOf(warm), "ms");
}

void pageRounds(const std::string &self, const std::string &platform, int rounds)
{
    int64_t started = 0;
    const std::string out = run(self, {"--child", "pages", std::to_string(rounds)}, platform, started);
    std::vector<std::pair<int, double>> heap;
    double startHeap = 0, startRss = 0, openHeap = 0, openRss = 0, endHeap = 0, endRss = 0, clearedHeap = 0,
           clearedRss = 0;
    int pages = 0, openPages = 0;
    const char *p = out.c_str();
    int round = 0, used = 0;
    size_t h = 0;
    long rss = 0;
    while (std::sscanf(p, "%d %zu %ld %d%n", &round, &h, &rss, &pages, &used) == 4) {
        p += used;
        const double mib = double(h) / 1048576.0, rssMiB = double(rss) / 1024.0;
        if (round == 0) {
            startHeap = mib;
            startRss = rssMiB;
        } else if (round == -2) {
            clearedHeap = mib;
            clearedRss = rssMiB;
        } else if (round < 0) {
            openHeap = mib;
            openRss = rssMiB;
        } else {
            openPages = pages;
            heap.emplace_back(round, double(h) / 1024.0);
            endHeap = mib;
            endRss = rssMiB;
        }
    }
    if (heap.size() < 2) {
        std::fprintf(stderr, "no page rounds reported\n");
        return;
    }
    // Growth per round: least squares over the rounds after the first.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = double(heap.size() - 1);
    for (size_t i = 1; i < heap.size(); ++i) {
        sx += heap[i].first;
        sy += heap[i].second;
        sxx += double(heap[i].first) * heap[i].first;
        sxy += heap[i].first * heap[i].second;
    }
    const double slope = n > 1 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    std::vector<double> cleared, kept;
    char kind[16];
    double ms = 0;
    while (std::sscanf(p, " open %15s %lf%n", kind, &ms, &used) == 2) {
        p += used;
        (std::strcmp(kind, "cleared") == 0 ? cleared : kept).push_back(ms);
    }
    std::printf("pages on %s: %d pages opened and closed, %d rounds:\n", platform.c_str(), openPages, rounds);
    std::printf("  %-28s %9s %9s\n", "", "heap MiB", "RSS MiB");
    std::printf("  %-28s %9.2f %9.2f\n", "at the menu", startHeap, startRss);
    std::printf("  %-28s %9.2f %9.2f\n", "all pages open (round 1)", openHeap, openRss);
    std::printf("  %-28s %9.2f %9.2f\n", "all closed, last round", endHeap, endRss);
    std::printf("  %-28s %9.2f %9.2f\n", "pixmap cache cleared", clearedHeap, clearedRss);
    std::printf("  %-28s %9.2f MiB\n", "heap kept after closing", endHeap - startHeap);
    std::printf("  %-28s %9.2f KiB\n", "heap growth per round", slope);
    std::printf("opening a hub from the menu (click to first frame, %zu each):\n", kept.size());
    std::printf("  %-28s %9s %9s %9s\n", "", "min", "median", "max");
    printRow("after the menu's clear", statsOf(cleared), "ms");
    printRow("caches kept", statsOf(kept), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string mode = argv[2];
        QApplication app(argc, argv);
        // The children read the font configuration when the theme first asks.
        theme::setSystemFonts(&platform::systemFonts());
        if (mode == "switch")
            return childSwitch();
        if (mode == "pages")
            return childPages(argc > 3 ? std::max(1, std::atoi(argv[3])) : 10);
        return 2;
    }

    int starts = 15, rounds = 10;
    bool framesOnly = false;
    std::string other;
    std::string platforms = std::getenv("DISPLAY") ? "xcb,offscreen" : "offscreen";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--starts") == 0)
            starts = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--platforms") == 0)
            platforms = argv[i + 1];
        else if (std::strcmp(argv[i], "--also") == 0)
            other = argv[i + 1];
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(2, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--frames-only") == 0)
            framesOnly = std::atoi(argv[i + 1]) != 0;
    }
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return 1;
    path[n] = 0;
    const std::string self = path;
    const std::string dir = self.substr(0, self.rfind('/') + 1);
    const std::string bare = dir + "bare_window";
    if (!std::getenv("DISPLAY"))
        std::printf("no display: the X11 figures need one (xvfb-run -a %s)\n", argv[0]);

    size_t from = 0;
    while (from <= platforms.size()) {
        const size_t comma = std::min(platforms.find(',', from), platforms.size());
        const std::string platform = platforms.substr(from, comma - from);
        from = comma + 1;
        if (platform.empty())
            continue;
        std::vector<Contestant> all{{"bare Qt window", bare, {}, {}, {}, {}, {}, {}},
                                    {"Velmora", bench::programOfBuild(dir), {}, {}, {}, {}, {}, {}}};
        if (!other.empty())
            all.push_back({"--also build", other, {}, {}, {}, {}, {}, {}});
        firstFrames(all, dir, platform, starts);
        std::fflush(stdout);
        if (framesOnly)
            continue;
        for (const std::string &program : other.empty() ? std::vector{self} : std::vector{self, other}) {
            std::printf("%s\n", program.c_str());
            languageSwitch(program, platform);
            std::fflush(stdout);
            pageRounds(program, platform, rounds);
            std::fflush(stdout);
        }
        std::fflush(stdout);
    }
    return 0;
}
