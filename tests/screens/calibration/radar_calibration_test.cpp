#include "screens/calibration/radar_calibration.h"
#include "screens/calibration/radar_calibration_screen.h"

#include "core/decimal_text.h"
#include "level_sheets_fixture.h"
#include "support/result_rules.h"
#include "support/screen_fixture.h"
#include "ui/page/result_value.h"

using namespace radar;

namespace {

QStringList columnOf(const Outcome &o, int c)
{
    QStringList out;
    for (const Row &r : o.rows)
        out << cells(r).value(c);
    return out;
}

Inputs cylinder(const QString &vessel)
{
    Inputs in;
    in.vesselType = vessel;
    in.tankHeight = u"3000"_qs;
    in.tankDiameter = u"2000"_qs;
    in.nozzleLength = u"200"_qs;
    in.offset = u"0"_qs;
    in.deadZoneTop = u"300"_qs;
    in.deadZoneBottom = u"100"_qs;
    return in;
}

Inputs interface(const QString &upper, const QString &lower)
{
    Inputs in;
    in.measType = u"radar_meas_3"_qs;
    in.probeLength = u"2000"_qs;
    in.deadZoneTop = u"50"_qs;
    in.deadZoneBottom = u"0"_qs;
    in.upperDielectric = upper;
    in.lowerDielectric = lower;
    return in;
}

QString mmText(double v)
{
    return core::toFixed(v, 1);
}

const QStringList kCurrents{u"4.00"_qs, u"8.00"_qs, u"12.00"_qs, u"16.00"_qs, u"20.00"_qs};
const QStringList kNoVolume(5, u"-"_qs);

} // namespace

TEST(RadarModel, NonContactVolumes)
{
    for (const QString &vessel : {u"radar_vessel_1"_qs, u"radar_vessel_2"_qs}) {
        const Outcome o = calculate(cylinder(vessel));
        EXPECT_EQ(o.result, Message::None);
        EXPECT_EQ(mmText(o.used.range), u"2400.0"_qs);
        EXPECT_EQ(columnOf(o, 1), (QStringList{u"500.0"_qs, u"1100.0"_qs, u"1700.0"_qs, u"2300.0"_qs, u"2900.0"_qs}));
        EXPECT_EQ(columnOf(o, 2), kCurrents);
        EXPECT_EQ(columnOf(o, 3), (QStringList{u"1.571"_qs, u"3.456"_qs, u"5.341"_qs, u"7.226"_qs, u"9.111"_qs}));
    }
    Inputs manual = cylinder(u"radar_vessel_5"_qs);
    EXPECT_EQ(columnOf(calculate(manual), 3), kNoVolume);
    Inputs noDiameter = cylinder(u"radar_vessel_1"_qs);
    noDiameter.tankDiameter.clear();
    EXPECT_EQ(columnOf(calculate(noDiameter), 1).last(), u"2900.0"_qs);
    EXPECT_EQ(columnOf(calculate(noDiameter), 3), kNoVolume);

    Inputs sphere;
    sphere.vesselType = u"radar_vessel_4"_qs;
    sphere.tankHeight = u"2000"_qs;
    sphere.sphereDiameter = u"2000"_qs;
    EXPECT_EQ(columnOf(calculate(sphere), 1), (QStringList{u"0.0"_qs, u"500.0"_qs, u"1000.0"_qs, u"1500.0"_qs, u"2000.0"_qs}));
    EXPECT_EQ(columnOf(calculate(sphere), 3), (QStringList{u"0.000"_qs, u"0.654"_qs, u"2.094"_qs, u"3.534"_qs, u"4.189"_qs}));
    sphere.tankHeight = u"2500"_qs;
    EXPECT_EQ(columnOf(calculate(sphere), 3).value(1), u"0.972"_qs);
    EXPECT_EQ(columnOf(calculate(sphere), 3).value(4), u"4.189"_qs);

    Inputs prism;
    prism.vesselType = u"radar_vessel_3"_qs;
    prism.tankHeight = u"2000"_qs;
    prism.prismWidth = u"1000"_qs;
    prism.prismLength = u"2000"_qs;
    prism.nozzleLength = u"100"_qs;
    prism.offset = u"50"_qs;
    prism.deadZoneTop = u"100"_qs;
    prism.deadZoneBottom = u"50"_qs;
    const Outcome p = calculate(prism);
    EXPECT_EQ(mmText(p.used.range), u"1700.0"_qs);
    EXPECT_EQ(columnOf(p, 1), (QStringList{u"250.0"_qs, u"675.0"_qs, u"1100.0"_qs, u"1525.0"_qs, u"1950.0"_qs}));
    EXPECT_EQ(columnOf(p, 3), (QStringList{u"0.500"_qs, u"1.350"_qs, u"2.200"_qs, u"3.050"_qs, u"3.900"_qs}));
}

