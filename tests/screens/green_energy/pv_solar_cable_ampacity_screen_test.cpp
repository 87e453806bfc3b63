/*
 * Checks the solar cable page, which recalculates as soon as a field or drop-down changes, with no
 * button to press. Inputs go in through type and choose; the outcome is read back as result lines,
 * factor pills and one text and one state for each of eleven cable sizes. A row state is 1 when
 * the size fits, 0 when it does not and -1 when nothing is judged. The later tests cover empty,
 * unreadable, refused and overflowing input, where a verdict must not appear, in English and in
 * other languages.
 */
#include "screens/green_energy/pv_solar_cable_ampacity_screen.h"

#include "pv_test_support.h"
#include "support/result_rules.h"
#include "ui/page/result_value.h"
#include "ui/page/status_box.h"

#include <QComboBox>

namespace {

class PvSolarCableTest : public pv_test::PvScreenTest
{
protected:
    PvSolarCableAmpacityScreen *screen() const { return static_cast<PvSolarCableAmpacityScreen *>(m_screen.get()); }
    void choose(const QString &dropDown, int index)
    {
        // The drop-down is found by its label in the current language, so after a switch the
        // caller must pass the translated one.
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), dropDown);
        ASSERT_TRUE(combo) << dropDown.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand to imitate one.
        emit combo->activated(index);
        testing_ui::settle();
    }
    QStringList lines() const { return screen()->resultLines(); }
};

} // namespace

