#include "calibration_test_support.h"
#include "platform/clipboard.h"
#include "screens/calibration/analyzer_calibration_screen.h"
#include "screens/calibration/gas_detector_calibration_screen.h"
#include "screens/calibration/load_cell_calibration_screen.h"
#include "screens/calibration/mass_flow_calibration_screen.h"
#include "screens/calibration/ph_calibration_screen.h"
#include "screens/calibration/tacho_ppr_validation_screen.h"
#include "screens/calibration/ultrasonic_flow_screen.h"
#include "support/ui_driver.h"
#include "ui/page/expansion_tile.h"
#include "ui/frame/snack_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Every field of the seven sheets filled with malformed text, every button pressed, in every
// module and mode: the sheets answer with their messages and never fail.
TEST(CalibrationMalformedInput, FlowAnalyticalWeighingAndSpeedSheets)
{
    calibration_test::useLanguage("en");
    platform::FakeClipboard clip;
    platform::ScopedClipboard clipScope(clip);
    const std::function<ui::ToolScreen *()> sheets[] = {
        [] { return new PhCalibrationScreen; },           [] { return new LoadCellCalibrationScreen; },
        [] { return new TachoPprValidationScreen; },      [] { return new MassFlowCalibrationScreen; },
        [] { return new GasDetectorCalibrationScreen; },  [] { return new UltrasonicFlowScreen; },
        [] { return new AnalyzerCalibrationScreen; },
    };
    const QString inputs[] = {u"abc"_qs,  u"1e400"_qs, u"-1e400"_qs, u"NaN"_qs,    u"-Infinity"_qs, u"1,2,3"_qs,
                              u"   "_qs,  u"-"_qs,     u"."_qs,      u"1e-320"_qs, u"٣"_qs,         u"🙂"_qs,
                              u"0"_qs,    u"-0"_qs,    u"1.7976931348623157e308"_qs, QString()};
    const auto pressAll = [&inputs](ui::ToolScreen *screen) {
        for (const QString &text : inputs) {
            for (QLineEdit *e : screen->findChildren<QLineEdit *>())
                if (e->isVisibleTo(screen))
                    e->setText(text);
            for (QPushButton *b : screen->findChildren<QPushButton *>())
                if (b->isVisibleTo(screen) && b->isEnabled() && !b->text().isEmpty())
                    b->click();
            for (QAbstractButton *b : screen->calculateActions())
                if (b->isVisibleTo(screen))
                    b->click();
            testing_ui::settle();
        }
    };
    for (const auto &make : sheets) {
        std::unique_ptr<ui::ToolScreen> screen(make());
        screen->resize(800, 2000);
        screen->show();
        for (auto *tile : screen->findChildren<ui::ExpansionTile *>())
            tile->setExpanded(true);
        if (auto *analyzer = qobject_cast<AnalyzerCalibrationScreen *>(screen.get())) {
            for (const analyzer::Group &g : analyzer::groups())
                for (const analyzer::Module &m : g.modules) {
                    analyzer->chooseGroup(g.key);
                    analyzer->chooseModule(m.key);
                    pressAll(screen.get());
                    analyzer->copyResult();
                }
        } else if (auto *ultra = qobject_cast<UltrasonicFlowScreen *>(screen.get())) {
            pressAll(screen.get());
            ultra->setMode(UltrasonicFlowScreen::Mode::Doppler);
            pressAll(screen.get());
        } else {
            pressAll(screen.get());
        }
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
    }
    calibration_test::useLanguage("tr");
}