TEST(RadarModel, NonContactMessages)
{
    EXPECT_EQ(calculate({}).result, Message::TankHeight);
    Inputs in = cylinder(u"radar_vessel_2"_qs);
    in.tankDiameter = u"0"_qs;
    EXPECT_EQ(calculate(in).result, Message::TankDiameter);
    in.vesselType = u"radar_vessel_3"_qs;
    in.prismWidth = u"1000"_qs;
    EXPECT_EQ(calculate(in).result, Message::PrismDimensions);
    in.vesselType = u"radar_vessel_4"_qs;
    EXPECT_EQ(calculate(in).result, Message::SphereDiameter);
    in = cylinder(u"radar_vessel_1"_qs);
    in.offset = u"2600"_qs; // 3000 - 200 - 300 - 100 - 2600 = -200
    EXPECT_EQ(calculate(in).result, Message::RangeNotPositive);
    in.offset = u"2400"_qs; // exactly 0
    EXPECT_EQ(calculate(in).result, Message::RangeNotPositive);
    in.offset = u"1500,5"_qs;
    EXPECT_EQ(mmText(calculate(in).used.range), u"899.5"_qs);
    // The offset is signed; a negative nozzle or dead zone would lift the full level past the top.
    in.offset = u"-100"_qs;
    EXPECT_EQ(mmText(calculate(in).used.range), u"2500.0"_qs);
    in = cylinder(u"radar_vessel_1"_qs);
    in.deadZoneBottom = u"-1"_qs;
    EXPECT_EQ(calculate(in).result, Message::DeadZoneNegative);
    in.deadZoneBottom = u"0"_qs;
    EXPECT_EQ(calculate(in).result, Message::None);
    in.nozzleLength = u"-1"_qs;
    EXPECT_EQ(calculate(in).result, Message::None);
    EXPECT_TRUE(calculate(in).rows.empty());
}

TEST(RadarModel, GuidedWave)
{
    Inputs level;
    level.measType = u"radar_meas_2"_qs;
    level.probeLength = u"2000"_qs;
    level.deadZoneTop = u"50"_qs;
    level.deadZoneBottom = u"50"_qs;
    const Outcome o = calculate(level);
    EXPECT_EQ(mmText(o.used.range), u"1900.0"_qs);
    EXPECT_EQ(columnOf(o, 1), (QStringList{u"50.0"_qs, u"525.0"_qs, u"1000.0"_qs, u"1475.0"_qs, u"1950.0"_qs}));
    EXPECT_EQ(columnOf(o, 3), kNoVolume);
    level.deadZoneTop = u"-1"_qs;
    EXPECT_EQ(calculate(level).result, Message::DeadZoneNegative);
    level.probeLength.clear();
    EXPECT_EQ(calculate(level).result, Message::ProbeLength);

    struct Case
    {
        QString upper, lower;
        Message warning;
        std::optional<double> thickness;
        bool rows;
    };
    const Case cases[] = {
        {u"2"_qs, u"80"_qs, Message::None, 1950, true},
        {u"2"_qs, u"8"_qs, Message::None, 150, true},
        {u"2.1"_qs, u"8.1"_qs, Message::None, 150, true}, // 5.999999999999999 in double
        {u"2"_qs, u"7"_qs, Message::LowDifference, 125, true},
        {u"2"_qs, u"2"_qs, Message::UpperNotBelowLower, std::nullopt, false},
        {u"2"_qs, u""_qs, Message::Dielectrics, std::nullopt, false},
        {u"0"_qs, u"80"_qs, Message::Dielectrics, std::nullopt, false},
        {u"NaN"_qs, u"80"_qs, Message::Dielectrics, std::nullopt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.upper + u' ' + c.lower));
        const Outcome r = calculate(interface(c.upper, c.lower));
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.rows.empty(), !c.rows);
        if (c.thickness) {
            EXPECT_EQ(core::toFixed(*r.maxUpperThickness, 0), core::toFixed(*c.thickness, 0));
        }
    }
    Inputs shortProbe = interface(u"2"_qs, u"4"_qs);
    shortProbe.probeLength = u"40"_qs;
    const Outcome s = calculate(shortProbe);
    EXPECT_EQ(s.warning, Message::LowDifference);
    EXPECT_EQ(s.result, Message::RangeNotPositive);
    EXPECT_TRUE(s.rows.empty());
}

