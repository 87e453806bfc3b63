// Pictures of the calibration sheets with a result, and their PDF reports, for looking at by hand:
//   shots CalibrationSheetShots
// writes <Screen>_<width>_<language>.png and <Screen>_<language>.pdf (calibration_shots.h says where).
#include "calibration_shots.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/tx_dcs_range_screen.h"

using calibration_shots::shoot;
using calibration_shots::typeAt;

TEST(CalibrationSheetShots, TxDcsRange)
{
    shoot(u"TxDcsRange"_qs, [] { return new TxDcsRangeScreen; },
          [](ui::ToolScreen *s) { static_cast<TxDcsRangeScreen *>(s)->calculateTable(); });
}

TEST(CalibrationSheetShots, Linearity)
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

TEST(CalibrationSheetShots, Deadweight)
{
    shoot(u"Deadweight"_qs, [] { return new PressureGaugeDeadweightScreen; }, [](ui::ToolScreen *s) {
        // Area, g, tare, FS, class, then mass and indicated per point.
        for (const auto &[i, text] : std::initializer_list<std::pair<int, const char16_t *>>{
                 {0, u"490.873"}, {3, u"16"}, {5, u"5"}, {6, u"1.0"}, {7, u"10"}, {8, u"2.0"}, {9, u"20"}, {10, u"4.0"}})
            typeAt(s, i, QString::fromUtf16(text));
        static_cast<PressureGaugeDeadweightScreen *>(s)->calc();
    });
}

TEST(CalibrationSheetShots, TemperatureDeviation)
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
