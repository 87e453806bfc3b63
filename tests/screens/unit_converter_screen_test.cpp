#include "screens/unit_converter_screen.h"

#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/app_localizations.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "support/screen_registry.h"
#include "support/ui_driver.h"
#include "ui/fields/drop_down.h"
#include "ui/controls/icon_button.h"
#include "ui/page/result_row.h"
#include "support/result_rules.h"
#include "ui/fields/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

using testing_ui::settle;

namespace {

class UnitConverterScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localizationController().setLocale(Locale(u"en"_qs));
        m_app = std::make_unique<VelmoraApp>();
        m_app->resize(800, 900);
        m_app->show();
        m_screen = new UnitConverterScreen;
        m_app->navigator()->push(m_screen);
        settle();
    }

    void TearDown() override
    {
        m_app.reset();
        localizationController().setLocale(Locale(u"tr"_qs));
    }

    ui::DropDown *menu(const char *name) const
    {
        auto *m = m_screen->findChild<ui::DropDown *>(QString::fromLatin1(name));
        EXPECT_TRUE(m) << name;
        return m;
    }

    // A user's choice in a drop-down: the current item changes (if it does), then the choice.
    void pick(const char *menuName, const QString &value)
    {
        QComboBox *combo = menu(menuName)->combo();
        const int index = combo->findData(value);
        ASSERT_GE(index, 0) << menuName << " has no " << value.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        settle();
    }

    void convert(const QString &category, const QString &from, const QString &to, const QString &input)
    {
        pick("categoryMenu", category);
        pick("sourceUnitMenu", from);
        pick("targetUnitMenu", to);
        type(u"Value"_qs, input);
    }

    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(testing_ui::typeInto(m_screen, field, text)) << field.toStdString();
        settle();
    }

    QLineEdit *edit(const QString &field) const { return testing_ui::find<QLineEdit>(m_screen, field); }

    QString result() const { return m_screen->findChild<QLabel *>(u"conversionResult"_qs)->text(); }

    bool isShown(const char *name) const
    {
        const auto *w = m_screen->findChild<QWidget *>(QString::fromLatin1(name));
        return w && w->isVisibleTo(m_screen);
    }

    // The rows of the all-units card as "label | value unit".
    QStringList rows() const
    {
        QStringList out;
        if (!isShown("allUnitsCard"))
            return out;
        for (const ui::ResultRow *row : m_screen->findChildren<ui::ResultRow *>())
            if (row->isVisibleTo(m_screen))
                out << row->label() + u" | "_qs + row->value() + u' ' + row->unit();
        return out;
    }

    QStringList rowValues() const
    {
        QStringList out;
        for (const QString &row : rows())
            out << row.section(u" | "_qs, 1);
        return out;
    }

    ui::IconButton *swapButton() const { return m_screen->findChild<ui::IconButton *>(u"swapButton"_qs); }

    std::unique_ptr<VelmoraApp> m_app;
    UnitConverterScreen *m_screen = nullptr;
};

} // namespace

TEST_F(UnitConverterScreenTest, OpensOnPascalToBar)
{
    EXPECT_EQ(result(), u"1.000000e-5 bar"_qs);
    EXPECT_EQ(menu("categoryMenu")->currentText(), u"Pressure"_qs);
    EXPECT_EQ(menu("sourceUnitMenu")->currentText(), u"pascal (Pa) \u2014 SI"_qs);
    EXPECT_EQ(menu("targetUnitMenu")->currentText(), u"bar"_qs);
    EXPECT_EQ(edit(u"Value"_qs)->text(), u"1"_qs);
    EXPECT_EQ(edit(u"Value"_qs)->placeholderText(), u"Enter number\u2026"_qs);
    const QStringList all = rows();
    ASSERT_EQ(all.size(), 16);
    EXPECT_EQ(all.first(), u"pascal (Pa) \u2014 SI | 1 Pa"_qs);
    EXPECT_EQ(all[3], u"bar | 1.000000e-5 bar"_qs);
    EXPECT_EQ(all.last(), u"torr | 0.007501 torr"_qs);
    EXPECT_EQ(menu("categoryMenu")->count(), 33);
}