namespace {

class RadarScreenTest : public level_sheets::SheetTest<RadarCalibrationScreen>
{
protected:
    void calc() { press(u"CALCULATE CALIBRATION"_qs); }
};

} // namespace

TEST_F(RadarScreenTest, StartsWithTheNonContactFields)
{
    EXPECT_TRUE(fieldShown(u"Tank Height (mm)"_qs));
    EXPECT_TRUE(fieldShown(u"Nozzle Length (mm)"_qs));
    EXPECT_TRUE(fieldShown(u"Offset (mm)"_qs));
    EXPECT_TRUE(fieldShown(u"Dead Zone (Top) mm"_qs));
    EXPECT_TRUE(fieldShown(u"Dead Zone (Bottom) mm"_qs));
    EXPECT_FALSE(fieldShown(u"Probe (Sensor) Length (mm)"_qs));
    EXPECT_TRUE(tables().empty());
    calc();
    EXPECT_EQ(screen->resultText(), u"Enter tank height correctly!"_qs);
    EXPECT_TRUE(shows(u"Enter tank height correctly!"_qs));
    EXPECT_TRUE(tables().empty());

    choose(u"Vessel Type (Tank)"_qs, u"Other/Manual"_qs);
    EXPECT_FALSE(fieldShown(u"Tank Diameter (mm)"_qs));
    type(u"Tank Height (mm)"_qs, u"3000"_qs);
    calc();
    EXPECT_EQ(column(3), kNoVolume);
    EXPECT_TRUE(shows(u"Level/current/volume relation in table above! Nozzle, offset and dead zone included."_qs));
}

TEST_F(RadarScreenTest, NonContactSummaryAndTable)
{
    choose(u"Vessel Type (Tank)"_qs, u"Cylindrical Horizontal"_qs);
    type(u"Tank Height (mm)"_qs, u"3000"_qs);
    type(u"Tank Diameter (mm)"_qs, u"2000"_qs);
    type(u"Nozzle Length (mm)"_qs, u"200"_qs);
    type(u"Dead Zone (Top) mm"_qs, u"300"_qs);
    type(u"Dead Zone (Bottom) mm"_qs, u"100"_qs);
    calc();
    EXPECT_EQ(screen->resultText(),
              u"Selected Measurement Type: Non-Contact Radar/Ultrasonic\nSelected Vessel Type: Cylindrical Horizontal\n"
              u"Nozzle: Top Flange\nTank Height (mm): 3000.0 mm\nNozzle Length (mm): 200.0 mm\nOffset (mm): 0.0 mm\n"
              u"Dead Zone (Top) mm/Dead Zone (Bottom) mm: 300.0 / 100.0 mm\nEffective Measurement Range: 2400.0 mm\n"_qs);
    ASSERT_EQ(tables().size(), 1u);
    EXPECT_EQ(tables()[0]->header(), (QStringList{u"%"_qs, u"Level"_qs, u"Current"_qs, u"Volume"_qs}));
    EXPECT_EQ(tableRows()[0], (QStringList{u"0"_qs, u"500.0"_qs, u"4.00"_qs, u"1.571"_qs}));

    // The vertical cylinder also takes the diameter.
    choose(u"Vessel Type (Tank)"_qs, u"Cylindrical Vertical"_qs);
    EXPECT_TRUE(fieldShown(u"Tank Diameter (mm)"_qs));
    calc();
    EXPECT_EQ(column(3).last(), u"9.111"_qs);

    // Switching to GWR keeps the table and the typed values; the note follows at once.
    choose(u"Measurement Type"_qs, u"GWR (Guided Wave Radar) Level"_qs);
    EXPECT_EQ(tableRows().size(), 5u);
    EXPECT_TRUE(shows(u"GWR/Probe sensors are limited by probe length and dielectric diff.\nDead zone and offset must be correct."_qs));
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), u"Dead Zone (Top) mm"_qs)->text(), u"300"_qs);
    EXPECT_TRUE(shows(u"Blind zone at probe top"_qs));
    EXPECT_FALSE(fieldShown(u"Tank Height (mm)"_qs));
}

