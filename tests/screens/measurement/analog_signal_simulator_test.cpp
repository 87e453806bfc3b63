#include "screens/measurement/analog_signal_simulator.h"
#include "screens/measurement/analog_signal_simulator_screen.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"
#include "ui/page/status_box.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace analog_signal;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

} // namespace

TEST(AnalogSignalModel, ConvertsToPercentAndEveryStandardRange)
{
    const Result r = convert(0, u"12"_qs, std::nullopt, std::nullopt);
    ASSERT_EQ(r.outcome, Outcome::Converted);
    EXPECT_EQ(r.percent, u"50.00");
    EXPECT_EQ(r.lines, (QStringList{u"4-20 mA: 12.00 mA"_qs, u"0-20 mA: 10.00 mA"_qs, u"0-10 V: 5.00 V"_qs,
                                    u"1-5 V: 3.00 V"_qs, u"0-5 V: 2.50 V"_qs, u"2-10 V: 6.00 V"_qs}));

    const Result v = convert(4, u"3"_qs, std::nullopt, std::nullopt);
    EXPECT_EQ(v.percent, u"60.00");
    EXPECT_TRUE(v.lines.contains(u"4-20 mA: 13.60 mA"_qs));

    EXPECT_EQ(convert(0, u"12,5"_qs, {}, {}).percent, u"53.13");
    EXPECT_EQ(convert(0, u" 20 "_qs, {}, {}).percent, u"100.00");
    EXPECT_EQ(convert(0, u"4"_qs, {}, {}).percent, u"0.00");
}

TEST(AnalogSignalModel, ChecksValueCustomBoundsAndRange)
{
    EXPECT_EQ(convert(0, QString(), {}, {}).outcome, Outcome::ValueMissing);
    EXPECT_EQ(convert(0, u"abc"_qs, {}, {}).outcome, Outcome::ValueMissing);
    EXPECT_EQ(convert(0, u"3.99"_qs, {}, {}).outcome, Outcome::OutOfRange);
    EXPECT_EQ(convert(0, u"20.01"_qs, {}, {}).outcome, Outcome::OutOfRange);
    EXPECT_EQ(convert(kCustomIndex, u"5"_qs, 0, std::nullopt).outcome, Outcome::CustomRangeMissing);
    // Bounds of a standard range ignore any custom ones.
    EXPECT_EQ(convert(0, u"12"_qs, 100, 200).outcome, Outcome::Converted);
    // A reversed custom range accepts nothing.
    EXPECT_EQ(convert(kCustomIndex, u"5"_qs, 10, 0).outcome, Outcome::OutOfRange);

    const Result custom = convert(kCustomIndex, u"25"_qs, 0, 100);
    EXPECT_EQ(custom.percent, u"25.00");
    ASSERT_EQ(custom.lines.size(), 6); // no line of the custom range itself
    EXPECT_EQ(custom.lines[0], u"4-20 mA: 8.00 mA");

    const Result flat = convert(kCustomIndex, u"5"_qs, 5, 5);
    EXPECT_EQ(flat.percent, u"NaN");
    EXPECT_EQ(flat.lines[0], u"4-20 mA: NaN mA");
    EXPECT_EQ(convert(kCustomIndex, u"5.1"_qs, 5, 5).outcome, Outcome::OutOfRange);
}

class AnalogSignalScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<AnalogSignalSimulatorScreen>();
        screen = m_screen.get();
        screen->resize(600, 900);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    QComboBox *rangeCombo() const { return screen->findChild<QComboBox *>(); }

    std::unique_ptr<AnalogSignalSimulatorScreen> m_screen;
    AnalogSignalSimulatorScreen *screen = nullptr;
};

