#include "screens/green_energy/pv_string_sizing_screen.h"

#include "pv_test_support.h"

namespace {

class PvStringSizingTest : public pv_test::PvScreenTest
{
protected:
    PvStringSizingScreen *screen() const { return static_cast<PvStringSizingScreen *>(m_screen.get()); }
};

} // namespace

TEST_F(PvStringSizingTest, ExampleAndTheBoundariesOfTheRange)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        qint64 nsMin;
        qint64 nsMax;
        bool safe;
    };
    const Case cases[] = {
        {u"MPPT Min DC (V)", u"200", 5, 18, true},
        {u"MPPT Min DC (V)", u"800", 20, 18, false},
        {u"MPPT Min DC (V)", u"415", 10, 18, true},
        {u"MPPT Min DC (V)", u"740", 18, 18, true},
        {u"Min Ambient Temp (°C)", u"25", 5, 20, true},
        {u"Voc Temp Coeff (%/°C)", u"-0,29", 5, 18, true},
    };
    for (const Case &c : cases) {
        open<PvStringSizingScreen>();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->result()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->result()->nsMin, c.nsMin);
        EXPECT_EQ(screen()->result()->nsMax, c.nsMax);
        EXPECT_TRUE(shows(c.safe ? u"✅ Safe series range"_qs : u"⚠️ No matching string size for MPPT range!"_qs));
    }
    open<PvStringSizingScreen>();
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"54.5 V"_qs));
}

TEST_F(PvStringSizingTest, EmptyFieldsAskAndUnreadableTextIsSaidUnderItsField)
{
    open<PvStringSizingScreen>();
    type(u"Voc (V)"_qs, u"   "_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), u"Required"_qs);
    EXPECT_FALSE(screen()->result());

    type(u"Voc (V)"_qs, u"49.5"_qs);
    press(u"Calculate"_qs);
    ASSERT_TRUE(screen()->result());
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), QString());
    // Text that is no number, and a number that is not finite, get a word under the field after
    // Calculate, as on the other screens; the result before is taken away, with its verdict.
    const QString valid = u"Must be a valid number."_qs;
    const struct
    {
        const char16_t *field, *text;
    } cases[] = {
        {u"MPPT Max DC (V)", u"1 000"},    {u"MPPT Max DC (V)", u"abc"},      {u"MPPT Max DC (V)", u"Infinity"},
        {u"Min Ambient Temp (°C)", u"\u2212300"}, {u"Vmp (V)", u"\u0664\u0661\u066B\u0665"},
        {u"Voc Temp Coeff (%/°C)", u"NaN"}, {u"Voc Temp Coeff (%/°C)", u"-Infinity"}, {u"Voc (V)", u"1e400"},
    };
    for (const auto &c : cases) {
        const QString field = QString::fromUtf16(c.field);
        SCOPED_TRACE((field + u' ' + QString::fromUtf16(c.text)).toStdString());
        open<PvStringSizingScreen>();
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->result());
        // Pasted: the minus sign and the Arabic-Indic digits are no keys of a keyboard here.
        testing_ui::replaceText(testing_ui::find<QLineEdit>(m_screen.get(), field), QString::fromUtf16(c.text), true);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(field), valid);
        EXPECT_FALSE(screen()->result());
        EXPECT_FALSE(shows(u"✅ Safe series range"_qs));
        EXPECT_EQ(testing_ui::visibleTexts(m_screen.get()).count(u"—"_qs), 3);
    }
    // The word follows the language.
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_voc()), u"Muss eine gültige Zahl sein."_qs);
    pv_test::setLanguage(u"en"_qs);
    m_screen->retranslate();
    // A Vmp of 0 gives no finite count: refused under its field.
    open<PvStringSizingScreen>();
    type(u"Vmp (V)"_qs, u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_FALSE(screen()->result());
    EXPECT_EQ(errorOf(u"Vmp (V)"_qs), u"Must be greater than zero."_qs);
}

