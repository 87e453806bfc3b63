#include "screens/measurement/tank_calculator.h"
#include "screens/measurement/tank_calculator_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/screen_fixture.h"
#include "support/ui_driver.h"
#include "ui/controls/switch.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace tank;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

Input shape(TankType type, const QString &d1, const QString &d2, const QString &d3, const QString &level)
{
    Input in;
    in.type = type;
    in.dimension1 = d1;
    in.dimension2 = d2;
    in.dimension3 = d3;
    in.level = level;
    in.signalMin = u"4"_qs;
    in.signalMax = u"20"_qs;
    in.levelMin = u"0"_qs;
    return in;
}

} // namespace

TEST(TankModel, VolumesOfTheThreeShapes)
{
    struct Case
    {
        Input in;
        QString current, total, fill;
    };
    const Case cases[] = {
        {shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, u"2"_qs), u"12.00"_qs, u"24.00"_qs, u"50.0"_qs},
        {shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs), u"24.00"_qs, u"24.00"_qs, u"100.0"_qs},
        {shape(TankType::dikeySilindir, u"2"_qs, QString(), u"5"_qs, u"2.5"_qs), u"7.85"_qs, u"15.71"_qs, u"50.0"_qs},
        {shape(TankType::yataySilindir, u"2"_qs, u"5"_qs, QString(), u"1"_qs), u"7.85"_qs, u"15.71"_qs, u"50.0"_qs},
        {shape(TankType::yataySilindir, u"2"_qs, u"5"_qs, QString(), u"0.5"_qs), u"3.07"_qs, u"15.71"_qs, u"19.6"_qs},
        {shape(TankType::yataySilindir, u"2"_qs, u"5"_qs, QString(), u"3"_qs), u"15.71"_qs, u"15.71"_qs, u"100.0"_qs},
        {shape(TankType::yataySilindir, u"2"_qs, u"5"_qs, QString(), u"0"_qs), u"0.00"_qs, u"15.71"_qs, u"0.0"_qs},
        {shape(TankType::dikdortgen, u"2,0"_qs, u" 3 "_qs, u"0"_qs, u"1"_qs), u"0.00"_qs, u"0.00"_qs, u"0.0"_qs},
    };
    for (const Case &c : cases) {
        const Result r = calculate(c.in);
        ASSERT_EQ(r.message, Message::None);
        EXPECT_EQ(r.currentVolume, c.current) << c.in.level.toStdString();
        EXPECT_EQ(r.totalVolume, c.total);
        EXPECT_EQ(r.fillPercentage, c.fill);
        EXPECT_FALSE(r.mass);
    }
    Input withDensity = shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, u"2"_qs);
    withDensity.density = u"1000"_qs;
    EXPECT_EQ(calculate(withDensity).mass, u"12000.0");
    withDensity.density = u"heavy"_qs;
    EXPECT_FALSE(calculate(withDensity).mass);
}

TEST(TankModel, MessagesInTheirOrder)
{
    EXPECT_EQ(calculate(shape(TankType::dikdortgen, u"2"_qs, QString(), u"4"_qs, QString())).message,
              Message::RectangularDimensionsMissing);
    EXPECT_EQ(calculate(shape(TankType::dikeySilindir, u"2"_qs, u"3"_qs, QString(), u"1"_qs)).message,
              Message::VerticalDimensionsMissing);
    EXPECT_EQ(calculate(shape(TankType::yataySilindir, u"2"_qs, QString(), u"3"_qs, u"1"_qs)).message,
              Message::HorizontalDimensionsMissing);
    EXPECT_EQ(calculate(shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, u"-0.1"_qs)).message, Message::LevelMissing);
    EXPECT_EQ(calculate(shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, QString())).message, Message::LevelMissing);
}

