#include "screens/measurement/capacitor_calculator.h"
#include "screens/measurement/capacitor_calculator_screen.h"
#include "screens/measurement/color_band_widgets.h"

#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/ui_driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace capacitor;
using testing_ui::press;

namespace {

void setLanguage(const QString &code)
{
    localizationController().setLocale(Locale(code));
    l10n::installCatalogue(lookupAppLocalizations(Locale(code)));
}

} // namespace

TEST(CapacitorModel, ColourTableBothWays)
{
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(digitOf(*colorForDigit(d)), d);
    EXPECT_FALSE(colorForDigit(10));
    EXPECT_FALSE(digitOf(u"none"_qs));
    const std::pair<const char16_t *, const char16_t *> tolerances[] = {
        {u"brown", u"1.0"}, {u"red", u"2.0"},   {u"green", u"0.5"}, {u"blue", u"0.25"},  {u"violet", u"0.1"},
        {u"grey", u"0.05"}, {u"gold", u"5.0"},  {u"silver", u"10.0"}, {u"none", u"20.0"}, {u"black", u"20.0"},
    };
    for (const auto &[code, text] : tolerances)
        EXPECT_EQ(toleranceText(QString::fromUtf16(code)), QString::fromUtf16(text));
    EXPECT_EQ(displayColor(u"none"_qs) >> 24, 0u);
    EXPECT_EQ(displayColor(u"gold"_qs), 0xFFFBBF24u);
    EXPECT_EQ(toleranceCodes().size(), 9);
}

TEST(CapacitorModel, ValueOfTheBands)
{
    EXPECT_EQ(resultFromBands(Bands()), u"100.00 pF  (±20.0%)");
    Bands b;
    b.digit1 = u"white"_qs;
    b.digit2 = u"white"_qs;
    b.multiplier = u"white"_qs;
    b.tolerance = u"grey"_qs;
    EXPECT_EQ(resultFromBands(b), u"99000.00 µF  (±0.05%)");
    b.digit1 = u"gold"_qs; // no digit counts as 0
    b.multiplier = u"red"_qs;
    b.tolerance = u"black"_qs;
    EXPECT_EQ(resultFromBands(b), u"900.00 pF  (±20.0%)");
}

TEST(CapacitorModel, ValueToColours)
{
    struct Case
    {
        QString text;
        QString unit;
        ValueOutcome outcome;
        QString d1, d2, m, result;
    };
    const QString any;
    const Case cases[] = {
        {u"1.0"_qs, u"nF"_qs, ValueOutcome::Found, u"brown"_qs, u"black"_qs, u"red"_qs, u"1.00 nF  (±20.0%)"_qs},
        {u"4.7"_qs, u"nF"_qs, ValueOutcome::Found, u"yellow"_qs, u"violet"_qs, u"red"_qs, u"4.70 nF  (±20.0%)"_qs},
        {u"0.1"_qs, u"µF"_qs, ValueOutcome::Found, u"brown"_qs, u"black"_qs, u"yellow"_qs, u"100.00 nF  (±20.0%)"_qs},
        {u"1,5"_qs, u"µF"_qs, ValueOutcome::Found, u"brown"_qs, u"green"_qs, u"green"_qs, u"1.50 µF  (±20.0%)"_qs},
        {u"123"_qs, u"pF"_qs, ValueOutcome::Found, u"brown"_qs, u"red"_qs, u"brown"_qs, u"120.00 pF  (±20.0%)"_qs},
        {u"125"_qs, u"pF"_qs, ValueOutcome::Found, u"brown"_qs, u"orange"_qs, u"brown"_qs, u"130.00 pF  (±20.0%)"_qs},
        {u"99000"_qs, u"µF"_qs, ValueOutcome::Found, u"white"_qs, u"white"_qs, u"white"_qs, u"99000.00 µF  (±20.0%)"_qs},
        {u"10"_qs, u"pF"_qs, ValueOutcome::Found, u"brown"_qs, u"black"_qs, u"black"_qs, u"10.00 pF  (±20.0%)"_qs},
        {u"5"_qs, u"pF"_qs, ValueOutcome::NotRepresentable, any, any, any, any},
        {u"99.7"_qs, u"pF"_qs, ValueOutcome::NotRepresentable, any, any, any, any},
        {u"100000"_qs, u"µF"_qs, ValueOutcome::NotRepresentable, any, any, any, any},
        {u"Infinity"_qs, u"pF"_qs, ValueOutcome::NotRepresentable, any, any, any, any},
        {u"0"_qs, u"pF"_qs, ValueOutcome::Cleared, any, any, any, any},
        {u"-1"_qs, u"pF"_qs, ValueOutcome::Cleared, any, any, any, any},
        {u"abc"_qs, u"pF"_qs, ValueOutcome::Cleared, any, any, any, any},
        {u" "_qs, u"pF"_qs, ValueOutcome::Cleared, any, any, any, any},
    };
    for (const Case &c : cases) {
        const ValueResult r = fromValue(c.text, c.unit, Bands());
        EXPECT_EQ(r.outcome, c.outcome) << c.text.toStdString();
        if (c.outcome == ValueOutcome::NotRepresentable) {
            EXPECT_EQ(r.text, u"Bu değer temsil edilemez");
        }
        if (c.outcome == ValueOutcome::Cleared) {
            EXPECT_TRUE(r.text.isEmpty());
        }
        if (c.outcome != ValueOutcome::Found) {
            EXPECT_EQ(r.bands, Bands());
            continue;
        }
        EXPECT_EQ((QStringList{r.bands.digit1, r.bands.digit2, r.bands.multiplier}), (QStringList{c.d1, c.d2, c.m}))
            << c.text.toStdString();
        EXPECT_EQ(r.text, c.result) << c.text.toStdString();
        EXPECT_EQ(r.bands.tolerance, u"none");
    }
}

