/*
 * Tests the DC cable size page and the calculation behind it. The required area is 2 × distance ×
 * current / (allowed drop × voltage × 56) for copper: the defaults give 2 × 30 × 25 / (1.5 % × 500
 * × 56) = 3.57 mm², raised to the standard 4 mm², for which the actual drop is shown. The figures
 * change on Calculate and Reset, whereas the verdict is compared with the limit field again on a
 * redraw. Refused input leaves an earlier result in place.
 */
#include "screens/green_energy/pv_dc_cable_size_screen.h"

#include "pv_test_support.h"

#include <QComboBox>

namespace {

class PvDcCableSizeTest : public pv_test::PvScreenTest
{
protected:
    PvDcCableSizeScreen *screen() const { return static_cast<PvDcCableSizeScreen *>(m_screen.get()); }
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand to make the page react as it would to a click.
    void chooseMaterial(int index)
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), u"Conductor Material"_qs);
        ASSERT_TRUE(combo);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        testing_ui::settle();
    }
};

} // namespace

TEST_F(PvDcCableSizeTest, ExamplesResetAndTheLiveVerdict)
{
    open<PvDcCableSizeScreen>();
    EXPECT_EQ(screen()->values(), (QStringList{u"- mm²"_qs, u"- mm²"_qs, u"- V"_qs, u"- %"_qs}));
    EXPECT_EQ(screen()->verdict(), u"Enter values and press Build Report."_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->values(), (QStringList{u"3.57 mm²"_qs, u"4.0 mm²"_qs, u"6.70 V"_qs, u"1.34 %"_qs}));
    EXPECT_EQ(screen()->verdict(), u"✅ Voltage drop target met."_qs);
    // A new material alone leaves the figures as they are. After Calculate the factor is 35
    // instead of 56: 1500 / (7.5 × 35) = 5.71 mm², which takes the 6 mm² size.
    chooseMaterial(1);
    EXPECT_EQ(screen()->values()[0], u"3.57 mm²"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->values(), (QStringList{u"5.71 mm²"_qs, u"6.0 mm²"_qs, u"7.14 V"_qs, u"1.43 %"_qs}));

    press(u"Reset"_qs);
    EXPECT_EQ(screen()->values(), (QStringList{u"- mm²"_qs, u"- mm²"_qs, u"- V"_qs, u"- %"_qs}));
    EXPECT_EQ(screen()->verdict(), u"Enter values and press Build Report."_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Current (A)"_qs)->text(), u"25"_qs);

    // 2 × 300 × 200 / (1 % × 400 × 56) = 535.71 mm² is beyond the largest size, so 240 mm² is used
    // and its drop of 8.93 V, or 2.23 %, misses the 1 % target.
    type(u"Current (A)"_qs, u"200"_qs);
    type(u"DC Voltage (V)"_qs, u"400"_qs);
    type(u"One-way Distance (m)"_qs, u"300"_qs);
    type(u"Allowed Voltage Drop (%)"_qs, u"1"_qs);
    chooseMaterial(0);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->values(), (QStringList{u"535.71 mm²"_qs, u"240.0 mm²"_qs, u"8.93 V"_qs, u"2.23 %"_qs}));
    EXPECT_EQ(screen()->verdict(), u"⚠️ Target exceeded: Upgrade size."_qs);
    // No limit: the verdict follows at the next redraw, the results stay.
    type(u"Allowed Voltage Drop (%)"_qs, u""_qs);
    // Choosing a material serves here to force the redraw; the size calculated for the other
    // conductor has to stay.
    chooseMaterial(1);
    EXPECT_EQ(screen()->verdict(), u"✅ Voltage drop target met."_qs);
    EXPECT_EQ(screen()->values()[1], u"240.0 mm²"_qs);
}

TEST_F(PvDcCableSizeTest, RequiredAreaEqualToAStandardSizeTakesIt)
{
    // 56 m × 2 × 4 A / (2 % × 100 V × 56) = 4 mm²; 28 m × 2 × 7 A at 0.7 % gives 10.000000000000002 in double.
    const pv_dc_cable::Result r = pv_dc_cable::calculate(4, 100, 56, 2, pv_dc_cable::CableMaterial::copper);
    // The area is a rounded double and gets a tolerance, while the size is one of the standard
    // values and is compared exactly.
    EXPECT_NEAR(r.required, 4.0, 1e-12);
    EXPECT_EQ(r.size, 4.0);
    // Without an allowance for rounding, 10.000000000000002 would miss 10 mm² and take the next
    // larger size.
    EXPECT_EQ(pv_dc_cable::calculate(7, 100, 28, 0.7, pv_dc_cable::CableMaterial::copper).size, 10.0);
}

