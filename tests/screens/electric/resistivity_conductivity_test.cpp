/*
 * Checks the resistivity and conductivity of a table of materials at a chosen temperature. A
 * material's value at 20 °C is scaled by a linear temperature factor, inverted into a conductivity
 * and then written with a unit that suits its size. The screen applies a temperature only on
 * UPDATE or Return, and a refused text leaves the applied one in place. Far enough below 20 °C the
 * linear factor turns negative: the functions return that number as it is, while the screen must
 * not show it.
 */
#include "screens/electric/resistivity_conductivity.h"
#include "screens/electric/resistivity_conductivity_screen.h"

#include "electric_screen_fixture.h"
#include "support/screen_fixture.h"
#include "ui/frame/snack_bar.h"

#include <QLabel>
#include <QTest>

using namespace resistivity;

namespace {

struct Row
{
    QString rho, sigma, unit, alpha;
};

// Runs the chain in the order it depends on: resistivity first, then its inverse, then the text
// and unit. The material is an index into the table, so reordering materials() would break the
// expected rows.
Row at(int material, double celsius)
{
    const MaterialProp &m = materials()[std::size_t(material)];
    const double rho = resistivityAt(m, celsius);
    const auto [sigma, unit] = fmtSigmaEng(conductivity(rho));
    return {fmtPlain(rho), sigma, unit, fmtPlain(m.alpha20)};
}

void expectRow(const Row &r, const char16_t *rho, const char16_t *sigma, const char16_t *unit)
{
    EXPECT_EQ(r.rho, QString::fromUtf16(rho));
    EXPECT_EQ(r.sigma, QString::fromUtf16(sigma));
    EXPECT_EQ(r.unit, QString::fromUtf16(unit));
}

} // namespace

TEST(Resistivity, ThePartsExamples)
{
    ASSERT_EQ(materials().size(), 16u);
    constexpr int copper = 0, silicon = 14, nichrome = 15;
    // The resistivity is in Ω·mm²/m, so the conductivity in S/m is 1e6 / ρ: 1e6 / 0.0172 is
    // 58.139535 MS/m.
    expectRow(at(copper, 20), u"0.0172", u"58.139535", u"MS/m");
    EXPECT_EQ(at(copper, 20).alpha, u"0.00393");
    expectRow(at(silicon, 20), u"640", u"1.5625", u"kS/m");
    EXPECT_EQ(at(silicon, 20).alpha, u"0.075");
    expectRow(at(nichrome, 20), u"1.5", u"666.666667", u"kS/m");
    EXPECT_EQ(at(nichrome, 20).alpha, u"0.00025");
    // 0.0172 × (1 + 0.00393 × 55) = 0.020918.
    expectRow(at(copper, 75), u"0.020918", u"47.80622", u"MS/m");
    expectRow(at(silicon, 75), u"3280", u"304.878049", u"S/m");
    // 640 × (1 - 0.075 × 20) = -320. A negative resistivity has no meaningful conductivity, hence
    // the dash.
    expectRow(at(silicon, 0), u"-320", u"—", u"S/m");
    expectRow(at(copper, -250), u"-0.001051", u"—", u"S/m");

    EXPECT_EQ(fmtSigmaEng(0.5), (std::pair{u"500"_qs, u"mS/m"_qs}));
    EXPECT_EQ(fmtSigmaEng(2e-4), (std::pair{u"200"_qs, u"μS/m"_qs}));
    EXPECT_EQ(fmtPlain(std::nan("")), u"—");
}

TEST(Resistivity, TemperatureText)
{
    EXPECT_EQ(parseTemperature(u"25,5"_qs), 25.5);
    // Absolute zero itself is accepted; the smallest step below it is not.
    EXPECT_EQ(parseTemperature(u" -273.15 "_qs), -273.15);
    EXPECT_FALSE(parseTemperature(u"-273.16"_qs));
    EXPECT_FALSE(parseTemperature(u"abc"_qs));
    EXPECT_FALSE(parseTemperature(u""_qs));
    EXPECT_FALSE(parseTemperature(u"NaN"_qs));
    EXPECT_FALSE(parseTemperature(u"1e400"_qs));
}

using ResistivityScreen = ElectricScreenTest<ResistivityConductivityScreen>;

