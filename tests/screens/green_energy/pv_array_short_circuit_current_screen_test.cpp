/*
 * Exercises the array Isc page that recalculates on each edit and has no Calculate step. Tests
 * type a current and a number of strings, or tap the two factor boxes, then compare the whole
 * result text with one built by text(). Copy and Share must carry that same text, including the
 * error message when the input cannot be used. The string count is rounded and clamped to 1..999
 * instead of being refused when out of range, while malformed text or an overflowing current gives
 * the error.
 */
#include "screens/green_energy/pv_array_short_circuit_current_screen.h"

#include "pv_test_support.h"

#include <QCheckBox>

namespace {

// The encoding prefix and the suffix apply to the joined literal, so this is one QString. It is
// part of the result text and has to match to the letter.
const QString kNote = u"Note: The applied factor depends on the applicable standard and design rule. In practice, "
                      u"conductor/protection sizing often uses safety multipliers such as 1.25 or 1.56."_qs;

// Builds the complete expected text. The numbers are passed in as finished strings, so the
// expectation does not repeat the page's own arithmetic or rounding.
QString text(const char16_t *isc, const char16_t *np, const char16_t *array, const char16_t *factor,
             const char16_t *design)
{
    return u"📌 Array Short-Circuit Current (Array Isc)\nIsc (module/string) = "_qs + QString::fromUtf16(isc)
           + u" A\nParallel strings = "_qs + QString::fromUtf16(np) + u"\n—\nIsc(array) = Isc · Np = "_qs
           + QString::fromUtf16(array) + u" A\nSelected factor = "_qs + QString::fromUtf16(factor)
           + u"\n✅ Design Isc ≈ "_qs + QString::fromUtf16(design) + u" A\n\n"_qs + kNote + u'\n';
}

class PvArrayShortCircuitCurrentTest : public pv_test::PvScreenTest
{
protected:
    PvArrayShortCircuitCurrentScreen *screen() const
    {
        // Unchecked cast: valid only once open<PvArrayShortCircuitCurrentScreen>() has been
        // called.
        return static_cast<PvArrayShortCircuitCurrentScreen *>(m_screen.get());
    }
    QCheckBox *box(const QString &name) const { return testing_ui::find<QCheckBox>(m_screen.get(), name); }
    void tap(const QString &name)
    {
        // Stops before the click if the label finds no box. The assertion leaves only this helper,
        // so the test itself continues.
        ASSERT_TRUE(box(name)) << name.toStdString();
        box(name)->click();
        testing_ui::settle();
    }
};

} // namespace

TEST_F(PvArrayShortCircuitCurrentTest, ExampleAndTheTwoFactors)
{
    open<PvArrayShortCircuitCurrentScreen>();
    // The result is there as soon as the page opens, worked out from the defaults: 14 × 6 = 84 A
    // and 84 × 1.25 = 105 A.
    EXPECT_EQ(screen()->resultText(), text(u"14.00", u"6", u"84.00", u"1.25", u"105.00"));
    EXPECT_TRUE(shows(screen()->resultText()));
    EXPECT_TRUE(box(u"Apply 1.25"_qs)->isChecked());
    EXPECT_FALSE(box(u"Apply 1.56 (1.25×1.25)"_qs)->isChecked());

    tap(u"Apply 1.56 (1.25×1.25)"_qs);
    // The factor is 1.56 itself, not the product 1.5625 from the label: 84 × 1.56 = 131.04,
    // whereas 1.5625 would give 131.25. The boxes exclude each other, so 1.25 loses its tick.
    EXPECT_EQ(screen()->resultText(), text(u"14.00", u"6", u"84.00", u"1.56", u"131.04"));
    EXPECT_FALSE(box(u"Apply 1.25"_qs)->isChecked());
    EXPECT_TRUE(box(u"Apply 1.56 (1.25×1.25)"_qs)->isChecked());

    // Turning 1.56 off selects 1.25 again; an unticked 1.25 tile chooses 1.25.
    tap(u"Apply 1.56 (1.25×1.25)"_qs);
    EXPECT_TRUE(screen()->resultText().contains(u"Selected factor = 1.25\n"_qs));
    // Ticks 1.56 again so that the next tap lands on an unticked 1.25 box.
    tap(u"Apply 1.56 (1.25×1.25)"_qs);
    tap(u"Apply 1.25"_qs);
    EXPECT_TRUE(screen()->resultText().contains(u"Selected factor = 1.25\n"_qs));
    EXPECT_FALSE(box(u"Apply 1.56 (1.25×1.25)"_qs)->isChecked());
    EXPECT_FALSE(shows(u"No factor selected --> 1.00"_qs));

    // A tap on the ticked 1.25 tile leaves no factor: 1.00 and the note.
    tap(u"Apply 1.25"_qs);
    EXPECT_EQ(screen()->resultText(), text(u"14.00", u"6", u"84.00", u"1.00", u"84.00"));
    EXPECT_TRUE(shows(u"No factor selected --> 1.00"_qs));
}

