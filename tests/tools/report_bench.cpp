// Times building a PDF report and writing its bytes in each language: cold, in a fresh process
// per report and language (fonts loaded and registered), and warm (the runs after it).
//   report_bench [runs] [--reports valve,flange,harmonics] [--langs en,ar,zh]
// The valve leakage report from its data, the flange record report with every field filled, and
// the harmonic analysis report of a page showing the default spectrum.
#include "bench_run.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/document.h"
#include "platform/font_source.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const kReports[] = {"valve", "flange", "harmonics"};
const char *const kLanguages[] = {"tr", "en", "es", "fr", "de", "it", "uk", "az", "hi", "ar", "ru", "zh"};

double timed(const std::function<pdf::Document()> &build, size_t &bytes)
{
    QElapsedTimer timer;
    timer.start();
    bytes = size_t(build().save().size());
    return double(timer.nsecsElapsed()) / 1e6;
}

std::function<pdf::Document()> valveReport(const AppLocalizations &l10n)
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
    const valve_leakage::ReportTexts texts = valve_leakage::ReportTexts::from(l10n);
    return [data, texts] {
        platform::FontSource &source = platform::fontSource();
        const valve_leakage::ReportFonts fonts{source.webFont(platform::WebFont::NotoSansRegular),
                                               source.webFont(platform::WebFont::NotoSansBold),
                                               source.webFont(platform::WebFont::NotoSansDevanagariRegular)};
        return valve_leakage::buildReport(data, texts, fonts, valve_leakage::reportStatus(data.pass, texts));
    };
}

std::function<pdf::Document()> flangeReport(const AppLocalizations &l10n)
{
    flange::BjiRecord r;
    r.id = u"1718000000000"_qs;
    r.createdAtIso = u"2024-06-10T08:30:00"_qs;
    for (QString *text : {&r.tag, &r.location, &r.service, &r.line, &r.flangeStd, &r.size, &r.rating, &r.gasket,
                          &r.boltGrade, &r.boltQty, &r.lubricant, &r.toolId, &r.toolCalDate, &r.tighteningPattern,
                          &r.tighteningPasses, &r.testMethod, &r.result})
        *text = u"P-101 A / 150# RF"_qs;
    r.notes = u"Gasket replaced; bolts re-torqued in three passes, no leak at the hydrotest."_qs;
    r.criticalService = true;
    r.finalTorqueNm = 310;
    r.gapTopMm = r.gapRightMm = r.gapBottomMm = r.gapLeftMm = 3.2;
    for (int i = 0; i < 24; ++i)
        r.checklist.emplace_back(u"item_%1"_qs.arg(i), i % 3 != 0);
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    return [r, &l10n, direction] {
        platform::FontSource &fonts = platform::fontSource();
        return FlangeBoltedJointIntegrityScreen::reportDocument(r, l10n, fonts.assetFont(u"OpenSans-Regular.ttf"_qs),
                                                                fonts.assetFont(u"OpenSans-Bold.ttf"_qs), direction);
    };
}

// One report in one language in this process: the cold run, then `runs` warm ones.
int child(const std::string &report, const char *lang, int runs)
{
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(Locale(QString::fromLatin1(lang)));
    QApplication::setLayoutDirection(std::strcmp(lang, "ar") == 0 ? Qt::RightToLeft : Qt::LeftToRight);
    std::unique_ptr<HarmonicsCalculatorScreen> harmonics;
    std::function<pdf::Document()> build;
    if (report == "valve") {
        build = valveReport(*l10n);
    } else if (report == "flange") {
        build = flangeReport(*l10n);
    } else if (report == "harmonics") {
        harmonics = std::make_unique<HarmonicsCalculatorScreen>();
        build = [&harmonics, &l10n] { return harmonics->buildPdf(*l10n, pdf::PageFormat::a4()); };
    } else {
        return 2;
    }
    size_t bytes = 0;
    const double cold = timed(build, bytes);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timed(build, bytes));
    std::sort(times.begin(), times.end());
    std::printf("%-10s %-5s %9.2f %9.2f %9.2f %9.2f %9zu\n", report.c_str(), lang, cold, times.front(),
                times[times.size() / 2], times.back(), bytes);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return child(argv[2], argv[3], std::max(1, std::atoi(argv[4])));
    }
    int runs = 50;
    std::vector<std::string> reports(std::begin(kReports), std::end(kReports));
    std::vector<std::string> langs(std::begin(kLanguages), std::end(kLanguages));
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--reports") == 0)
            reports = bench::splitList(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--langs") == 0)
            langs = bench::splitList(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    std::printf("reports, cold in a fresh process, then warm over %d runs (ms):\n", runs);
    std::printf("report     lang       cold  warm min    median  warm max     bytes\n");
    std::fflush(stdout);
    const std::string runsText = std::to_string(runs);
    for (const std::string &report : reports)
        for (const std::string &lang : langs) {
            const pid_t pid = fork();
            if (pid == 0) {
                execl("/proc/self/exe", argv[0], "--child", report.c_str(), lang.c_str(), runsText.c_str(),
                      static_cast<char *>(nullptr));
                _exit(127);
            }
            int status = 0;
            waitpid(pid, &status, 0);
        }
    return 0;
}
