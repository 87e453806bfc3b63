#include "core/decimal_text.h"
#include "l10n/loader.h"
#include "screens/measurement/thermocouple_colors.h"
#include "screens/measurement/thermocouple_converter.h"
#include "screens/measurement/thermocouple_converter_screen.h"
#include "support/qstring_printer.h"
#include "support/ui_driver.h"
#include "ui/frame/tab_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using thermocouple::ThermocoupleConverter;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

std::optional<double> mv(QStringView type, double t)
{
    return ThermocoupleConverter::temperatureToMillivolt(type, t);
}

std::optional<double> degC(QStringView type, double e)
{
    return ThermocoupleConverter::millivoltToTemperature(type, e);
}

QString fixed(const std::optional<double> &v, int decimals)
{
    return v ? core::toFixed(*v, decimals) : u"none"_qs;
}

struct TableValue
{
    char16_t type;
    double celsius;
    double millivolt;
};

// Entries of the published 1 °C tables (NIST Monograph 175), rounded to 0.001 mV.
const TableValue kTableValues[] = {
    {u'K', -270, -6.458}, {u'K', -200, -5.891}, {u'K', -100, -3.554}, {u'K', 0, 0.0}, {u'K', 100, 4.096},
    {u'K', 200, 8.138}, {u'K', 300, 12.209}, {u'K', 400, 16.397}, {u'K', 500, 20.644}, {u'K', 600, 24.905},
    {u'K', 700, 29.129}, {u'K', 800, 33.275}, {u'K', 900, 37.326}, {u'K', 1000, 41.276}, {u'K', 1100, 45.119},
    {u'K', 1200, 48.838}, {u'K', 1300, 52.41}, {u'K', 1372, 54.886},
    {u'E', -270, -9.835}, {u'E', -200, -8.825}, {u'E', -100, -5.237}, {u'E', 0, 0.0}, {u'E', 100, 6.319},
    {u'E', 200, 13.421}, {u'E', 300, 21.036}, {u'E', 400, 28.946}, {u'E', 500, 37.005}, {u'E', 600, 45.093},
    {u'E', 700, 53.112}, {u'E', 800, 61.017}, {u'E', 900, 68.787}, {u'E', 1000, 76.373},
    {u'J', -210, -8.095}, {u'J', -200, -7.89}, {u'J', -100, -4.633}, {u'J', 0, 0.0}, {u'J', 100, 5.269},
    {u'J', 200, 10.779}, {u'J', 300, 16.327}, {u'J', 400, 21.848}, {u'J', 500, 27.393}, {u'J', 600, 33.102},
    {u'J', 700, 39.132}, {u'J', 760, 42.919}, {u'J', 800, 45.494}, {u'J', 900, 51.877}, {u'J', 1000, 57.953},
    {u'J', 1100, 63.792}, {u'J', 1200, 69.553},
    {u'N', -270, -4.345}, {u'N', -200, -3.99}, {u'N', -100, -2.407}, {u'N', 0, 0.0}, {u'N', 100, 2.774},
    {u'N', 200, 5.913}, {u'N', 300, 9.341}, {u'N', 400, 12.974}, {u'N', 500, 16.748}, {u'N', 600, 20.613},
    {u'N', 700, 24.527}, {u'N', 800, 28.455}, {u'N', 900, 32.371}, {u'N', 1000, 36.256}, {u'N', 1100, 40.087},
    {u'N', 1200, 43.846}, {u'N', 1300, 47.513},
    {u'R', -50, -0.226}, {u'R', 0, 0.0}, {u'R', 100, 0.647}, {u'R', 200, 1.469}, {u'R', 300, 2.401},
    {u'R', 400, 3.408}, {u'R', 500, 4.471}, {u'R', 600, 5.583}, {u'R', 700, 6.743}, {u'R', 800, 7.95},
    {u'R', 900, 9.205}, {u'R', 1000, 10.506}, {u'R', 1100, 11.85}, {u'R', 1200, 13.228}, {u'R', 1300, 14.629},
    {u'R', 1400, 16.04}, {u'R', 1500, 17.451}, {u'R', 1600, 18.849}, {u'R', 1700, 20.222}, {u'R', 1768, 21.101},
    {u'S', -50, -0.236}, {u'S', 0, 0.0}, {u'S', 100, 0.646}, {u'S', 200, 1.441}, {u'S', 300, 2.323},
    {u'S', 400, 3.259}, {u'S', 500, 4.233}, {u'S', 600, 5.239}, {u'S', 700, 6.275}, {u'S', 800, 7.345},
    {u'S', 900, 8.449}, {u'S', 1000, 9.587}, {u'S', 1100, 10.757}, {u'S', 1200, 11.951}, {u'S', 1300, 13.159},
    {u'S', 1400, 14.373}, {u'S', 1500, 15.582}, {u'S', 1600, 16.777}, {u'S', 1700, 17.947}, {u'S', 1768, 18.693},
    {u'B', 0, 0.0}, {u'B', 100, 0.033}, {u'B', 200, 0.178}, {u'B', 300, 0.431}, {u'B', 400, 0.787},
    {u'B', 500, 1.242}, {u'B', 600, 1.792}, {u'B', 700, 2.431}, {u'B', 800, 3.154}, {u'B', 900, 3.957},
    {u'B', 1000, 4.834}, {u'B', 1100, 5.78}, {u'B', 1200, 6.786}, {u'B', 1300, 7.848}, {u'B', 1400, 8.956},
    {u'B', 1500, 10.099}, {u'B', 1600, 11.263}, {u'B', 1700, 12.433}, {u'B', 1800, 13.591}, {u'B', 1820, 13.82},
    {u'T', -270, -6.258}, {u'T', -200, -5.603}, {u'T', -100, -3.379}, {u'T', 0, 0.0}, {u'T', 100, 4.279},
    {u'T', 200, 9.288}, {u'T', 300, 14.862}, {u'T', 400, 20.872},
};