// The band row both colour-code screens use.
TEST(ColourBandRow, ReportsAChoiceButNotAShownCode)
{
    setLanguage(u"en"_qs);
    QStringList changes;
    colorband::BandRow row(toleranceCodes(), colorband::Swatch::Style::Crossed,
                           [&changes](const QString &code) { changes << code; });
    row.setTexts(u"Tolerance"_qs, [](const QString &code) { return code.toUpper(); });
    QComboBox *combo = testing_ui::find<QComboBox>(&row, u"Tolerance"_qs);
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), toleranceCodes().size());
    EXPECT_EQ(combo->itemText(0), u"BROWN");

    row.setCode(u"gold"_qs);
    EXPECT_EQ(combo->currentText(), u"GOLD");
    EXPECT_TRUE(changes.isEmpty());

    ASSERT_TRUE(testing_ui::choose(&row, u"Tolerance"_qs, u"NONE"_qs));
    EXPECT_EQ(changes, QStringList{u"none"_qs});

    // New names keep the choice and report nothing.
    row.setTexts(u"Toleranz"_qs, [](const QString &code) { return code; });
    EXPECT_EQ(combo->currentText(), u"none");
    EXPECT_EQ(testing_ui::find<QComboBox>(&row, u"Toleranz"_qs), combo);
    EXPECT_EQ(changes.size(), 1);

    row.setUsable(false);
    EXPECT_FALSE(combo->isEnabled());
    row.setUsable(true);
    EXPECT_TRUE(combo->isEnabled());
    setLanguage(u"tr"_qs);
}

class CapacitorScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLanguage(u"en"_qs);
        m_screen = std::make_unique<CapacitorCalculatorScreen>();
        screen = m_screen.get();
        screen->resize(600, 1200);
        screen->show();
        testing_ui::settle();
    }
    void TearDown() override
    {
        m_screen.reset();
        setLanguage(u"tr"_qs);
    }
    QComboBox *combo(const QString &name) const { return testing_ui::find<QComboBox>(screen, name); }
    QComboBox *unitCombo() const
    {
        for (QComboBox *c : screen->findChildren<QComboBox *>())
            if (c->findText(u"nF"_qs) >= 0)
                return c;
        return nullptr;
    }

    std::unique_ptr<CapacitorCalculatorScreen> m_screen;
    CapacitorCalculatorScreen *screen = nullptr;
};

TEST_F(CapacitorScreenTest, OpensWithTheInitialBandsAndFollowsTheirChoice)
{
    EXPECT_EQ(screen->result(), u"100.00 pF  (±20.0%)");
    EXPECT_TRUE(testing_ui::showsText(screen, u"100.00 pF  (±20.0%)"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"Multiplier"_qs, u"Red"_qs));
    EXPECT_EQ(screen->result(), u"1.00 nF  (±20.0%)");
    ASSERT_TRUE(testing_ui::choose(screen, u"Tolerance"_qs, u"Brown"_qs));
    EXPECT_EQ(screen->result(), u"1.00 nF  (±1.0%)");
    testing_ui::choose(screen, u"Tolerance"_qs, u"Grey"_qs);
    EXPECT_EQ(screen->result(), u"1.00 nF  (±0.05%)");
}

