/*
 * Drives the series and parallel calculator page as a user would and checks what it shows and
 * keeps. A test opens the page, types into fields found by their visible labels, presses buttons,
 * then reads the shown texts, the error under a field or the optional result. Results appear only
 * after Calculate is pressed, and a refused press leaves the earlier result standing. Since fields
 * are looked up by label, a language switch also changes the names a test has to use.
 */
#include "screens/green_energy/pv_series_parallel_screen.h"

#include "pv_test_support.h"

namespace {

class PvSeriesParallelTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked, so it holds only after open<PvSeriesParallelScreen>() has filled
    // m_screen.
    PvSeriesParallelScreen *screen() const { return static_cast<PvSeriesParallelScreen *>(m_screen.get()); }
};

} // namespace

TEST_F(PvSeriesParallelTest, ExampleResetAndReadingOfCommasAndBlanks)
{
    open<PvSeriesParallelScreen>();
    EXPECT_TRUE(shows(u"- V"_qs));
    EXPECT_TRUE(shows(u"- W"_qs));
    press(u"Calculate"_qs);
    // The example has ten modules in series: 49.5 V x 10 = 495.00 V and 41.5 V x 10 = 415.00 V.
    // The power is 415 V x 25.2 A = 10458.0 W.
    for (const char16_t *v : {u"495.00 V", u"26.40 A", u"415.00 V", u"25.20 A", u"10458.0 W"})
        EXPECT_TRUE(shows(QString::fromUtf16(v))) << QString::fromUtf16(v).toStdString();
    press(u"Reset"_qs);
    EXPECT_FALSE(screen()->result());
    EXPECT_TRUE(shows(u"- A"_qs));
    // Reset drops the result but fills the example value back in; it does not blank the field.
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Voc (Open Circuit Voltage)"_qs)->text(), u"49.5"_qs);

    // A comma counts as the decimal mark and a blank inside the number is skipped, so both texts
    // read as 41.5 and give 415.0 with ten in series.
    for (const char16_t *text : {u"41,5", u"4 1.5"}) {
        type(u"Vmp (Max Power Voltage)"_qs, QString::fromUtf16(text));
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->result());
        EXPECT_DOUBLE_EQ(screen()->result()->vmp, 415.0);
    }
}

// A product that overflows is no result: the module fields behind it are invalid and the
// earlier results stay.
TEST_F(PvSeriesParallelTest, OverflowingProductsAreInvalidInput)
{
    open<PvSeriesParallelScreen>();
    press(u"Calculate"_qs);
    const QString voc = u"Voc (Open Circuit Voltage)"_qs, vmp = u"Vmp (Max Power Voltage)"_qs,
                  imp = u"Imp (Max Power Current)"_qs;
    // 1e308 is a finite double, but ten of them in series pass the largest one, about 1.8e308.
    type(voc, u"1e308"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(voc), u"Invalid"_qs);
    EXPECT_EQ(errorOf(vmp), QString());
    ASSERT_TRUE(screen()->result());
    EXPECT_DOUBLE_EQ(screen()->result()->voc, 495.0);
    EXPECT_TRUE(shows(u"495.00 V"_qs));
    EXPECT_FALSE(shows(u"inf V"_qs));
    // Only the power overflows: both of its factors are to blame.
    type(voc, u"49.5"_qs);
    // The string voltage of 1e201 and the array current are still finite here; their product,
    // above 1e400, is not.
    type(vmp, u"1e200"_qs);
    type(imp, u"1e200"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(voc), QString());
    EXPECT_EQ(errorOf(vmp), u"Invalid"_qs);
    EXPECT_EQ(errorOf(imp), u"Invalid"_qs);
    EXPECT_DOUBLE_EQ(screen()->result()->pmp, 10458.0);
}

TEST_F(PvSeriesParallelTest, ValidatorMessagesInThePagesLanguage)
{
    using Text = QString (AppLocalizations::*)() const;
    // Holds pointers to the getters instead of strings, so one table yields the label and the
    // message in whichever language is set when a case runs.
    struct Case
    {
        Text field;
        const char16_t *text;
        Text error;
    };
    const Text required = &AppLocalizations::pv_common_required;
    const Text invalid = &AppLocalizations::pv_common_invalid;
    const Text positive = &AppLocalizations::pv_common_mustBeGT0;
    // "2.0" is no whole number, so a count treats it like a missing entry, while "0" and "-1" are
    // read and then fail the range. "Infinity" and "NaN" get the invalid message, not the required
    // one.
    const Case cases[] = {
        {&AppLocalizations::pv_series_count, u"2.0", required}, {&AppLocalizations::pv_series_count, u"abc", required},
        {&AppLocalizations::pv_series_count, u"0", positive},   {&AppLocalizations::pv_series_count, u"-1", positive},
        {&AppLocalizations::pv_voc, u"0", positive},            {&AppLocalizations::pv_voc, u"Infinity", invalid},
        {&AppLocalizations::pv_voc, u"NaN", invalid},           {&AppLocalizations::pv_voc, u"", required},
    };
    // English has to come last: the check after the loop reads the final case, an empty voltage,
    // as the literal "Required".
    for (const char16_t *lang : {u"de", u"ar", u"en"}) {
        pv_test::setLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        for (const Case &c : cases) {
            open<PvSeriesParallelScreen>();
            type((l.*c.field)(), QString::fromUtf16(c.text));
            press(l.pv_common_btn_calculate());
            EXPECT_EQ(errorOf((l.*c.field)()), (l.*c.error)())
                << QString::fromUtf16(lang).toStdString() << ' ' << QString::fromUtf16(c.text).toStdString();
            EXPECT_FALSE(screen()->result());
        }
    }
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_voc()), u"Required"_qs);
    // A shown message follows a language switch, the overflow's among them.
    open<PvSeriesParallelScreen>();
    type(AppLocalizations::of().pv_voc(), u"1e308"_qs);
    type(AppLocalizations::of().pv_series_count(), u"10"_qs);
    // The zero gives the parallel count an error of its own first. Once it is corrected to 2, the
    // second press reaches the overflow, and the switch to German must not bring the old error
    // back.
    type(AppLocalizations::of().pv_parallel_count(), u"0"_qs);
    press(AppLocalizations::of().pv_common_btn_calculate());
    type(AppLocalizations::of().pv_parallel_count(), u"2"_qs);
    press(AppLocalizations::of().pv_common_btn_calculate());
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_voc()), u"Invalid"_qs);
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    const AppLocalizations &de = AppLocalizations::of();
    EXPECT_EQ(errorOf(de.pv_voc()), u"Ungültig"_qs);
    EXPECT_EQ(errorOf(de.pv_parallel_count()), QString());
    pv_test::setLanguage(u"en"_qs);
}

TEST_F(PvSeriesParallelTest, FieldsStandSideBySideFrom640Pixels)
{
    open<PvSeriesParallelScreen>(700);
    EXPECT_EQ(screen()->moduleFieldRows(), 1);
    // Going from 700 to 500 pixels crosses the limit, so the single row becomes four. The rows are
    // counted after settle so that the new width has taken effect.
    m_screen->resize(500, 1000);
    testing_ui::settle();
    EXPECT_EQ(screen()->moduleFieldRows(), 4);
}
