#include "calibration_test_support.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/snack_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Every field of the four sheets filled with malformed text, every button pressed: the sheets
// answer with their messages and never fail.
TEST(CalibrationMalformedInput, EveryFieldEveryButton)
{
    calibration_test::useLanguage("en");
    platform::FakePrintService print;
    platform::ScopedPrintService printScope(print);
    platform::FakeFontSource fonts;
    platform::ScopedFontSource fontScope(fonts);
    const std::function<ui::ToolScreen *()> sheets[] = {
        [] { return new TxDcsRangeScreen; },
        [] { return new GeneralLinearityCalibrationScreen; },
        [] { return new PressureGaugeDeadweightScreen; },
        [] { return new DeviationCalibrationScreen; },
    };
    const QString inputs[] = {u"abc"_qs,  u"1e400"_qs, u"-1e400"_qs, u"NaN"_qs,      u"-Infinity"_qs, u"1,2,3"_qs,
                              u"   "_qs,  u"-"_qs,     u"."_qs,      u"1e-320"_qs,   u"٣"_qs,         u"🙂"_qs,
                              u"0"_qs,    u"-0"_qs,    u"1.7976931348623157e308"_qs};
    for (const auto &make : sheets) {
        std::unique_ptr<ui::ToolScreen> screen(make());
        screen->resize(800, 2000);
        screen->show();
        for (const QString &text : inputs) {
            for (QLineEdit *e : screen->findChildren<QLineEdit *>())
                if (e->isVisibleTo(screen.get()))
                    e->setText(text);
            for (QPushButton *b : screen->findChildren<QPushButton *>())
                if (b->isVisibleTo(screen.get()) && b->isEnabled())
                    b->click();
            testing_ui::settle();
        }
        if (ui::SnackBar *bar = ui::SnackBar::current())
            bar->dismiss();
    }
    calibration_test::useLanguage("tr");
}
