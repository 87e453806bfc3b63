#include "screens/green_energy/pv_fill_factor_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"

#include <QLabel>

namespace {

class PvFillFactorTest : public pv_test::PvScreenTest
{
protected:
    PvFillFactorScreen *screen() const { return static_cast<PvFillFactorScreen *>(m_screen.get()); }
    void fill(const char16_t *voc, const char16_t *isc, const char16_t *vmp, const char16_t *imp)
    {
        type(u"Voc (V)"_qs, QString::fromUtf16(voc));
        type(u"Isc (A)"_qs, QString::fromUtf16(isc));
        type(u"Vmp (V)"_qs, QString::fromUtf16(vmp));
        type(u"Imp (A)"_qs, QString::fromUtf16(imp));
    }
};

const QString kBelowTypical = u"⚠ FF is below typical range. Could be shading/soiling/temperature/contact issues."_qs;
const QString kVeryLow =
    u"⚠ FF is very low. Check measurement conditions (irradiance/temperature) and wiring/contact points."_qs;
const QString kVmpVoc = u"⚠ Vmp ≥ Voc is not expected (check measurements)."_qs;
const QString kImpIsc = u"⚠ Imp > Isc is not expected (check measurements)."_qs;

} // namespace

TEST_F(PvFillFactorTest, TheMenuOpensTheScreen)
{
    std::unique_ptr<ui::ToolScreen> page(PvEnergyMenuScreen::openItem(28));
    EXPECT_TRUE(qobject_cast<PvFillFactorScreen *>(page.get()));
}

TEST_F(PvFillFactorTest, DefaultsGiveTheWholeResultText)
{
    open<PvFillFactorScreen>();
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    press(u"Calculate"_qs);
    EXPECT_EQ(screen()->resultText(),
              u"Pmax = Vmp × Imp = 547.80 W\n"
              u"FF = (Vmp×Imp) / (Voc×Isc) = 0.7905  (79.05%)\n"
              u"\n"
              u"Quick interpretation: Good\n"
              u"• 0.70–0.82: typical good module range\n"
              u"• very low: soiling / shading / temperature / wiring / cell damage suspicion\n"
              u"\n"
              u"Fast diagnostic hints\n"
              u"• Series-resistance suspicion index (Rs-index): 0.253\n"
              u"• If high: wiring/contact, solder joints, cell cracks, bypass diodes, or measurement conditions may be "
              u"affecting it.\n"_qs);
    EXPECT_EQ(screen()->warningsText(), QString());
    EXPECT_EQ(snack(), u"Calculated"_qs);
    EXPECT_FALSE(shows(u"No calculation yet."_qs));
    EXPECT_TRUE(shows(u"Note: FF is most meaningful at STC (25°C, 1000 W/m²) using datasheet values. Field "
                      u"measurements can vary with irradiance/temperature and MPPT behavior."_qs));
}

TEST_F(PvFillFactorTest, BandsAndWarningsOnTheirBoundaries)
{
    struct Case
    {
        const char16_t *voc, *isc, *vmp, *imp;
        const char16_t *band;
        QStringList warnings;
    };
    const Case cases[] = {
        {u"1", u"1", u"0.82", u"1", u"Excellent", {}},
        {u"1", u"1", u"0.74", u"1", u"Good", {}},
        {u"1", u"1", u"0.7", u"1", u"OK", {}},
        {u"1", u"1", u"0.65", u"1", u"OK", {kBelowTypical}},
        {u"1", u"1", u"0.6", u"1", u"Low", {kBelowTypical}},
        {u"1", u"1", u"0.59", u"1", u"Low", {kVeryLow}},
        // 8.2 × 0.1 lies just below 0.82 in double.
        {u"10", u"0.1", u"8.2", u"0.1", u"Excellent", {}},
        {u"1 000,5", u"1", u"600", u"1", u"Low", {kVeryLow}},
    };
    open<PvFillFactorScreen>();
    for (const Case &c : cases) {
        fill(c.voc, c.isc, c.vmp, c.imp);
        press(u"Calculate"_qs);
        SCOPED_TRACE(QString::fromUtf16(c.vmp).toStdString());
        EXPECT_TRUE(screen()->resultText().contains(u"Quick interpretation: "_qs + QString::fromUtf16(c.band) + u'\n'));
        EXPECT_EQ(screen()->warningsText(), c.warnings.join(u'\n'));
    }
    EXPECT_TRUE(screen()->resultText().contains(u"= 0.5997  (59.97%)\n"_qs));
    EXPECT_TRUE(shows(kVeryLow));
}