TEST_F(RadarScreenTest, InterfaceWarningWithTheTable)
{
    choose(u"Measurement Type"_qs, u"GWR (Guided Wave Radar) Interface"_qs);
    type(u"Probe (Sensor) Length (mm)"_qs, u"2000"_qs);
    type(u"Upper Liquid Dielectric (εr)"_qs, u"2"_qs);
    type(u"Lower Liquid Dielectric (εr)"_qs, u"7"_qs);
    calc();
    EXPECT_TRUE(shows(u"Dielectric difference too low! (Diff < 6, interface measurement risky!)"_qs));
    EXPECT_EQ(tableRows().size(), 5u);
    EXPECT_TRUE(screen->resultText().endsWith(u"Max. Upper Liquid Thickness: 125 mm\n"_qs));
    EXPECT_EQ(screen->resultText().count(u'\n'), 6);

    type(u"Lower Liquid Dielectric (εr)"_qs, u"2"_qs);
    calc();
    EXPECT_EQ(screen->warningText(), u"Upper DC < Lower DC required! (e.g. Diesel 2, Water 80)"_qs);
    EXPECT_TRUE(screen->resultText().isEmpty());
    EXPECT_TRUE(tables().empty());
}

TEST_F(RadarScreenTest, MessagesKeepTheirLanguage)
{
    calc();
    level_sheets::useLanguage("de");
    screen->retranslate();
    EXPECT_EQ(screen->resultText(), u"Enter tank height correctly!"_qs);
}

namespace {

struct EdgeCase
{
    const char *name;
    const char16_t *measType;
    QList<std::pair<QString, QString>> typed; // field label, text
    bool table;
    // The result card's text holds this (empty: the card is empty).
    QString result;
    // The field refused (empty: none), and its message.
    QString refused;
    QString why = u"Must be a valid number."_qs;
};

} // namespace

// A value that is not finite is refused as the sheet refuses a missing one (its own message) or,
// in a length that counts as 0 when empty, under its field; lengths whose results pass the
// largest number show the dash with its word. Nothing reads "NaN" or "Infinity".
TEST_F(RadarScreenTest, ValuesThatAreNotFiniteAreRefusedAndOverflowsSaySo)
{
    const QString nonContact = u"Non-Contact Radar/Ultrasonic"_qs;
    const QString level = u"GWR (Guided Wave Radar) Level"_qs;
    const QString interfaceType = u"GWR (Guided Wave Radar) Interface"_qs;
    const QString height = u"Tank Height (mm)"_qs;
    const QString diameter = u"Tank Diameter (mm)"_qs;
    const QString probe = u"Probe (Sensor) Length (mm)"_qs;
    const QString tooLarge = u"— (too large to compute)"_qs;
    const std::pair<QString, QString> h3000{height, u"3000"_qs};
    const std::pair<QString, QString> p2000{probe, u"2000"_qs};
    const EdgeCase cases[] = {
        {"height Infinity", u"", {{height, u"Infinity"_qs}}, false, u"Enter tank height correctly!"_qs, {}},
        {"height NaN", u"", {{height, u"NaN"_qs}}, false, u"Enter tank height correctly!"_qs, {}},
        {"height 1e400", u"", {{height, u"1e400"_qs}}, false, u"Enter tank height correctly!"_qs, {}},
        {"diameter 1e200", u"", {h3000, {diameter, u"1e200"_qs}}, true, u"Volume: "_qs + tooLarge, {}},
        {"diameter Infinity", u"", {h3000, {diameter, u"Infinity"_qs}}, false, {}, diameter},
        {"offset -1e400", u"", {h3000, {u"Offset (mm)"_qs, u"-1e400"_qs}}, false, {}, u"Offset (mm)"_qs},
        {"nozzle NaN", u"", {h3000, {u"Nozzle Length (mm)"_qs, u"NaN"_qs}}, false, {}, u"Nozzle Length (mm)"_qs},
        {"range past the largest", u"",
         {{height, u"1e308"_qs}, {u"Offset (mm)"_qs, u"-1e308"_qs}}, false,
         u"Effective Measurement Range: "_qs + tooLarge, {}},
        {"nozzle -1e300", u"", {h3000, {u"Nozzle Length (mm)"_qs, u"-1e300"_qs}}, false, {},
         u"Nozzle Length (mm)"_qs, u"Must not be negative."_qs},
        {"dead zone -1000", u"", {h3000, {u"Dead Zone (Bottom) mm"_qs, u"-1000"_qs}}, false,
         u"Dead zone cannot be negative!"_qs, {}},
        {"GWR dead zone NaN", u"level", {p2000, {u"Dead Zone (Top) mm"_qs, u"NaN"_qs}}, false, {},
         u"Dead Zone (Top) mm"_qs},
        {"GWR probe 1e400", u"level", {{probe, u"1e400"_qs}}, false, u"Enter probe length correctly!"_qs, {}},
        {"GWR offset Infinity", u"level", {p2000, {u"Offset (mm)"_qs, u"Infinity"_qs}}, false, {},
         u"Offset (mm)"_qs},
        {"dielectric Infinity", u"interface",
         {p2000, {u"Upper Liquid Dielectric (εr)"_qs, u"2"_qs}, {u"Lower Liquid Dielectric (εr)"_qs, u"Infinity"_qs}},
         false, u"Enter both dielectric constants correctly!"_qs, {}},
        {"thickness past the largest", u"interface",
         {p2000, {u"Upper Liquid Dielectric (εr)"_qs, u"2"_qs}, {u"Lower Liquid Dielectric (εr)"_qs, u"1e308"_qs}},
         true, u"Max. Upper Liquid Thickness: "_qs + tooLarge + u'\n', {}},
    };
    const QStringList labels{height, diameter, u"Nozzle Length (mm)"_qs, u"Offset (mm)"_qs, u"Dead Zone (Top) mm"_qs,
                             u"Dead Zone (Bottom) mm"_qs, probe, u"Upper Liquid Dielectric (εr)"_qs,
                             u"Lower Liquid Dielectric (εr)"_qs};
    for (const EdgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString type16 = QString::fromUtf16(c.measType);
        choose(u"Measurement Type"_qs, type16 == u"level" ? level : type16 == u"interface" ? interfaceType : nonContact);
        for (const QString &label : labels)
            if (QLineEdit *e = testing_ui::find<QLineEdit>(page(), label))
                e->clear();
        for (const auto &[label, text] : c.typed)
            type(label, text);
        calc();
        EXPECT_EQ(!tables().empty(), c.table);
        const QString said = screen->resultText() + screen->warningText();
        if (c.result.isEmpty())
            EXPECT_TRUE(said.isEmpty()) << qPrintable(said);
        else
            EXPECT_TRUE(said.contains(c.result)) << qPrintable(said);
        for (const QString &label : labels) {
            if (!fieldShown(label))
                continue;
            EXPECT_EQ(screen_test::errorUnder(page(), label), label == c.refused ? c.why : QString())
                << qPrintable(label);
        }
        QStringList shown = testing_ui::visibleTexts(page());
        for (const QStringList &row : tableRows())
            shown << row;
        for (const QString &line : shown)
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << qPrintable(line);
    }
}

