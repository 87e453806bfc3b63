// Pictures of the calibration sheets with a result, and their PDF reports, for looking at by hand:
//   test_screens_calibration --gtest_also_run_disabled_tests --gtest_filter='*SheetShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png and /tmp/shots/<Screen>_<language>.pdf.
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "platform/print_service.h"
#include "platform/share_service.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"
#include "support/ui_driver.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;

// Fields are found by their position, so that the same steps work in every language.
void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    ASSERT_TRUE(testing_ui::setTextAt(screen, index, text)) << index;
}

void save(const QString &name, const QString &lang, const QByteArray &bytes)
{
    QFile f(u"/tmp/shots/%1_%2.pdf"_qs.arg(name, lang));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill,
           const std::function<void(ui::ToolScreen *)> &report = {})
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"tr"_qs, u"zh"_qs, u"ar"_qs, u"en"_qs}) {
        for (int width : {360, 1400}) {
            VelmoraApp root;
            root.resize(width, width < 800 ? 2600 : 1500);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            localizationController().setLocale(Locale(lang));
            testing_ui::settle(50);
            fill(screen);
            testing_ui::settle(200);
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(name).arg(width).arg(lang));
            // Anything that reaches past the window's width.
            for (QWidget *w : screen->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(screen) || w->parentWidget()->inherits("QAbstractScrollArea"))
                    continue;
                const QRect r(w->mapTo(&root, QPoint(0, 0)), w->size());
                bool inTable = false;
                for (QWidget *a = w; a && !inTable; a = a->parentWidget())
                    inTable = a->inherits("ui::SidewaysScroll");
                if (r.right() >= width + 1 && !inTable)
                    ADD_FAILURE() << name.toStdString() << " " << lang.toStdString() << " " << width << ": "
                                  << w->metaObject()->className() << " " << w->objectName().toStdString() << " right "
                                  << r.right();
            }
            if (report && width == 1400) {
                platform::FakePrintService print;
                platform::ScopedPrintService printScope(print);
                platform::FakeShareService share;
                platform::ScopedShareService shareScope(share);
                report(screen);
                for (const auto &job : print.jobs())
                    save(name, lang, job.bytes);
                for (const auto &shared : print.shared())
                    save(name, lang, shared.bytes);
            }
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace

TEST(CalibrationSheetShots, DISABLED_TxDcsRange)
{
    shoot(u"TxDcsRange"_qs, [] { return new TxDcsRangeScreen; },
          [](ui::ToolScreen *s) { static_cast<TxDcsRangeScreen *>(s)->calculateTable(); });
}

TEST(CalibrationSheetShots, DISABLED_Linearity)
{
    shoot(
        u"Linearity"_qs, [] { return new GeneralLinearityCalibrationScreen; },
        [](ui::ToolScreen *s) {
            // Span min, max, unit, tag, location, technician, then reference and measured per row.
            const QStringList measured{u"0.2"_qs, u"25.4"_qs, u"50.6"_qs, u"74.7"_qs, u"100.4"_qs};
            for (int i = 0; i < measured.size(); ++i)
                typeAt(s, 6 + 2 * i + 1, measured[i]);
            typeAt(s, 3, u"PT-101"_qs);
            static_cast<GeneralLinearityCalibrationScreen *>(s)->calculate();
        },
        [](ui::ToolScreen *s) { static_cast<GeneralLinearityCalibrationScreen *>(s)->exportPdf(); });
}

TEST(CalibrationSheetShots, DISABLED_Deadweight)
{
    shoot(u"Deadweight"_qs, [] { return new PressureGaugeDeadweightScreen; }, [](ui::ToolScreen *s) {
        // Area, g, tare, FS, class, then mass and indicated per point.
        for (const auto &[i, text] : std::initializer_list<std::pair<int, const char16_t *>>{
                 {0, u"490.873"}, {3, u"16"}, {5, u"5"}, {6, u"1.0"}, {7, u"10"}, {8, u"2.0"}, {9, u"20"}, {10, u"4.0"}})
            typeAt(s, i, QString::fromUtf16(text));
        static_cast<PressureGaugeDeadweightScreen *>(s)->calc();
    });
}

TEST(CalibrationSheetShots, DISABLED_TemperatureDeviation)
{
    shoot(
        u"TempDeviation"_qs, [] { return new DeviationCalibrationScreen; },
        [](ui::ToolScreen *s) {
            auto *screen = static_cast<DeviationCalibrationScreen *>(s);
            typeAt(s, 2, u"0.1"_qs);
            for (const auto &[ref, out] : std::initializer_list<std::pair<const char16_t *, const char16_t *>>{
                     {u"0", u"100.02"}, {u"100", u"138.60"}, {u"200", u"175.70"}}) {
                typeAt(s, 0, QString::fromUtf16(ref));
                typeAt(s, 1, QString::fromUtf16(out));
                screen->addRecord();
            }
        },
        [](ui::ToolScreen *s) { static_cast<DeviationCalibrationScreen *>(s)->exportPdf(); });
}