TEST_F(UnitConverterScreenTest, ConvertsInEveryCategory)
{
    struct Case
    {
        QString category, from, to, input, shown;
    };
    const Case cases[] = {
        {u"length"_qs, u"m"_qs, u"km"_qs, u"1"_qs, u"0.001 km"_qs},
        {u"area"_qs, u"ha"_qs, u"m\u00B2"_qs, u"1"_qs, u"10000 m\u00B2"_qs},
        {u"volume"_qs, u"L"_qs, u"mL"_qs, u"2.5"_qs, u"2500 mL"_qs},
        {u"mass"_qs, u"lb"_qs, u"kg"_qs, u"1"_qs, u"0.453592 kg"_qs},
        {u"time"_qs, u"h"_qs, u"s"_qs, u"2"_qs, u"7200 s"_qs},
        {u"speed"_qs, u"km/h"_qs, u"m/s"_qs, u"36"_qs, u"10 m/s"_qs},
        {u"accel"_qs, u"g"_qs, u"m/s\u00B2"_qs, u"1"_qs, u"9.80665 m/s\u00B2"_qs},
        {u"angle"_qs, u"deg"_qs, u"rad"_qs, u"180"_qs, u"3.141593 rad"_qs},
        {u"ang_speed"_qs, u"rpm"_qs, u"rad/s"_qs, u"60"_qs, u"6.283185 rad/s"_qs},
        {u"temp"_qs, u"\u00B0C"_qs, u"\u00B0F"_qs, u"100"_qs, u"212 \u00B0F"_qs},
        {u"temp"_qs, u"K"_qs, u"\u00B0F"_qs, u"0"_qs, u"-459.67 \u00B0F"_qs},
        {u"pressure"_qs, u"bar"_qs, u"psi"_qs, u"1"_qs, u"14.503774 psi"_qs},
        {u"force"_qs, u"kgf"_qs, u"N"_qs, u"1"_qs, u"9.80665 N"_qs},
        {u"energy"_qs, u"kWh"_qs, u"J"_qs, u"1"_qs, u"3.600000e+6 J"_qs},
        {u"power"_qs, u"HP"_qs, u"W"_qs, u"1"_qs, u"745.699872 W"_qs},
        {u"torque"_qs, u"N\u00B7m"_qs, u"lbf\u00B7ft"_qs, u"1"_qs, u"0.737562 lbf\u00B7ft"_qs},
        {u"density"_qs, u"g/cm\u00B3"_qs, u"kg/m\u00B3"_qs, u"1"_qs, u"1000 kg/m\u00B3"_qs},
        {u"flow_vol"_qs, u"m\u00B3/h"_qs, u"L/min"_qs, u"6"_qs, u"100 L/min"_qs},
        {u"flow_mass"_qs, u"t/h"_qs, u"kg/s"_qs, u"3.6"_qs, u"1 kg/s"_qs},
        {u"visc_dyn"_qs, u"P"_qs, u"cP"_qs, u"1"_qs, u"100 cP"_qs},
        {u"visc_kin"_qs, u"St"_qs, u"cSt"_qs, u"1"_qs, u"100 cSt"_qs},
        {u"voltage"_qs, u"kV"_qs, u"mV"_qs, u"1"_qs, u"1.000000e+6 mV"_qs},
        {u"current"_qs, u"mA"_qs, u"A"_qs, u"1"_qs, u"0.001 A"_qs},
        {u"resist"_qs, u"M\u03A9"_qs, u"k\u03A9"_qs, u"4.7"_qs, u"4700 k\u03A9"_qs},
        {u"capacit"_qs, u"nF"_qs, u"\u00B5F"_qs, u"100"_qs, u"0.1 \u00B5F"_qs},
        {u"induct"_qs, u"mH"_qs, u"\u00B5H"_qs, u"1"_qs, u"1000 \u00B5H"_qs},
        {u"freq"_qs, u"MHz"_qs, u"Hz"_qs, u"1"_qs, u"1.000000e+6 Hz"_qs},
        {u"cond_elec"_qs, u"\u00B5S/cm"_qs, u"S/m"_qs, u"1"_qs, u"1.000000e-4 S/m"_qs},
        {u"resistivity"_qs, u"\u03A9\u00B7cm"_qs, u"\u03A9\u00B7m"_qs, u"100"_qs, u"1 \u03A9\u00B7m"_qs},
        {u"cond_therm"_qs, u"W/cm\u00B7K"_qs, u"W/m\u00B7K"_qs, u"1"_qs, u"100 W/m\u00B7K"_qs},
        {u"spec_heat"_qs, u"BTU/(lb\u00B7\u00B0F)"_qs, u"kJ/(kg\u00B7K)"_qs, u"1"_qs, u"4.1868 kJ/(kg\u00B7K)"_qs},
        {u"conc_mass"_qs, u"%"_qs, u"ppm"_qs, u"1"_qs, u"10000 ppm"_qs},
        {u"conc_mol"_qs, u"mmol/L"_qs, u"\u00B5mol/L"_qs, u"1"_qs, u"1000 \u00B5mol/L"_qs},
        {u"gas_flow"_qs, u"Nm\u00B3/h"_qs, u"SCFM"_qs, u"1"_qs, u"0.588578 SCFM"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.category + u' ' + c.from + u" -> "_qs + c.to).toStdString());
        convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(result(), c.shown);
        EXPECT_EQ(rows().size(), menu("sourceUnitMenu")->count());
    }
}