TEST_F(PvArrayShortCircuitCurrentTest, ReadingFollowsEveryEdit)
{
    struct Case
    {
        const char16_t *isc;
        const char16_t *np;
        const char16_t *shownIsc;
        const char16_t *shownNp;
        const char16_t *array;
        const char16_t *design;
    };
    // The string count is rounded to a whole number, 2.5 to 3 and 2.4 to 2, then held within
    // 1..999. So 0 and -4 count as 1, and 1000 counts as 999: 14 × 999 = 13986 A, times 1.25 is
    // 17482.5 A. Isc is not clamped and keeps its sign.
    const Case cases[] = {
        {u"14.0", u"0", u"14.00", u"1", u"14.00", u"17.50"},
        {u"14.0", u"-4", u"14.00", u"1", u"14.00", u"17.50"},
        {u"14.0", u"1000", u"14.00", u"999", u"13986.00", u"17482.50"},
        {u"14.0", u"1e300", u"14.00", u"999", u"13986.00", u"17482.50"},
        {u"14.0", u"2.5", u"14.00", u"3", u"42.00", u"52.50"},
        {u"14.0", u"2.4", u"14.00", u"2", u"28.00", u"35.00"},
        {u"14.0", u"6,0", u"14.00", u"6", u"84.00", u"105.00"},
        {u"14,5", u" 6 ", u"14.50", u"6", u"87.00", u"108.75"},
        {u"0", u"6", u"0.00", u"6", u"0.00", u"0.00"},
        {u"-3", u"2", u"-3.00", u"2", u"-6.00", u"-7.50"},
        {u"1.125", u"1", u"1.13", u"1", u"1.13", u"1.41"},
    };
    for (const Case &c : cases) {
        open<PvArrayShortCircuitCurrentScreen>();
        // Each type() already triggers a calculation, the first one still with the default 6
        // strings; only the text after both edits is checked.
        type(u"Isc (A) (module or string)"_qs, QString::fromUtf16(c.isc));
        type(u"Number of parallel strings"_qs, QString::fromUtf16(c.np));
        EXPECT_EQ(screen()->resultText(), text(c.shownIsc, c.shownNp, c.array, u"1.25", c.design))
            << QString::fromUtf16(c.isc).toStdString() << " / " << QString::fromUtf16(c.np).toStdString();
    }
}

TEST_F(PvArrayShortCircuitCurrentTest, MalformedInputGivesTheInputError)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
    };
    // Isc of 1e308 is a finite number, but times the default 6 strings it overflows. A string
    // count of 1e400 does not fit a double and is an error, whereas 1e300 does fit and is clamped
    // to 999.
    const Case cases[] = {
        {u"Isc (A) (module or string)", u"14 5"},   {u"Isc (A) (module or string)", u""},
        {u"Isc (A) (module or string)", u"abc"},    {u"Isc (A) (module or string)", u"Infinity"},
        {u"Isc (A) (module or string)", u"1e308"},  {u"Number of parallel strings", u""},
        {u"Number of parallel strings", u"1e400"},  {u"Number of parallel strings", u"NaN"},
        {u"Number of parallel strings", u"6 0"},
    };
    for (const Case &c : cases) {
        open<PvArrayShortCircuitCurrentScreen>();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        EXPECT_EQ(screen()->resultText(), u"Missing/invalid input."_qs) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(shows(u"Missing/invalid input."_qs));
        // Copy stays available in the error state and hands over the message in place of a result.
        press(u"Copy"_qs);
        EXPECT_EQ(m_clipboard.text(), u"Missing/invalid input."_qs);
    }
}

