#include "screens/green_energy/pv_string_sizing_voc_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/controls/switch.h"

using namespace pv_string_voc;

namespace {

class PvStringSizingVocTest : public pv_test::PvScreenTest
{
protected:
    PvStringSizingVocScreen *screen() const { return static_cast<PvStringSizingVocScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    ui::Switch *marginSwitch() const { return m_screen->findChild<ui::Switch *>(); }
};

} // namespace

TEST_F(PvStringSizingVocTest, ExampleWithAndWithoutMargin)
{
    open<PvStringSizingVocScreen>();
    EXPECT_FALSE(screen()->result());
    calc();
    ASSERT_TRUE(screen()->result());
    EXPECT_TRUE(shows(u"57.25 V"_qs));
    EXPECT_TRUE(shows(u"36.08 V"_qs));
    EXPECT_EQ(screen()->result()->maxSeriesVoc, 17);
    EXPECT_EQ(screen()->result()->minSeriesMppt, 6);
    EXPECT_EQ(screen()->result()->maxSeriesMppt, 17);
    EXPECT_TRUE(shows(u"Status: OK"_qs));
    EXPECT_TRUE(shows(u"Recommendation: 6 .. 17 (series/module)"_qs));

    marginSwitch()->click();
    calc();
    EXPECT_TRUE(shows(u"54.52 V"_qs));
    EXPECT_EQ(screen()->result()->maxSeriesVoc, 18);
    EXPECT_EQ(screen()->result()->status, Status::Ok);
    EXPECT_TRUE(screen()->reportText().contains(u": none\n"_qs));
}

TEST_F(PvStringSizingVocTest, StatusesAndWarningsOfTheEdgeCases)
{
    struct Case
    {
        QList<std::pair<const char16_t *, const char16_t *>> fields;
        Status status;
        QList<Warning> warnings;
        std::optional<qint64> nMppt;
    };
    const Case cases[] = {
        {{{u"MPPT Max", u"250"}}, Status::Borderline, {Warning::WeakOverlap}, 5},
        {{{u"Inverter Max DC", u"50"}}, Status::Unsuitable, {Warning::InvMaxDcLow}, 17},
        {{{u"MPPT Min", u"700"}}, Status::Unsuitable, {Warning::MpptMinExceedsMaxDc}, 17},
        {{{u"MPPT Min", u"300"}, {u"MPPT Max", u"250"}}, Status::Borderline, {Warning::WeakOverlap}, 5},
        {{{u"Voc temperature coefficient", u"0"}}, Status::Ok, {}, 19},
        {{{u"Voc temperature coefficient", u"-4"}, {u"Site Tmin", u"60"}},
         Status::Borderline,
         {Warning::VocLeZero, Warning::VmppLeZero, Warning::WeakOverlap},
         -49},
    };
    for (const Case &c : cases) {
        open<PvStringSizingVocScreen>();
        for (const auto &[field, text] : c.fields)
            type(QString::fromUtf16(field), QString::fromUtf16(text));
        calc();
        ASSERT_TRUE(screen()->result());
        EXPECT_EQ(screen()->result()->status, c.status);
        EXPECT_EQ(screen()->result()->warnings, c.warnings);
        EXPECT_EQ(screen()->result()->maxSeriesMppt, c.nMppt);
    }
    // The last case: both replacements and three warning lines in the report.
    EXPECT_TRUE(shows(u"51.98 V"_qs));
    EXPECT_TRUE(shows(u"41.50 V"_qs));
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_TRUE(screen()->reportText().contains(u"Warning: "_qs + l.pv_str_warn_voc_le_zero() + u'\n'
                                                + l.pv_str_warn_vmpp_le_zero() + u'\n'
                                                + l.pv_str_warn_weak_overlap() + u'\n'));
    EXPECT_TRUE(screen()->reportText().contains(u"Recommended series range: No overlap"_qs)) << screen()->reportText().toStdString();
}

TEST_F(PvStringSizingVocTest, ValidatorsAndAFailedCalculateRemovesTheResult)
{
    open<PvStringSizingVocScreen>();
    calc();
    ASSERT_TRUE(screen()->result());
    struct Case
    {
        const char16_t *field;
        const char16_t *text;
        const char16_t *error;
    };
    const Case cases[] = {
        {u"Voc (STC)", u"", u"Required"},          {u"Voc (STC)", u"abc", u"Required"},
        {u"Voc (STC)", u"0", u"Invalid"},           {u"Vmpp (STC)", u"-3", u"Invalid"},
        {u"MPPT Max", u"Infinity", u"Invalid"},     {u"MPPT Max", u"1e400", u"Invalid"},
        {u"Site Tmin", u"NaN", u"Invalid"},         {u"Site Tmin", u"-40", u""},
        {u"Safety margin", u"1,1", u""},            {u"Safety margin", u"1.2", u""},
        {u"Safety margin", u"1.25", u"1.00..1.20"}, {u"Safety margin", u"0.99", u"1.00..1.20"},
        {u"Inverter Max DC", u"1 000", u""},
    };
    for (const Case &c : cases) {
        open<PvStringSizingVocScreen>();
        calc();
        type(QString::fromUtf16(c.field), QString::fromUtf16(c.text));
        calc();
        EXPECT_EQ(errorOf(QString::fromUtf16(c.field)), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(screen()->result().has_value(), QString::fromUtf16(c.error).isEmpty());
    }
}

TEST_F(PvStringSizingVocTest, ReportCopyShareAndPdf)
{
    open<PvStringSizingVocScreen>();
    calc();
    const QString report = screen()->reportText();
    EXPECT_EQ(report, u"PV String Sizing (Voc/Temp) Report\n—\n"_qs
                          u"Module Voc (STC): 49.5 V\nModule Vmpp (STC): 41.5 V\nVoc temperature coefficient: -0.29 %/°C\n"_qs
                          u"Site Tmin: -10 °C\nModule/Cell Tmax: 70 °C\nSafety margin: 1.05x\n—\n"_qs
                          u"Inverter Max DC: 1000 V\nMPPT Min: 200 V\nMPPT Max: 800 V\n—\n"_qs
                          u"Cold Voc (per module): 57.25 V\nHot Vmpp (per module): 36.08 V\n"_qs
                          u"Max series (Voc limit): 17\nMin series (MPPT min): 6\nMax series (MPPT max): 17\n"_qs
                          u"Recommended series range: 6 .. 17 (series/module)\n—\nStatus: OK\n\n"_qs
                      + AppLocalizations::of().pv_str_r_note() + u'\n')
        << report.toStdString();

    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV String Sizing"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    const QString text = poppler::text(m_print.jobs()[0].bytes);
    EXPECT_TRUE(text.contains(u"PV String Sizing (Voc/Temp)"_qs));
    EXPECT_TRUE(text.contains(u"Velmora"_qs));
    EXPECT_TRUE(text.contains(u"Cold Voc (per module): 57.25 V"_qs));
    EXPECT_TRUE(text.contains(u"Status: OK"_qs));
    // The bold title prints in the one regular face.
    EXPECT_EQ(poppler::fonts(m_print.jobs()[0].bytes).filter(u"Bold"_qs), QStringList());
}

TEST(PvStringSizingVocModel, AZeroColdFactorLeavesTheMpptCountAbsentAndGivesNoFit)
{
    Inputs in;
    in.vocStc = 49.5;
    in.vmppStc = 41.5;
    in.vocTc = -1;
    in.siteTmin = 125; // cold factor exactly 0
    in.moduleTmax = 70;
    in.margin = 1;
    in.invMaxDc = 1000;
    in.mpptMin = 200;
    in.mpptMax = 800;
    const Result r = calculate(in);
    EXPECT_DOUBLE_EQ(r.coldVoc, 49.5);
    EXPECT_FALSE(r.maxSeriesMppt);
    EXPECT_EQ(r.status, Status::Unsuitable);
    EXPECT_EQ(r.warnings, QList<Warning>{Warning::VocLeZero});
    EXPECT_FALSE(recommendedRange(r));
}

TEST_F(PvStringSizingVocTest, TemperaturesBelowAbsoluteZeroAreRefusedWithNoStatus)
{
    const QString absoluteZero =
        ui::ruleMessage(AppLocalizations::of(), core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius));
    for (const char16_t *field : {u"Site Tmin", u"Module/Cell Tmax"}) {
        for (const char16_t *text : {u"-273.16", u"-1000", u"-1e300"}) {
            SCOPED_TRACE((QString::fromUtf16(field) + u' ' + QString::fromUtf16(text)).toStdString());
            open<PvStringSizingVocScreen>();
            calc();
            ASSERT_TRUE(screen()->result());
            type(QString::fromUtf16(field), QString::fromUtf16(text));
            calc();
            EXPECT_EQ(errorOf(QString::fromUtf16(field)), absoluteZero);
            EXPECT_FALSE(screen()->result());
            EXPECT_FALSE(shows(u"Status: OK"_qs));
            EXPECT_TRUE(screen()->reportText().contains(u"Cold Voc (per module): - V\n"_qs)) << screen()->reportText().toStdString();
        }
    }
    // Just above it the correction stands, and the message goes.
    open<PvStringSizingVocScreen>();
    type(u"Site Tmin"_qs, u"-300"_qs);
    calc();
    type(u"Site Tmin"_qs, u"-273.14"_qs);
    calc();
    EXPECT_EQ(errorOf(u"Site Tmin"_qs), QString());
    EXPECT_TRUE(screen()->result());
    type(u"Site Tmin"_qs, u"-300"_qs);
    calc();
    pv_test::setLanguage(u"hi"_qs);
    m_screen->retranslate();
    const AppLocalizations &l = AppLocalizations::of();
    EXPECT_EQ(errorOf(l.pv_str_label_site_tmin()),
              ui::ruleMessage(l, core::FieldRule::aboveAbsoluteZero(core::TemperatureScale::Celsius)));
}