TEST_F(UnitConverterScreenTest, ReadsAndShowsTheValue)
{
    struct Case
    {
        QString input, shown; // empty: "Invalid value"
    };
    const Case cases[] = {
        {u"1,5"_qs, u"1.5 Pa"_qs},
        {u" 2.5 "_qs, u"2.5 Pa"_qs},
        {u"-3.25"_qs, u"-3.25 Pa"_qs},
        {u"-0"_qs, u"0 Pa"_qs},
        // Not finite: no value.
        {u"NaN"_qs, {}},
        {u"Infinity"_qs, {}},
        {u"-Infinity"_qs, {}},
        {u"1e400"_qs, {}},
        {u"1234567"_qs, u"1.234567e+6 Pa"_qs},
        {u"999999.9999999"_qs, u"1000000 Pa"_qs},
        {u"1000000"_qs, u"1.000000e+6 Pa"_qs},
        {u"0.001"_qs, u"0.001 Pa"_qs},
        {u"0.0005"_qs, u"5.000000e-4 Pa"_qs},
        {u"-0.0005"_qs, u"-5.000000e-4 Pa"_qs},
        {u""_qs, {}},
        {u"   "_qs, {}},
        {u"1.000,5"_qs, {}},
        {u"abc"_qs, {}},
        {u"1e"_qs, {}},
    };
    pick("targetUnitMenu", u"Pa"_qs);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        type(u"Value"_qs, c.input);
        EXPECT_EQ(edit(u"Value"_qs)->text(), c.input);
        if (c.shown.isEmpty()) {
            EXPECT_EQ(result(), u"Invalid value"_qs);
            EXPECT_FALSE(isShown("allUnitsCard"));
        } else {
            EXPECT_EQ(result(), c.shown);
            EXPECT_EQ(rows().size(), 16);
        }
    }
}

TEST_F(UnitConverterScreenTest, ChoosingACategoryTakesItsFirstTwoUnits)
{
    pick("categoryMenu", u"length"_qs);
    EXPECT_EQ(menu("sourceUnitMenu")->currentData().toString(), u"m"_qs);
    EXPECT_EQ(menu("targetUnitMenu")->currentData().toString(), u"km"_qs);
    EXPECT_EQ(result(), u"0.001 km"_qs);
    EXPECT_EQ(rows().size(), 11);
    EXPECT_EQ(edit(u"Value"_qs)->text(), u"1"_qs);

    pick("targetUnitMenu", u"mi"_qs);
    pick("sourceUnitMenu", u"km"_qs);
    EXPECT_EQ(result(), u"0.621371 mi"_qs);
    // The category already shown, chosen again.
    pick("categoryMenu", u"length"_qs);
    EXPECT_EQ(menu("sourceUnitMenu")->currentData().toString(), u"m"_qs);
    EXPECT_EQ(menu("targetUnitMenu")->currentData().toString(), u"km"_qs);
    EXPECT_EQ(result(), u"0.001 km"_qs);
}