struct InverseBand
{
    char16_t type;
    double fromC, toC;     // the span the inverse set was fitted over
    double errMin, errMax; // published error of inverse minus reference function, °C
};

const InverseBand kInverseBands[] = {
    {u'K', -200, 0, -0.02, 0.04},       {u'K', 0, 500, -0.05, 0.04},        {u'K', 500, 1372, -0.05, 0.06},
    {u'E', -200, 0, -0.01, 0.03},       {u'E', 0, 1000, -0.02, 0.02},       {u'J', -210, 0, -0.05, 0.03},
    {u'J', 0, 760, -0.04, 0.04},        {u'J', 760, 1200, -0.04, 0.03},     {u'N', -200, 0, -0.02, 0.03},
    {u'N', 0, 600, -0.02, 0.03},        {u'N', 600, 1300, -0.04, 0.02},     {u'R', -50, 250, -0.02, 0.02},
    {u'R', 250, 1200, -0.005, 0.005},   {u'R', 1064, 1664.5, -0.0005, 0.001}, {u'R', 1664.5, 1768.1, -0.001, 0.002},
    {u'S', -50, 250, -0.02, 0.02},      {u'S', 250, 1200, -0.01, 0.01},     {u'S', 1064, 1664.5, -0.0002, 0.0002},
    {u'S', 1664.5, 1768.1, -0.002, 0.002}, {u'B', 250, 700, -0.02, 0.03},   {u'B', 700, 1820, -0.01, 0.02},
    {u'T', -200, 0, -0.02, 0.04},       {u'T', 0, 400, -0.03, 0.03},
};

} // namespace

TEST(ThermocoupleConverter, ReferenceFunctionsMatchThePublishedTables)
{
    for (const TableValue &v : kTableValues) {
        const QString type(QChar(v.type));
        EXPECT_EQ(fixed(mv(type, v.celsius), 3), core::toFixed(v.millivolt, 3)) << type.toStdString() << " " << v.celsius;
    }
}

