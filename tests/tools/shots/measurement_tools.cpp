// Pictures of the measurement tools with a computed result, for looking at by hand:
//   shots MeasurementToolShots
// writes /tmp/shots/<Screen>_<width>_<language>.png.
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/localization_controller.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "screens/measurement/orifice_flow_calculator_screen.h"
#include "screens/measurement/pt100_screen.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "screens/measurement/tx_calculate_screen.h"
#include "support/ui_driver.h"
#include "tools/hold.h"
#include "tools/shots/tool_shots.h"

#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fill = std::function<void(ui::ToolScreen *)>;
using testing_ui::pressAt;
using testing_ui::typeAt;

void shoot(const QString &name, const std::function<ui::ToolScreen *()> &make, const Fill &fill)
{
    testing_ui::shoot(name, make, fill, {u"en"_qs, u"ar"_qs, u"de"_qs}, {360, 1200});
}

} // namespace

TEST(MeasurementToolShots, ControlValve)
{
    shoot(u"ControlValve"_qs, [] { return new ControlValveCalculatorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        typeAt(s, 1, u"1.1"_qs);
        typeAt(s, 2, u"1"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, OrificeFlow)
{
    shoot(u"OrificeFlow"_qs, [] { return new OrificeFlowCalculatorScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"2500"_qs);
        typeAt(s, 1, u"100"_qs);
        typeAt(s, 2, u"50"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, OrificeFlowWithoutDiagram)
{
    VelmoraApp root;
    root.resize(360, 1400);
    root.show();
    root.navigator()->push(new OrificeFlowCalculatorScreen(u":/no/such.png"_qs));
    tools::hold(200);
    QDir().mkpath(u"/tmp/shots"_qs);
    root.grab().save(u"/tmp/shots/OrificeFlowMissing_360_tr.png"_qs);
    root.navigator()->pop();
    root.navigator()->push(new OrificeFlowCalculatorScreen);
    tools::hold(200);
    root.grab().save(u"/tmp/shots/OrificeFlowTall_360_tr.png"_qs);
}

TEST(MeasurementToolShots, Thermocouple)
{
    shoot(u"Thermocouple"_qs, [] { return new ThermocoupleConverterScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100,5"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, Pt100)
{
    shoot(u"Pt100"_qs, [] { return new Pt100UI; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"100"_qs);
        pressAt(s);
    });
}

TEST(MeasurementToolShots, TxCalculate)
{
    shoot(u"TxCalculate"_qs, [] { return new TxCalculateScreen; }, [](ui::ToolScreen *s) {
        auto *ma = s->findChildren<QLineEdit *>().at(5);
        ma->setFocus();
        QTest::keyClicks(ma, u"12"_qs);
    });
}
