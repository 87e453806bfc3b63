// Times building the valve leakage report and writing its PDF bytes in every language: cold, in
// a fresh process per language (fonts loaded and registered), and warm (the runs after it).
//   report_bench [runs]
#include "l10n/loader.h"
#include "platform/font_source.h"
#include "screens/measurement/valve_leakage_screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double runOnce(const valve_leakage::ReportData &data, const valve_leakage::ReportTexts &texts, size_t &bytes)
{
    QElapsedTimer timer;
    timer.start();
    platform::FontSource &source = platform::fontSource();
    valve_leakage::ReportFonts fonts{source.webFont(platform::WebFont::NotoSansRegular),
                                     source.webFont(platform::WebFont::NotoSansBold),
                                     source.webFont(platform::WebFont::NotoSansDevanagariRegular)};
    const pdf::Document doc =
        valve_leakage::buildReport(data, texts, fonts, valve_leakage::reportStatus(data.pass, texts));
    bytes = size_t(doc.save().size());
    return double(timer.nsecsElapsed()) / 1e6;
}

// One language in this process: the cold run, then `runs` warm ones.
int child(const char *lang, int runs)
{
    valve_leakage::ReportData data;
    data.tag = u"6-XCV-505-B"_qs;
    data.manufacturer = u"Q.V.R. Valve"_qs;
    data.serial = u"12345"_qs;
    data.cv = u"15.6"_qs;
    data.size = u"2"_qs;
    data.measured = u"1.2"_qs;
    data.limit = 1.411488;
    data.pass = true;

    const auto l10n = lookupAppLocalizations(Locale(QString::fromLatin1(lang)));
    const valve_leakage::ReportTexts texts = valve_leakage::ReportTexts::from(*l10n);
    size_t bytes = 0;
    const double cold = runOnce(data, texts, bytes);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(runOnce(data, texts, bytes));
    std::sort(times.begin(), times.end());
    std::printf("%-5s %9.2f %9.2f %9.2f %9.2f %9zu\n", lang, cold, times.front(), times[times.size() / 2],
                times.back(), bytes);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0) {
        QGuiApplication app(argc, argv);
        return child(argv[2], std::max(1, std::atoi(argv[3])));
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::printf("valve report, cold in a fresh process, then warm over %d runs (ms):\n", runs);
    std::printf("lang       cold  warm min    median  warm max     bytes\n");
    std::fflush(stdout);
    const std::string runsText = std::to_string(runs);
    for (const char *lang : {"tr", "en", "es", "fr", "de", "it", "uk", "az", "hi", "ar", "ru", "zh"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            execl("/proc/self/exe", argv[0], "--child", lang, runsText.c_str(), static_cast<char *>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return 0;
}
