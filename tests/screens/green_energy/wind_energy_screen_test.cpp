/*
 * Drives the wind page through its widgets: a test opens it at a chosen width, types text into
 * fields found by their label, then looks for the resulting figures, warnings and error texts
 * among those on show. The page holds three tabs (rotor power, yearly yield, off-grid sizing), and
 * a tab has to be selected before its fields and figures are checked. The later tests check
 * refused input: the field carries the error, the section's figures turn into a dash, and putting
 * the old text back brings them back. Labels are looked up in the language the page shows at that
 * moment, which fixes the order of steps wherever a test changes the language.
 */
#include "screens/green_energy/wind_energy_screen.h"

#include "pv_test_support.h"
#include "support/result_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/controls/switch.h"
#include "ui/frame/tab_bar.h"

namespace {

// Adds to the shared fixture what is particular to this page: its tabs and the unit shown behind a
// field. The base holds the page in m_screen, so these helpers may be used only after
// open<WindEnergyScreen>(), and the static_cast relies on that very type having been opened.
class WindEnergyScreenTest : public pv_test::PvScreenTest
{
protected:
    WindEnergyScreen *screen() const { return static_cast<WindEnergyScreen *>(m_screen.get()); }
    void tab(int index)
    {
        // Selecting the tab is followed by a settle, so that the checks after it meet the new tab
        // and not a half-changed layout.
        screen()->tabBar()->setCurrentIndex(index);
        testing_ui::settle();
    }
    QString suffixOf(const QString &field) const
    {
        // The lookup yields the inner QLineEdit, while the suffix belongs to the ui::TextField
        // around it, so the loop climbs the parents until the cast succeeds. If no line edit is
        // found, or none of its ancestors is a TextField, the marker text is returned; it equals
        // no real unit, so the comparison fails with a readable message instead of a crash.
        for (QWidget *w = testing_ui::find<QLineEdit>(m_screen.get(), field); w; w = w->parentWidget())
            if (auto *f = qobject_cast<ui::TextField *>(w))
                return f->suffix();
        return u"<no field>"_qs;
    }
};

} // namespace