// The same refusals and overflows on the German page: each field found by its English label
// before the switch, the words in German, nothing reads "NaN" or "Infinity".
TEST_F(RadarScreenTest, ValuesThatAreNotFiniteOnTheGermanPage)
{
    const QStringList labels{u"Tank Height (mm)"_qs, u"Tank Diameter (mm)"_qs, u"Offset (mm)"_qs,
                             u"Dead Zone (Top) mm"_qs};
    QList<ui::TextField *> fields;
    for (const QString &label : labels)
        fields << screen_test::fieldNamed(page(), label);
    auto *calculate = testing_ui::find<QAbstractButton>(page(), u"CALCULATE CALIBRATION"_qs);
    ASSERT_TRUE(calculate && !fields.contains(nullptr));
    level_sheets::useLanguage("de");
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    const QString valid = ui::ruleMessage(l, core::FieldRule::finite());
    const struct
    {
        QStringList typed; // height, diameter, offset, top dead zone
        int refused;       // the field refused, -1: none
        QString said;      // the result card holds it
    } cases[] = {
        {{u"Infinity"_qs, u"2000"_qs, u"0"_qs, u"0"_qs}, -1, l.radar_msg_32()},
        {{u"1e400"_qs, u"2000"_qs, u"0"_qs, u"0"_qs}, -1, l.radar_msg_32()},
        {{u"3000"_qs, u"1e200"_qs, u"0"_qs, u"0"_qs}, -1, ui::tooLargeResult(l)},
        {{u"3000"_qs, u"2000"_qs, u"-1e400"_qs, u"0"_qs}, 2, {}},
        {{u"3000"_qs, u"2000"_qs, u"0"_qs, u"NaN"_qs}, 3, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.join(u' ').toStdString());
        screen_test::typeRowAndPress(fields, c.typed, calculate);
        screen_test::expectRefusedOnly(fields, c.refused, valid);
        if (c.said.isEmpty())
            EXPECT_TRUE(screen->resultText().isEmpty()) << qPrintable(screen->resultText());
        else
            EXPECT_TRUE(screen->resultText().contains(c.said)) << qPrintable(screen->resultText());
        QStringList shown = testing_ui::visibleTexts(page());
        for (const QStringList &row : tableRows())
            shown << row;
        for (const QString &line : shown)
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << qPrintable(line);
    }
}
