// Pictures of the flow, analytical, weighing and speed sheets with a result, for looking at by
// hand:
//   shots AnalyticalShots
#include "calibration_shots.h"
#include "screens/calibration/analyzer_calibration_screen.h"
#include "screens/calibration/gas_detector_calibration_screen.h"
#include "screens/calibration/load_cell_calibration_screen.h"
#include "screens/calibration/mass_flow_calibration_screen.h"
#include "screens/calibration/ph_calibration_screen.h"
#include "screens/calibration/tacho_ppr_validation_screen.h"
#include "screens/calibration/ultrasonic_flow_screen.h"
#include "ui/page/expansion_tile.h"
#include "ui/fields/text_field.h"

using calibration_shots::shoot;
using calibration_shots::typeAt;

TEST(AnalyticalShots, Ph)
{
    shoot(u"Ph"_qs, [] { return new PhCalibrationScreen; }, [](ui::ToolScreen *s) {
        typeAt(s, 0, u"177"_qs);
        typeAt(s, 1, u"0"_qs);
        typeAt(s, 2, u"-170"_qs);
        static_cast<PhCalibrationScreen *>(s)->calc();
    });
}

TEST(AnalyticalShots, LoadCell)
{
    shoot(u"LoadCell"_qs, [] { return new LoadCellCalibrationScreen; }, [](ui::ToolScreen *s) {
        auto *screen = static_cast<LoadCellCalibrationScreen *>(s);
        for (const auto &[key, text] : std::initializer_list<std::pair<const char16_t *, const char16_t *>>{
                 {u"fs_load", u"100"}, {u"v_exc", u"10"}, {u"l1", u"0"}, {u"y1", u"0"}, {u"l2", u"50"},
                 {u"y2", u"1.0001"}, {u"l3", u"100"}, {u"y3", u"2"}, {u"test_load", u"50"}, {u"center_y", u"1.0001"},
                 {u"corner_a", u"1.0011"}, {u"corner_b", u"0.9991"}, {u"y_t1", u"2"}, {u"t1_min", u"1"},
                 {u"y_t2", u"2.001"}, {u"t2_min", u"30"}})
            screen->field(QString::fromUtf16(key))->setText(QString::fromUtf16(text));
        screen->calc();
    });
}

TEST(AnalyticalShots, Tacho)
{
    shoot(u"Tacho"_qs, [] { return new TachoPprValidationScreen; }, [](ui::ToolScreen *s) {
        // RPM_ref, gate, pulses, frequency, period, RPM_meas, PPR_nom, ppm, M, f_tb, tick.
        typeAt(s, 0, u"1500"_qs);
        typeAt(s, 2, u"25000"_qs);
        typeAt(s, 3, u"2500"_qs);
        typeAt(s, 5, u"1480"_qs);
        typeAt(s, 6, u"100"_qs);
        typeAt(s, 10, u"100"_qs);
        static_cast<TachoPprValidationScreen *>(s)->calc();
    });
}

TEST(AnalyticalShots, Analyzer)
{
    shoot(u"Analyzer"_qs, [] { return new AnalyzerCalibrationScreen; }, [](ui::ToolScreen *s) {
        auto *screen = static_cast<AnalyzerCalibrationScreen *>(s);
        screen->field(u"mv_pH4"_qs)->setText(u"177.5"_qs);
        screen->field(u"mv_pH7"_qs)->setText(u"0"_qs);
        screen->field(u"mv_pH10"_qs)->setText(u"-177.5"_qs);
        screen->calculate();
    });
}

TEST(AnalyticalShots, MassFlow)
{
    shoot(u"MassFlow"_qs, [] { return new MassFlowCalibrationScreen; }, [](ui::ToolScreen *s) {
        const char16_t *values[] = {u"10", u"10.2", u"50", u"50.5", u"100", u"100.6", u"0", u"0.1"};
        for (int i = 0; i < 8; ++i)
            typeAt(s, 2 + i, QString::fromUtf16(values[i]));
        static_cast<MassFlowCalibrationScreen *>(s)->calculate();
    });
}

TEST(AnalyticalShots, GasDetector)
{
    shoot(u"GasDetector"_qs, [] { return new GasDetectorCalibrationScreen; }, [](ui::ToolScreen *s) {
        s->findChild<ui::ExpansionTile *>()->setExpanded(true);
        // Zero gas and signal, span gas and signal, third gas and signal, measured.
        typeAt(s, 4, u"26"_qs);
        typeAt(s, 5, u"12"_qs);
        typeAt(s, 6, u"60"_qs);
        static_cast<GasDetectorCalibrationScreen *>(s)->calculate();
    });
}

TEST(AnalyticalShots, Ultrasonic)
{
    shoot(u"Ultrasonic"_qs, [] { return new UltrasonicFlowScreen; }, [](ui::ToolScreen *s) {
        // OD, wall, density, viscosity, sound speed, angle, path count, Δt, target flow.
        typeAt(s, 8, u"20"_qs);
        static_cast<UltrasonicFlowScreen *>(s)->calcTransit();
    });
}
