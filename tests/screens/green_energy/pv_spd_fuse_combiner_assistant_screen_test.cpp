#include "screens/green_energy/pv_spd_fuse_combiner_assistant_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/controls/switch.h"

namespace {

class PvSpdFuseTest : public pv_test::PvScreenTest
{
protected:
    PvSpdFuseCombinerAssistantScreen *screen() const
    {
        return static_cast<PvSpdFuseCombinerAssistantScreen *>(m_screen.get());
    }
    QStringList advise(std::initializer_list<std::pair<const char16_t *, const char16_t *>> fields = {})
    {
        open<PvSpdFuseCombinerAssistantScreen>();
        for (const auto &[field, text] : fields)
            type(QString::fromUtf16(field), QString::fromUtf16(text));
        press(u"Generate advice"_qs);
        return screen()->advice();
    }
    const AppLocalizations &l() const { return AppLocalizations::of(); }
};

} // namespace

TEST_F(PvSpdFuseTest, StartValuesGiveTheSixAdviceTexts)
{
    open<PvSpdFuseCombinerAssistantScreen>();
    EXPECT_FALSE(shows(u"Recommendations"_qs));
    const QStringList a = advise();
    EXPECT_EQ(a.value(0), l().pv_spd_fuse_adv_need(u"4"_qs, u"20"_qs, u"16.88"_qs));
    EXPECT_EQ(a.value(1), l().pv_spd_fuse_dc_spd_adv(u"Type 2"_qs, u"Normal"_qs, u"LPS no"_qs, u"780"_qs, u"Near array"_qs));
    EXPECT_EQ(a.value(2), l().pv_spd_fuse_ac_spd_adv(u"Type 2"_qs, u"3"_qs, u"400"_qs, u"14.4"_qs));
    EXPECT_EQ(a.value(3), l().pv_spd_fuse_rcd_transformerless());
    EXPECT_EQ(a.value(4), l().pv_spd_fuse_cb_adv_yes(u"4"_qs, l().pv_spd_fuse_cb_near_array()));
    EXPECT_EQ(a.value(5), l().pv_spd_fuse_note_tt() + u'\n' + l().pv_spd_fuse_disclaimer());
    EXPECT_TRUE(shows(u"Recommendations"_qs));
    EXPECT_TRUE(shows(a.value(0)));
}

TEST_F(PvSpdFuseTest, FuseRatingsAndTheLargestOne)
{
    EXPECT_EQ(advise({{u"Isc (string)", u"4"}}).value(0), l().pv_spd_fuse_adv_need(u"4"_qs, u"6"_qs, u"5.00"_qs));
    EXPECT_EQ(advise({{u"Isc (string)", u"32"}}).value(0), l().pv_spd_fuse_adv_need(u"4"_qs, u"40"_qs, u"40.00"_qs));
    // Above 40 A: 40 A all the same, and the warning on the next line.
    const QString over = advise({{u"Isc (string)", u"32.1"}}).value(0);
    EXPECT_EQ(over, l().pv_spd_fuse_adv_need(u"4"_qs, u"40"_qs, u"40.13"_qs) + u'\n'
                        + u"⚠ 40.13 A exceeds the largest standard rating: no standard fuse or isolator suffices; split "
                          u"the array or choose a larger device."_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"DC Fuse\n"_qs + over + u"\n\n"_qs));

    QStringList a = advise({{u"Parallel strings", u"2"}});
    EXPECT_EQ(a.value(0), l().pv_spd_fuse_adv_optional(u"2"_qs, u"20"_qs));
    EXPECT_EQ(a.value(4), l().pv_spd_fuse_cb_adv_yes(u"2"_qs, l().pv_spd_fuse_cb_near_array()));
    a = advise({{u"Parallel strings", u"1"}});
    EXPECT_EQ(a.value(0), l().pv_spd_fuse_adv_optional(u"1"_qs, u"20"_qs));
    EXPECT_EQ(a.value(4), l().pv_spd_fuse_cb_adv_no());
}