TEST_F(AnalogSignalScreenTest, ConvertShowsPercentAndLines)
{
    ASSERT_TRUE(press(screen, u"Convert"_qs));
    EXPECT_EQ(screen->result(), u"Enter signal value!");
    ASSERT_TRUE(typeInto(screen, u"Enter 4-20 mA Value"_qs, u"12"_qs));
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Percentage: 50.00 %\n4-20 mA: 12.00 mA\n0-20 mA: 10.00 mA\n0-10 V: 5.00 V\n"
                                u"1-5 V: 3.00 V\n0-5 V: 2.50 V\n2-10 V: 6.00 V");
    EXPECT_TRUE(testing_ui::showsText(screen, screen->result()));

    rangeCombo()->setCurrentIndex(4);
    EXPECT_TRUE(screen->result().isEmpty());
    EXPECT_FALSE(testing_ui::showsText(screen, u"Percentage: 50.00 %"_qs));
    ASSERT_TRUE(typeInto(screen, u"Enter 0-5 V Value"_qs, u"3"_qs));
    press(screen, u"Convert"_qs);
    EXPECT_TRUE(screen->result().startsWith(u"Percentage: 60.00 %\n4-20 mA: 13.60 mA"_qs));
}

TEST_F(AnalogSignalScreenTest, CustomRangeFieldsComeBackEmpty)
{
    rangeCombo()->setCurrentIndex(kCustomIndex);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(screen, u"Min"_qs)->isVisibleTo(screen));
    ASSERT_TRUE(typeInto(screen, u"Enter Value"_qs, u"25"_qs));
    typeInto(screen, u"Min"_qs, u"0"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Enter min/max for custom range!");
    typeInto(screen, u"Max"_qs, u"100"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_TRUE(screen->result().startsWith(u"Percentage: 25.00 %\n4-20 mA: 8.00 mA"_qs));

    rangeCombo()->setCurrentIndex(1);
    EXPECT_FALSE(testing_ui::find<QLineEdit>(screen, u"Min"_qs)->isVisibleTo(screen));
    rangeCombo()->setCurrentIndex(kCustomIndex);
    EXPECT_TRUE(testing_ui::find<QLineEdit>(screen, u"Min"_qs)->text().isEmpty());
    EXPECT_TRUE(testing_ui::find<QLineEdit>(screen, u"Max"_qs)->text().isEmpty());
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Enter min/max for custom range!");
}

TEST_F(AnalogSignalScreenTest, ALanguageSwitchRenamesTheCustomRangeAndKeepsTheResult)
{
    typeInto(screen, u"Enter 4-20 mA Value"_qs, u"30"_qs);
    press(screen, u"Convert"_qs);
    EXPECT_EQ(screen->result(), u"Signal value is out of range!");
    setLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_EQ(rangeCombo()->itemText(kCustomIndex), AppLocalizations::of().analog_msg_2());
    EXPECT_EQ(screen->result(), u"Signal value is out of range!");
}

// A message about the input stands in the error's box, with its icon, in place of the result; a
// converted value is plain text; a language switch keeps either as it was composed.
TEST_F(AnalogSignalScreenTest, MessagesShowAsErrorsInPlaceOfTheResult)
{
    auto *box = screen->findChild<ui::StatusBox *>();
    ASSERT_TRUE(box);
    const std::pair<QString, bool> cases[] = {
        {QString(), true}, {u"3.99"_qs, true}, {u"12"_qs, false}, {u"abc"_qs, true}, {u"20"_qs, false}};
    for (const auto &[value, error] : cases) {
        testing_ui::find<QLineEdit>(screen, u"Enter 4-20 mA Value"_qs)->setText(value);
        ASSERT_TRUE(press(screen, u"Convert"_qs));
        EXPECT_EQ(box->isVisibleTo(screen), error) << value.toStdString();
        EXPECT_EQ(box->kind(), ui::StatusBox::Kind::Fail);
        if (error) {
            EXPECT_EQ(box->text(), screen->result()) << value.toStdString();
        }
        EXPECT_EQ(testing_ui::showsText(screen, screen->result()), true) << value.toStdString();
    }
    testing_ui::find<QLineEdit>(screen, u"Enter 4-20 mA Value"_qs)->setText(u"30"_qs);
    ASSERT_TRUE(press(screen, u"Convert"_qs));
    setLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_TRUE(box->isVisibleTo(screen));
    EXPECT_EQ(box->text(), u"Signal value is out of range!");
}