TEST_F(PvSolarCableTest, InitialValues)
{
    open<PvSolarCableAmpacityScreen>();
    EXPECT_EQ(screen()->pillTexts(),
              (QStringList{u"Temp factor: 1.00"_qs, u"Group factor: 1.00"_qs, u"Design factor: 0.80"_qs}));
    EXPECT_EQ(lines(), (QStringList{u"Suggested minimum size: 4 mm²"_qs, u"Allowable current (corrected): 44.0 A"_qs,
                                    u"Ampacity OK"_qs,
                                    u"ΔV: 10.50 V (1.75%) • Limit: 2.0% • Copper (Cu) • L=30.0 m • V=600 V"_qs,
                                    u"Voltage drop OK"_qs, u"Tip: Long run; voltage drop may force a larger cable."_qs}));
    // The load is 40 A. The 2 mm² row allows 35 x 0.80 = 28.0 A and fails; 4 mm² allows 44.0 A and
    // drops 1.75%, under the 2.0% limit, so it is the first that fits.
    EXPECT_EQ(screen()->rowStates(), (QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // The drop is 2 x 30 m x 40 A x 0.0175 / 2 mm² = 21.00 V, which is 3.50% of 600 V. The factor
    // 2 counts both ways of the one-way length.
    EXPECT_EQ(screen()->rowTexts()[0], u"2 mm² | Base: 35 A • Allow: 28.0 A | ΔV 21.00 V (3.50%)"_qs);
    EXPECT_TRUE(shows(u"Conditions: Free air • 30°C • Group=1 • DF=0.80 • Copper (Cu)"_qs));
    EXPECT_TRUE(shows(u"V-drop inputs: L=30.0 m • V=600 V"_qs));
    // The tip: a blue-grey box, its text semi-bold.
    ui::StatusBox *tip = nullptr;
    for (ui::StatusBox *box : m_screen->findChildren<ui::StatusBox *>())
        if (box->text().startsWith(u"Tip:"_qs))
            tip = box;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->foreground(), QColor(0x60, 0x7D, 0x8B));
    // rgb() leaves the alpha out, so this compares the hue alone and the next check covers the
    // transparency.
    EXPECT_EQ(tip->background().rgb(), QColor(0x60, 0x7D, 0x8B).rgb());
    EXPECT_LT(tip->background().alphaF(), 0.2);
    auto *tipText = tip->findChild<QLabel *>(u"statusText"_qs);
    ASSERT_TRUE(tipText);
    EXPECT_EQ(tipText->font().weight(), QFont::DemiBold);
}

TEST_F(PvSolarCableTest, SpecExamples)
{
    open<PvSolarCableAmpacityScreen>();
    // At 200 m the drop decides the size. 4 mm² still carries 40 A but would lose 280 / 4 = 70 V,
    // far over 2% of 600 V; 25 mm² loses 11.2 V, or 1.87%.
    type(u"Line length (m, one-way)"_qs, u"200"_qs);
    EXPECT_EQ(lines().mid(0, 2), (QStringList{u"Suggested minimum size: 25 mm²"_qs, u"Allowable current (corrected): 128.0 A"_qs}));

    open<PvSolarCableAmpacityScreen>();
    // The second conductor has a higher resistance: 4 mm² now drops 2.82% and is over the limit,
    // so 6 mm² is suggested with 67.68 / 6 = 11.28 V, or 1.88%.
    choose(u"Conductor"_qs, 1);
    EXPECT_EQ(lines().mid(0, 2), (QStringList{u"Suggested minimum size: 6 mm²"_qs, u"Allowable current (corrected): 56.0 A"_qs}));
    EXPECT_TRUE(screen()->rowTexts()[1].endsWith(u"ΔV 16.92 V (2.82%)"_qs));

    open<PvSolarCableAmpacityScreen>();
    choose(u"Installation method"_qs, 1);
    // No size carries 300 A here, so the suggestion rests on the drop alone: 25 mm² would lose
    // 12.6 V (2.10%), 35 mm² loses 9.00 V (1.50%). The rows still all fail, because a row needs
    // the ampacity as well.
    type(u"Load current (A)"_qs, u"300"_qs);
    EXPECT_EQ(lines().mid(0, 5), (QStringList{u"Suggested minimum size: 35 mm²"_qs, u"Allowable current (corrected): 112.0 A"_qs,
                                              u"Ampacity too low"_qs,
                                              u"ΔV: 9.00 V (1.50%) • Limit: 2.0% • Copper (Cu) • L=30.0 m • V=600 V"_qs,
                                              u"Voltage drop OK"_qs}));
    EXPECT_EQ(screen()->rowStates(), QList<int>(11, 0));

    open<PvSolarCableAmpacityScreen>();
    // Without a length there is no drop to choose a size by either, so a load beyond the list
    // leaves only the one message.
    type(u"Line length (m, one-way)"_qs, u""_qs);
    type(u"Load current (A)"_qs, u"500"_qs);
    EXPECT_EQ(lines(), QStringList{u"No suitable cross-section found in the list for 500.0 A."_qs});

    open<PvSolarCableAmpacityScreen>();
    // A load equal to the allowable current, 55 x 0.80 = 44.0 A, still counts as carried.
    type(u"Load current (A)"_qs, u"44"_qs);
    EXPECT_EQ(lines().mid(0, 3), (QStringList{u"Suggested minimum size: 4 mm²"_qs, u"Allowable current (corrected): 44.0 A"_qs,
                                              u"Ampacity OK"_qs}));
    EXPECT_EQ(screen()->rowStates()[1], 1);

    open<PvSolarCableAmpacityScreen>();
    // The factor 0.89 brings 4 mm² down to 44 x 0.89 = 39.16 A, just under the 40 A load, so the
    // choice moves up to 6 mm² with 56 x 0.89 = 49.84 A.
    type(u"Ambient temperature (°C)"_qs, u"42.5"_qs);
    EXPECT_EQ(screen()->pillTexts()[0], u"Temp factor: 0.89"_qs);
    EXPECT_EQ(lines().mid(0, 2), (QStringList{u"Suggested minimum size: 6 mm²"_qs, u"Allowable current (corrected): 49.8 A"_qs}));

    open<PvSolarCableAmpacityScreen>();
    choose(u"Grouping (count)"_qs, 4);
    EXPECT_EQ(screen()->pillTexts()[1], u"Group factor: 0.60"_qs);
}

TEST_F(PvSolarCableTest, TemperatureFactorEnds)
{
    using pv_cable::tempFactor;
    // Outside 20 to 80 °C the end factors are held, not extended.
    EXPECT_DOUBLE_EQ(tempFactor(19), 1.08);
    EXPECT_DOUBLE_EQ(tempFactor(20), 1.08);
    EXPECT_DOUBLE_EQ(tempFactor(80), 0.41);
    EXPECT_DOUBLE_EQ(tempFactor(90), 0.41);
    // Between table points the factor is interpolated, which can leave a rounding error, hence the
    // tolerance.
    EXPECT_NEAR(tempFactor(77.5), 0.455, 1e-12);
    EXPECT_DOUBLE_EQ(tempFactor(35), 0.96);
    open<PvSolarCableAmpacityScreen>();
    // An empty ambient falls back to 30 °C, where the factor is 1.00; it is not treated as a
    // refused value.
    type(u"Ambient temperature (°C)"_qs, u""_qs);
    EXPECT_EQ(screen()->pillTexts()[0], u"Temp factor: 1.00"_qs);
    EXPECT_TRUE(shows(u"Conditions: Free air • 30°C • Group=1 • DF=0.80 • Copper (Cu)"_qs));
}

TEST_F(PvSolarCableTest, EmptyAndUnreadableFields)
{
    open<PvSolarCableAmpacityScreen>();
    // Without a voltage the drop has no percentage, so the drop and its verdict vanish from the
    // lines and the rows. The size then follows from the ampacity alone.
    type(u"System voltage (Vdc)"_qs, u""_qs);
    EXPECT_EQ(lines(), (QStringList{u"Suggested minimum size: 4 mm²"_qs, u"Allowable current (corrected): 44.0 A"_qs,
                                    u"Ampacity OK"_qs,
                                    u"Tip: Low voltage + long run usually means a larger cable is needed."_qs}));
    EXPECT_FALSE(shows(u"V-drop inputs: L=30.0 m • V=0 V"_qs));
    EXPECT_EQ(screen()->rowTexts()[0], u"2 mm² | Base: 35 A • Allow: 28.0 A"_qs);

    open<PvSolarCableAmpacityScreen>();
    // With no limit there is nothing to judge the drop against, yet the rows keep showing it,
    // since its value needs only length, load, voltage and conductor.
    type(u"Allowed drop (%)"_qs, u""_qs);
    EXPECT_EQ(lines().size(), 4);
    EXPECT_TRUE(screen()->rowTexts()[0].endsWith(u"ΔV 21.00 V (3.50%)"_qs));

    open<PvSolarCableAmpacityScreen>();
    type(u"Line length (m, one-way)"_qs, u""_qs);
    EXPECT_EQ(lines().last(), u"Tip: Enter length for voltage drop calculation."_qs);
    type(u"Line length (m, one-way)"_qs, u"10"_qs);
    EXPECT_EQ(lines().last(), u"Tip: Values look reasonable."_qs);

    // Empty, unreadable, zero and negative loads are treated alike: a prompt appears and no row is
    // judged. The allowable current stays, because it comes from the base value and the factors,
    // not from the load.
    for (const char16_t *text : {u"", u"abc", u"0", u"-5"}) {
        open<PvSolarCableAmpacityScreen>();
        type(u"Load current (A)"_qs, QString::fromUtf16(text));
        EXPECT_EQ(lines(), QStringList{u"Enter the load current to calculate."_qs}) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(screen()->rowStates(), QList<int>(11, -1));
        EXPECT_EQ(screen()->rowTexts()[0], u"2 mm² | Base: 35 A • Allow: 28.0 A"_qs);
    }

    open<PvSolarCableAmpacityScreen>();
    // The blank is skipped and the comma is the decimal mark, giving 40.5.
    type(u"Load current (A)"_qs, u"4 0,5"_qs);
    EXPECT_DOUBLE_EQ(screen()->inputs().load, 40.5);
}

TEST_F(PvSolarCableTest, AnAmbientBelowAbsoluteZeroIsRefusedAndNothingIsJudged)
{
    const QString ambient = u"Ambient temperature (°C)"_qs;
    const QString absoluteZero =
        ui::ruleMessage(AppLocalizations::of(), core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    // One page serves the whole loop, so each refused value replaces another and the refusal must
    // hold without a reset in between.
    open<PvSolarCableAmpacityScreen>();
    // The bound itself is refused: -273.15 fails, while -273.14 further down passes.
    for (const char16_t *text : {u"-300", u"-273.16", u"-273.15", u"-1e300"}) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        type(ambient, QString::fromUtf16(text));
        EXPECT_EQ(errorOf(ambient), absoluteZero);
        EXPECT_EQ(screen()->pillTexts()[0], u"Temp factor: —"_qs); // 1.08 before
        EXPECT_EQ(lines(), QStringList{u"—"_qs});                   // Ampacity OK, Voltage drop OK
        EXPECT_EQ(screen()->rowStates(), QList<int>(11, -1));
        // The base current does not depend on the ambient and stays; the allowable current needs
        // the temperature factor and turns into a dash.
        EXPECT_EQ(screen()->rowTexts()[0], u"2 mm² | Base: 35 A • Allow: — A"_qs);
        EXPECT_TRUE(shows(u"Conditions: Free air • —°C • Group=1 • DF=0.80 • Copper (Cu)"_qs));
        EXPECT_FALSE(shows(u"Ampacity OK"_qs));
        EXPECT_FALSE(shows(u"Voltage drop OK"_qs));
    }
    // Just above absolute zero the table's first point holds; the message goes with the value.
    type(ambient, u"-273.14"_qs);
    EXPECT_EQ(errorOf(ambient), QString());
    EXPECT_EQ(screen()->pillTexts()[0], u"Temp factor: 1.08"_qs);
    // value(2) returns an empty string when the list is shorter, so a missing verdict fails the
    // check without an out-of-range access.
    EXPECT_EQ(lines().value(2), u"Ampacity OK"_qs);

    // The message follows the language, and the choices keep it while the value stands.
    type(ambient, u"-300"_qs);
    pv_test::setLanguage(u"zh"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_cable_label_ambient_c()),
              ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)));
    choose(l.pv_cable_label_conductor(), 1);
    EXPECT_EQ(lines(), QStringList{u"—"_qs});
    EXPECT_FALSE(shows(l.pv_cable_ok_amp()));
    // Clearing the field lifts the refusal and restores the 30 °C default, so the factor is 1.00
    // again.
    type(l.pv_cable_label_ambient_c(), QString());
    EXPECT_EQ(errorOf(l.pv_cable_label_ambient_c()), QString());
    EXPECT_EQ(screen()->pillTexts()[0], l.pv_cable_pill_temp_factor() + u": 1.00"_qs);
}