TEST_F(UnitConverterScreenTest, SwapExchangesSourceAndTarget)
{
    // The unit menus are known by the parts of their section title, the button as their exchange.
    EXPECT_EQ(testing_ui::screenReaderName(menu("sourceUnitMenu")->combo()), u"Source"_qs);
    EXPECT_EQ(testing_ui::screenReaderName(menu("targetUnitMenu")->combo()), u"Target Unit"_qs);
    ASSERT_TRUE(testing_ui::press(m_screen, u"Source ⇄ Target Unit"_qs));
    settle();
    EXPECT_EQ(menu("sourceUnitMenu")->currentData().toString(), u"bar"_qs);
    EXPECT_EQ(menu("targetUnitMenu")->currentData().toString(), u"Pa"_qs);
    EXPECT_EQ(result(), u"100000 Pa"_qs);

    pick("sourceUnitMenu", u"Pa"_qs);
    testing_ui::press(m_screen, u"Source --> Target Unit"_qs);
    settle();
    EXPECT_EQ(menu("sourceUnitMenu")->currentData().toString(), u"Pa"_qs);
    EXPECT_EQ(menu("targetUnitMenu")->currentData().toString(), u"Pa"_qs);
    EXPECT_EQ(result(), u"1 Pa"_qs);
}

TEST_F(UnitConverterScreenTest, UnitMenusStackBelow360Pixels)
{
    const auto *row = m_screen->findChild<QWidget *>(u"unitRow"_qs);
    ASSERT_TRUE(row);
    // Below the width of the centred column the row spans the page less its margins.
    m_app->resize(600, 900);
    settle();
    const int margin = m_app->width() - row->width();
    for (const int available : {359, 360, 391}) {
        SCOPED_TRACE(available);
        m_app->resize(available + margin, 900);
        settle();
        ASSERT_EQ(row->width(), available);
        const QRect from = menu("sourceUnitMenu")->geometry();
        const QRect to = menu("targetUnitMenu")->geometry();
        const QRect swap = swapButton()->geometry();
        if (available < 360) {
            EXPECT_EQ(swapButton()->glyph(), ui::Icon::material(u"swap_vert"));
            EXPECT_EQ(from.width(), available);
            EXPECT_EQ(swap.top(), from.bottom() + 1 + 8);
            EXPECT_EQ(to.top(), swap.bottom() + 1 + 8);
        } else {
            EXPECT_EQ(swapButton()->glyph(), ui::Icon::material(u"swap_horiz"));
            EXPECT_LE(std::abs(from.width() - to.width()), 1);
            EXPECT_EQ(swap.left(), from.right() + 1 + 8);
            EXPECT_EQ(to.left(), swap.right() + 1 + 8);
        }
        EXPECT_EQ(swap.size(), QSize(44, 44));
        EXPECT_LE(to.right(), row->width() - 1);
        EXPECT_LE(row->mapTo(m_app.get(), QPoint(row->width(), 0)).x(), m_app->width());
    }
}

TEST_F(UnitConverterScreenTest, NotesAndGasPanelBelongToTheirCategories)
{
    EXPECT_FALSE(isShown("stdGasPanel"));
    EXPECT_FALSE(testing_ui::showsText(m_screen, AppLocalizations::of().unit_msg_12()));

    pick("categoryMenu", u"conc_mass"_qs);
    EXPECT_TRUE(testing_ui::showsText(m_screen, u"Note: mg/L = ppm assumption valid for water (\u03C1=1 kg/L)."_qs));
    EXPECT_FALSE(isShown("stdGasPanel"));

    pick("categoryMenu", u"gas_flow"_qs);
    EXPECT_TRUE(isShown("stdGasPanel"));
    EXPECT_FALSE(testing_ui::showsText(m_screen, AppLocalizations::of().unit_msg_12()));
    EXPECT_TRUE(testing_ui::showsText(m_screen, AppLocalizations::of().unit_msg_11()));
    EXPECT_EQ(menu("presetMenu")->currentText(), u"NTP (0\u00B0C, 1 atm)"_qs);
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"0.000"_qs);
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"101.325"_qs);
}

