#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "screens/measurement/control_valve_calculator.h"
#include "screens/measurement/control_valve_calculator_screen.h"
#include "support/qstring_printer.h"
#include "support/ui_driver.h"
#include "ui/controls/switch.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"
#include "ui/page/status_box.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace control_valve;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

class ControlValveScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n::installCatalogue(lookupAppLocalizations(Locale(u"en"_qs)));
        screen.retranslate();
        screen.resize(420, 900);
        screen.show();
    }
    void TearDown() override { l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs))); }

    void chooseMode(int index)
    {
        screen.findChild<ui::DropDown *>(u"modeDropDown"_qs)->setCurrentIndex(index);
    }
    void chooseUnit(const QString &unit) { ASSERT_TRUE(testing_ui::choose(&screen, u"Pressure unit"_qs, unit)); }
    QString calculate()
    {
        EXPECT_TRUE(press(&screen, u"Calculate"_qs));
        return screen.result();
    }

    ControlValveCalculatorScreen screen;
};

} // namespace

TEST(ControlValveModel, NearestBoundsOfTheSeries)
{
    struct Case
    {
        double kv;
        std::optional<double> lower, upper;
    };
    const Case cases[] = {
        {10.0, 10.0, 10.0}, {11.0, 10.0, 16.0}, {0.3, std::nullopt, 0.4}, {0.4, 0.4, 0.4},
        {316.23, 250.0, 250.0}, {250.0, 250.0, 250.0}, {0.0, std::nullopt, std::nullopt},
        {-1.0, std::nullopt, std::nullopt}, {NAN, std::nullopt, std::nullopt}, {INFINITY, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const Bounds b = nearestBounds(c.kv);
        EXPECT_EQ(b.lower, c.lower) << c.kv;
        EXPECT_EQ(b.upper, c.upper) << c.kv;
    }
}

TEST(ControlValveModel, KvAtOpening)
{
    EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::Linear, 10, 50, 50), 5.0);
    EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::Linear, 10, 150, 50), 10.0);
    EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::Linear, 10, -5, 50), 0.0);
    EXPECT_NEAR(kvAtOpening(Characteristic::EqualPercentage, 10, 50, 50), 10 / std::sqrt(50.0), 1e-12);
    for (double r : {1.0, 0.5, 0.0, -3.0})
        EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::EqualPercentage, 10, 50, r),
                         kvAtOpening(Characteristic::EqualPercentage, 10, 50, 50));
    EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::EqualPercentage, 10, 0, 50), 10.0 / 50);
    EXPECT_DOUBLE_EQ(kvAtOpening(Characteristic::EqualPercentage, 10, 100, 30), 10.0);
}

TEST(ControlValveModel, PressureUnitsGiveTheSameKv)
{
    const std::tuple<PressureUnit, const char16_t *, const char16_t *> units[] = {
        {PressureUnit::Bar, u"5", u"4"}, {PressureUnit::KPa, u"500", u"400"}, {PressureUnit::MPa, u"0.5", u"0,4"}};
    for (const auto &[unit, p1, p2] : units) {
        Inputs in;
        in.flow = u"10"_qs;
        in.p1 = QString::fromUtf16(p1);
        in.p2 = QString::fromUtf16(p2);
        in.density = u"1.0"_qs;
        in.pressureUnit = unit;
        const Outcome outcome = flowToKv(in);
        const auto *r = std::get_if<FlowToKvResult>(&outcome);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->kv, 10.0, 1e-9);
        EXPECT_NEAR(r->dpBar, 1.0, 1e-12);
    }
}

TEST_F(ControlValveScreenTest, FlowToKvWithStandardSizes)
{
    typeInto(&screen, u"Flow Rate (Q) [m³/h]"_qs, u"10"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"5"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"4"_qs);
    EXPECT_EQ(calculate(), u"Calculated Kv: 10.00\nΔP = 1,000 bar, SG = 1,000\nLower standard Kvs: 10.0\n"
                           u"Upper standard Kvs: 10.0\nThis valve can be selected."_qs);

    chooseUnit(u"kPa"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"500"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"400"_qs);
    EXPECT_TRUE(calculate().startsWith(u"Calculated Kv: 10.00\nΔP = 1,000 bar"_qs));

    chooseUnit(u"bar"_qs);
    typeInto(&screen, u"Flow Rate (Q) [m³/h]"_qs, u"100"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"1,1"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"1"_qs);
    EXPECT_EQ(calculate(), u"Calculated Kv: 316.23\nΔP = 0,100 bar, SG = 1,000\nLower standard Kvs: 250.0\n"
                           u"Upper standard Kvs: 250.0\nValve too large, requires custom selection!"_qs);

    typeInto(&screen, u"Flow Rate (Q) [m³/h]"_qs, u"0.3"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"2"_qs);
    EXPECT_EQ(calculate(), u"Calculated Kv: 0.30\nΔP = 1,000 bar, SG = 1,000\nUpper standard Kvs: 0.4\n"
                           u"This valve can be selected."_qs);

    typeInto(&screen, u"Flow Rate (Q) [m³/h]"_qs, u"0"_qs);
    EXPECT_EQ(calculate(), u"Calculated Kv: 0.00\nΔP = 1,000 bar, SG = 1,000\nThis valve can be selected."_qs);
}