// A value that is not finite is refused under its field (an ambient past absolute zero by its
// rule, anything else as no valid number) and nothing is judged; a voltage drop past the largest
// number reads as the dash with its word, with no verdict. Nothing reads "NaN" or "Infinity".
TEST_F(PvSolarCableTest, ValuesThatAreNotFiniteAreRefusedAndOverflowsSaySo)
{
    const QString ambient = u"Ambient temperature (°C)"_qs;
    const QString load = u"Load current (A)"_qs;
    const QString length = u"Line length (m, one-way)"_qs;
    const QString absoluteZero = u"Must be above absolute zero (-273.15 °C)."_qs;
    const QString valid = u"Must be a valid number."_qs;
    const QString tooLarge = u"ΔV — (too large to compute)"_qs;
    // 1e400 is beyond the range of a double. For the ambient the sign decides the message: minus
    // infinity lies below absolute zero and gets that rule, plus infinity and NaN get the general
    // one.
    const struct
    {
        QList<std::pair<QString, QString>> typed;
        QString field, refusal; // the refused field and its message; empty: none
    } cases[] = {
        {{{ambient, u"-1e400"_qs}}, ambient, absoluteZero},
        {{{ambient, u"-Infinity"_qs}}, ambient, absoluteZero},
        {{{ambient, u"Infinity"_qs}}, ambient, valid},
        {{{ambient, u"NaN"_qs}}, ambient, valid},
        {{{load, u"NaN"_qs}}, load, valid},
        {{{load, u"1e400"_qs}}, load, valid},
        {{{load, u"-Infinity"_qs}}, load, valid},
        {{{length, u"Infinity"_qs}}, length, valid},
        {{{u"System voltage (Vdc)"_qs, u"NaN"_qs}}, u"System voltage (Vdc)"_qs, valid},
        {{{u"Allowed drop (%)"_qs, u"1e400"_qs}}, u"Allowed drop (%)"_qs, valid},
    };
    for (const auto &c : cases) {
        // A fresh page for each case keeps an earlier refusal from leaving the dash that the next
        // case expects.
        open<PvSolarCableAmpacityScreen>();
        for (const auto &[field, text] : c.typed)
            type(field, text);
        SCOPED_TRACE((c.field + u" = "_qs + c.typed.first().second).toStdString());
        EXPECT_EQ(errorOf(c.field), c.refusal);
        EXPECT_EQ(lines(), QStringList{u"—"_qs});
        EXPECT_EQ(screen()->rowStates(), QList<int>(11, -1));
        EXPECT_FALSE(shows(u"Ampacity OK"_qs));
        EXPECT_FALSE(shows(u"Voltage drop OK"_qs));
        for (const QString &line : screen()->rowTexts() + screen()->pillTexts())
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }

    // A load and a length of 1e300: no size carries the load, and every row's drop is too large.
    open<PvSolarCableAmpacityScreen>();
    // Both values are finite, so the fields accept them; only their product, around 1e600,
    // overflows. With neither ampacity nor drop to go by, no size is suggested.
    type(load, u"1e300"_qs);
    type(length, u"1e300"_qs);
    EXPECT_EQ(lines(), QStringList{u"No suitable cross-section found in the list for 1e+300 A."_qs});
    for (const QString &row : screen()->rowTexts())
        EXPECT_TRUE(row.endsWith(u" | "_qs + tooLarge)) << row.toStdString();
    // A line of 1e308 m: the size follows the ampacity, the drop is too large and not judged.
    open<PvSolarCableAmpacityScreen>();
    // 1e308 is still a valid length, and the ampacity does not depend on it, so the size and its
    // verdict remain. Working out the drop passes the largest double, and the verdict line that
    // would follow it is left out.
    type(length, u"1e308"_qs);
    EXPECT_EQ(lines(), (QStringList{u"Suggested minimum size: 4 mm²"_qs, u"Allowable current (corrected): 44.0 A"_qs,
                                    u"Ampacity OK"_qs, tooLarge, u"Tip: Long run; voltage drop may force a larger cable."_qs}));
    EXPECT_FALSE(shows(u"Voltage drop OK"_qs));
    EXPECT_FALSE(shows(u"Voltage drop too high"_qs));
    for (const QString &line : lines() + screen()->rowTexts())
        EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
}