// Finite inputs whose result overflows or divides by a value lost to zero give no result and no
// verdict: the fields behind it are invalid and an earlier result stays.
TEST_F(PvDcCableSizeTest, ResultsThatAreNotFiniteAreInvalidInput)
{
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        QStringList invalid;
    };
    // 2 × 30 × 1e308 passes the largest double, about 1.8e308. Two values of 1e200 are harmless
    // alone but multiply to 1e400, so both fields are blamed. 1e-310 V makes the quotient
    // overflow, and 1e-300 % of 1e-30 V rounds to zero, which would be a division by zero.
    const Case cases[] = {
        {{{u"Current (A)"_qs, u"1e308"_qs}}, {u"Current (A)"_qs}},
        {{{u"One-way Distance (m)"_qs, u"1e308"_qs}}, {u"One-way Distance (m)"_qs}},
        {{{u"Current (A)"_qs, u"1e200"_qs}, {u"One-way Distance (m)"_qs, u"1e200"_qs}},
         {u"Current (A)"_qs, u"One-way Distance (m)"_qs}},
        {{{u"Current (A)"_qs, u"1e308"_qs}, {u"One-way Distance (m)"_qs, u"1e308"_qs}},
         {u"Current (A)"_qs, u"One-way Distance (m)"_qs}},
        {{{u"DC Voltage (V)"_qs, u"1e-310"_qs}}, {u"DC Voltage (V)"_qs}},
        {{{u"Allowed Voltage Drop (%)"_qs, u"1e-300"_qs}, {u"DC Voltage (V)"_qs, u"1e-30"_qs}},
         {u"DC Voltage (V)"_qs, u"Allowed Voltage Drop (%)"_qs}},
    };
    const QStringList fields{u"Current (A)"_qs, u"DC Voltage (V)"_qs, u"One-way Distance (m)"_qs,
                             u"Allowed Voltage Drop (%)"_qs};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.first().first.toStdString());
        open<PvDcCableSizeScreen>();
        // Puts a good result on the page first, to show that the refused press below does not
        // replace it.
        press(u"Calculate"_qs);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        press(u"Calculate"_qs);
        // Fields outside the expected list must stay free of errors, so a page that blamed all its
        // inputs would fail.
        for (const QString &f : fields)
            EXPECT_EQ(errorOf(f), c.invalid.contains(f) ? u"Invalid"_qs : QString()) << f.toStdString();
        EXPECT_EQ(screen()->values(), (QStringList{u"3.57 mm²"_qs, u"4.0 mm²"_qs, u"6.70 V"_qs, u"1.34 %"_qs}));
        EXPECT_FALSE(screen()->values().join(u' ').contains(u"inf"_qs, Qt::CaseInsensitive));
        EXPECT_EQ(screen()->verdict(), u"✅ Voltage drop target met."_qs);
    }
    // From a fresh page: no verdict at all.
    open<PvDcCableSizeScreen>();
    type(u"Current (A)"_qs, u"1e308"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->values(), (QStringList{u"- mm²"_qs, u"- mm²"_qs, u"- V"_qs, u"- %"_qs}));
    EXPECT_EQ(screen()->verdict(), u"Enter values and press Build Report."_qs);
}

TEST_F(PvDcCableSizeTest, ValidatorMessagesInThePagesLanguage)
{
    struct Case
    {
        const char16_t *text;
        const char16_t *error;
    };
    // Text that cannot be read counts as missing; Infinity and 1e400 are recognised as numbers but
    // are not finite, which has its own message.
    const Case cases[] = {
        {u"", u"Required"},       {u"abc", u"Required"},    {u"0", u"Must be > 0"},
        {u"-2", u"Must be > 0"},  {u"Infinity", u"Invalid"}, {u"1e400", u"Invalid"},
    };
    for (const Case &c : cases) {
        open<PvDcCableSizeScreen>();
        press(u"Calculate"_qs);
        type(u"DC Voltage (V)"_qs, QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(u"DC Voltage (V)"_qs), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->values()[0], u"3.57 mm²"_qs);
    }
    // In the page's language, and again in the new one after a switch, the overflow's too.
    for (const char16_t *lang : {u"ar", u"de"}) {
        pv_test::setLanguage(QString::fromUtf16(lang));
        open<PvDcCableSizeScreen>();
        const AppLocalizations &l = AppLocalizations::of();
        type(l.pv_dc_voltage(), u"0"_qs);
        press(l.pv_common_btn_calculate());
        EXPECT_EQ(errorOf(l.pv_dc_voltage()), l.pv_common_mustBeGT0()) << QString::fromUtf16(lang).toStdString();
    }
    // The page still open is the German one from the loop. retranslate() has to rewrite its error
    // without another Calculate, and the field is now looked up by the new label.
    pv_test::setLanguage(u"zh"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_dc_voltage()), AppLocalizations::of().pv_common_mustBeGT0());
    pv_test::setLanguage(u"en"_qs);
    open<PvDcCableSizeScreen>();
    // 1e308 is itself a valid double, so this error comes from the overflowing result and not from
    // reading the text. It has to follow a change of language as well.
    type(u"Current (A)"_qs, u"1e308"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Current (A)"_qs), u"Invalid"_qs);
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_current()), u"Ungültig"_qs);
    pv_test::setLanguage(u"en"_qs);
    open<PvDcCableSizeScreen>();
    // 1,5 and 3 0 are read as 1.5 and 30, which gives the default result. On a new page a refusal
    // would leave a dash instead.
    type(u"Allowed Voltage Drop (%)"_qs, u"1,5"_qs);
    type(u"One-way Distance (m)"_qs, u"3 0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->values()[0], u"3.57 mm²"_qs);
}
