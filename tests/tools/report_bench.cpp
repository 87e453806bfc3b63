// Times building a PDF report and writing its bytes in each language: cold, in a fresh process
// per report and language (fonts loaded and registered), and warm (the runs after it).
//   report_bench [runs] [--reports valve,flange,...] [--langs en,ar,zh]
// The valve leakage report from its data and the flange record report with every field filled;
// every other report from its page in that language at a phone's width, its calculate actions run
// on the example values (a calibration sheet then takes its example steps): through the page's
// model where it offers one, else the page's export or first PDF button (printed, shared or
// previewed through test doubles), timed until the bytes are there. Each line ends with the
// machine's load average.
#include "bench_run.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "pdf/document.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"
#include "screens/electric/compensation_calculator_screen.h"
#include "screens/electric/harmonics_calculator_screen.h"
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"
#include "screens/green_energy/pv_ac_cable_drop_screen.h"
#include "screens/green_energy/pv_dc_cable_string_screen.h"
#include "screens/green_energy/pv_occupied_area_screen.h"
#include "screens/green_energy/pv_panel_degradation_screen.h"
#include "screens/green_energy/pv_solar_position_screen.h"
#include "screens/green_energy/pv_string_short_circuit_current_screen.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "screens/metal/flange_bolted_joint_integrity_screen.h"
#include "support/report_examples.h"
#include "support/screen_fixture.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/frame/tool_screen.h"

#include <QAbstractButton>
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

// A report of a page: built through its model, or (none) exported as its PDF button does (by
// default its first PDF button is pressed), after the steps that give the page something to
// report (rows, a calculation; what went wrong, empty when they did).
struct PageReport
{
    // Matched exactly against the names given to --reports, and printed as the row's label.
    const char *key;
    // Name handed to testing_ui::createScreen. The casts in this entry's functions rely on it
    // naming the very class they cast to.
    const char *screen;
    // When this is set it wins over exportPdf. A nullopt result is reported as "no PDF".
    std::function<std::optional<pdf::Document>(ui::ToolScreen *)> build;
    // Run once per process, after the calculate actions and before the cold run, so its cost is in
    // none of the times.
    std::function<QString(ui::ToolScreen *)> steps{};
    // Looked at only when build is empty.
    std::function<void(ui::ToolScreen *)> exportPdf{};
};

// Gives a sheet's own exportPdf() the plain signature the table needs. The cast is unchecked, so
// Sheet must be the class that the entry's screen name creates.
template<class Sheet>
void exportSheet(ui::ToolScreen *s)
{
    static_cast<Sheet *>(s)->exportPdf();
}

