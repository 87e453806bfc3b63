#include "support/report_examples.h"

#include "l10n/app_localizations.h"
#include "screens/calibration/alarm_switch_calibration_screen.h"
#include "screens/calibration/general_linearity_calibration_screen.h"
#include "screens/calibration/level_switch_calibration_screen.h"
#include "screens/calibration/temp_deviation_calibration_screen.h"
#include "screens/calibration/valve_stroke_calibration_screen.h"
#include "support/ui_driver.h"
#include "ui/kernel/accessibility.h"
#include "ui/fields/text_field.h"

#include <iterator>
#include <utility>
#include <vector>

namespace testing_ui {

namespace {

QString notA(const char *sheet)
{
    return u"not %1"_qs.arg(QString::fromLatin1(sheet));
}

} // namespace

QString alarmSwitchExample(ui::ToolScreen *screen, const QString &lahOff)
{
    auto *sheet = qobject_cast<AlarmSwitchCalibrationScreen *>(screen);
    if (!sheet)
        return notA("an alarm switch sheet");
    if (sheet->rowCount() != 0)
        return u"the sheet has %1 alarm rows already"_qs.arg(sheet->rowCount());
    sheet->selectTemplate(u"LAL / LAH"_qs);
    sheet->addTemplateAlarms();
    if (sheet->rowCount() != 2)
        return u"LAL / LAH added %1 rows, not 2"_qs.arg(sheet->rowCount());
    sheet->setRow(0, u"20"_qs, u"20.5"_qs, u"22"_qs);
    sheet->setRow(1, u"80"_qs, u"79.6"_qs, lahOff);
    sheet->calculate();
    if (!sheet->hasResult() || sheet->results().size() != 2)
        return u"the alarms gave no result"_qs;
    return {};
}

QString linearityExample(ui::ToolScreen *screen)
{
    auto *sheet = qobject_cast<GeneralLinearityCalibrationScreen *>(screen);
    if (!sheet)
        return notA("a linearity sheet");
    const AppLocalizations &l10n = AppLocalizations::of();
    const struct
    {
        QString reference, measured;
        bool up;
    } points[] = {{u"0"_qs, u"0.2"_qs, true},
                  {u"50"_qs, u"50.6"_qs, true},
                  {u"100"_qs, u"100.4"_qs, true},
                  {u"50"_qs, u"49.8"_qs, false},
                  {u"0"_qs, u"-0.1"_qs, false}};
    int n = 0;
    for (const auto &point : points) {
        ++n;
        const QString reference = ui::pointName(n, l10n.gen_msg_12());
        const QString measured = ui::pointName(n, l10n.gen_msg_13());
        const QString direction = ui::pointName(n, l10n.gen_msg_14());
        if (!typeInto(sheet, reference, point.reference))
            return u"no field %1"_qs.arg(reference);
        if (!typeInto(sheet, measured, point.measured))
            return u"no field %1"_qs.arg(measured);
        // By its value: a narrow sheet lists the short names.
        if (!chooseData(sheet, direction, int(point.up ? linearity::CalDirection::up : linearity::CalDirection::down)))
            return u"no direction to choose in %1"_qs.arg(direction);
    }
    sheet->calculate();
    // The page's calculate actions may have left a result of its default points.
    if (!sheet->hasResult() || sheet->result()->results.size() != std::size(points))
        return u"the points gave no result"_qs;
    for (size_t i = 0; i < std::size(points); ++i) {
        const linearity::CalPointResult &result = sheet->result()->results[i];
        if (result.meas != linearity::parse(points[i].measured)
            || (result.direction == linearity::CalDirection::up) != points[i].up)
            return u"point %1 was taken as %2"_qs.arg(i + 1).arg(result.meas);
    }
    return {};
}

QString deviationExample(ui::ToolScreen *screen)
{
    auto *sheet = qobject_cast<DeviationCalibrationScreen *>(screen);
    if (!sheet)
        return notA("a temperature deviation sheet");
    if (sheet->sensorType() != temp_deviation::SensorType::pt100)
        sheet->selectSensorType(temp_deviation::SensorType::pt100);
    // The reference temperature and the reading are the sheet's first two number fields.
    const auto fields = sheet->findChildren<ui::NumberField *>();
    if (fields.size() < 2)
        return u"%1 number fields, not the reference and the reading"_qs.arg(fields.size());
    for (const auto &[reference, measured] :
         {std::pair(u"100"_qs, u"138.60"_qs), std::pair(u"25"_qs, u"109.7347"_qs)}) {
        const size_t before = sheet->records().size();
        fields[0]->edit()->setText(reference);
        fields[1]->edit()->setText(measured);
        sheet->addRecord();
        if (sheet->records().size() != before + 1)
            return u"%1 at %2 was not recorded: %3"_qs.arg(measured, reference, sheet->errorText());
    }
    return {};
}

QString valveStrokeExample(ui::ToolScreen *screen)
{
    auto *sheet = qobject_cast<ValveStrokeCalibrationScreen *>(screen);
    if (!sheet)
        return notA("a valve stroke sheet");
    // The sheet opens with the sixth point's reading left for the technician.
    const std::vector<valve_stroke::RowText> rows = sheet->rowTexts();
    if (rows.size() != 6 || rows[5].command != u"50"_qs || !rows[5].stroke.isEmpty())
        return u"the sixth point is not the open 50 % one"_qs;
    sheet->removeRow(5);
    sheet->addRow(u"50"_qs, u"50.4"_qs);
    sheet->calculate();
    if (!sheet->hasResult())
        return u"the points gave no result"_qs;
    return {};
}

QString levelSwitchExample(ui::ToolScreen *screen)
{
    auto *sheet = qobject_cast<LevelSwitchCalibrationScreen *>(screen);
    if (!sheet)
        return notA("a level switch sheet");
    sheet->calculate();
    if (!sheet->hasResult())
        return u"the levels gave no result"_qs;
    return {};
}

} // namespace testing_ui
