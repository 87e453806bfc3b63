/*
 * Tests the array short-circuit current page, which shows module, array and design current in
 * three tiles. Array current is module Isc times parallel strings, and design current adds a
 * factor of 1.25 while the switch is on. Tiles are rewritten only by a successful Calculate;
 * refused input shows a snack bar message and leaves them alone. Many tests therefore calculate
 * the default example first, 14 A with 6 strings, and use its tiles as the reference.
 */
#include "screens/green_energy/pv_array_isc_screen.h"

#include "pv_test_support.h"
#include "ui/controls/switch.h"

namespace {

class PvArrayIscTest : public pv_test::PvScreenTest
{
protected:
    PvArrayIscScreen *screen() const { return static_cast<PvArrayIscScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    void switchOff()
    {
        // The switch is found by its English label, so this helper works only before a language
        // change. It toggles, and the page starts with the factor on.
        auto *sw = testing_ui::find<ui::Switch>(m_screen.get(), u"Apply 1.25 factor for design current"_qs);
        ASSERT_TRUE(sw);
        sw->click();
        testing_ui::settle();
    }
};

} // namespace

TEST_F(PvArrayIscTest, ExampleWithAndWithoutTheFactor)
{
    open<PvArrayIscScreen>();
    EXPECT_EQ(screen()->tileValues(), (QStringList{u"- A"_qs, u"- A"_qs, u"- A"_qs}));
    calc();
    // 14 × 6 = 84 A, and 84 × 1.25 = 105 A.
    EXPECT_EQ(screen()->tileValues(), (QStringList{u"14.00 A"_qs, u"84.00 A"_qs, u"105.00 A"_qs}));
    // The switch changes the design tile only at the next Calculate.
    switchOff();
    EXPECT_EQ(screen()->tileValues()[2], u"105.00 A"_qs);
    calc();
    EXPECT_EQ(screen()->tileValues(), (QStringList{u"14.00 A"_qs, u"84.00 A"_qs, u"84.00 A"_qs}));
}

TEST_F(PvArrayIscTest, ReadingAndSignsOfIsc)
{
    struct Case
    {
        const char16_t *isc;
        const char16_t *np;
        const char16_t *tiles[3];
    };
    // Outer spaces and a decimal comma are accepted, and so are zero and negative currents. 1.125
    // lies exactly halfway between two results and rounds away from zero to 1.13; its design
    // current is 1.40625, shown as 1.41.
    const Case cases[] = {
        {u"14,5", u"6", {u"14.50 A", u"87.00 A", u"108.75 A"}},
        {u" 14.0 ", u" 6 ", {u"14.00 A", u"84.00 A", u"105.00 A"}},
        {u"0", u"6", {u"0.00 A", u"0.00 A", u"0.00 A"}},
        {u"-3", u"2", {u"-3.00 A", u"-6.00 A", u"-7.50 A"}},
        {u"1.125", u"1", {u"1.13 A", u"1.13 A", u"1.41 A"}},
    };
    for (const Case &c : cases) {
        open<PvArrayIscScreen>();
        type(u"Isc (module) (A)"_qs, QString::fromUtf16(c.isc));
        type(u"Parallel strings"_qs, QString::fromUtf16(c.np));
        calc();
        const QStringList want{QString::fromUtf16(c.tiles[0]), QString::fromUtf16(c.tiles[1]),
                               QString::fromUtf16(c.tiles[2])};
        EXPECT_EQ(screen()->tileValues(), want) << QString::fromUtf16(c.isc).toStdString();
    }
}

TEST_F(PvArrayIscTest, MalformedInputShowsTheMessageAndKeepsTheTiles)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
    };
    // The number of strings must be a whole number of at least 1, so even "6.0" is refused, and
    // the twenty-digit value exceeds a 64-bit integer. For Isc a space inside the number is
    // refused, unlike spaces around it.
    const Case cases[] = {
        {u"Isc (module) (A)", u"14 5"}, {u"Isc (module) (A)", u""},       {u"Isc (module) (A)", u"abc"},
        {u"Isc (module) (A)", u"1e400"}, {u"Isc (module) (A)", u"NaN"},   {u"Parallel strings", u"6.0"},
        {u"Parallel strings", u"6,0"},  {u"Parallel strings", u"0"},      {u"Parallel strings", u"-2"},
        {u"Parallel strings", u""},     {u"Parallel strings", u"99999999999999999999"},
    };
    for (const Case &c : cases) {
        open<PvArrayIscScreen>();
        // Fills the tiles with the example, so that the last check can show they were kept rather
        // than never set.
        calc();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        calc();
        EXPECT_EQ(snack(), u"Enter Isc(module) and the number of parallel strings correctly."_qs)
            << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->tileValues(), (QStringList{u"14.00 A"_qs, u"84.00 A"_qs, u"105.00 A"_qs}));
    }
}

