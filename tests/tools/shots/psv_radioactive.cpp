// Pictures of the safety valve sheet's tabs and the radiometric sheet with results, and their
// PDF reports, for looking at by hand:
//   shots PsvRadioactiveShots
// writes /tmp/shots/<name>_<width>_<language>.png and /tmp/shots/<Screen>_<language>.pdf.
#include "l10n/loader.h"
#include "l10n/locale.h"
#include "l10n/localization_controller.h"
#include "platform/print_service.h"
#include "screens/calibration/psv_combined_screen.h"
#include "screens/calibration/radioactive_calibration_pro.h"
#include "tools/shots/tool_shots.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QStringList kLanguages{u"tr"_qs, u"zh"_qs, u"ar"_qs};

void filledTest(ui::ToolScreen *page, int tab)
{
    auto *screen = static_cast<PsvCombinedScreen *>(page);
    screen->showTab(1);
    // Set tolerance, blowdown tolerance, medium, temperature, notes, date, then row 1.
    testing_ui::typeAt(screen, 4, u"Ring adjusted"_qs);
    testing_ui::typeAt(screen, 5, u"2025-12-28"_qs);
    testing_ui::typeAt(screen, 6, u"10,15"_qs);
    testing_ui::typeAt(screen, 7, u"10,3"_qs);
    testing_ui::typeAt(screen, 8, u"9.4"_qs);
    testing_ui::typeAt(screen, 9, u"sealed"_qs);
    screen->showTab(tab);
}

void savePdf(const QString &name, const QString &lang, const std::function<void(platform::PrintService &)> &make)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(lang)));
    platform::FakePrintService printer;
    platform::ScopedPrintService scope(printer);
    make(printer);
    if (printer.jobs().isEmpty())
        return;
    QFile f(u"/tmp/shots/%1_%2.pdf"_qs.arg(name, lang));
    if (f.open(QIODevice::WriteOnly))
        f.write(printer.jobs().last().bytes);
}

} // namespace

TEST(PsvRadioactiveShots, Pictures)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    const auto tall = [](int width) { return width < 800 ? 2400 : 1500; };
    for (int tab = 0; tab < 4; ++tab)
        testing_ui::shoot(u"PsvCombinedScreen_tab%1"_qs.arg(tab), [] { return new PsvCombinedScreen; },
                          [tab](ui::ToolScreen *s) { filledTest(s, tab); }, kLanguages, {360, 1400}, tall);
    testing_ui::shoot(u"RadioactiveCalibrationPro"_qs, [] { return new RadioactiveCalibrationPro; }, [](ui::ToolScreen *) {}, kLanguages,
                      {360, 1400}, [](int width) { return width < 800 ? 3400 : 2200; });
    for (const QString &lang : kLanguages) {
        savePdf(u"PsvCombinedScreen"_qs, lang, [](platform::PrintService &) {
            PsvCombinedScreen s;
            filledTest(&s, 0);
            s.printPdf();
        });
        savePdf(u"RadioactiveCalibrationPro"_qs, lang, [](platform::PrintService &) {
            RadioactiveCalibrationPro s;
            s.exportPdf();
        });
    }
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    localizationController().setLocale(Locale(u"tr"_qs));
}
