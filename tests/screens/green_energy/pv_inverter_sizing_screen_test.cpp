#include "screens/green_energy/pv_inverter_sizing_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "screens/green_energy/pv_page_parts.h"

#include <QMap>

#include <cmath>

using namespace pv_inverter;

namespace {

class PvInverterSizingTest : public pv_test::PvScreenTest
{
protected:
    PvInverterSizingScreen *screen() const { return static_cast<PvInverterSizingScreen *>(m_screen.get()); }
    void fill(const char16_t *dc, const char16_t *ac, const char16_t *maxDc, const char16_t *tol, const char16_t *climate)
    {
        type(u"Total DC Power (kWp)"_qs, QString::fromUtf16(dc));
        type(u"Inverter AC Power (kW)"_qs, QString::fromUtf16(ac));
        type(u"Inverter Max DC (kWp)"_qs, QString::fromUtf16(maxDc));
        type(u"Clipping tolerance (%)"_qs, QString::fromUtf16(tol));
        ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Climate type"_qs, QString::fromUtf16(climate)));
    }
};

} // namespace

TEST_F(PvInverterSizingTest, RatingsOfTheEdgeCases)
{
    struct Case
    {
        const char16_t *dc, *ac, *maxDc, *tol, *climate;
        const char16_t *status, *risk, *comment, *warning;
    };
    const Case cases[] = {
        {u"10", u"8", u"12", u"3", u"Mild", u"Ideal", u"None", u"DC/AC ratio is balanced for this site.", u""},
        {u"11", u"10", u"12", u"3", u"Mild", u"Ideal", u"None", u"DC/AC ratio is balanced for this site.", u""},
        {u"12", u"10", u"12", u"3", u"Cold", u"Ideal", u"None", u"DC/AC ratio is balanced for this site.", u""},
        {u"13.5", u"10", u"20", u"3", u"Mild", u"Aggressive", u"Clipping tolerance exceeded",
         u"Production peaks may be clipped.", u"Clipping tolerance 5.0% exceeded"},
        {u"13.5", u"10", u"20", u"10", u"Mild", u"Aggressive", u"Clipping risk", u"Production peaks may be clipped.",
         u"Clipping tolerance 5.0% exceeded"},
        {u"14", u"10", u"20", u"10", u"Mild", u"Aggressive", u"Clipping risk", u"Production peaks may be clipped.",
         u"Clipping tolerance 10.0% exceeded"},
        {u"14", u"10", u"12", u"3", u"Mild", u"Aggressive", u"Inverter max DC exceeded",
         u"This configuration exceeds manufacturer limits.", u"Clipping tolerance 10.0% exceeded"},
        {u"10.5", u"10", u"12", u"3", u"Mild", u"Weak", u"Low utilization (inverter not fully loaded)",
         u"DC power is low. Inverter capacity is underused.", u""},
        {u"1 000,5", u"1000", u"2000", u"3", u"Mild", u"Weak", u"Low utilization (inverter not fully loaded)",
         u"DC power is low. Inverter capacity is underused.", u""},
    };
    for (const Case &c : cases) {
        open<PvInverterSizingScreen>();
        fill(c.dc, c.ac, c.maxDc, c.tol, c.climate);
        press(u"Calculate"_qs);
        ASSERT_TRUE(screen()->result()) << QString::fromUtf16(c.dc).toStdString();
        EXPECT_EQ(screen()->statusText(), QString::fromUtf16(c.status)) << QString::fromUtf16(c.dc).toStdString();
        EXPECT_EQ(screen()->riskText(), QString::fromUtf16(c.risk)) << QString::fromUtf16(c.dc).toStdString();
        EXPECT_EQ(screen()->commentText(), QString::fromUtf16(c.comment));
        EXPECT_EQ(screen()->warningText(), QString::fromUtf16(c.warning));
    }
    // The last case read 1000.5 kWp.
    EXPECT_NEAR(screen()->result()->ratio, 1.0005, 1e-12);
}

TEST_F(PvInverterSizingTest, InvalidFieldsAndTheClimateRowFollowingTheChoice)
{
    open<PvInverterSizingScreen>();
    press(u"Calculate"_qs);
    EXPECT_TRUE(shows(u"DC/AC Ratio: 1.25"_qs));
    EXPECT_TRUE(shows(u"1.10 .. 1.30"_qs));
    for (const char16_t *text : {u"0", u"-3", u"abc", u"Infinity", u""}) {
        type(u"Inverter AC Power (kW)"_qs, QString::fromUtf16(text));
        press(u"Calculate"_qs);
        EXPECT_EQ(errorOf(u"Inverter AC Power (kW)"_qs), u"Required"_qs) << QString::fromUtf16(text).toStdString();
        // The earlier rating goes: none stands beside a refused field.
        EXPECT_FALSE(screen()->result());
        EXPECT_TRUE(shows(u"DC/AC Ratio: —"_qs));
    }
    type(u"Inverter AC Power (kW)"_qs, u"8"_qs);
    press(u"Calculate"_qs);
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Climate type"_qs, u"Hot"_qs));
    EXPECT_TRUE(shows(u"Hot"_qs));
    EXPECT_TRUE(shows(u"1.10 .. 1.30"_qs));
    EXPECT_TRUE(screen()->reportText().contains(u"Climate: Hot\n"_qs));
}