TEST_F(PvArrayShortCircuitCurrentTest, CopyAndShareCarryTheEditedText)
{
    open<PvArrayShortCircuitCurrentScreen>();
    // No button is pressed after this edit, so the copied 2 × 14 = 28 A proves that the text was
    // already up to date.
    type(u"Number of parallel strings"_qs, u"2"_qs);
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), text(u"14.00", u"2", u"28.00", u"1.25", u"35.00"));
    EXPECT_EQ(snack(), u"Result copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].text, text(u"14.00", u"2", u"28.00", u"1.25", u"35.00"));
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Array Isc"_qs);
}

TEST_F(PvArrayShortCircuitCurrentTest, TextFollowsALanguageChangeAtOnce)
{
    open<PvArrayShortCircuitCurrentScreen>();
    pv_test::setLanguage(u"de"_qs);
    // The whole result text is rebuilt in the new language without a further edit.
    m_screen->retranslate();
    EXPECT_TRUE(screen()->resultText().startsWith(AppLocalizations::of().pv_isc_array_title_line() + u'\n'));
}

// The edge values a technician may type, with each edit: the page takes Isc with any sign and
// multiplies it through, but a current that rounds to zero reads without a sign, and a current
// beyond a double is the input error; the copy is the page's text.
TEST_F(PvArrayShortCircuitCurrentTest, EdgeValuesKeepThePartsSignAndNoSignedZero)
{
    struct Case
    {
        const char16_t *isc;
        const char16_t *np;
        QString shown; // the whole result text
    };
    const QString error = u"Missing/invalid input."_qs;
    // Each figure is rounded and loses its sign separately. For -0.004 with one string the current
    // prints as 0.00, but the design value -0.004 × 1.25 = -0.005 rounds to -0.01 and keeps its
    // minus. String counts of -0 and -1000 both become 1. For 1e300 the count is clamped to 999,
    // giving 9.99e302 and then 1.24875e303.
    const Case cases[] = {
        {u"-0", u"6", text(u"0.00", u"6", u"0.00", u"1.25", u"0.00")},
        {u"-0,001", u"2", text(u"0.00", u"2", u"0.00", u"1.25", u"0.00")}, // -0.002 A, -0.0025 A
        {u"-0.004", u"1", text(u"0.00", u"1", u"0.00", u"1.25", u"-0.01")},
        {u"1e-12", u"-0", text(u"0.00", u"1", u"0.00", u"1.25", u"0.00")},
        {u"-1", u"6", text(u"-1.00", u"6", u"-6.00", u"1.25", u"-7.50")},
        {u"-1000", u"-1000", text(u"-1000.00", u"1", u"-1000.00", u"1.25", u"-1250.00")},
        {u"1e300", u"1e12", text(u"1e+300", u"999", u"9.99e+302", u"1.25", u"1.24875e+303")},
        {u"1e306", u"999", error}, // 1.24875e309 A is beyond a double
        {u"-1e306", u"999", error},
    };
    // The page is shared by all rows. That works because every round types both fields, and the
    // result depends on nothing else that changes here.
    open<PvArrayShortCircuitCurrentScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.isc) + u" / "_qs + QString::fromUtf16(c.np)).toStdString());
        type(u"Isc (A) (module or string)"_qs, QString::fromUtf16(c.isc));
        type(u"Number of parallel strings"_qs, QString::fromUtf16(c.np));
        EXPECT_EQ(screen()->resultText(), c.shown);
        EXPECT_TRUE(shows(c.shown));
        press(u"Copy"_qs);
        // The clipboard is compared for error rows too, so page and copy cannot drift apart.
        EXPECT_EQ(m_clipboard.text(), c.shown);
    }
    // In another language: the same numbers, the input error in it.
    pv_test::setLanguage(u"ar"_qs);
    m_screen->retranslate();
    // Read after the language change; the English labels used above no longer name the fields.
    const AppLocalizations &l = AppLocalizations::of();
    type(l.pv_isc_input_isc(), u"-0"_qs);
    type(l.pv_isc_input_parallel(), u"2"_qs);
    // Negative zero must lose its sign in the translated text as well, so the design line reads
    // 0.00 and not -0.00.
    EXPECT_TRUE(screen()->resultText().contains(l.pv_isc_design_label() + u" ≈ 0.00 A\n"_qs))
        << screen()->resultText().toStdString();
    // Until the next line runs, the string count is still 2. With 999 strings the product is
    // 9.99e308, past the double limit of about 1.8e308.
    type(l.pv_isc_input_isc(), u"1e306"_qs);
    type(l.pv_isc_input_parallel(), u"999"_qs);
    EXPECT_EQ(screen()->resultText(), l.pv_common_input_error());
}