TEST_F(ControlValveScreenTest, FlowToKvMessagesAndDensitySwitch)
{
    EXPECT_EQ(calculate(), u"Enter all values! (Density is 1 for water)"_qs);
    typeInto(&screen, u"Flow Rate (Q) [m³/h]"_qs, u"10"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"4"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"4"_qs);
    EXPECT_EQ(calculate(), u"Inlet and outlet pressure must be different!"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"5"_qs);
    EXPECT_EQ(calculate(), u"Inlet and outlet pressure must be different!"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"3"_qs);
    typeInto(&screen, u"SG"_qs, u"0"_qs);
    EXPECT_EQ(calculate(), u"Enter all values! (Density is 1 for water)"_qs);

    // The switch changes the field's meaning, not its text, and keeps the result shown.
    const QString before = screen.result();
    screen.findChild<ui::Switch *>()->click();
    EXPECT_EQ(screen.result(), before);
    typeInto(&screen, u"Density ρ"_qs, u"998"_qs);
    EXPECT_TRUE(calculate().contains(u"SG = 0,998"_qs));
}

TEST_F(ControlValveScreenTest, KvToFlowAtAnOpening)
{
    chooseMode(1);
    EXPECT_EQ(screen.result(), QString());
    EXPECT_EQ(calculate(), u"Enter Kvs or Cv, opening, pressure, and density!"_qs);
    typeInto(&screen, u"Kvs (optional)"_qs, u"10"_qs);
    typeInto(&screen, u"Valve Opening (%)"_qs, u"50"_qs);
    typeInto(&screen, u"Inlet Pressure (P1) [bar]"_qs, u"2"_qs);
    typeInto(&screen, u"Outlet Pressure (P2) [bar]"_qs, u"1"_qs);
    EXPECT_EQ(calculate(), u"Kv at opening: 5.00\nFlow at opening (Q): 5.00 m³/h"_qs);

    typeInto(&screen, u"Valve Opening (%)"_qs, u"150"_qs);
    EXPECT_EQ(calculate(), u"Kv at opening: 10.00\nFlow at opening (Q): 10.00 m³/h"_qs);

    typeInto(&screen, u"Valve Opening (%)"_qs, u"50"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(&screen, u"Rangeability R"_qs)->isVisibleTo(&screen), false);
    ASSERT_TRUE(testing_ui::choose(&screen, u"Characteristic"_qs, u"Equal Percentage"_qs));
    EXPECT_TRUE(testing_ui::find<QLineEdit>(&screen, u"Rangeability R"_qs)->isVisibleTo(&screen));
    EXPECT_EQ(calculate(), u"Kv at opening: 1.41\nFlow at opening (Q): 1.41 m³/h"_qs);
    typeInto(&screen, u"Rangeability R"_qs, u"1"_qs);
    EXPECT_EQ(calculate(), u"Kv at opening: 1.41\nFlow at opening (Q): 1.41 m³/h"_qs);
    typeInto(&screen, u"Rangeability R"_qs, QString());
    EXPECT_EQ(calculate(), u"Kv at opening: 1.41\nFlow at opening (Q): 1.41 m³/h"_qs);

    typeInto(&screen, u"Cv (optional)"_qs, u"10"_qs);
    EXPECT_EQ(calculate(), u"Enter ONLY one of Kvs OR Cv values!"_qs);
    typeInto(&screen, u"Kvs (optional)"_qs, u"0"_qs);
    ASSERT_TRUE(testing_ui::choose(&screen, u"Characteristic"_qs, u"Linear"_qs));
    typeInto(&screen, u"Valve Opening (%)"_qs, u"100"_qs);
    EXPECT_EQ(calculate(), u"Kv at opening: 8.65\nFlow at opening (Q): 8.65 m³/h"_qs);
    typeInto(&screen, u"Cv (optional)"_qs, u"0"_qs);
    EXPECT_EQ(calculate(), u"Enter Kvs or Cv, opening, pressure, and density!"_qs);
}

TEST_F(ControlValveScreenTest, CvKvConversion)
{
    chooseMode(2);
    EXPECT_EQ(calculate(), u"Enter Kv or Cv!"_qs);
    typeInto(&screen, u"Enter Kv"_qs, u"10"_qs);
    EXPECT_EQ(calculate(), u"Cv: 11.56"_qs);
    typeInto(&screen, u"Enter Cv"_qs, u"10"_qs);
    EXPECT_EQ(calculate(), u"Enter ONLY one of Kv OR Cv values!"_qs);
    typeInto(&screen, u"Enter Kv"_qs, u"abc"_qs);
    EXPECT_EQ(calculate(), u"Kv: 8.65"_qs);

    // Leaving the mode empties the result; the Kv field keeps its text under its other label.
    chooseMode(1);
    EXPECT_EQ(screen.result(), QString());
    EXPECT_EQ(testing_ui::find<QLineEdit>(&screen, u"Kvs (optional)"_qs)->text(), u"abc"_qs);
}