TEST(ThermocoupleConverter, InverseFunctionsStayWithinTheirPublishedError)
{
    for (const InverseBand &band : kInverseBands) {
        const QString type(QChar(band.type));
        // The span's ends lie a hair outside the voltage range (E(-200 °C) = -5.8914 mV for K).
        for (int i = 1; i < 200; ++i) {
            const double t = band.fromC + (band.toC - band.fromC) * i / 200;
            const auto e = mv(type, t);
            ASSERT_TRUE(e) << type.toStdString() << " " << t;
            const auto back = degC(type, *e);
            ASSERT_TRUE(back) << type.toStdString() << " " << *e;
            // Where R and S spans overlap the first stored set answers: any band covering t will do.
            // The bands are published rounded (type J below 0 °C reaches +0.033 for a stated +0.03).
            bool within = false;
            for (const InverseBand &b : kInverseBands)
                if (b.type == band.type && b.fromC <= t && t <= b.toC)
                    within = within || (*back - t >= b.errMin - 5e-3 && *back - t <= b.errMax + 5e-3);
            EXPECT_TRUE(within) << type.toStdString() << " t=" << t << " inverse=" << *back;
        }
    }
}

TEST(ThermocoupleConverter, BoundsJoinsAndValuesJustOutside)
{
    // Per type: the lowest and highest temperature and voltage converted; 2e-6 beyond gives nothing.
    struct Limits
    {
        const char16_t *type;
        double tMin, tMax, eMin, eMax;
    };
    const Limits limits[] = {
        {u"K", -270, 1372, -5.891, 54.886}, {u"E", -270, 1000, -8.825, 76.373}, {u"J", -210, 1200, -8.095, 69.553},
        {u"N", -270, 1300, -3.99, 47.513},  {u"R", -50, 1768.1, -0.226, 21.103}, {u"S", -50, 1768.1, -0.235, 18.693},
        {u"B", 0, 1820, 0.291, 13.82},      {u"T", -270, 400, -5.603, 20.872},
    };
    for (const Limits &l : limits) {
        const QString type = QString::fromUtf16(l.type);
        SCOPED_TRACE(type.toStdString());
        EXPECT_TRUE(mv(type, l.tMin));
        EXPECT_TRUE(mv(type, l.tMax));
        EXPECT_TRUE(mv(type, l.tMin - 1e-6 / 2));
        EXPECT_TRUE(mv(type, l.tMax + 1e-6 / 2));
        EXPECT_FALSE(mv(type, l.tMin - 2e-6));
        EXPECT_FALSE(mv(type, l.tMax + 2e-6));
        EXPECT_TRUE(degC(type, l.eMin));
        EXPECT_TRUE(degC(type, l.eMax));
        EXPECT_FALSE(degC(type, l.eMin - 2e-6));
        EXPECT_FALSE(degC(type, l.eMax + 2e-6));
        EXPECT_FALSE(mv(type, NAN));
        EXPECT_FALSE(degC(type, NAN));
        EXPECT_FALSE(mv(type, INFINITY));
    }
    // At a join the lower set converts: type K at 0 °C has no exponential term, c0 = 0.
    EXPECT_EQ(*mv(u"K", 0), 0.0);
    EXPECT_EQ(fixed(mv(u"J", 760), 3), u"42.919"_qs);
    EXPECT_EQ(fixed(mv(u"K", 1372.000001), 3), u"54.886"_qs);
    EXPECT_FALSE(mv(u"K", 1372.00001));
    // Joined sets meet within a microvolt.
    const std::pair<const char16_t *, double> joins[] = {{u"K", 0}, {u"E", 0}, {u"J", 760}, {u"N", 0}, {u"R", 1064.18},
                                                         {u"R", 1664.5}, {u"S", 1064.18}, {u"S", 1664.5}, {u"B", 630.615}, {u"T", 0}};
    for (const auto &[type, t] : joins)
        EXPECT_NEAR(*mv(type, t), *mv(type, t + 2e-6 * 0.4), 1e-3) << QString::fromUtf16(type).toStdString();
}