TEST(TankModel, TransmitterScalesTheLevel)
{
    Input in = shape(TankType::dikdortgen, u"2"_qs, u"3"_qs, u"4"_qs, QString());
    in.transmitter = true;
    in.signal = u"12"_qs;
    in.levelMax = u"4"_qs;
    const Result r = calculate(in);
    EXPECT_DOUBLE_EQ(r.level, 2);
    EXPECT_EQ(r.currentVolume, u"12.00");

    in.signal = u"2"_qs;
    EXPECT_EQ(calculate(in).message, Message::LevelMissing);
    in.signal = u"12"_qs;
    in.levelMax.clear();
    EXPECT_EQ(calculate(in).message, Message::TransmitterMissing);

    // A flat signal range is no range: the level would divide by zero.
    in.levelMax = u"4"_qs;
    in.signalMin = u"20"_qs;
    for (const QString &signal : {u"21"_qs, u"20"_qs}) {
        in.signal = signal;
        EXPECT_EQ(calculate(in).message, Message::TransmitterMissing) << qPrintable(signal);
    }
    // Huge dimensions whose product passes the largest number: the long dash.
    Input huge;
    huge.dimension1 = u"1e300"_qs;
    huge.dimension2 = u"1e300"_qs;
    huge.dimension3 = u"4"_qs;
    huge.level = u"2"_qs;
    const Result r2 = calculate(huge);
    EXPECT_TRUE(r2.tooLarge);
    EXPECT_EQ(r2.totalVolume, u"—");
    huge.dimension1 = u"2"_qs;
    huge.dimension2 = u"3"_qs;
    EXPECT_FALSE(calculate(huge).tooLarge);
}

class TankScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<TankCalculatorScreen>();
        screen = m_screen.get();
        screen->resize(600, 1000);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    QLineEdit *edit(const QString &name) const { return testing_ui::find<QLineEdit>(screen, name); }

    std::unique_ptr<TankCalculatorScreen> m_screen;
    TankCalculatorScreen *screen = nullptr;
};

TEST_F(TankScreenTest, RectangularWithDensityListsEveryLine)
{
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_EQ(screen->result(), u"Enter width, depth, and height!");
    typeInto(screen, u"Width (m)"_qs, u"2"_qs);
    typeInto(screen, u"Depth (m)"_qs, u"3"_qs);
    typeInto(screen, u"Height (m)"_qs, u"4"_qs);
    typeInto(screen, u"Current Level (m)"_qs, u"2"_qs);
    typeInto(screen, u"Fluid Density (kg/m³, optional)"_qs, u"1000"_qs);
    ASSERT_TRUE(press(screen, u"Calculate 🔥"_qs));
    EXPECT_EQ(screen->result(), u"Current Volume: 12.00 m³\nTotal Volume: 24.00 m³\nFill Percentage: 50.0 %\n"
                                u"Mass: 12000.0 kg\n(All results are in SI units)");
    EXPECT_TRUE(testing_ui::showsText(screen, screen->result()));
}

TEST_F(TankScreenTest, ChangingTheShapeEmptiesItsFieldsAndKeepsTheRest)
{
    typeInto(screen, u"Width (m)"_qs, u"2"_qs);
    typeInto(screen, u"Current Level (m)"_qs, u"2"_qs);
    typeInto(screen, u"Fluid Density (kg/m³, optional)"_qs, u"1000"_qs);
    screen->findChild<ui::Switch *>()->setChecked(true);
    typeInto(screen, u"Level Max (m)"_qs, u"4"_qs);
    typeInto(screen, u"Tx Value (mA, V or %)"_qs, u"12"_qs);
    screen->findChild<ui::Switch *>()->setChecked(false);
    press(screen, u"Calculate 🔥"_qs);
    ASSERT_FALSE(screen->result().isEmpty());

    auto *types = screen->findChild<QComboBox *>();
    ASSERT_EQ(types->itemText(2), u"Horizontal Cylindrical Tank");
    types->setCurrentIndex(2);
    EXPECT_EQ(screen->tankType(), TankType::yataySilindir);
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_TRUE(edit(u"Diameter (m)"_qs)->text().isEmpty());
    EXPECT_TRUE(edit(u"Length (m)"_qs)->isVisibleTo(screen));
    EXPECT_TRUE(edit(u"Current Level (m)"_qs)->text().isEmpty());
    EXPECT_TRUE(edit(u"Level Max (m)"_qs)->text().isEmpty());
    EXPECT_EQ(edit(u"Tx Value (mA, V or %)"_qs)->text(), u"12");
    EXPECT_EQ(edit(u"Fluid Density (kg/m³, optional)"_qs)->text(), u"1000");
    EXPECT_FALSE(testing_ui::find<QLineEdit>(screen, u"Height (m)"_qs)->isVisibleTo(screen));
}