TEST_F(ResistivityScreen, AppliesOnlyOnUpdateAndRejectsBadTemperatures)
{
    EXPECT_TRUE(shows(u"Copper"_qs));
    EXPECT_TRUE(shows(u"58.139535"_qs));
    EXPECT_TRUE(shows(u"Conductivity (MS/m)"_qs));
    type(u"Temperature"_qs, u"75"_qs);
    EXPECT_TRUE(shows(u"58.139535"_qs)); // typing alone changes nothing
    press(u"UPDATE"_qs);
    EXPECT_TRUE(shows(u"47.80622"_qs));
    EXPECT_TRUE(shows(u"3280"_qs));
    EXPECT_TRUE(shows(u"Conductivity (S/m)"_qs));

    // Below absolute zero: refused under the field, no value shown, the applied one kept.
    type(u"Temperature"_qs, u"-273.16"_qs);
    QTest::keyClick(edit(u"Temperature"_qs), Qt::Key_Return);
    // A number out of range is reported under the field, whereas text that is no number goes to
    // the snack bar, so each path also checks that the other stays quiet.
    EXPECT_EQ(ui::SnackBar::current(), nullptr);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Temperature"_qs), u"Must be at least -273.15 °C."_qs);
    EXPECT_EQ(screen->appliedTemperature(), 75);
    EXPECT_FALSE(shows(u"47.80622"_qs));
    EXPECT_TRUE(shows(u"—"_qs));
    type(u"Temperature"_qs, u"abc"_qs);
    QTest::keyClick(edit(u"Temperature"_qs), Qt::Key_Return);
    ASSERT_NE(ui::SnackBar::current(), nullptr);
    EXPECT_EQ(ui::SnackBar::current()->text(), u"Enter a valid temperature (°C).");
    // The second refusal clears the field error, and the values for the applied 75 °C come back.
    EXPECT_EQ(screen_test::errorUnder(screen, u"Temperature"_qs), QString());
    EXPECT_EQ(screen->appliedTemperature(), 75);
    EXPECT_TRUE(shows(u"47.80622"_qs));

    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_FALSE(shows(u"Copper"_qs));
    EXPECT_TRUE(shows(u"47.80622"_qs));
}

TEST_F(ResistivityScreen, NoResistivityWhereTheLinearModelLeavesZero)
{
    // Silicon's factor reaches zero at 20 - 1/0.075 °C, copper's at 20 - 1/0.00393 °C.
    struct Case
    {
        const char16_t *temperature;
        QStringList absent, shown;
    };
    // Silicon changes sign between the first two rows: 640 × (1 - 0.075 × 13.3) = 1.6, but with
    // 13.4 it is -3.2. Copper follows by -250 °C, while nichrome, with its small coefficient,
    // stays positive down to absolute zero.
    const Case cases[] = {
        {u"6.7", {}, {u"1.6"_qs}},
        {u"6.6", {u"-3.2"_qs}, {u"0.016294"_qs}},
        {u"0", {u"-320"_qs}, {u"0.015848"_qs}},
        {u"-250", {u"-320"_qs, u"-0.001051"_qs}, {u"1.39875"_qs}},
        {u"-273.15", {u"-0.002616"_qs}, {u"1.390069"_qs}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.temperature).toStdString());
        type(u"Temperature"_qs, QString::fromUtf16(c.temperature));
        press(u"UPDATE"_qs);
        // These temperatures are valid input, so a missing value must not be reported as an error.
        EXPECT_EQ(screen_test::errorUnder(screen, u"Temperature"_qs), QString());
        for (const QString &text : c.absent)
            EXPECT_FALSE(shows(text)) << qPrintable(text);
        for (const QString &text : c.shown)
            EXPECT_TRUE(shows(text)) << qPrintable(text);
        // Covers the materials not named in the table: no visible label may start with a minus
        // sign. The dash for a missing value is a different character and passes.
        for (const QLabel *label : screen->findChildren<QLabel *>())
            EXPECT_FALSE(label->isVisibleTo(screen) && label->text().startsWith(u'-')) << qPrintable(label->text());
    }
    setElectricLanguage(u"ar"_qs);
    screen->retranslate();
    for (const QLabel *label : screen->findChildren<QLabel *>())
        EXPECT_FALSE(label->isVisibleTo(screen) && label->text().startsWith(u'-')) << qPrintable(label->text());
    EXPECT_TRUE(shows(u"1.390069"_qs));
}