TEST_F(PvArrayIscTest, SeriesModulesNeverChangeTheResult)
{
    // The series field is informative only: even empty or non-numeric text there must not block
    // the calculation.
    for (const char16_t *text : {u"", u"abc", u"-5", u"1000"}) {
        open<PvArrayIscScreen>();
        type(u"Series modules (info, does not change Isc)"_qs, QString::fromUtf16(text));
        calc();
        EXPECT_EQ(screen()->tileValues(), (QStringList{u"14.00 A"_qs, u"84.00 A"_qs, u"105.00 A"_qs}));
    }
}

TEST_F(PvArrayIscTest, LabelsFollowTheLanguageValuesStay)
{
    open<PvArrayIscScreen>();
    calc();
    pv_test::setLanguage(u"de"_qs);
    // Retranslating renames the tiles but neither clears nor recalculates their values.
    m_screen->retranslate();
    EXPECT_TRUE(shows(AppLocalizations::of().pv_isc_out_design()));
    EXPECT_EQ(screen()->tileValues()[2], u"105.00 A"_qs);
}

// The edge values a technician may type: the page takes Isc with any sign and multiplies it
// through, but a current that rounds to zero reads without a sign, and a current beyond a double
// is no result.
TEST_F(PvArrayIscTest, EdgeValuesKeepThePartsSignAndNoSignedZero)
{
    const QStringList example{u"14.00 A"_qs, u"84.00 A"_qs, u"105.00 A"_qs};
    struct Case
    {
        const char16_t *isc;
        QStringList tiles; // empty: the message, the tiles as they were
    };
    // Very large currents are written with an exponent. 1e308 is a valid double by itself; it is
    // the product with 6 strings that overflows and turns the row into an error.
    const Case cases[] = {
        {u"-0", {u"0.00 A"_qs, u"0.00 A"_qs, u"0.00 A"_qs}},
        {u"-0,0", {u"0.00 A"_qs, u"0.00 A"_qs, u"0.00 A"_qs}},
        {u"-0.0004", {u"0.00 A"_qs, u"0.00 A"_qs, u"0.00 A"_qs}}, // -0.0024 A, -0.003 A
        {u"1e-12", {u"0.00 A"_qs, u"0.00 A"_qs, u"0.00 A"_qs}},
        {u"-1", {u"-1.00 A"_qs, u"-6.00 A"_qs, u"-7.50 A"_qs}},
        {u"1e300", {u"1e+300 A"_qs, u"6e+300 A"_qs, u"7.5e+300 A"_qs}},
        {u"1e308", {}}, // 6e308 A is beyond a double
        {u"-1e308", {}},
    };
    // One page serves all rows, so each round must restore the state it depends on; the number of
    // strings stays at its default of 6.
    open<PvArrayIscScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.isc).toStdString());
        // Recalculates the example, because a row that expects an error compares against these
        // tiles.
        type(u"Isc (module) (A)"_qs, u"14.0"_qs);
        calc();
        ASSERT_EQ(screen()->tileValues(), example);
        // A message left from the previous row would satisfy the next error row or spoil a row
        // that expects none.
        if (ui::SnackBar::current())
            ui::SnackBar::current()->dismiss();
        type(u"Isc (module) (A)"_qs, QString::fromUtf16(c.isc));
        calc();
        EXPECT_EQ(screen()->tileValues(), c.tiles.isEmpty() ? example : c.tiles);
        EXPECT_EQ(snack(), c.tiles.isEmpty() ? u"Enter Isc(module) and the number of parallel strings correctly."_qs
                                             : QString());
    }
    // In another language the same numbers, and the message in it.
    pv_test::setLanguage(u"uk"_qs);
    m_screen->retranslate();
    // Fetched after the language change, since the fields and the button are now found by their
    // translated labels.
    const AppLocalizations &l = AppLocalizations::of();
    type(l.pv_isc_in_isc_module(), u"-0"_qs);
    press(l.pv_common_btn_calculate());
    EXPECT_EQ(screen()->tileValues(), (QStringList{u"0.00 A"_qs, u"0.00 A"_qs, u"0.00 A"_qs}));
    EXPECT_TRUE(shows(l.pv_isc_out_design()));
    type(l.pv_isc_in_isc_module(), u"1e308"_qs);
    press(l.pv_common_btn_calculate());
    EXPECT_EQ(snack(), l.pv_isc_err_enter_correct());
}
