// Pictures of the measurement tools with a computed result, for looking at by hand:
//   test_screens_measurement --gtest_also_run_disabled_tests --gtest_filter='*ToolShots*'
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "app/localization_controller.h"
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "screens/measurement/tx_calculate_screen.h"
#include "support/ui_driver.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;

// Fields are found by their position, so that the same steps work in every language.
void typeAt(ui::ToolScreen *screen, int index, const QString &text)
{
    // A failed assertion leaves this helper only, so the steps after it still run; the index in
    // the message tells which field was not found.
    ASSERT_TRUE(testing_ui::setTextAt(screen, index, text)) << index;
}

// The index-th visible button of the page's body (the app bar's tool buttons left out).
void pressAt(ui::ToolScreen *screen, int index = 0)
{
    QList<QAbstractButton *> buttons;
    // The search goes through all levels of the page. Hidden buttons are skipped because they
    // would shift the index, and isVisibleTo() asks about visibility relative to the screen, not
    // whether the window itself is on display.
    for (QAbstractButton *b : screen->findChildren<QAbstractButton *>())
        if (!b->inherits("QToolButton") && !b->inherits("QCheckBox") && b->isVisibleTo(screen))
            buttons << b;
    // Being fatal, this returns before the list is read past its end.
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
}

// Takes six pictures, three languages at a phone and a desktop width. As make runs once for each
// picture, it has to return a new screen every time, and fill must not depend on any translated
// text.
void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill)
{
    QDir().mkpath(u"/tmp/shots"_qs);
    for (const QString &lang : {u"en"_qs, u"ar"_qs, u"de"_qs}) {
        for (int width : {360, 1200}) {
            // A fresh app for each picture keeps typed values and page history out of the next
            // one.
            VelmoraApp root;
            root.resize(width, 900);
            root.show();
            ui::ToolScreen *screen = make();
            root.navigator()->push(screen);
            // The language changes while the screen is already on show, so the picture is of a
            // page that was retranslated, and the wait lets the new texts settle before fill looks
            // for fields.
            localizationController().setLocale(Locale(lang));
            testing_ui::settle(50);
            fill(screen);
            testing_ui::settle(200);
            // Each arg() call fills the lowest marker left, so the order is name, width, language,
            // as in ControlValve_360_en.png.
            root.grab().save(u"/tmp/shots/%1_%2_%3.png"_qs.arg(name).arg(width).arg(lang));
            localizationController().setLocale(Locale(u"tr"_qs));
        }
    }
}

} // namespace

TEST(MeasurementToolShots, DISABLED_ControlValve)
{
    shoot(u"ControlValve"_qs, [] { return new ControlValveCalculatorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        typeAt(s, 1, u"1.1"_qs);
        typeAt(s, 2, u"1"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, DISABLED_OrificeFlow)
{
    shoot(u"OrificeFlow"_qs, [] { return new OrificeFlowCalculatorScreen; }, [](ui::ToolScreen *s) {
        // These are the numbers of the worked example in the orifice tests, 97.945 m³/h with the
        // other fields left alone.
        typeAt(s, 0, u"2500"_qs);
        typeAt(s, 1, u"100"_qs);
        typeAt(s, 2, u"50"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, DISABLED_OrificeFlowWithoutDiagram)
{
    // shoot() is not used because two different screens are wanted in one language. No locale is
    // set here, so the "tr" in the file names holds as long as Turkish is the current one.
    VelmoraApp root;
    root.resize(360, 1400);
    root.show();
    root.navigator()->push(new OrificeFlowCalculatorScreen(u":/no/such.png"_qs));
    testing_ui::settle(200);
    QDir().mkpath(u"/tmp/shots"_qs);
    root.grab().save(u"/tmp/shots/OrificeFlowMissing_360_tr.png"_qs);
    root.navigator()->pop();
    root.navigator()->push(new OrificeFlowCalculatorScreen);
    testing_ui::settle(200);
    root.grab().save(u"/tmp/shots/OrificeFlowTall_360_tr.png"_qs);
}

TEST(MeasurementToolShots, DISABLED_Thermocouple)
{
    shoot(u"Thermocouple"_qs, [] { return new ThermocoupleConverterScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100,5"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, DISABLED_Pt100)
{
    shoot(u"Pt100"_qs, [] { return new Pt100UI; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, DISABLED_TxCalculate)
{
    shoot(u"TxCalculate"_qs, [] { return new TxCalculateScreen; }, [](ui::ToolScreen *s) {
        // The index counts line edits that are hidden as well, so adding a field ahead of this one
        // in the page moves it.
        auto *ma = s->findChildren<QLineEdit *>().at(5);
        ma->setFocus();
        // Real key presses go through the field's editing signals, and no button is pressed
        // afterwards: the result has to come from the typing alone.
        QTest::keyClicks(ma, u"12"_qs);
    });
}