TEST_F(UnitConverterScreenTest, StandardConditions)
{
    pick("categoryMenu", u"gas_flow"_qs);
    EXPECT_EQ(result(), u"3600 Nm\u00B3/h"_qs);
    const QStringList atNtp = rowValues();
    ASSERT_EQ(atNtp.size(), 9);

    pick("presetMenu", u"STP-20 (20\u00B0C, 1 atm)"_qs);
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"20.000"_qs);
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"101.325"_qs);
    EXPECT_EQ(result(), u"3600 Nm\u00B3/h"_qs);
    EXPECT_EQ(rowValues(), atNtp);

    pick("presetMenu", u"\u00D6zel"_qs);
    EXPECT_EQ(menu("presetMenu")->currentText(), u"Custom (manual)"_qs);
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"20.000"_qs);
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"101.325"_qs);

    pick("presetMenu", u"US-SCF (60\u00B0F, 1 atm)"_qs);
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"15.556"_qs);

    // A typed value stays as typed while it is edited and counts at once; a pressure of 0,
    // which the actual flow divides by, is refused and leaves no result.
    type(u"P (kPa)"_qs, u"0"_qs);
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"0"_qs);
    EXPECT_EQ(result(), u"Invalid value"_qs);
    EXPECT_TRUE(rows().isEmpty());
    type(u"P (kPa)"_qs, u"250,5"_qs);
    QTest::keyClick(edit(u"P (kPa)"_qs), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"250.500"_qs);
    EXPECT_EQ(result(), u"3600 Nm\u00B3/h"_qs);
    EXPECT_EQ(menu("presetMenu")->currentText(), u"US-SCF (60\u00B0F, 1 atm)"_qs);

    // Absolute zero, which the molar volume divides by, is refused; an unreadable value after
    // it changes nothing: the refusal stands with the text typed.
    type(u"T (\u00B0C)"_qs, u"-273.15"_qs);
    EXPECT_EQ(result(), u"Invalid value"_qs);
    type(u"T (\u00B0C)"_qs, u"abc"_qs);
    QTest::keyClick(edit(u"T (\u00B0C)"_qs), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"abc"_qs);
    EXPECT_EQ(result(), u"Invalid value"_qs);
    // An unreadable value alone changes nothing either.
    type(u"T (\u00B0C)"_qs, u"20"_qs);
    type(u"T (\u00B0C)"_qs, u"abc"_qs);
    QTest::keyClick(edit(u"T (\u00B0C)"_qs), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"20.000"_qs);

    // Choosing the preset already shown restores its conditions.
    pick("presetMenu", u"US-SCF (60\u00B0F, 1 atm)"_qs);
    EXPECT_EQ(edit(u"T (\u00B0C)"_qs)->text(), u"15.556"_qs);
    EXPECT_EQ(edit(u"P (kPa)"_qs)->text(), u"101.325"_qs);
    EXPECT_EQ(result(), u"3600 Nm\u00B3/h"_qs);
}

