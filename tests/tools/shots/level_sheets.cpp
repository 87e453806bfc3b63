// Pictures of the level, valve and switch sheets with a result, for looking at by hand:
//   shots LevelSheetShots
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"
#include "screens/calibration/level_sheets_cases.h"
#include "support/ui_driver.h"
#include "tools/hold.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

void shoot(const level_sheets::SheetCase &sheet)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"tr"_qs, u"zh"_qs, u"ar"_qs}) {
        for (int width : {360, 1400}) {
            VelmoraApp root;
            root.resize(width, sheet.height);
            root.show();
            ui::ToolScreen *screen = sheet.make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            tools::hold(50);
            EXPECT_EQ(sheet.fill(screen), QString()) << qPrintable(sheet.name);
            tools::hold(200);
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(sheet.name).arg(width).arg(lang));
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace

TEST(LevelSheetShots, Screens)
{
    for (const level_sheets::SheetCase &sheet : level_sheets::sheetCases())
        shoot(sheet);
}

// The reports as PDF files and page pictures, beside the screenshots.
TEST(LevelSheetShots, Reports)
{
    platform::FakePrintService printer;
    platform::ScopedPrintService scoped(printer);
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"en"_qs, u"ar"_qs}) {
        l10n::installCatalogue(lookupAppLocalizations(Locale(lang)));
        const auto save = [&](const QString &name) {
            ASSERT_FALSE(printer.jobs().isEmpty());
            const QByteArray bytes = printer.jobs().last().bytes;
            QFile f(u"/tmp/shots/%1_%2.pdf"_qs.arg(name, lang));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
            poppler::render(bytes, 1, 80).save(u"/tmp/shots/%1_%2_pdf.png"_qs.arg(name, lang));
        };
        {
            ValveStrokeCalibrationScreen s;
            ASSERT_EQ(testing_ui::valveStrokeExample(&s), QString());
            s.exportPdf();
            save(u"ValveStrokeReport"_qs);
        }
        {
            AlarmSwitchCalibrationScreen s;
            ASSERT_EQ(testing_ui::alarmSwitchExample(&s), QString());
            s.exportPdf();
            save(u"AlarmSwitchReport"_qs);
        }
        {
            LevelSwitchCalibrationScreen s;
            ASSERT_EQ(testing_ui::levelSwitchExample(&s), QString());
            s.exportPdf();
            save(u"LevelSwitchReport"_qs);
        }
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}
