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

TEST_F(PvStringSizingTest, EmptyFieldsAskAndUnreadableTextKeepsTheLastResult)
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
    for (const char16_t *text : {u"1 000", u"abc", u"Infinity"}) {
        type(u"MPPT Max DC (V)"_qs, QString::fromUtf16(text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(u"MPPT Max DC (V)"_qs), QString());
        ASSERT_TRUE(screen()->result());
        EXPECT_EQ(screen()->result()->nsMax, 18) << QString::fromUtf16(text).toStdString();
    }
    // A Vmp of 0 gives no finite count: nothing is computed.
    type(u"MPPT Max DC (V)"_qs, u"500"_qs);
    type(u"Vmp (V)"_qs, u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->result()->nsMax, 18);
}