// The painted capacitor reads out its four bands, by the rows' names, in the page's language.
TEST_F(CapacitorScreenTest, ThePaintedBandsAreReadOut)
{
    QWidget *bands = screen->findChild<QWidget *>(u"capacitorBands"_qs);
    ASSERT_TRUE(bands);
    ASSERT_TRUE(testing_ui::choose(screen, u"Multiplier"_qs, u"Red"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"Tolerance"_qs, u"Brown"_qs));
    EXPECT_EQ(testing_ui::screenReaderName(bands), u"Capacitor Color Code");
    EXPECT_EQ(bands->accessibleDescription(), u"1st Band: Brown, 2nd Band: Black, Multiplier: Red, Tolerance: Brown");
    setLanguage(u"ar"_qs);
    screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(bands->accessibleDescription(), l.cap_msg_3() + u": "_qs + l.cap_msg_10() + u", "_qs + l.cap_msg_4() + u": "_qs
                                                  + l.cap_msg_9() + u", "_qs + l.cap_msg_5() + u": "_qs + l.cap_msg_11()
                                                  + u", "_qs + l.cap_msg_6() + u": "_qs + l.cap_msg_10());
}

TEST_F(CapacitorScreenTest, ValueToColoursSearchesAndTheToleranceSearchesAgain)
{
    ASSERT_TRUE(press(screen, u"Value --> Colors"_qs));
    EXPECT_EQ(screen->mode(), CapacitorCalculatorScreen::CapacitorMode::valueToColors);
    EXPECT_EQ(screen->result(), u"1.00 nF  (±20.0%)");
    EXPECT_EQ(combo(u"Multiplier"_qs)->currentText(), u"Red");
    EXPECT_FALSE(combo(u"1st Band"_qs)->isEnabled());

    QLineEdit *value = testing_ui::find<QLineEdit>(screen, u"Capacitance"_qs);
    ASSERT_TRUE(value);
    value->setText(u"1.5"_qs);
    unitCombo()->setCurrentIndex(2);
    EXPECT_EQ(screen->result(), u"1.50 µF  (±20.0%)");
    testing_ui::choose(screen, u"Tolerance"_qs, u"Gold"_qs);
    EXPECT_EQ(screen->result(), u"1.50 µF  (±5.0%)");
    EXPECT_EQ(combo(u"2nd Band"_qs)->currentText(), u"Green");

    value->setText(u"100000"_qs);
    EXPECT_EQ(screen->result(), u"Bu değer temsil edilemez");
    EXPECT_EQ(combo(u"2nd Band"_qs)->currentText(), u"Green");
    value->setText(u"0"_qs);
    EXPECT_TRUE(screen->result().isEmpty());

    ASSERT_TRUE(press(screen, u"Colors --> Value"_qs));
    EXPECT_EQ(screen->result(), u"1.50 µF  (±5.0%)");
}

// The mode and value texts are in the page's language, named as they read; the unshown value's
// message reads the same in every language.
TEST_F(CapacitorScreenTest, ModeTextsAndTheUnshownValueMessageInEveryLanguage)
{
    ASSERT_TRUE(press(screen, u"Value --> Colors"_qs));
    unitCombo()->setCurrentIndex(2);
    testing_ui::find<QLineEdit>(screen, u"Capacitance"_qs)->setText(u"100000"_qs);
    for (const char16_t *lang : {u"ar", u"en", u"tr", u"zh"}) {
        SCOPED_TRACE(QString::fromUtf16(lang).toStdString());
        setLanguage(QString::fromUtf16(lang));
        screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        EXPECT_TRUE(testing_ui::showsText(screen, l.res_msg_5()));
        EXPECT_TRUE(testing_ui::showsText(screen, l.cap_capacitance_label()));
        EXPECT_EQ(QString::fromUtf16(lang) == u"tr", testing_ui::showsText(screen, u"Kapasite"_qs));
        for (const QString &text : {l.res_msg_6(), l.res_msg_7()}) {
            auto *chip = testing_ui::find<QAbstractButton>(screen, text);
            ASSERT_TRUE(chip) << text.toStdString();
            EXPECT_EQ(chip->text(), text);
        }
        EXPECT_TRUE(testing_ui::find<QLineEdit>(screen, l.cap_capacitance_label()));
        EXPECT_EQ(screen->result(), u"Bu değer temsil edilemez");
        EXPECT_TRUE(testing_ui::showsText(screen, u"Bu değer temsil edilemez"_qs));
    }
}