TEST_F(PvStringSizingTest, InputsOutsideTheCorrectionAreRefusedUnderTheirFieldsWithoutAVerdict)
{
    const QString coeff = u"Voc Temp Coeff (%/°C)"_qs;
    const QString tmin = u"Min Ambient Temp (°C)"_qs;
    const QString cold = u"With this coefficient and temperature, Voc at cold would be zero or negative."_qs;
    const QString absoluteZero = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    const QString positive = ui::ruleMessage(AppLocalizations::of(), core::FieldRule::positive());
    struct Case
    {
        QString field;
        QString text;
        QStringList refusedUnder;
        QString message;
    };
    const Case cases[] = {
        {tmin, u"-300"_qs, {tmin}, absoluteZero},
        {tmin, u"-273.16"_qs, {tmin}, absoluteZero},
        {tmin, u"-273.15"_qs, {tmin}, absoluteZero},
        {coeff, u"3"_qs, {coeff, tmin}, cold},
        {coeff, u"2.857142857142857"_qs, {coeff, tmin}, cold}, // 1 + 2.857…/100 × (-35) is 0
        {tmin, u"1e12"_qs, {coeff, tmin}, cold},
        {u"Voc (V)"_qs, u"-49.5"_qs, {u"Voc (V)"_qs}, positive},
        {u"Vmp (V)"_qs, u"0"_qs, {u"Vmp (V)"_qs}, positive},
        {u"MPPT Min DC (V)"_qs, u"-200"_qs, {u"MPPT Min DC (V)"_qs}, positive},
        {u"MPPT Max DC (V)"_qs, u"-1000"_qs, {u"MPPT Max DC (V)"_qs}, positive},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.field + u' ' + c.text).toStdString());
        open<PvStringSizingScreen>();
        press(u"Calculate"_qs); // a good result first: the refusal takes it away
        ASSERT_TRUE(screen()->result());
        type(c.field, c.text);
        press(u"Calculate"_qs);
        EXPECT_FALSE(screen()->result());
        EXPECT_TRUE(screen()->refused());
        for (const QString &f : {u"Voc (V)"_qs, u"Vmp (V)"_qs, coeff, u"MPPT Min DC (V)"_qs, u"MPPT Max DC (V)"_qs, tmin})
            EXPECT_EQ(errorOf(f), c.refusedUnder.contains(f) ? c.message : QString()) << f.toStdString();
        EXPECT_FALSE(shows(u"✅ Safe series range"_qs));
        EXPECT_FALSE(shows(u"⚠️ No matching string size for MPPT range!"_qs));
        const QStringList texts = testing_ui::visibleTexts(m_screen.get());
        EXPECT_EQ(texts.count(u"—"_qs), 3); // Voc at cold, Ns min and Ns max
    }
    // The coldest temperature a module meets and a coefficient just inside the correction are kept.
    open<PvStringSizingScreen>();
    type(tmin, u"-273.14"_qs);
    type(coeff, u"0.33"_qs); // 1 + 0.33/100 × (-298.14) is 0.0161
    press(u"Calculate"_qs);
    ASSERT_TRUE(screen()->result());
    EXPECT_TRUE(shows(u"0.8 V"_qs));
    EXPECT_EQ(errorOf(tmin), QString());

    // The message follows the language; a good value clears it and brings the verdict back.
    type(tmin, u"-300"_qs);
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_temp_min()),
              u"Muss über dem absoluten Nullpunkt (-273.15 °C) liegen."_qs);
    type(AppLocalizations::of().string_msg_pv_label_coeff(), u"3"_qs);
    type(AppLocalizations::of().string_msg_pv_label_temp_min(), u"-10"_qs);
    press(AppLocalizations::of().string_msg_btn_calculate());
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_coeff()),
              u"Mit diesem Koeffizienten und dieser Temperatur wäre Voc bei Kälte null oder negativ."_qs);
    pv_test::setLanguage(u"ar"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_coeff()), AppLocalizations::of().string_msg_err_voc_cold());
    type(AppLocalizations::of().string_msg_pv_label_coeff(), u"-0.29"_qs);
    press(AppLocalizations::of().string_msg_btn_calculate());
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_coeff()), QString());
    EXPECT_EQ(errorOf(AppLocalizations::of().string_msg_pv_label_temp_min()), QString());
    EXPECT_TRUE(shows(AppLocalizations::of().string_msg_status_safe()));
}