// Two valid powers whose ratio, or its excess over the band, is beyond a double: no rating, and the
// DC and AC fields say that the ratio is out of range, not that they are empty; a ratio lost to
// zero is rated as the number it is.
TEST_F(PvInverterSizingTest, ARatioBeyondADoubleIsOutOfRange)
{
    const QString dc = u"Total DC Power (kWp)"_qs;
    const QString ac = u"Inverter AC Power (kW)"_qs;
    const QString others[] = {u"Inverter Max DC (kWp)"_qs, u"Clipping tolerance (%)"_qs};
    const struct
    {
        const char16_t *dc, *ac;
        bool outOfRange;
    } cases[] = {
        {u"1e308", u"1e-308", true},  // the ratio overflows
        {u"1e300", u"1e-300", true},
        {u"1.7e308", u"0,5", true},
        {u"1e307", u"1", true},       // the ratio is finite, its excess over the band is not
        {u"1e-308", u"1e308", false}, // 0: weak
        {u"1e306", u"1", false},      // an excess of 1e308 percentage points
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.dc).toStdString() + " / " + QString::fromUtf16(c.ac).toStdString());
        open<PvInverterSizingScreen>();
        press(u"Calculate"_qs);
        type(dc, QString::fromUtf16(c.dc));
        type(ac, QString::fromUtf16(c.ac));
        press(u"Calculate"_qs);
        const QString expected = c.outOfRange ? u"DC/AC ratio out of range"_qs : QString();
        EXPECT_EQ(errorOf(dc), expected);
        EXPECT_EQ(errorOf(ac), expected);
        for (const QString &other : others)
            EXPECT_EQ(errorOf(other), QString()) << other.toStdString();
        if (c.outOfRange) {
            // No rating, the earlier one gone.
            EXPECT_FALSE(screen()->result());
            EXPECT_EQ(screen()->statusText(), u"—"_qs);
        } else {
            ASSERT_TRUE(screen()->result());
            EXPECT_TRUE(std::isfinite(screen()->result()->ratio));
            EXPECT_NE(screen()->result()->ratio, 1.25);
        }
    }
    // The message follows the language, and a later valid pair clears it.
    open<PvInverterSizingScreen>();
    type(dc, u"1e308"_qs);
    type(ac, u"1e-308"_qs);
    press(u"Calculate"_qs);
    EXPECT_FALSE(screen()->result());
    pv_test::setLanguage(u"de"_qs);
    screen()->retranslate();
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_inv_label_dc()), u"DC/AC-Verhältnis außerhalb des Bereichs"_qs);
    EXPECT_EQ(errorOf(AppLocalizations::of().pv_inv_label_ac()), u"DC/AC-Verhältnis außerhalb des Bereichs"_qs);
    pv_test::setLanguage(u"en"_qs);
    screen()->retranslate();
    EXPECT_EQ(errorOf(ac), u"DC/AC ratio out of range"_qs);
    type(ac, u""_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(dc), QString());
    EXPECT_EQ(errorOf(ac), u"Required"_qs);
    type(ac, u"8"_qs);
    type(dc, u"10"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(errorOf(dc), QString());
    EXPECT_EQ(errorOf(ac), QString());
    EXPECT_EQ(screen()->statusText(), u"Ideal"_qs);
}

TEST_F(PvInverterSizingTest, ReportAndPdfWithoutPictographs)
{
    open<PvInverterSizingScreen>();
    type(u"Total DC Power (kWp)"_qs, u"13.5"_qs);
    type(u"Inverter Max DC (kWp)"_qs, u"20"_qs);
    type(u"Inverter AC Power (kW)"_qs, u"10"_qs);
    press(u"Calculate"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen()->reportText(),
              u"PV Inverter Sizing Report\n—\nDC Power: 13.5 kWp\nAC Power: 10 kW\nDC/AC Ratio: 1.35\n"_qs
              u"Climate: Mild\nIdeal range: 1.10 .. 1.30\n—\nStatus: Aggressive\n"_qs
              u"Risk: Clipping tolerance exceeded\nComment: Production peaks may be clipped.\n"_qs
              u"Warning: Clipping tolerance 5.0% exceeded\n\n—\n"_qs
                  + l.pv_inv_note() + u'\n');
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), screen()->reportText());
    EXPECT_EQ(snack(), u"Copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV Inverter Sizing"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"PV Inverter Sizing (DC/AC)"_qs));
    EXPECT_TRUE(pdf.contains(u"Warning: Clipping tolerance 5.0% exceeded"_qs));

    EXPECT_EQ(pv::withoutPictographs(u"a\U0001F6A8b\u26A0\uFE0F\u2705\U0001FAFF\U0001FB00"_qs),
              u"ab\u26A0\uFE0F\u2705\U0001FB00"_qs);
    EXPECT_EQ(pv::withoutPictographs(QString(QChar(0xD83D)) + u"x"_qs), QString(QChar(0xD83D)) + u"x"_qs);

    // A missing font: no document.
    m_fonts.setMissingAsset(u"NotoSansSymbols2-Regular.ttf"_qs);
    press(u"PDF"_qs);
    EXPECT_EQ(m_print.jobs().size(), 1);
}

