#include "screens/green_energy/pv_fill_factor_screen.h"

#include "pv_test_support.h"
#include "screens/green_energy/pv_energy_menu_screen.h"
#include "ui/page/result_value.h"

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
    // Products beyond a double's range: the fill factor as the product of two ratios, a figure
    // too large for a double as the dash with its word.
    type(u"Voc (V)"_qs, u"1e200"_qs);
    type(u"Isc (A)"_qs, u"1e200"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(u"Isc (A)"_qs), QString());
    EXPECT_TRUE(screen()->resultText().startsWith(u"Pmax = Vmp × Imp = 1.00 W\nFF = (Vmp×Imp) / (Voc×Isc) = 0.0000  (0.00%)\n"
                                                  u"\nQuick interpretation: Low\n"_qs))
        << screen()->resultText().toStdString();
    EXPECT_TRUE(screen()->resultText().contains(u"(Rs-index): 2e+200\n"_qs)) << screen()->resultText().toStdString();
    EXPECT_EQ(screen()->warningsText(), kVeryLow);
    fill(u"1e-200", u"1e-200", u"1e200", u"1e200");
    press(u"Calculate"_qs);
    const QString tooLarge = ui::tooLargeResult(AppLocalizations::of());
    EXPECT_TRUE(screen()->resultText().startsWith(u"Pmax = Vmp × Imp = "_qs + tooLarge + u" W\nFF = (Vmp×Imp) / (Voc×Isc) = "_qs
                                                  + tooLarge + u"\n\nQuick interpretation: —\n"_qs))
        << screen()->resultText().toStdString();
    EXPECT_FALSE(screen()->resultText().contains(u"NaN"_qs));
    EXPECT_FALSE(screen()->resultText().contains(u"Infinity"_qs));
    EXPECT_EQ(screen()->warningsText(), kVmpVoc + u'\n' + kImpIsc);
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

namespace {

// The result text for Pmax, FF, 100 × FF, the band and the Rs index as shown.
QString resultOf(const char16_t *pmax, const char16_t *ff, const char16_t *percent, QStringView band,
                 const char16_t *rs)
{
    return u"Pmax = Vmp × Imp = "_qs + QString::fromUtf16(pmax) + u" W\nFF = (Vmp×Imp) / (Voc×Isc) = "_qs
           + QString::fromUtf16(ff) + u"  ("_qs + QString::fromUtf16(percent) + u"%)\n\nQuick interpretation: "_qs + band.toString()
           + u"\n• 0.70–0.82: typical good module range\n"
             u"• very low: soiling / shading / temperature / wiring / cell damage suspicion\n\n"
             u"Fast diagnostic hints\n• Series-resistance suspicion index (Rs-index): "_qs
           + QString::fromUtf16(rs)
           + u"\n• If high: wiring/contact, solder joints, cell cracks, bypass diodes, or measurement conditions may be "
             u"affecting it.\n"_qs;
}

} // namespace

// Every point the tool is documented to compute does so, implausible ones too: they are flagged
// by the warnings, and a fill factor above 100 % (a maximum power point outside Voc × Isc) is
// given no band.
TEST_F(PvFillFactorTest, DocumentedPointsComputeAndWarn)
{
    const QStringView noBand = u"—";
    struct Case
    {
        const char16_t *voc, *isc, *vmp, *imp;
        QString result;
        QStringList warnings;
    };
    const Case cases[] = {
        {u"49.5", u"14.0", u"41.5", u"13.2", resultOf(u"547.80", u"0.7905", u"79.05", u"Good", u"0.253"), {}},
        // Equal currents do not warn.
        {u"1", u"1", u"0.82", u"1", resultOf(u"0.82", u"0.8200", u"82.00", u"Excellent", u"0.220"), {}},
        {u"1", u"1", u"0.65", u"1", resultOf(u"0.65", u"0.6500", u"65.00", u"OK", u"0.538"), {kBelowTypical}},
        // Vmp equal to Voc.
        {u"49.5", u"14.0", u"49.5", u"13.2", resultOf(u"653.40", u"0.9429", u"94.29", u"Excellent", u"0.061"), {kVmpVoc}},
        // The whole rectangle: 100 % is still a fill factor.
        {u"1", u"1", u"1", u"1", resultOf(u"1.00", u"1.0000", u"100.00", u"Excellent", u"0.000"), {kVmpVoc}},
        // 0.1 + 0.2 is Voc to 12 digits: on the rectangle, not beyond it.
        {u"0.3", u"1", u"0.30000000000000004", u"1", resultOf(u"0.30", u"1.0000", u"100.00", u"Excellent", u"0.000"),
         {kVmpVoc}},
        {u"49.5", u"14.0", u"100", u"13.2", resultOf(u"1320.00", u"1.9048", u"190.48", noBand, u"-0.444"), {kVmpVoc}},
        {u"49.5", u"14.0", u"41.5", u"20", resultOf(u"830.00", u"1.1977", u"119.77", noBand, u"-0.107"), {kImpIsc}},
        {u"40", u"10", u"41", u"11", resultOf(u"451.00", u"1.1275", u"112.75", noBand, u"-0.115"), {kVmpVoc, kImpIsc}},
    };
    open<PvFillFactorScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE((QString::fromUtf16(c.vmp) + u' ' + QString::fromUtf16(c.imp)).toStdString());
        press(u"Reset"_qs);
        fill(c.voc, c.isc, c.vmp, c.imp);
        press(u"Calculate"_qs);
        for (const QString &f : {u"Voc (V)"_qs, u"Isc (A)"_qs, u"Vmp (V)"_qs, u"Imp (A)"_qs})
            EXPECT_EQ(errorOf(f), QString()) << f.toStdString();
        EXPECT_EQ(screen()->resultText(), c.result);
        EXPECT_TRUE(shows(c.result.chopped(1)));
        EXPECT_EQ(screen()->warningsText(), c.warnings.join(u'\n'));
        EXPECT_TRUE(c.warnings.isEmpty() || shows(c.warnings.join(u'\n')));
        press(u"Copy"_qs);
        EXPECT_TRUE(m_clipboard.text().startsWith(u"PV – Fill Factor Report\n—\n"_qs + c.result)) << m_clipboard.text().toStdString();
    }
}