// The table is built on the first call and kept for the life of the process. Its order is also the
// default order of the page rows: the parent process reads only the keys, and the child looks its
// entry up by key.
const std::vector<PageReport> &pageReports()
{
    static const std::vector<PageReport> reports = {
        {"harmonics", "HarmonicsCalculatorScreen",
         [](ui::ToolScreen *s) {
             return std::optional(static_cast<HarmonicsCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(),
                                                                                       pdf::PageFormat::a4()));
         }},
        {"compensation", "CompensationCalculatorScreen",
         [](ui::ToolScreen *s) {
             return static_cast<CompensationCalculatorScreen *>(s)->buildPdf(AppLocalizations::of(),
                                                                             pdf::PageFormat::a4());
         }},
        {"flange-form", "FlangeBoltedJointIntegrityScreen",
         [](ui::ToolScreen *s) {
             // The record is read back from the form on every run, so that reading and the font
             // requests count in the times. The "flange" report differs here: its record is filled
             // once, before the timer.
             auto *flange = static_cast<FlangeBoltedJointIntegrityScreen *>(s);
             platform::FontSource &fonts = platform::fontSource();
             return std::optional(FlangeBoltedJointIntegrityScreen::reportDocument(
                 flange->buildRecordFromForm(), AppLocalizations::of(), fonts.assetFont(u"OpenSans-Regular.ttf"_qs),
                 fonts.assetFont(u"OpenSans-Bold.ttf"_qs), QGuiApplication::layoutDirection()));
         }},
        {"occupied", "PvOccupiedAreaScreen", [](ui::ToolScreen *s) { return static_cast<PvOccupiedAreaScreen *>(s)->pdfDocument(); }},
        {"ac-drop", "PvAcCableDropScreen", [](ui::ToolScreen *s) { return static_cast<PvAcCableDropScreen *>(s)->pdfDocument(); }},
        {"ac-breaker", "PvAcCableBreakerScreen",
         [](ui::ToolScreen *s) { return static_cast<PvAcCableBreakerScreen *>(s)->pdfDocument(); }},
        {"degradation", "PvPanelDegradationScreen",
         [](ui::ToolScreen *s) { return static_cast<PvPanelDegradationScreen *>(s)->pdfDocument(); }},
        {"solar-pos", "PvSolarPositionScreen",
         [](ui::ToolScreen *s) { return static_cast<PvSolarPositionScreen *>(s)->pdfDocument(); }},
        {"string-isc", "PvStringShortCircuitCurrentScreen",
         [](ui::ToolScreen *s) { return static_cast<PvStringShortCircuitCurrentScreen *>(s)->pdfDocument(); }},
        {"relief", "PsvReliefFieldCheckScreen", {}},
        {"psv", "PsvCombinedScreen", {}},
        {"radio-cal", "RadioactiveCalibrationPro", {}},
        {"combiner", "PvCombinerBuilderScreen", {}},
        {"yield-adv", "PvEnergyYieldAdvancedScreen", {}},
        {"pv-fault", "PvFaultDiagnosisAssistantScreen", {}},
        {"inverter", "PvInverterSizingScreen", {}},
        {"pv-maint", "PvMaintenanceChecklistReportScreen", {}},
        {"spd-fuse", "PvSpdFuseCombinerAssistantScreen", {}},
        {"spd", "PvSpdSelectorScreen", {}},
        {"string-voc", "PvStringSizingVocScreen", {}},
        {"yield-pr", "PvYieldPrScreen", {}},
        {"valve-page", "ValveLeakageScreen", {}},
        {"atex", "AtexHelperScreen", {}},
        {"dc-string", "PvDcCableStringScreen",
         [](ui::ToolScreen *s) {
             return std::optional(static_cast<PvDcCableStringScreen *>(s)->pdfDocument(pdf::PageFormat::a4()));
         }},
        {"alarm-sw", "AlarmSwitchCalibrationScreen", {},
         // Both alarms with an OFF value, so that the report carries both hysteresis figures.
         [](ui::ToolScreen *s) { return testing_ui::alarmSwitchExample(s, u"78"_qs); }},
        {"valve-stroke", "ValveStrokeCalibrationScreen", {}, testing_ui::valveStrokeExample,
         exportSheet<ValveStrokeCalibrationScreen>},
        {"level-sw", "LevelSwitchCalibrationScreen", {}, testing_ui::levelSwitchExample,
         exportSheet<LevelSwitchCalibrationScreen>},
        {"linearity", "GeneralLinearityCalibrationScreen", {}, testing_ui::linearityExample,
         exportSheet<GeneralLinearityCalibrationScreen>},
        {"deviation", "DeviationCalibrationScreen", {}, testing_ui::deviationExample,
         exportSheet<DeviationCalibrationScreen>},
    };
    return reports;
}

// The default for --langs, in the order in which the rows of each report appear.
const char *const kLanguages[] = {"tr", "en", "es", "fr", "de", "it", "uk", "az", "hi", "ar", "ru", "zh"};

// Runs build and save under one timer and returns milliseconds, so 2,500,000 ns comes back as 2.5.
// The document is a temporary that dies at the end of its statement, so its destruction is timed
// too.
double timed(const std::function<pdf::Document()> &build, size_t &bytes)
{
    QElapsedTimer timer;
    timer.start();
    bytes = size_t(build().save().size());
    return double(timer.nsecsElapsed()) / 1e6;
}