TEST_F(WindEnergyScreenTest, EveryTabShowsItsFiguresAndFollowsEdits)
{
    open<WindEnergyScreen>(360);
    // These follow from the starting inputs: a 3 m rotor sweeps π · 1.5² = 7.07 m², 8 m/s of wind
    // carries 0.5 · 1.225 · 7.0686 · 512 = 2217 W, Cp 0.35 leaves 0.78 kW and η 0.85 leaves 0.66
    // kW.
    for (const QString &text : {u"7.07 m²"_qs, u"2.22 kW"_qs, u"0.78 kW"_qs, u"Cp = 0.350"_qs, u"0.66 kW"_qs,
                                u"η = 0.850"_qs, u"A = π (D/2)²"_qs, u"0.5·ρ·A·v³"_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    EXPECT_FALSE(shows(u"Enter diameter and wind speed for meaningful results."_qs));
    EXPECT_EQ(suffixOf(u"Wind speed"_qs), u"m/s");

    // An emptied diameter counts as 0 and does not return to the starting 3, so the area becomes
    // 0.00 and the plea for inputs appears. The field is filled again before the speed steps,
    // which need a real area.
    type(u"Rotor diameter"_qs, u""_qs);
    EXPECT_TRUE(shows(u"0.00 m²"_qs));
    EXPECT_TRUE(shows(u"Enter diameter and wind speed for meaningful results."_qs));
    type(u"Rotor diameter"_qs, u"3"_qs);
    // The number is typed before the unit is switched: the switch has to reread the same 36 as
    // km/h and change the suffix, not convert the text in the field.
    type(u"Wind speed"_qs, u"36"_qs);
    press(u"I will enter wind speed in km/h"_qs);
    EXPECT_EQ(suffixOf(u"Wind speed"_qs), u"km/h");
    // 36 km/h is 10 m/s: 0.5 · 1.225 · 7.0686 · 1000 W.
    EXPECT_TRUE(shows(u"4.33 kW"_qs));
    // Cp is capped at 0.593 in the figure, yet 0.7 still raises the warning about a high value.
    type(u"Cp (power coefficient)"_qs, u"0.7"_qs);
    EXPECT_TRUE(shows(u"Cp = 0.593"_qs));
    EXPECT_TRUE(shows(u"Cp looks high. Betz limit is 0.593; practical is ~0.25–0.45."_qs));
    // The switch is still on km/h, so 10 means 2.78 m/s, which is below 3. Cp is still 0.7, so
    // both warnings would apply; only the one about weak wind may show, as it takes precedence.
    type(u"Wind speed"_qs, u"10"_qs);
    EXPECT_TRUE(shows(u"Below 3 m/s is weak wind for most turbines."_qs));
    EXPECT_FALSE(shows(u"Cp looks high. Betz limit is 0.593; practical is ~0.25–0.45."_qs));

    tab(1);
    EXPECT_TRUE(shows(u"0.50 kW"_qs));
    EXPECT_TRUE(shows(u"4380 kWh/y"_qs));
    // The factor is capped at 100 %: 2 kW · 8760 h = 17520 kWh, where the starting 25 % gave 0.50
    // kW on average and 4380 kWh.
    type(u"Capacity factor"_qs, u"150"_qs);
    EXPECT_TRUE(shows(u"17520 kWh/y"_qs));

    tab(2);
    // Two days at 5 kWh are 10 kWh, divided by the two battery factors, whose product is 0.72,
    // gives 13.89 kWh, or 289 Ah at 48 V. The turbine has to supply 70 % of 5 kWh a day at a
    // capacity factor of 25 %: 3.5 / (24 · 0.25) = 0.58 kW.
    for (const QString &text : {u"13.89 kWh"_qs, u"289 Ah @ 48V"_qs, u"0.58 kW"_qs, u"Wind share = 70%, CF = 25%"_qs})
        EXPECT_TRUE(shows(text)) << text.toStdString();
    EXPECT_EQ(suffixOf(u"Daily consumption"_qs), u"kWh/day");
    const QString note = u"This sizes the battery for “autonomy”. Wind output fluctuates daily.\nReal design needs load "
                         "profile + wind data + turbine power curve."_qs;
    EXPECT_TRUE(shows(note));
    type(u"System voltage"_qs, u"12"_qs);
    // The low-voltage remark is appended to the same text after a blank line, so the two are
    // looked up as one string. At 12 V the current is four times that at 48 V: 13889 Wh / 12 V =
    // 1157 Ah.
    EXPECT_TRUE(shows(note + u"\n\nNote: Low voltage (like 12V) causes insane currents at high kWh. 24/48V is usually better."_qs));
    EXPECT_TRUE(shows(u"1157 Ah @ 12V"_qs));
    type(u"System voltage"_qs, u"24"_qs);
    EXPECT_TRUE(shows(note));
}

TEST_F(WindEnergyScreenTest, LanguageSwitchKeepsTheInputs)
{
    open<WindEnergyScreen>();
    // The decimal comma must be read as a point: π · 2.25² = 15.90 m². Reading only the 4 would
    // give 12.57.
    type(u"Rotor diameter"_qs, u"4,5"_qs);
    // Changing the language alone does not refresh the page here; the test sets the direction and
    // calls retranslate() itself. From then on fields can be found only by their Arabic labels, as
    // the last check does.
    pv_test::setLanguage(u"ar"_qs);
    screen()->setLayoutDirection(Qt::RightToLeft);
    screen()->retranslate();
    testing_ui::settle();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen()->findChild<ui::AppBar *>()->title(), l.wind_title());
    EXPECT_EQ(screen()->tabBar()->tabText(2), l.wind_tab_offgrid());
    EXPECT_TRUE(shows(u"15.90 m²"_qs));
    EXPECT_TRUE(shows(l.wind_rotor_area()));
    EXPECT_TRUE(testing_ui::find<QLineEdit>(m_screen.get(), l.wind_rotor_diameter()));
}

// A negative wind speed, air density or diameter is refused under its field: the power section
// shows no figure and no warning until it is mended.
TEST_F(WindEnergyScreenTest, NegativeSpeedDensityOrDiameterIsRefused)
{
    open<WindEnergyScreen>(800);
    for (const QString &name : {u"Wind speed"_qs, u"Air density (ρ)"_qs, u"Rotor diameter"_qs}) {
        // The starting text is kept so that it can be put back at the end of the round; the next
        // field is then tested alone, with the other two valid.
        const QString before = testing_ui::find<QLineEdit>(m_screen.get(), name)->text();
        type(name, u"-1000"_qs);
        auto *field = qobject_cast<ui::TextField *>(testing_ui::find<QLineEdit>(m_screen.get(), name)->parentWidget());
        ASSERT_TRUE(field) << name.toStdString();
        EXPECT_EQ(field->errorText(), u"Must not be negative."_qs) << name.toStdString();
        // This is what a speed of -1000 m/s would give unchecked: the cube keeps the sign, 0.5 ·
        // 1.225 · 7.0686 · (-1000)³ W.
        EXPECT_FALSE(shows(u"-4329507.38 kW"_qs));
        EXPECT_FALSE(shows(u"Enter diameter and wind speed for meaningful results."_qs));
        EXPECT_TRUE(shows(u"—"_qs)) << name.toStdString();
        type(name, before);
        EXPECT_FALSE(field->hasError()) << name.toStdString();
        EXPECT_TRUE(shows(u"2.22 kW"_qs)) << name.toStdString();
    }
}

// A value that is not finite is refused under its field: NaN with the plea for a valid number
// (never "Must not be negative."), a negative infinity in a field that takes no negative value
// with that rule; the section's figures read "—" and nothing is warned about.
TEST_F(WindEnergyScreenTest, ValuesThatAreNotFiniteAreRefusedUnderTheirField)
{
    const QString valid = u"Must be a valid number."_qs;
    const QString notNegative = u"Must not be negative."_qs;
    // One bad input: the tab it is on, the field's English label, the text typed, the message
    // expected under the field, and a figure that depends on it.
    struct Case
    {
        int tab;
        const char16_t *field, *typed;
        QString error;
        QString figure; // shown before, gone after
    };
    // 1e400 is beyond the range of a double and so stands for an overflow to infinity; it must be
    // refused like the word Infinity. Negative infinity gets the sign rule's message in the
    // diameter, but the general one in efficiency and wind share.
    const Case cases[] = {
        {0, u"Wind speed", u"NaN", valid, u"2.22 kW"_qs},
        {0, u"Air density (ρ)", u"NaN", valid, u"2.22 kW"_qs},
        {0, u"Rotor diameter", u"Infinity", valid, u"7.07 m²"_qs},
        {0, u"Rotor diameter", u"-1e400", notNegative, u"7.07 m²"_qs},
        {0, u"Wind speed", u"1e400", valid, u"2.22 kW"_qs},
        {0, u"Cp (power coefficient)", u"NaN", valid, u"Cp = 0.350"_qs},
        {0, u"Efficiency (η)", u"-Infinity", valid, u"η = 0.850"_qs},
        {1, u"Turbine rated power", u"Infinity", valid, u"4380 kWh/y"_qs},
        {1, u"Capacity factor", u"NaN", valid, u"4380 kWh/y"_qs},
        {2, u"Daily consumption", u"1e400", valid, u"13.89 kWh"_qs},
        {2, u"System voltage", u"NaN", valid, u"289 Ah @ 48V"_qs},
        {2, u"Wind share", u"-Infinity", valid, u"0.58 kW"_qs},
    };
    for (const Case &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE((field + u" = "_qs + QString::fromUtf16(c.typed)).toStdString());
        // Each case gets a freshly opened page, so an error left by one case cannot colour the
        // next.
        open<WindEnergyScreen>(800);
        tab(c.tab);
        // The figure has to be there first; otherwise its absence after the bad input would prove
        // nothing.
        ASSERT_TRUE(shows(c.figure));
        const QString before = testing_ui::find<QLineEdit>(m_screen.get(), field)->text();
        type(field, QString::fromUtf16(c.typed));
        EXPECT_EQ(errorOf(field), c.error);
        EXPECT_FALSE(shows(c.figure));
        EXPECT_TRUE(shows(u"—"_qs));
        EXPECT_FALSE(shows(u"Enter diameter and wind speed for meaningful results."_qs));
        // Beyond the one figure, all the visible texts are searched, so a NaN or infinity leaking
        // into some other line is caught as well.
        for (const QString &line : testing_ui::visibleTexts(m_screen.get()))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
        type(field, before);
        EXPECT_EQ(errorOf(field), QString());
        EXPECT_TRUE(shows(c.figure));
    }
}

// The same on the German page: NaN asks for a valid number in German (never "Darf nicht negativ
// sein."), a negative infinity in a field that takes no negative value gets that rule's words.
TEST_F(WindEnergyScreenTest, ValuesThatAreNotFiniteOnTheGermanPage)
{
    const struct
    {
        const char16_t *field, *typed;
        bool notNegative;
    } cases[] = {
        {u"Wind speed", u"NaN", false},
        {u"Air density (ρ)", u"Infinity", false},
        {u"Rotor diameter", u"-1e400", true},
        {u"Wind speed", u"-0,5", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // The previous round left the language on German, and the table names the fields in
        // English, so the page is opened in English again.
        pv_test::setLanguage(u"en"_qs);
        open<WindEnergyScreen>(800);
        // The field is looked up before the switch to German, while its English label still
        // matches. The pointer is kept, and the text is later replaced through it and not by
        // label.
        ui::TextField *field = screen_test::fieldNamed(m_screen.get(), QString::fromUtf16(c.field));
        ASSERT_TRUE(field);
        pv_test::setLanguage(u"de"_qs);
        m_screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        testing_ui::replaceText(field->edit(), QString::fromUtf16(c.typed), false);
        testing_ui::settle();
        // The expected text is built from the rule itself, so the test pins which rule answers,
        // not the German wording. The last row shows that an ordinary negative number with a
        // decimal comma, -0,5, meets the same rule as negative infinity.
        EXPECT_EQ(field->errorText(),
                  ui::ruleMessage(l, c.notNegative ? core::FieldRule::notNegative() : core::FieldRule::finite()));
        EXPECT_TRUE(shows(u"—"_qs));
        for (const QString &line : testing_ui::visibleTexts(m_screen.get()))
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
}