// A field refused at Calculate leaves no rating beside it: the status, the ratio and the range
// read "—", no risk or comment shows, and the copy and the PDF say the same as the page.
TEST_F(PvInverterSizingTest, ARefusedFieldLeavesNoRating)
{
    const QString dc = u"Total DC Power (kWp)"_qs;
    const QString ac = u"Inverter AC Power (kW)"_qs;
    const QString maxDc = u"Inverter Max DC (kWp)"_qs;
    const QString tol = u"Clipping tolerance (%)"_qs;
    const QString required = u"Required"_qs;
    const QString range = u"DC/AC ratio out of range"_qs;
    struct Case
    {
        QList<std::pair<QString, QString>> typed;
        QMap<QString, QString> errors;
        QString dcShown = u"10"_qs, acShown = u"8"_qs; // as the report echoes the fields
    };
    const Case cases[] = {
        {{{dc, u"0"_qs}}, {{dc, required}}, u"0"_qs},
        {{{dc, u"-273.16"_qs}}, {{dc, required}}, u"-273.16"_qs},
        {{{ac, u"-0"_qs}}, {{ac, required}}, u"10"_qs, u"0"_qs},
        {{{ac, u"-1e300"_qs}}, {{ac, required}}, u"10"_qs, u"-1e300"_qs},
        {{{maxDc, u"-1"_qs}}, {{maxDc, required}}},
        {{{tol, u"0"_qs}}, {{tol, required}}},
        {{{tol, u"-1000"_qs}}, {{tol, required}}},
        {{{dc, u"1e308"_qs}, {ac, u"1e-308"_qs}}, {{dc, range}, {ac, range}}, u"1e308"_qs, u"1e-308"_qs},
    };
    open<PvInverterSizingScreen>();
    for (const Case &c : cases) {
        SCOPED_TRACE((c.typed[0].first + u' ' + c.typed[0].second).toStdString());
        fill(u"10", u"8", u"12", u"3", u"Mild");
        press(u"Calculate"_qs);
        ASSERT_EQ(screen()->statusText(), u"Ideal"_qs);
        ASSERT_TRUE(shows(u"None"_qs));
        for (const auto &[field, text] : c.typed)
            type(field, text);
        press(u"Calculate"_qs);
        for (const QString &f : {dc, ac, maxDc, tol})
            EXPECT_EQ(errorOf(f), c.errors.value(f)) << f.toStdString();
        EXPECT_FALSE(screen()->result());
        EXPECT_TRUE(shows(u"Status: —"_qs));
        EXPECT_TRUE(shows(u"DC/AC Ratio: —"_qs));
        EXPECT_FALSE(shows(u"None"_qs));
        EXPECT_FALSE(shows(u"DC/AC ratio is balanced for this site."_qs));
        EXPECT_EQ(screen()->reportText(), u"PV Inverter Sizing Report\n—\nDC Power: "_qs + c.dcShown
                                              + u" kWp\nAC Power: "_qs + c.acShown
                                              + u" kW\nDC/AC Ratio: —\nClimate: Mild\nIdeal range: —\n—\n"_qs
                                                u"Status: —\n\n—\n"_qs
                                              + AppLocalizations::of().pv_inv_note() + u'\n');
        EXPECT_FALSE(screen()->reportText().contains(u"Risk"_qs));
        press(u"Copy"_qs);
        EXPECT_EQ(m_clipboard.text(), screen()->reportText());
    }
    // The PDF as the page: no ratio and no risk.
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"DC/AC Ratio: —"_qs)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(u"Status: —"_qs));
    EXPECT_FALSE(pdf.contains(u"Risk"_qs));
    type(dc, u"10"_qs);
    type(ac, u"-0"_qs);
    press(u"Calculate"_qs);

    // In another language: the message and the dashes in it; a valid Calculate rates again.
    pv_test::setLanguage(u"ar"_qs);
    screen()->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_inv_label_ac()), l.pv_inv_err_required());
    EXPECT_TRUE(shows(l.pv_inv_res_status() + u": —"_qs));
    EXPECT_FALSE(shows(l.pv_inv_res_risk()));
    type(l.pv_inv_label_ac(), u"8"_qs);
    press(l.pv_inv_btn_calc());
    EXPECT_EQ(errorOf(l.pv_inv_label_ac()), QString());
    EXPECT_EQ(screen()->statusText(), l.pv_inv_status_ideal());
    EXPECT_TRUE(shows(l.pv_inv_res_risk()));
}
