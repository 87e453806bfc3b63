// Pictures of the level, valve and switch sheets with a result, for looking at by hand:
//   test_screens_calibration --gtest_also_run_disabled_tests --gtest_filter='*LevelSheetShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/delta_p_level_calib_screen.h"
#include "screens/calibration/displacer_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/radar_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"
#include "l10n/loader.h"
#include "pdf/poppler.h"
#include "platform/print_service.h"
#include "support/ui_driver.h"
#include "ui/hub_button.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;

// Fields and buttons are found by their position, so that the same steps work in every language.
void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    QList<QLineEdit *> edits;
    for (QLineEdit *e : screen->findChildren<QLineEdit *>())
        if (e->isVisibleTo(screen))
            edits << e;
    ASSERT_LT(index, edits.size());
    edits[index]->setText(text);
}

void pressAt(ui::ToolScreen *screen, int index = 0)
{
    QList<ui::HubButton *> buttons;
    for (ui::HubButton *b : screen->findChildren<ui::HubButton *>())
        if (b->isVisibleTo(screen))
            buttons << b;
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
}

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill, int height = 1000)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"tr"_qs, u"zh"_qs, u"ar"_qs}) {
        for (int width : {360, 1400}) {
            VelmoraApp root;
            root.resize(width, height);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            testing_ui::settle(50);
            fill(screen);
            testing_ui::settle(200);
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(name).arg(width).arg(lang));
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace

TEST(LevelSheetShots, DISABLED_Displacer)
{
    shoot(u"Displacer"_qs, [] { return new DisplacerCalibrationScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"1000"_qs);
        typeAt(s, 1, u"100"_qs);
        typeAt(s, 2, u"1000"_qs);
        pressAt(s);
    });
}

TEST(LevelSheetShots, DISABLED_DeltaPLevel)
{
    shoot(u"DeltaPLevel"_qs, [] { return new DeltaPLevelCalibScreen; }, [](ui::ToolScreen *) {}, 1600);
}

TEST(LevelSheetShots, DISABLED_ValveStroke)
{
    shoot(u"ValveStroke"_qs, [] { return new ValveStrokeCalibrationScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 11, u"50.4"_qs);
        pressAt(s);
    }, 1300);
}

TEST(LevelSheetShots, DISABLED_LevelSwitch)
{
    shoot(u"LevelSwitch"_qs, [] { return new LevelSwitchCalibrationScreen; }, [](ui::ToolScreen *s) { pressAt(s); }, 1400);
}

// The reports as PDF files and page pictures, beside the screenshots.
TEST(LevelSheetShots, DISABLED_Reports)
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
            s.removeRow(5);
            s.calculate();
            s.exportPdf();
            save(u"ValveStrokeReport"_qs);
        }
        {
            AlarmSwitchCalibrationScreen s;
            s.selectTemplate(u"LAL / LAH"_qs);
            s.addTemplateAlarms();
            s.setRow(0, u"20"_qs, u"20.5"_qs, u"22"_qs);
            s.setRow(1, u"80"_qs, u"79.6"_qs, u""_qs);
            s.calculate();
            s.exportPdf();
            save(u"AlarmSwitchReport"_qs);
        }
        {
            LevelSwitchCalibrationScreen s;
            s.calculate();
            s.exportPdf();
            save(u"LevelSwitchReport"_qs);
        }
    }
    localizationController().setLocale(Locale(u"tr"_qs));
}

TEST(LevelSheetShots, DISABLED_AlarmSwitch)
{
    shoot(u"AlarmSwitch"_qs, [] { return new AlarmSwitchCalibrationScreen; }, [](ui::ToolScreen *s) {
        auto *alarm = static_cast<AlarmSwitchCalibrationScreen *>(s);
        alarm->selectTemplate(u"LAL / LAH"_qs);
        alarm->addTemplateAlarms();
        alarm->setRow(0, u"20"_qs, u"20.5"_qs, u"22"_qs);
        alarm->setRow(1, u"80"_qs, u"79.6"_qs, u""_qs);
        alarm->calculate();
    }, 1500);
}

TEST(LevelSheetShots, DISABLED_Radar)
{
    shoot(u"Radar"_qs, [] { return new RadarCalibrationScreen; }, [](ui::ToolScreen *s) {
        for (int i = 0; i < 6; ++i)
            typeAt(s, i, QStringList{u"3000"_qs, u"2000"_qs, u"200"_qs, u"0"_qs, u"300"_qs, u"100"_qs}[i]);
        pressAt(s);
    }, 1500);
}