TEST_F(ControlValveScreenTest, LanguageSwitchKeepsModeInputAndTheComposedResult)
{
    chooseMode(2);
    typeInto(&screen, u"Enter Kv"_qs, u"10"_qs);
    EXPECT_EQ(calculate(), u"Cv: 11.56"_qs);
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"de"_qs)));
    screen.retranslate();
    EXPECT_EQ(screen.result(), u"Cv: 11.56"_qs);
    EXPECT_EQ(screen.findChild<ui::DropDown *>(u"modeDropDown"_qs)->currentIndex(), 2);
    EXPECT_EQ(testing_ui::find<QLineEdit>(&screen, AppLocalizations::of().val_msg_28())->text(), u"10"_qs);
    EXPECT_TRUE(testing_ui::find<QAbstractButton>(&screen, AppLocalizations::of().val_msg_30()));
}

// A message about the input stands in the error's box, with its icon, in place of the result; a
// result is plain text again, and a mode change clears both.
TEST_F(ControlValveScreenTest, MessagesShowAsErrorsInPlaceOfTheResult)
{
    auto *box = screen.findChild<ui::StatusBox *>();
    QLabel *result = screen.findChild<QLabel *>(u"kvResult"_qs);
    ASSERT_TRUE(box && result);
    struct Case
    {
        const char *what;
        int mode;
        std::vector<std::pair<QString, QString>> fields;
        QString shown;
        bool error;
    };
    const Case cases[] = {
        {"missing values", 0, {}, u"Enter all values! (Density is 1 for water)"_qs, true},
        {"P1 = P2", 0, {{u"Flow Rate (Q) [m³/h]"_qs, u"10"_qs}, {u"Inlet Pressure (P1) [bar]"_qs, u"5"_qs}, {u"Outlet Pressure (P2) [bar]"_qs, u"5"_qs}},
         u"Inlet and outlet pressure must be different!"_qs, true},
        {"a result", 0, {{u"Outlet Pressure (P2) [bar]"_qs, u"4"_qs}}, {}, false},
        {"both Kv and Cv", 2, {{u"Enter Kv"_qs, u"10"_qs}, {u"Enter Cv"_qs, u"10"_qs}}, u"Enter ONLY one of Kv OR Cv values!"_qs, true},
    };
    for (const Case &c : cases) {
        if (screen.findChild<ui::DropDown *>(u"modeDropDown"_qs)->currentIndex() != c.mode)
            chooseMode(c.mode);
        for (const auto &[field, text] : c.fields)
            ASSERT_TRUE(typeInto(&screen, field, text)) << c.what << ' ' << field.toStdString();
        const QString text = calculate();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(text, c.shown) << c.what;
        }
        EXPECT_EQ(box->isVisibleTo(&screen), c.error) << c.what;
        EXPECT_EQ(result->isVisibleTo(&screen), !c.error) << c.what;
        EXPECT_EQ(c.error ? box->text() : result->text(), text) << c.what;
        EXPECT_EQ(box->kind(), ui::StatusBox::Kind::Fail) << c.what;
    }
    chooseMode(1);
    EXPECT_FALSE(box->isVisibleTo(&screen));
    EXPECT_FALSE(result->isVisibleTo(&screen));
}

// The two fields of a pair line up below their labels, also where one label takes more lines
// than the other (Chinese at a phone's width), in both modes that pair fields.
TEST_F(ControlValveScreenTest, PairedFieldsLineUp)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"zh"_qs)));
    screen.retranslate();
    screen.resize(360, 900);
    const auto edits = [this] {
        QList<QLineEdit *> out;
        for (ui::NumberField *f : screen.findChildren<ui::NumberField *>())
            if (f->isVisibleTo(&screen))
                out << f->edit();
        return out;
    };
    for (const int mode : {0, 1}) {
        chooseMode(mode);
        testing_ui::settle();
        int pairs = 0;
        const QList<QLineEdit *> shown = edits();
        for (QLineEdit *a : shown)
            for (QLineEdit *b : shown) {
                const QRect ra(a->mapTo(&screen, QPoint()), a->size());
                const QRect rb(b->mapTo(&screen, QPoint()), b->size());
                // Beside each other: one left of the other, their heights overlapping.
                if (a == b || ra.right() >= rb.left() || ra.bottom() < rb.top() || rb.bottom() < ra.top())
                    continue;
                // Side by side: the same top and height.
                EXPECT_EQ(ra.top(), rb.top()) << mode << ' ' << a->accessibleName().toStdString();
                EXPECT_EQ(ra.height(), rb.height()) << mode;
                ++pairs;
            }
        EXPECT_GE(pairs, 1) << mode;
    }
}
