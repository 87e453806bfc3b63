#include "screens/green_energy/pv_spd_selector_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/controls/switch.h"

using namespace pv_spd;

namespace {

class PvSpdSelectorTest : public pv_test::PvScreenTest
{
protected:
    PvSpdSelectorScreen *screen() const { return static_cast<PvSpdSelectorScreen *>(m_screen.get()); }
    ui::Switch *toggle(const QString &name) const { return testing_ui::find<ui::Switch>(m_screen.get(), name); }
};

Result run(double voc, double inv, double dist, double thr, bool lps = false, bool overhead = false,
           InstallArea area = InstallArea::normal, double factor = 1.2)
{
    return select({voc, inv, dist, thr, factor, lps, overhead, area});
}

} // namespace

TEST_F(PvSpdSelectorTest, StartValuesThenCalculate)
{
    open<PvSpdSelectorScreen>();
    EXPECT_EQ(screen()->rowValues(), (QStringList{u"-"_qs, u"-"_qs, u"-"_qs, u"- V"_qs, u"-"_qs, u"-"_qs}));
    EXPECT_TRUE(shows(u"Enter values and press Calculate."_qs));
    press(u"Calculate"_qs);
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(screen()->rowValues(), (QStringList{l.pv_spd_need_must(), u"Type 2"_qs, l.pv_spd_type_2_desc(),
                                                  u"660 V"_qs, u"2"_qs, l.pv_spd_where_long()}));
    EXPECT_EQ(screen()->infoText(),
              u"Suggestion: consider 2 SPD unit(s) depending on distance.\n"_qs + l.pv_spd_note_disclaimer());
}

TEST_F(PvSpdSelectorTest, RulesOfNeedTypeCountAndVoltage)
{
    EXPECT_EQ(run(550, 1000, 10, 0.5).count, 2); // 0.5 m counts as 1 m
    const Result clampedHigh = run(550, 1000, 10, 20000);
    EXPECT_FALSE(clampedHigh.longRun);
    EXPECT_FALSE(clampedHigh.required);
    EXPECT_EQ(clampedHigh.count, 1);
    EXPECT_TRUE(run(550, 1000, 10000, 20000).longRun); // counts as 9999 m
    const Result lps = run(550, 1000, 5, 10, true);
    EXPECT_TRUE(lps.required);
    EXPECT_EQ(lps.type, SpdType::type1plus2);
    EXPECT_EQ(lps.count, 1);
    const Result exposedShort = run(550, 1000, 5, 10, false, false, InstallArea::exposed);
    EXPECT_TRUE(exposedShort.required);
    EXPECT_EQ(exposedShort.type, SpdType::type2);
    EXPECT_EQ(run(550, 1000, 10, 10, false, false, InstallArea::exposed).type, SpdType::type1plus2);
    const Result overhead = run(550, 1000, 5, 10, false, true);
    EXPECT_TRUE(overhead.required);
    EXPECT_EQ(overhead.type, SpdType::type2);
    EXPECT_EQ(run(1000, 1000, 5, 10).info, VoltageInfo::ucpvOverInverter);
    EXPECT_EQ(run(1001, 1000, 5, 10).info, VoltageInfo::vocOverInverter);
    EXPECT_EQ(run(550, 1000, 5, 10).info, VoltageInfo::none);
    EXPECT_DOUBLE_EQ(run(550, 1000, 5, 10, false, false, InstallArea::normal, 1.3).ucpv, 715);
}

TEST_F(PvSpdSelectorTest, ValidationWhileTypingAndOnCalculate)
{
    open<PvSpdSelectorScreen>();
    struct Case
    {
        const char16_t *text;
        const char16_t *error;
    };
    for (const Case &c : {Case{u"", u"Required"}, Case{u"abc", u"Required"}, Case{u"0", u"Must be > 0"},
                          Case{u"-5", u"Must be > 0"}, Case{u"1e999", u"Invalid"}, Case{u"1 000", u""},
                          Case{u"1,5", u""}}) {
        type(u"Voc (cold-corrected)"_qs, QString::fromUtf16(c.text));
        EXPECT_EQ(errorOf(u"Voc (cold-corrected)"_qs), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
    }
    type(u"Voc (cold-corrected)"_qs, u"0"_qs);
    press(u"Calculate"_qs);
    EXPECT_EQ(snack(), u"Check inputs: numeric fields must be > 0."_qs);
    EXPECT_FALSE(screen()->suggestedType());
}

TEST_F(PvSpdSelectorTest, ReportPairsCurrentInputsWithTheLastResults)
{
    open<PvSpdSelectorScreen>();
    const AppLocalizations &l = AppLocalizations::of();
    QString before = screen()->reportText();
    EXPECT_TRUE(before.contains(u"\nSuggested Ucpv (min): - V\n"_qs));
    EXPECT_TRUE(before.contains(u"\n—\n-\n\n"_qs));
    press(u"Calculate"_qs);
    toggle(u"External LPS present?"_qs)->click();
    press(u"1.25×"_qs);
    EXPECT_EQ(screen()->suggestedType(), SpdType::type2);
    const QString report = screen()->reportText();
    const QString expected =
        u"PV SPD Selection Report\n—\nVoc_cold: 550 V\nInverter max DC: 1000 V\nDistance: 10 m\nThreshold: 10 m\n"_qs
        u"Ucpv factor: 1.25\nLPS: Yes\nOverhead risk: No\nArea: Normal (medium risk)\n—\n"_qs
        + u"SPD Required?: "_qs + l.pv_spd_need_must() + u"\nSuggested SPD Type: Type 2\nSuggested Ucpv (min): 660 V\n"_qs
        + u"Recommended SPD count: 2\nWhere to install?: "_qs + l.pv_spd_where_long() + u"\n—\nChecklist\n- "_qs
        + l.pv_spd_check_earthing() + u"\n- "_qs + l.pv_spd_check_bonding() + u"\n- "_qs + l.pv_spd_check_lead_length()
        + u"\n- "_qs + l.pv_spd_check_pair_routing() + u"\n- "_qs + l.pv_spd_check_backup_protection() + u"\n—\n"_qs
        + screen()->infoText() + u"\n\n"_qs + l.pv_spd_dc_side();
    EXPECT_EQ(report, expected) << report.toStdString();

    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV SPD Selector (DC)"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_EQ(pdf.count(u"PV SPD Selection Report"_qs), 2);
    EXPECT_TRUE(pdf.contains(u"Suggested Ucpv (min): 660 V"_qs));
    // With a font missing the built-in face prints it all the same.
    m_fonts.setMissingAsset(u"OpenSans-Bold.ttf"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 2);
    EXPECT_TRUE(poppler::text(m_print.jobs()[1].bytes).contains(u"Ucpv factor: 1.25"_qs));
}

TEST_F(PvSpdSelectorTest, TheReportEchoesAZeroWithoutItsSign)
{
    open<PvSpdSelectorScreen>();
    type(u"PV-->Inverter DC distance (one-way)"_qs, u"-0"_qs);
    press(u"Calculate"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nDistance: 0 m\n"_qs)) << screen()->reportText().toStdString();
    type(u"PV-->Inverter DC distance (one-way)"_qs, u"-0,00"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nDistance: 0,00 m\n"_qs));
    type(u"PV-->Inverter DC distance (one-way)"_qs, u"-0.5"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"\nDistance: -0.5 m\n"_qs));
}