// The same on the German page: the refusals in German, no verdict, the drops past the largest
// number read as the dash with its German word. Nothing reads "NaN" or "Infinity".
TEST_F(PvSolarCableTest, RefusalsAndOverflowsOnTheGermanPage)
{
    const struct
    {
        // The texts are typed in this order, and refused is an index into the same order.
        const char16_t *load, *ambient, *length;
        int refused; // 0 load, 1 ambient, 2 length; -1 none
        bool absoluteZero;
    } cases[] = {
        {u"20", u"-1e400", u"20", 1, true},
        {u"20", u"-273,15", u"20", 1, true},
        {u"20", u"NaN", u"20", 1, false},
        {u"1e400", u"30", u"20", 0, false},
        {u"1e300", u"30", u"1e300", -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.ambient).toStdString());
        // The page opens in English so that the fields can be found by their English labels. Their
        // pointers are kept across the switch to German, where a lookup by those labels would no
        // longer match.
        pv_test::setLanguage(u"en"_qs);
        open<PvSolarCableAmpacityScreen>();
        QList<ui::TextField *> fields;
        for (const char16_t *label : {u"Load current (A)", u"Ambient temperature (°C)", u"Line length (m, one-way)"})
            fields << screen_test::fieldNamed(m_screen.get(), QString::fromUtf16(label));
        // Stops here if a label was not found, since the pointers are dereferenced below.
        ASSERT_FALSE(fields.contains(nullptr));
        pv_test::setLanguage(u"de"_qs);
        m_screen->retranslate();
        const AppLocalizations &l = AppLocalizations::of();
        const QString message = ui::ruleMessage(
            l, c.absoluteZero ? core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius) : core::FieldRule::finite());
        // Must keep the order of the labels above, or a text would land in the wrong field.
        const char16_t *typed[] = {c.load, c.ambient, c.length};
        for (int i = 0; i < 3; ++i)
            testing_ui::replaceText(fields[i]->edit(), QString::fromUtf16(typed[i]), false);
        testing_ui::settle();
        // Checks all three fields, so a message that shows up under a neighbour of the refused
        // field fails too.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->errorText(), i == c.refused ? message : QString()) << i;
        if (c.refused >= 0) {
            EXPECT_EQ(lines(), QStringList{u"—"_qs});
            EXPECT_EQ(screen()->rowStates(), QList<int>(11, -1));
        } else {
            // Nothing is refused in this case; 1e300 A over 1e300 m overflows in each row, and the
            // dash with its German wording takes the place of the number.
            for (const QString &row : screen()->rowTexts())
                EXPECT_TRUE(row.endsWith(u"ΔV "_qs + ui::tooLargeResult(l))) << row.toStdString();
        }
        EXPECT_FALSE(shows(l.pv_cable_ok_amp()));
        // Searches the visible texts of the whole page as well as the rows, so a stray "NaN" in a
        // pill or a conditions line is caught too.
        for (const QString &line : testing_ui::visibleTexts(m_screen.get()) + screen()->rowTexts())
            EXPECT_FALSE(testing_ui::showsNotANumber(line)) << line.toStdString();
    }
}
