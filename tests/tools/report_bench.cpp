// Times building the valve leakage report and writing its PDF bytes: the first run (fonts loaded
// and registered) and the median and worst of the runs after it.
//   report_bench [runs]
#include "l10n/loader.h"
#include "platform/font_source.h"
#include "screens/measurement/valve_leakage_screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    valve_leakage::ReportData data;
    data.tag = u"6-XCV-505-B"_qs;
    data.manufacturer = u"Q.V.R. Valve"_qs;
    data.serial = u"12345"_qs;
    data.cv = u"15.6"_qs;
    data.size = u"2"_qs;
    data.measured = u"1.2"_qs;
    data.limit = 1.411488;
    data.pass = true;

    for (const char *lang : {"en", "ar", "zh"}) {
        const auto l10n = lookupAppLocalizations(Locale(QString::fromLatin1(lang)));
        const valve_leakage::ReportTexts texts = valve_leakage::ReportTexts::from(*l10n);
        size_t bytes = 0;
        const double first = runOnce(data, texts, bytes);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(runOnce(data, texts, bytes));
        std::sort(times.begin(), times.end());
        std::printf("valve report (%s): first %.1f ms, then median %.1f ms, worst %.1f ms over %d runs, %zu bytes\n",
                    lang, first, times[times.size() / 2], times.back(), runs, bytes);
    }
    return 0;
}