TEST_F(UnitConverterScreenTest, LanguageSwitch)
{
    pick("categoryMenu", u"temp"_qs);
    type(u"Value"_qs, u"100"_qs);
    EXPECT_EQ(result(), u"373.15 K"_qs);
    const QStringList english = rows();

    localizationController().setLocale(Locale(u"de"_qs));
    settle();
    const auto de = lookupAppLocalizations(Locale(u"de"_qs));
    EXPECT_EQ(menu("categoryMenu")->currentText(), de->unit_cat_temp());
    EXPECT_EQ(menu("sourceUnitMenu")->currentText(), de->unit_lbl_C());
    EXPECT_EQ(menu("targetUnitMenu")->currentText(), de->unit_lbl_K());
    EXPECT_TRUE(testing_ui::showsText(m_screen, de->unit_msg_5()));
    // The list's labels follow the switch at once; its values stay.
    EXPECT_TRUE(rows().first().startsWith(de->unit_lbl_C() + u" | "_qs));
    QComboBox *units = menu("sourceUnitMenu")->combo();
    ASSERT_EQ(units->count(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        EXPECT_EQ(rows()[i].section(u" | "_qs, 0, 0), units->itemText(int(i)));
        EXPECT_EQ(rows()[i].section(u" | "_qs, 1), english[i].section(u" | "_qs, 1));
    }
    EXPECT_EQ(result(), u"373.15 K"_qs);
    EXPECT_EQ(edit(de->unit_msg_4())->text(), u"100"_qs);

    type(de->unit_msg_4(), u"0"_qs);
    EXPECT_TRUE(rows().first().startsWith(de->unit_lbl_C() + u" | "_qs));
    type(de->unit_msg_4(), u"x"_qs);
    EXPECT_EQ(result(), de->unit_msg_7());

    localizationController().setLocale(Locale(u"ar"_qs));
    settle();
    EXPECT_EQ(result(), AppLocalizations::of().unit_msg_7());
    // Right to left: the source menu at the right.
    EXPECT_GT(menu("sourceUnitMenu")->geometry().left(), menu("targetUnitMenu")->geometry().left());
}

// Each row of the all-units card reads its value then its unit from left to right, as the
// result line "1.000000e-5 bar" does, on left-to-right and right-to-left pages alike, also in
// rows made after a switch of direction.
TEST_F(UnitConverterScreenTest, RowsReadValueThenUnitAsTheResult)
{
    const auto valuesLeftOfUnits = [this] {
        QStringList wrong;
        for (const ui::ResultRow *row : m_screen->findChildren<ui::ResultRow *>()) {
            if (!row->isVisibleTo(m_screen) || row->unit().isEmpty())
                continue;
            const int value = row->valueLabel()->mapTo(m_screen, QPoint(0, 0)).x();
            const int unit = row->unitLabel()->mapTo(m_screen, QPoint(0, 0)).x();
            if (value >= unit)
                wrong << row->unit();
        }
        return wrong.join(u", "_qs).toStdString();
    };
    EXPECT_EQ(rows()[3], u"bar | 1.000000e-5 bar"_qs);
    EXPECT_EQ(valuesLeftOfUnits(), "");
    for (const char16_t *language : {u"ar", u"en", u"ar"}) {
        localizationController().setLocale(Locale(QString::fromUtf16(language)));
        settle();
        EXPECT_EQ(valuesLeftOfUnits(), "") << QString::fromUtf16(language).toStdString();
    }
    // Rows made on the right-to-left page: temperature has fewer units than pressure.
    pick("categoryMenu", u"temp"_qs);
    type(AppLocalizations::of().unit_msg_4(), u"100"_qs);
    pick("categoryMenu", u"pressure"_qs);
    type(AppLocalizations::of().unit_msg_4(), u"2"_qs);
    ASSERT_EQ(rows().size(), 16);
    EXPECT_EQ(valuesLeftOfUnits(), "");
}

// The icons inside the unit converter's value field and the Pt100 field are decoration: a
// picture, no button that a screen reader announces or a click could press.
TEST(DecorativeFieldIcons, AreNoButtons)
{
    for (const QString &name : {u"UnitConverterScreen"_qs, u"Pt100UI"_qs}) {
        std::unique_ptr<ui::ToolScreen> screen(testing_ui::createScreen(name));
        ASSERT_TRUE(screen) << name.toStdString();
        screen->resize(420, 800);
        screen->show();
        int icons = 0;
        for (ui::TextField *field : screen->findChildren<ui::TextField *>()) {
            EXPECT_TRUE(field->edit()->actions().isEmpty()) << name.toStdString();
            EXPECT_TRUE(field->edit()->findChildren<QAbstractButton *>().isEmpty()) << name.toStdString();
            if (QLabel *icon = field->trailingIcon(); icon && icon->isVisibleTo(screen.get())) {
                ++icons;
                EXPECT_FALSE(icon->pixmap().isNull());
                EXPECT_TRUE(icon->testAttribute(Qt::WA_TransparentForMouseEvents));
            }
        }
        EXPECT_EQ(icons, 1) << name.toStdString();
    }
}

// No temperature lies below absolute zero, in any scale, and no gas is counted at standard
// conditions below it or at a negative pressure: the field says so in the page's language and
// nothing is converted. Absolute zero itself converts.
TEST_F(UnitConverterScreenTest, BelowAbsoluteZeroIsRefusedUnderItsField)
{
    const auto errorOf = [this](const QString &name) {
        return qobject_cast<ui::TextField *>(edit(name)->parentWidget())->errorText();
    };
    const struct
    {
        const char *from;
        const char *typed;
        const char16_t *error;
    } refused[] = {
        {"°C", "-300", u"Must be at least -273.15 °C."},
        {"°C", "-273.16", u"Must be at least -273.15 °C."},
        {"K", "-0.01", u"Must be at least 0 K."},
        {"°F", "-459.68", u"Must be at least -459.67 °F."},
    };
    for (const auto &c : refused) {
        convert(u"temp"_qs, QString::fromUtf8(c.from), u"K"_qs, QString::fromLatin1(c.typed));
        EXPECT_EQ(errorOf(u"Value"_qs), QString::fromUtf16(c.error)) << c.from << " " << c.typed;
        EXPECT_EQ(result(), u"Invalid value"_qs) << c.from << " " << c.typed;
        EXPECT_TRUE(rows().isEmpty()) << c.from << " " << c.typed;
    }
    for (const auto &[from, typed, kelvin] : {std::tuple{"°C", "-273.15", "0 K"}, {"°F", "-459.67", "0 K"}}) {
        convert(u"temp"_qs, QString::fromUtf8(from), u"K"_qs, QString::fromLatin1(typed));
        EXPECT_EQ(errorOf(u"Value"_qs), QString()) << from;
        EXPECT_EQ(result(), QString::fromLatin1(kelvin)) << from;
    }
    // The same number in a linear category is no temperature.
    convert(u"temp"_qs, u"°C"_qs, u"K"_qs, u"-300"_qs);
    pick("categoryMenu", u"length"_qs);
    EXPECT_EQ(errorOf(u"Value"_qs), QString());

    pick("categoryMenu", u"gas_flow"_qs);
    type(u"Value"_qs, u"1"_qs);
    type(u"T (°C)"_qs, u"-300"_qs);
    QTest::keyClick(edit(u"T (°C)"_qs), Qt::Key_Return);
    settle();
    EXPECT_EQ(edit(u"T (°C)"_qs)->text(), u"-300"_qs);
    EXPECT_EQ(errorOf(u"T (°C)"_qs), u"Must be above absolute zero (-273.15 °C)."_qs);
    EXPECT_EQ(result(), u"Invalid value"_qs);
    localizationController().setLocale(Locale(u"de"_qs));
    settle();
    EXPECT_EQ(errorOf(u"T (°C)"_qs), u"Muss über dem absoluten Nullpunkt (-273.15 °C) liegen."_qs);
    localizationController().setLocale(Locale(u"en"_qs));
    settle();
    type(u"T (°C)"_qs, u"0"_qs);
    EXPECT_EQ(errorOf(u"T (°C)"_qs), QString());
    type(u"P (kPa)"_qs, u"-1"_qs);
    EXPECT_EQ(errorOf(u"P (kPa)"_qs), u"Must be greater than zero."_qs);
    EXPECT_EQ(result(), u"Invalid value"_qs);
    type(u"P (kPa)"_qs, u"101.325"_qs);
    EXPECT_EQ(errorOf(u"P (kPa)"_qs), QString());
    EXPECT_NE(result(), u"Invalid value"_qs);
}

// The standard conditions refuse the bounds the gas-flow formula divides by (absolute zero, a
// pressure of 0) and values that are not finite, and take the values just inside them; a value
// that is not finite is unreadable; a conversion past the largest number reads as the dash with
// its word. Nothing reads "NaN" or "Infinity".
TEST_F(UnitConverterScreenTest, StandardConditionsAndValuesThatAreNotFinite)
{
    const auto errorOf = [this](const QString &name) {
        return qobject_cast<ui::TextField *>(edit(name)->parentWidget())->errorText();
    };
    const QString temperature = u"T (°C)"_qs;
    const QString pressure = u"P (kPa)"_qs;
    const QString tooLarge = u"— (too large to compute)"_qs;
    const struct
    {
        const char16_t *field;
        const char16_t *typed;
        const char16_t *error; // empty: taken
        bool results;
    } cases[] = {
        {u"T (°C)", u"-273.15", u"Must be above absolute zero (-273.15 °C).", false},
        {u"T (°C)", u"-273.1500", u"Must be above absolute zero (-273.15 °C).", false},
        {u"T (°C)", u"-1e400", u"Must be above absolute zero (-273.15 °C).", false},
        {u"T (°C)", u"Infinity", u"Must be a valid number.", false},
        {u"T (°C)", u"NaN", u"Must be a valid number.", false},
        {u"T (°C)", u"-273.149", u"", true},
        {u"P (kPa)", u"0", u"Must be greater than zero.", false},
        {u"P (kPa)", u"-0", u"Must be greater than zero.", false},
        {u"P (kPa)", u"1e400", u"Must be a valid number.", false},
        {u"P (kPa)", u"-Infinity", u"Must be greater than zero.", false},
        {u"P (kPa)", u"0.001", u"", true},
    };
    pick("categoryMenu", u"gas_flow"_qs);
    type(u"Value"_qs, u"1"_qs);
    for (const auto &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE(qPrintable(field + u' ' + QString::fromUtf16(c.typed)));
        type(temperature, u"0"_qs);
        type(pressure, u"101.325"_qs);
        type(field, QString::fromUtf16(c.typed));
        EXPECT_EQ(errorOf(field), QString::fromUtf16(c.error));
        EXPECT_EQ(result() != u"Invalid value"_qs, c.results) << result().toStdString();
        EXPECT_EQ(!rows().isEmpty(), c.results);
        for (const QString &line : rows() + QStringList{result()})
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
    type(temperature, u"0"_qs);
    type(pressure, u"101.325"_qs);

    // The value itself: not finite, it is unreadable in every category.
    for (const char16_t *typed : {u"NaN", u"Infinity", u"-Infinity", u"1e400", u"-1e400"}) {
        for (const auto &[category, from, to] : {std::tuple{u"pressure"_qs, u"Pa"_qs, u"bar"_qs},
                                                 {u"temp"_qs, u"°C"_qs, u"K"_qs}, {u"gas_flow"_qs, u"Nm³/h"_qs,
                                                                                  u"Nm³/s"_qs}}) {
            convert(category, from, to, QString::fromUtf16(typed));
            EXPECT_EQ(result(), u"Invalid value"_qs) << category.toStdString();
            EXPECT_TRUE(rows().isEmpty()) << category.toStdString();
        }
    }
    // A conversion past the largest number.
    convert(u"length"_qs, u"km"_qs, u"mm"_qs, u"1e305"_qs);
    EXPECT_EQ(result(), tooLarge);
    EXPECT_TRUE(rowValues().contains(tooLarge + u' ')) << rows().join(u'\n').toStdString();
    EXPECT_TRUE(rowValues().contains(u"1.000000e+305 km"_qs)) << rows().join(u'\n').toStdString();
    for (const QString &line : rows() + QStringList{result()})
        EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
}

// The same on the German page: the standard conditions' bounds and values that are not finite
// refused under their fields in German, the value itself unreadable ("Ungültiger Wert"), nothing
// reads "NaN" or "Infinity".
TEST_F(UnitConverterScreenTest, StandardConditionsOnTheGermanPage)
{
    pick("categoryMenu", u"gas_flow"_qs);
    type(u"Value"_qs, u"1"_qs);
    const auto fieldOf = [this](const QString &name) {
        return qobject_cast<ui::TextField *>(edit(name)->parentWidget());
    };
    ui::TextField *value = fieldOf(u"Value"_qs);
    ui::TextField *temperature = fieldOf(u"T (°C)"_qs);
    ui::TextField *pressure = fieldOf(u"P (kPa)"_qs);
    ASSERT_TRUE(value && temperature && pressure);
    localizationController().setLocale(Locale(u"de"_qs));
    settle();
    const AppLocalizations &l = AppLocalizations::of();
    const QString absoluteZero = ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    const QString positive = ui::ruleMessage(l, core::FieldRule::positive());
    const QString valid = ui::ruleMessage(l, core::FieldRule::finite());
    const struct
    {
        const char16_t *value, *t, *p;
        ui::TextField *refused;
        QString error;
    } cases[] = {
        {u"1", u"-273,15", u"101,325", temperature, absoluteZero},
        {u"1", u"-1e400", u"101,325", temperature, absoluteZero},
        {u"1", u"NaN", u"101,325", temperature, valid},
        {u"1", u"0", u"0", pressure, positive},
        {u"1", u"0", u"1e400", pressure, valid},
        {u"Infinity", u"0", u"101,325", nullptr, {}},
        {u"1", u"-273,149", u"0,001", nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.t).toStdString() + " " + QString::fromUtf16(c.p).toStdString());
        testing_ui::replaceText(value->edit(), QString::fromUtf16(c.value), false);
        testing_ui::replaceText(temperature->edit(), QString::fromUtf16(c.t), false);
        testing_ui::replaceText(pressure->edit(), QString::fromUtf16(c.p), false);
        settle();
        for (ui::TextField *f : {temperature, pressure})
            EXPECT_EQ(f->errorText(), f == c.refused ? c.error : QString());
        const bool computes = !c.refused && QStringView(c.value) == u"1";
        EXPECT_EQ(result() != l.unit_msg_7(), computes) << result().toStdString();
        EXPECT_EQ(!rows().isEmpty(), computes);
        for (const QString &line : testing_ui::visibleTexts(m_screen))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
}