TEST(ThermocoupleConverter, ExamplesAndTypeC)
{
    EXPECT_EQ(fixed(mv(u"K", -270), 3), u"-6.458"_qs);
    EXPECT_EQ(fixed(mv(u"E", 500), 3), u"37.005"_qs);
    EXPECT_EQ(fixed(mv(u"B", 1000), 3), u"4.834"_qs);
    EXPECT_EQ(fixed(degC(u"K", 4.096), 2), u"99.96"_qs);
    EXPECT_EQ(fixed(degC(u"K", -5.891), 2), u"-199.93"_qs);
    EXPECT_FALSE(degC(u"K", -6.0));
    EXPECT_FALSE(degC(u"B", 0.29));
    EXPECT_EQ(fixed(degC(u"R", 12.0), 2), u"1111.02"_qs);

    EXPECT_EQ(fixed(mv(u"C", 2300), 3), u"36.931"_qs);
    EXPECT_NEAR(*mv(u"C", 2300), 36.9310036, 1e-7);
    EXPECT_EQ(fixed(mv(u"C", 0), 6), u"-0.000285"_qs);
    EXPECT_FALSE(mv(u"C", 2300.001));
    EXPECT_FALSE(mv(u"C", -0.001));
    EXPECT_EQ(fixed(degC(u"C", 36.931), 2), u"2296.96"_qs);
    EXPECT_EQ(fixed(degC(u"C", 0), 2), u"1.03"_qs);
    EXPECT_FALSE(degC(u"C", 36.9311));
    EXPECT_FALSE(degC(u"C", -0.0001));
    // Type C tests its bounds without tolerance, so not-a-number passes and stays one.
    EXPECT_TRUE(std::isnan(*mv(u"C", NAN)));
    EXPECT_TRUE(std::isnan(*degC(u"c", NAN)));

    EXPECT_EQ(*mv(u"c", 1000), *mv(u"C", 1000));
    EXPECT_EQ(*mv(u"k", 100), *mv(u"K", 100));
    for (const char16_t *bad : {u"X", u"", u"KK", u"k "}) {
        EXPECT_FALSE(mv(bad, 100));
        EXPECT_FALSE(degC(bad, 1));
    }
}

TEST(ThermocoupleColors, TableAndIcon)
{
    const std::pair<const char16_t *, int> counts[] = {{u"K", 6}, {u"J", 6}, {u"T", 6}, {u"E", 6}, {u"N", 3},
                                                       {u"R", 6}, {u"S", 6}, {u"B", 4}, {u"C", 2}};
    int total = 0;
    for (const auto &[type, n] : counts) {
        ASSERT_NE(thermocouple::colorsForType(QString::fromUtf16(type)), nullptr);
        EXPECT_EQ(int(thermocouple::colorsForType(QString::fromUtf16(type))->size()), n);
        total += n;
    }
    EXPECT_EQ(total, 45);
    const auto *r = thermocouple::colorsForType(u"R"_qs);
    const auto *s = thermocouple::colorsForType(u"S"_qs);
    for (std::size_t i = 0; i < r->size(); ++i) {
        EXPECT_EQ((*r)[i].standard, (*s)[i].standard);
        EXPECT_EQ((*r)[i].colors.positive, (*s)[i].colors.positive);
        EXPECT_EQ((*r)[i].colors.negative, (*s)[i].colors.negative);
        EXPECT_EQ((*r)[i].colors.outer, (*s)[i].colors.outer);
    }
    const auto kIec = thermocouple::wireColors(u"K"_qs, u"iec"_qs);
    ASSERT_TRUE(kIec);
    EXPECT_EQ(kIec->positive, 0xFF4CAF50u);
    EXPECT_EQ(kIec->negative, 0xFFFFFFFFu);

    EXPECT_EQ(ThermocoupleColorIcon(u"k"_qs, u"ansi"_qs).labelText(), u"K (ANSI)"_qs);
    EXPECT_TRUE(ThermocoupleColorIcon(u"k"_qs, u"ansi"_qs).hasColors());
    EXPECT_EQ(ThermocoupleColorIcon(u"K"_qs, u"ANSI"_qs).labelText(), u"No Color Data"_qs);
    EXPECT_EQ(ThermocoupleColorIcon(u"X"_qs, u"ansi"_qs).labelText(), u"No Color Data"_qs);
    EXPECT_EQ(ThermocoupleColorIcon(u"N"_qs, u"din"_qs).labelText(), u"No Color Data"_qs);
}