TEST_F(PvSpdFuseTest, VoltageNotesPhasesRiskAndEarthing)
{
    EXPECT_TRUE(advise({{u"Voc (cold, string)", u"1000"}}).value(5).startsWith(l().pv_spd_fuse_note_voc_close()));
    EXPECT_TRUE(advise({{u"Voc (cold, string)", u"951"}}).value(5).startsWith(l().pv_spd_fuse_note_voc_close()));
    EXPECT_TRUE(advise({{u"Voc (cold, string)", u"950"}}).value(5).startsWith(l().pv_spd_fuse_note_tt()));
    EXPECT_TRUE(advise({{u"Voc (cold, string)", u"1001"}})
                    .value(5)
                    .startsWith(l().pv_spd_fuse_note_voc_over(u"1001"_qs, u"1000"_qs) + u'\n'));
    for (const char16_t *phases : {u"2", u"5"}) {
        EXPECT_EQ(advise({{u"Phase (1 or 3)", phases}}).value(2),
                  l().pv_spd_fuse_ac_spd_adv(u"Type 2"_qs, QString::fromUtf16(phases), u"400"_qs, u"14.4"_qs));
    }
    EXPECT_EQ(advise({{u"Phase (1 or 3)", u"1"}, {u"AC voltage", u"230"}}).value(2),
              l().pv_spd_fuse_ac_spd_adv(u"Type 2"_qs, u"1"_qs, u"230"_qs, u"43.5"_qs));

    open<PvSpdFuseCombinerAssistantScreen>();
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Lightning risk"_qs, u"High"_qs));
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Earthing system"_qs, u"TN"_qs));
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Inverter type"_qs, u"Transformer isolated"_qs));
    press(u"Generate advice"_qs);
    QStringList a = screen()->advice();
    EXPECT_TRUE(a.value(1).startsWith(u"DC SPD: Type 1+2 (risk: High, LPS no)"_qs)) << a.value(1).toStdString();
    EXPECT_TRUE(a.value(2).startsWith(u"AC SPD: Type 1+2."_qs));
    EXPECT_EQ(a.value(3), l().pv_spd_fuse_rcd_isolated());
    EXPECT_EQ(a.value(5), l().pv_spd_fuse_note_lightning_check() + u'\n' + l().pv_spd_fuse_disclaimer());

    open<PvSpdFuseCombinerAssistantScreen>();
    testing_ui::find<ui::Switch>(m_screen.get(), u"External LPS present"_qs)->click();
    testing_ui::find<ui::Switch>(m_screen.get(), u"Combiner near array"_qs)->click();
    ASSERT_TRUE(testing_ui::choose(m_screen.get(), u"Earthing system"_qs, u"IT"_qs));
    press(u"Generate advice"_qs);
    a = screen()->advice();
    EXPECT_TRUE(a.value(1).contains(u"LPS yes"_qs));
    EXPECT_TRUE(a.value(1).contains(u"Location: Near inverter."_qs));
    EXPECT_EQ(a.value(4), l().pv_spd_fuse_cb_adv_yes(u"4"_qs, l().pv_spd_fuse_cb_near_inverter()));
    EXPECT_EQ(a.value(5), l().pv_spd_fuse_note_it() + u'\n' + l().pv_spd_fuse_note_lightning_check() + u'\n'
                              + l().pv_spd_fuse_disclaimer());
}

TEST_F(PvSpdFuseTest, InvalidFieldsEmptyTheAdvice)
{
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *error;
    };
    for (const Case &c : {Case{u"Parallel strings", u"4.0", u"Invalid"}, Case{u"Parallel strings", u"0", u"Invalid"},
                          Case{u"Parallel strings", u"", u"Invalid"}, Case{u"Isc (string)", u"", u"Required"},
                          Case{u"Isc (string)", u"0", u"Invalid"}, Case{u"Isc (string)", u"-1", u"Invalid"},
                          Case{u"Imp (string)", u"NaN", u"Invalid"}, Case{u"AC power", u"Infinity", u"Invalid"}}) {
        advise();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        EXPECT_EQ(errorOf(QString::fromUtf16(c.field)), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
        press(u"Generate advice"_qs);
        EXPECT_EQ(screen()->advice(), QStringList(6));
        EXPECT_EQ(snack(), u"Fix the inputs and try again."_qs);
    }
    EXPECT_EQ(advise({{u"Isc (string)", u"13,5"}}).value(0), l().pv_spd_fuse_adv_need(u"4"_qs, u"20"_qs, u"16.88"_qs));
}

TEST_F(PvSpdFuseTest, ReportAndItsActions)
{
    const QStringList a = advise();
    const QString report = screen()->reportText();
    const QString expected = u"PV SPD / Fuse / Combiner Assistant Report\n—\nStrings: 4\nIsc (string): 13.5 A\n"_qs
                             u"Imp (string): 10.5 A\nVoc_cold (string): 650 V\nInverter Max DC: 1000 V\n—\n"_qs
                             u"AC Power: 10 kW\nAC Voltage: 400 V\nPhase: 3\n—\nEarthing: TT\n"_qs
                             u"Inverter type: Transformerless\nLightning risk: Normal\nExternal LPS: No\n"_qs
                             u"Combiner position: Near array\n—\n"_qs
                             + u"DC Fuse\n"_qs + a[0] + u"\n\nDC SPD\n"_qs + a[1] + u"\n\nAC SPD\n"_qs + a[2]
                             + u"\n\nRCD\n"_qs + a[3] + u"\n\nCombiner\n"_qs + a[4] + u"\n\nNotes\n"_qs + a[5] + u'\n';
    EXPECT_EQ(report, expected) << report.toStdString();
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV SPD/Fuse/Combiner"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QString pdf = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(pdf.contains(u"PV SPD / Fuse / Combiner Report"_qs));
    EXPECT_TRUE(pdf.contains(u"Combiner position: Near array"_qs));
    EXPECT_TRUE(pdf.contains(u"Velmora"_qs));

    // Later edits pair the current inputs with the earlier advice.
    type(u"Isc (string)"_qs, u"32.1"_qs);
    EXPECT_TRUE(screen()->reportText().contains(u"Isc (string): 32.1 A\n"_qs));
    EXPECT_EQ(screen()->advice(), a);
}

TEST_F(PvSpdFuseTest, AdviceKeepsItsLanguageWhileHeadingsFollowTheSwitch)
{
    const QStringList english = advise();
    localizationController().setLocale(Locale(u"tr"_qs));
    l10n::installCatalogue(lookupAppLocalizations(Locale(u"tr"_qs)));
    m_screen->retranslate();
    EXPECT_EQ(screen()->advice(), english);
    EXPECT_TRUE(shows(AppLocalizations::of().pv_spd_fuse_block_dc_fuse()));
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_spd_fuse_report_title()));
    press(AppLocalizations::of().pv_spd_fuse_btn_calc());
    EXPECT_EQ(screen()->advice().value(3), AppLocalizations::of().pv_spd_fuse_rcd_transformerless());
}
