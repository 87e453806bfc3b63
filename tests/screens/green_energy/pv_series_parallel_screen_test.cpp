#include "screens/green_energy/pv_series_parallel_screen.h"

#include "pv_test_support.h"

namespace {

class PvSeriesParallelTest : public pv_test::PvScreenTest
{
protected:
    PvSeriesParallelScreen *screen() const { return static_cast<PvSeriesParallelScreen *>(m_screen.get()); }
};

} // namespace

TEST_F(PvSeriesParallelTest, ExampleResetAndReadingOfCommasAndBlanks)
{
    open<PvSeriesParallelScreen>();
    EXPECT_TRUE(shows(u"- V"_qs));
    EXPECT_TRUE(shows(u"- W"_qs));
    press(u"Calculate"_qs);
    for (const char16_t *v : {u"495.00 V", u"26.40 A", u"415.00 V", u"25.20 A", u"10458.0 W"})
        EXPECT_TRUE(shows(QString::fromUtf16(v))) << QString::fromUtf16(v).toStdString();
    press(u"Reset"_qs);
    EXPECT_FALSE(screen()->result());
    EXPECT_TRUE(shows(u"- A"_qs));
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Voc (Open Circuit Voltage)"_qs)->text(), u"49.5"_qs);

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
    type(voc, u"1e308"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(voc), u"Geçersiz"_qs);
    EXPECT_EQ(errorOf(vmp), QString());
    ASSERT_TRUE(screen()->result());
    EXPECT_DOUBLE_EQ(screen()->result()->voc, 495.0);
    EXPECT_TRUE(shows(u"495.00 V"_qs));
    EXPECT_FALSE(shows(u"inf V"_qs));
    // Only the power overflows: both of its factors are to blame.
    type(voc, u"49.5"_qs);
    type(vmp, u"1e200"_qs);
    type(imp, u"1e200"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(voc), QString());
    EXPECT_EQ(errorOf(vmp), u"Geçersiz"_qs);
    EXPECT_EQ(errorOf(imp), u"Geçersiz"_qs);
    EXPECT_DOUBLE_EQ(screen()->result()->pmp, 10458.0);
}

TEST_F(PvSeriesParallelTest, TurkishValidatorMessagesInEveryLanguage)
{
    struct Case
    {
        QString (AppLocalizations::*field)() const;
        const char16_t *text;
        const char16_t *error;
    };
    const Case cases[] = {
        {&AppLocalizations::pv_series_count, u"2.0", u"Zorunlu"}, {&AppLocalizations::pv_series_count, u"abc", u"Zorunlu"},
        {&AppLocalizations::pv_series_count, u"0", u"> 0 olmalı"}, {&AppLocalizations::pv_series_count, u"-1", u"> 0 olmalı"},
        {&AppLocalizations::pv_voc, u"0", u"> 0 olmalı"},          {&AppLocalizations::pv_voc, u"Infinity", u"Geçersiz"},
        {&AppLocalizations::pv_voc, u"NaN", u"Geçersiz"},          {&AppLocalizations::pv_voc, u"", u"Zorunlu"},
    };
    for (const char16_t *lang : {u"de", u"ar", u"en"}) {
        pv_test::setLanguage(QString::fromUtf16(lang));
        const AppLocalizations &l = AppLocalizations::of();
        for (const Case &c : cases) {
            open<PvSeriesParallelScreen>();
            type((l.*c.field)(), QString::fromUtf16(c.text));
            press(l.pv_common_btn_calculate());
            EXPECT_EQ(errorOf((l.*c.field)()), QString::fromUtf16(c.error))
                << QString::fromUtf16(lang).toStdString() << ' ' << QString::fromUtf16(c.text).toStdString();
            EXPECT_FALSE(screen()->result());
        }
    }
    // A shown message stays as it is across a language switch.
    pv_test::setLanguage(u"tr"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_voc()), u"Zorunlu"_qs);
}

TEST_F(PvSeriesParallelTest, FieldsStandSideBySideFrom640Pixels)
{
    open<PvSeriesParallelScreen>(700);
    EXPECT_EQ(screen()->moduleFieldRows(), 1);
    m_screen->resize(500, 1000);
    testing_ui::settle();
    EXPECT_EQ(screen()->moduleFieldRows(), 4);
}