namespace {

class ThermocoupleScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        screen = std::make_unique<ThermocoupleConverterScreen>();
        screen->resize(420, 900);
        screen->show();
    }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    QString convert(const QString &input)
    {
        const QString field = tabBar()->currentIndex() == 0 ? u"Temperature (°C)"_qs : u"Voltage (mV)"_qs;
        EXPECT_TRUE(typeInto(screen.get(), field, input));
        EXPECT_TRUE(press(screen.get(), u"Convert"_qs));
        return screen->result();
    }
    void chooseType(const QString &letter)
    {
        ASSERT_TRUE(testing_ui::choose(screen.get(), u"Thermocouple Type"_qs, u"Type "_qs + letter));
    }
    ui::TabBar *tabBar() { return screen->findChild<ui::TabBar *>(); }
    int colorRows() { return int(screen->findChildren<ThermocoupleColorIcon *>().size()); }

    std::unique_ptr<ThermocoupleConverterScreen> screen;
};

} // namespace

TEST_F(ThermocoupleScreenTest, StartsWithTypeKAndItsColours)
{
    EXPECT_EQ(screen->selectedType(), u"K"_qs);
    EXPECT_EQ(tabBar()->currentIndex(), 0);
    EXPECT_EQ(screen->result(), QString());
    EXPECT_EQ(colorRows(), 6);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(screen.get(), u"Temperature (°C)"_qs));
}

TEST_F(ThermocoupleScreenTest, ConvertsBothWays)
{
    EXPECT_EQ(convert(u"0"_qs), u"0°C --> 0.000 mV"_qs);
    EXPECT_EQ(convert(u"100"_qs), u"100°C --> 4.096 mV"_qs);
    EXPECT_EQ(convert(u"100,5"_qs), u"100.50°C --> 4.117 mV"_qs);
    EXPECT_EQ(convert(u"1e3"_qs), u"1000°C --> 41.276 mV"_qs);
    EXPECT_EQ(convert(u"1373"_qs), u"Invalid range"_qs);

    tabBar()->setCurrentIndex(1);
    EXPECT_EQ(convert(u"4.1"_qs), u"4.10 mV --> 100.06°C"_qs);
    for (const QString &bad : {u"-6"_qs, QString(), u"abc"_qs, u"   "_qs})
        EXPECT_EQ(convert(bad), u"Invalid range"_qs) << bad.toStdString();

    chooseType(u"B"_qs);
    EXPECT_EQ(colorRows(), 4);
    EXPECT_EQ(convert(u"0.2"_qs), u"Invalid range"_qs);
    chooseType(u"N"_qs);
    EXPECT_EQ(colorRows(), 3);
    chooseType(u"C"_qs);
    EXPECT_EQ(colorRows(), 2);
    tabBar()->setCurrentIndex(0);
    EXPECT_EQ(convert(u"2300"_qs), u"2300°C --> 36.931 mV"_qs);
    EXPECT_EQ(convert(u"2301"_qs), u"Invalid range"_qs);
}

TEST_F(ThermocoupleScreenTest, TypeChangeClearsTheResultAndTabChangeKeepsIt)
{
    EXPECT_EQ(convert(u"100"_qs), u"100°C --> 4.096 mV"_qs);
    tabBar()->setCurrentIndex(1);
    EXPECT_EQ(screen->result(), u"100°C --> 4.096 mV"_qs);
    // The label follows the tab at once; the typed text stays.
    auto *edit = testing_ui::find<QLineEdit>(screen.get(), u"Voltage (mV)"_qs);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), u"100"_qs);
    chooseType(u"J"_qs);
    EXPECT_EQ(screen->result(), QString());
    EXPECT_EQ(edit->text(), u"100"_qs);
    tabBar()->setCurrentIndex(0);
    EXPECT_TRUE(press(screen.get(), u"Convert"_qs));
    EXPECT_EQ(screen->result(), u"100°C --> 5.269 mV"_qs);
}