TEST_F(PvFillFactorTest, MalformedFieldsGetTheirMessagesAndNoResult)
{
    open<PvFillFactorScreen>();
    press(u"Calculate"_qs);
    type(u"Voc (V)"_qs, u"-"_qs);
    type(u"Isc (A)"_qs, u"   "_qs);
    type(u"Vmp (V)"_qs, u"0"_qs);
    type(u"Imp (A)"_qs, u"1-2"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), u"Required"_qs);
    EXPECT_EQ(errorOf(u"Isc (A)"_qs), u"Required"_qs);
    EXPECT_EQ(errorOf(u"Vmp (V)"_qs), u"Must be > 0"_qs);
    EXPECT_EQ(errorOf(u"Imp (A)"_qs), u"Required"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
    // Letters stay as typed and read as no number; a negative value is refused.
    type(u"Voc (V)"_qs, u"a-5e"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Voc (V)"_qs)->text(), u"a-5e"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), u"Required"_qs);
    type(u"Voc (V)"_qs, u"-5"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), u"Must be > 0"_qs);
    // Numbers beyond a double's range give no result.
    fill(u"1", u"1", u"1", u"1");
    type(u"Voc (V)"_qs, QString(400, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Voc (V)"_qs), u"Invalid"_qs);
    type(u"Voc (V)"_qs, QString(200, u'9'));
    type(u"Isc (A)"_qs, QString(200, u'9'));
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Isc (A)"_qs), u"Invalid"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
}

TEST_F(PvFillFactorTest, ReportsBeforeAndAfterACalculation)
{
    open<PvFillFactorScreen>();
    press(u"Copy"_qs);
    const QString note = u"Note: FF is most meaningful at STC (25°C, 1000 W/m²) using datasheet values. Field measurements "
                         u"can vary with irradiance/temperature and MPPT behavior.\n"_qs;
    EXPECT_EQ(m_clipboard.text(), u"PV – Fill Factor Report\n—\nNo calculation yet.\n—\n"_qs + note);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);

    fill(u"1", u"1.2", u"0.5", u"1.1");
    press(u"Calculate"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV – Fill Factor"_qs);
    EXPECT_EQ(m_share.texts()[0].text, u"PV – Fill Factor Report\n—\n"_qs + screen()->resultText() + u"\n—\nWarnings\n"_qs +
                                            kVeryLow + u"\n—\n"_qs + note);

    // The result keeps its language; fixed lines follow the switch.
    pv_test::setLanguage(u"tr"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"Pmax = Vmp × Imp = 0.55 W\n"_qs));
    EXPECT_FALSE(screen()->reportText().startsWith(u"PV – Fill Factor Report\n"_qs));
    pv_test::setLanguage(u"en"_qs);

    press(u"Reset"_qs);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), u"Imp (A)"_qs)->text(), u"13.2"_qs);
    EXPECT_EQ(screen()->resultText(), QString());
    EXPECT_TRUE(shows(u"No calculation yet."_qs));
}

TEST_F(PvFillFactorTest, APointOutsideVocByIscIsRefusedUnderItsFieldAndNeverGraded)
{
    const QString vmpAbove = u"Must be below Voc."_qs;
    const QString impAbove = u"Must not be above Isc."_qs;
    struct Case
    {
        const char16_t *voc, *isc, *vmp, *imp;
        QString vmpError, impError;
    };
    const Case cases[] = {
        {u"49.5", u"14.0", u"100", u"13.2", vmpAbove, {}},      // FF 1.9048 before
        {u"49.5", u"14.0", u"41.5", u"20", {}, impAbove},       // FF 1.1977
        {u"49.5", u"14.0", u"49.5", u"13.2", vmpAbove, {}},     // on Voc
        {u"0.3", u"1", u"0.30000000000000004", u"1", vmpAbove, {}}, // 0.1 + 0.2 is Voc to 12 digits
        {u"40", u"10", u"41", u"11", vmpAbove, impAbove},
    };
    open<PvFillFactorScreen>();
    const QString empty = u"PV – Fill Factor Report\n—\nNo calculation yet.\n—\n"_qs + AppLocalizations::of().pv_ff_note() + u'\n';
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.vmp) + u' ' + QString::fromUtf16(c.imp)).toStdString());
        press(u"Reset"_qs);
        press(u"Calculate"_qs);
        ASSERT_FALSE(screen()->resultText().isEmpty());
        fill(c.voc, c.isc, c.vmp, c.imp);
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(u"Vmp (V)"_qs), c.vmpError);
        EXPECT_EQ(errorOf(u"Imp (A)"_qs), c.impError);
        EXPECT_EQ(screen()->resultText(), QString());
        EXPECT_EQ(screen()->warningsText(), QString());
        EXPECT_TRUE(shows(u"No calculation yet."_qs));
        for (const char16_t *band : {u"Excellent", u"Good", u"OK", u"Low"})
            EXPECT_FALSE(screen()->reportText().contains(QString::fromUtf16(band)));
        press(u"Copy"_qs);
        EXPECT_EQ(m_clipboard.text(), empty);
    }
    // Imp on Isc and Vmp just below Voc stay inside: FF below 1.
    fill(u"1", u"1", u"0.999", u"1");
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Vmp (V)"_qs), QString());
    EXPECT_TRUE(screen()->resultText().contains(u"= 0.9990  (99.90%)\n"_qs));

    // The messages follow the language.
    fill(u"40", u"10", u"41", u"11");
    press(u"Calculate"_qs);
    pv_test::setLanguage(u"fr"_qs);
    m_screen->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_ff_vmpField()), u"Doit être inférieur à Voc."_qs);
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_ff_impField()), u"Ne doit pas dépasser Isc."_qs);
    EXPECT_FALSE(shows(kVmpVoc));
    EXPECT_FALSE(shows(kImpIsc));
}