TEST_F(TankScreenTest, TheSwitchShowsTransmitterFieldsAndClearsTheResult)
{
    auto *sw = screen->findChild<ui::Switch *>();
    EXPECT_EQ(sw->text(), u"Level");
    typeInto(screen, u"Width (m)"_qs, u"2"_qs);
    typeInto(screen, u"Depth (m)"_qs, u"3"_qs);
    typeInto(screen, u"Height (m)"_qs, u"4"_qs);
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_EQ(screen->result(), u"Enter Level (or Tx)!");

    // Screen readers know it by its row's label whatever its state.
    EXPECT_EQ(sw->accessibleName(), u"Input Type:");
    sw->setChecked(true);
    EXPECT_EQ(sw->text(), u"Transmitter");
    EXPECT_EQ(sw->accessibleName(), u"Input Type:");
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_EQ(edit(u"Tx Min"_qs)->text(), u"4");
    EXPECT_EQ(edit(u"Tx Max"_qs)->text(), u"20");
    EXPECT_EQ(edit(u"Level Min (m)"_qs)->text(), u"0");
    typeInto(screen, u"Tx Value (mA, V or %)"_qs, u"12"_qs);
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_EQ(screen->result(), u"Enter Tx and level ranges!");
    typeInto(screen, u"Level Max (m)"_qs, u"4"_qs);
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_TRUE(screen->result().startsWith(u"Current Volume: 12.00 m³\n"_qs));
}

TEST_F(TankScreenTest, DimensionsAndValuesTheFormulasCannotTakeAreRefusedUnderTheirField)
{
    typeInto(screen, u"Width (m)"_qs, u"2"_qs);
    typeInto(screen, u"Depth (m)"_qs, u"3"_qs);
    typeInto(screen, u"Height (m)"_qs, u"4"_qs);
    typeInto(screen, u"Current Level (m)"_qs, u"2"_qs);
    struct Case
    {
        const char16_t *field, *text, *error;
    };
    const Case cases[] = {
        {u"Width (m)", u"-1", u"Must be greater than zero."},      {u"Depth (m)", u"0", u"Must be greater than zero."},
        {u"Height (m)", u"-1e300", u"Must be greater than zero."}, {u"Width (m)", u"Infinity", u"Must be a valid number."},
        {u"Depth (m)", u"NaN", u"Must be a valid number."},        {u"Current Level (m)", u"1e400", u"Must be a valid number."},
        {u"Fluid Density (kg/m³, optional)", u"-1000", u"Must not be negative."},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        const QString start = edit(field)->text();
        typeInto(screen, field, QString::fromUtf16(c.text));
        ASSERT_TRUE(press(screen, u"Calculate 🔥"_qs));
        EXPECT_TRUE(screen->result().isEmpty()) << field.toStdString();
        EXPECT_EQ(screen_test::errorUnder(screen, field), QString::fromUtf16(c.error)) << field.toStdString();
        typeInto(screen, field, start);
    }
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_TRUE(screen->result().startsWith(u"Current Volume: 12.00 m³\n"_qs));
    typeInto(screen, u"Width (m)"_qs, u"1e300"_qs);
    typeInto(screen, u"Depth (m)"_qs, u"1e300"_qs);
    press(screen, u"Calculate 🔥"_qs);
    EXPECT_TRUE(screen->result().contains(u"\n— (too large to compute)\n"_qs)) << screen->result().toStdString();
}