// Data and texts are prepared here, outside the timing, and captured by value; the returned
// function then does only the work to be measured.
std::function<pdf::Document()> valveReport(const AppLocalizations &l10n)
{
    valve_leakage::ReportData data;
    data.tag = u"6-XCV-505-B"_qs;
    data.manufacturer = u"Q.V.R. Valve"_qs;
    data.serial = u"12345"_qs;
    data.cv = u"15.6"_qs;
    data.size = u"2"_qs;
    data.measured = u"1.2"_qs;
    // The measured 1.2 lies under this limit, in keeping with pass below, which is set by hand and
    // not worked out from the two.
    data.limit = 1.411488;
    data.pass = true;
    const valve_leakage::ReportTexts texts = valve_leakage::ReportTexts::from(l10n);
    return [data, texts] {
        // The fonts are requested inside the function and not captured, so that the first request
        // falls within the cold run.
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
    // One text goes into all seventeen string fields through their addresses. A text field added
    // to the record stays empty in this report until it is listed here.
    for (QString *text : {&r.tag, &r.location, &r.service, &r.line, &r.flangeStd, &r.size, &r.rating, &r.gasket,
                          &r.boltGrade, &r.boltQty, &r.lubricant, &r.toolId, &r.toolCalDate, &r.tighteningPattern,
                          &r.tighteningPasses, &r.testMethod, &r.result})
        *text = u"P-101 A / 150# RF"_qs;
    r.notes = u"Gasket replaced; bolts re-torqued in three passes, no leak at the hydrotest."_qs;
    r.criticalService = true;
    r.finalTorqueNm = 310;
    r.gapTopMm = r.gapRightMm = r.gapBottomMm = r.gapLeftMm = 3.2;
    // Gives item_0 to item_23 a mix of both states: the eight multiples of 3 (0, 3, ... 21) are
    // false, the other sixteen true.
    for (int i = 0; i < 24; ++i)
        r.checklist.emplace_back(u"item_%1"_qs.arg(i), i % 3 != 0);
    // Read once, when the function is made, so the application's layout direction must be set
    // before flangeReport is called; child() does so.
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    // The record is copied but l10n is held by reference, so the localizations must outlive the
    // returned function.
    return [r, &l10n, direction] {
        platform::FontSource &fonts = platform::fontSource();
        return FlangeBoltedJointIntegrityScreen::reportDocument(r, l10n, fonts.assetFont(u"OpenSans-Regular.ttf"_qs),
                                                                fonts.assetFont(u"OpenSans-Bold.ttf"_qs), direction);
    };
}

// Bytes the test doubles have been handed so far: print jobs, shared files and previews.
struct Outlets
{
    platform::FakePrintService print;
    platform::FakeShareService share;

    // Only growth matters: an export is taken as finished once this sum exceeds its value from
    // before the start, whichever outlet received the bytes.
    qsizetype count() const
    {
        return print.jobs().size() + print.shared().size() + print.previews().size() + share.files().size();
    }
    // Searches the outlets in a fixed order and takes the last entry of the first one that isn't
    // empty, or 0 when all are. This is the latest export's size as long as a page keeps to one
    // outlet.
    size_t lastBytes() const
    {
        if (!print.jobs().isEmpty())
            return size_t(print.jobs().last().bytes.size());
        if (!print.shared().isEmpty())
            return size_t(print.shared().last().bytes.size());
        if (!print.previews().isEmpty())
            return size_t(print.previews().last().bytes.size());
        return share.files().isEmpty() ? 0 : size_t(share.files().last().bytes.size());
    }
};

// The page in the current language at a phone's width, its calculate actions run.
ui::ToolScreen *calculatedPage(const char *name)
{
    // Null for a name that can't be created, which child() turns into exit code 2. The caller
    // takes ownership of the screen.
    ui::ToolScreen *screen = testing_ui::createScreen(QString::fromLatin1(name));
    if (!screen)
        return nullptr;
    // Direction and size are set before show(), so the page is first shown in its final shape.
    screen->setLayoutDirection(QGuiApplication::layoutDirection());
    screen->resize(420, 1000);
    screen->show();
    testing_ui::settle();
    // Hidden or disabled actions are skipped. Visibility is asked relative to the screen, so a
    // button inside a hidden section doesn't count even if it isn't hidden itself.
    for (QAbstractButton *action : screen->calculateActions())
        if (action->isVisibleTo(screen) && action->isEnabled())
            action->click();
    testing_ui::settle();
    return screen;
}

// A timed export, until the bytes come out: the page's own export, else a press of its first
// visible PDF button (empty function when there is no such button).
std::function<double(size_t &)> pressedReport(ui::ToolScreen *screen, const PageReport &report, Outlets &outlets)
{
    // Whatever sets the export going; the code that times it below is the same for both ways.
    std::function<void()> start;
    if (report.exportPdf) {
        start = [screen, exportPdf = report.exportPdf] { exportPdf(screen); };
    } else {
        // Searches all descendants, not just direct children. The match needs "PDF" in capitals in
        // the accessible name, and the first hit in Qt's child order is used.
        const auto buttons = screen->findChildren<QAbstractButton *>();
        const auto button = std::find_if(buttons.cbegin(), buttons.cend(), [&](QAbstractButton *b) {
            return b->isVisibleTo(screen) && b->isEnabled() && testing_ui::accessibleName(b).contains(u"PDF"_qs);
        });
        if (button == buttons.cend())
            return {};
        // Holds a bare pointer to the button, so the returned function may be called only while
        // the screen lives and keeps that button.
        start = [b = *button] { b->click(); };
    }
    return [start, &outlets](size_t &bytes) {
        // Taken before the start, because an export may deliver its bytes before start() returns;
        // the wait below is then skipped.
        const qsizetype before = outlets.count();
        QElapsedTimer timer;
        timer.start();
        start();
        // A negative time is the signal for "nothing came out"; a real time can't be negative.
        if (outlets.count() == before && !testing_ui::waitUntil([&] { return outlets.count() > before; }))
            return -1.0;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        bytes = outlets.lastBytes();
        // Runs after the time is taken, so work left over from this export is counted neither here
        // nor, as far as it settles, in the next run.
        testing_ui::settle();
        return ms;
    };
}

// One report in one language in this process: the cold run, then `runs` warm ones.
int child(const std::string &report, const char *lang, int runs)
{
    // Language and layout direction come first, because the page and the report functions read
    // them while they are being built.
    screen_test::setLanguage(QString::fromLatin1(lang));
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(Locale(QString::fromLatin1(lang)));
    QApplication::setLayoutDirection(std::strcmp(lang, "ar") == 0 ? Qt::RightToLeft : Qt::LeftToRight);
    // Declared before the scoped services and before the run function that refers to it, so it is
    // destroyed after both. The doubles are in place before any page exists.
    Outlets outlets;
    platform::ScopedPrintService scopedPrint(outlets.print);
    platform::ScopedShareService scopedShare(outlets.share);
    // Owns the page for the whole process. It is declared before run, whose captured pointers into
    // the page therefore never outlive it.
    std::unique_ptr<ui::ToolScreen> screen;
    std::function<double(size_t &)> run;
    // These two are built straight from data and need no page; any other name is looked up in the
    // table.
    if (report == "valve" || report == "flange") {
        std::function<pdf::Document()> build = report == "valve" ? valveReport(*l10n) : flangeReport(*l10n);
        run = [build](size_t &bytes) { return timed(build, bytes); };
    } else {
        const auto &all = pageReports();
        const auto page = std::find_if(all.cbegin(), all.cend(), [&](const PageReport &r) { return r.key == report; });
        if (page == all.cend())
            return 2;
        // Creating, showing and calculating the page happen before the cold run, so "cold" covers
        // the first report and not the page itself.
        screen.reset(calculatedPage(page->screen));
        if (!screen)
            return 2;
        if (page->steps) {
            const QString problem = page->steps(screen.get());
            if (!problem.isEmpty()) {
                std::printf("%-12s %-5s no example: %s\n", report.c_str(), lang, qPrintable(problem));
                std::fflush(stdout);
                return 1;
            }
            testing_ui::settle();
        }
        // A model is preferred to the export or button, since it leaves the print and share path
        // out of the time.
        if (page->build) {
            run = [build = page->build, s = screen.get()](size_t &bytes) {
                QElapsedTimer timer;
                timer.start();
                const std::optional<pdf::Document> document = build(s);
                if (!document)
                    return -1.0;
                // The document is a named variable here, so the elapsed time is read before it is
                // destroyed, unlike in timed().
                bytes = size_t(document->save().size());
                return double(timer.nsecsElapsed()) / 1e6;
            };
        } else {
            run = pressedReport(screen.get(), *page, outlets);
        }
    }
    size_t bytes = 0;
    // An empty run function, from a page without a usable PDF button, and a failed first run both
    // end up as a negative value and share the message below.
    const double cold = run ? run(bytes) : -1;
    if (cold < 0) {
        std::printf("%-12s %-5s no PDF\n", report.c_str(), lang);
        std::fflush(stdout);
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(run(bytes));
    // Sorting gives minimum, median and maximum by position. For an even count the median is the
    // upper of the two middle values: with 50 runs it is index 25, the 26th smallest. At least one
    // run is needed, which main() ensures.
    std::sort(times.begin(), times.end());
    std::printf("%-12s %-5s %9.2f %9.2f %9.2f %9.2f %9zu   load %s\n", report.c_str(), lang, cold, times.front(),
                times[times.size() / 2], times.back(), bytes, bench::loadAverage().c_str());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must happen before QApplication is created, which reads the variable. A platform already
    // chosen in the environment is kept, and child processes inherit the setting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The form in which the parent calls this program again: --child, report, language, runs. Only
    // this branch creates a QApplication; the parent just starts processes and waits.
    if (argc >= 5 && std::strcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return child(argv[2], argv[3], std::max(1, std::atoi(argv[4])));
    }
    int runs = 50;
    std::vector<std::string> reports{"valve", "flange"};
    for (const PageReport &r : pageReports())
        reports.emplace_back(r.key);
    std::vector<std::string> langs(std::begin(kLanguages), std::end(kLanguages));
    // An option takes the argument after it and replaces the whole default list. Any other
    // argument is read as the number of runs, raised to 1 if it is smaller or not a number.
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--reports") == 0)
            reports = bench::splitList(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--langs") == 0)
            langs = bench::splitList(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }
    std::printf("reports, cold in a fresh process, then warm over %d runs (ms):\n", runs);
    std::printf("report       lang       cold  warm min    median  warm max     bytes\n");
    // Children write to the same output, so the header has to leave this process's buffer first;
    // otherwise it could appear after their rows when the output is a pipe or file.
    std::fflush(stdout);
    const std::string runsText = std::to_string(runs);
    for (const std::string &report : reports)
        for (const std::string &lang : langs) {
            // A new process for each pair keeps fonts and other cached state of one report from
            // warming the next.
            const pid_t pid = fork();
            if (pid == 0) {
                // Starts the running binary itself through the Linux link, independent of how
                // argv[0] was typed or of the current directory.
                execl("/proc/self/exe", argv[0], "--child", report.c_str(), lang.c_str(), runsText.c_str(),
                      static_cast<char *>(nullptr));
                // Reached only if execl fails. _exit leaves at once, without running the exit
                // handlers or flushing the buffers copied from the parent.
                _exit(127);
            }
            int status = 0;
            // Waiting here keeps the children strictly one after another, so they don't compete
            // for the processor and the rows come out in order.
            waitpid(pid, &status, 0);
        }
    return 0;
}
