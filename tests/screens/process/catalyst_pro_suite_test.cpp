#include "screens/process/catalyst_pro_suite.h"
#include "screens/process/catalyst_pro_suite_screen.h"

#include "platform/clipboard.h"
#include "process_test_support.h"

#include <cmath>

using namespace catalyst;
using process_test::rowValue;
using process_test::takeSnack;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

QStringList shown(CatalystTab tab, const QStringList &texts)
{
    const Outcome o = calculate(tab, texts);
    QStringList out;
    for (const std::optional<double> &v : o.values)
        out << fmt(v, decimals(tab));
    return out;
}

QStringList with(CatalystTab tab, int index, const QString &text)
{
    QStringList t = defaultTexts(tab);
    t[index] = text;
    return t;
}

} // namespace

TEST(CatalystModel, DefaultsOfEveryTab)
{
    EXPECT_EQ(shown(CatalystTab::spaceVelocity, defaultTexts(CatalystTab::spaceVelocity)),
              (QStringList{u"2"_qs, u"2"_qs, u"500"_qs}));
    EXPECT_EQ(shown(CatalystTab::xsy, defaultTexts(CatalystTab::xsy)), (QStringList{u"0,8"_qs, u"0,875"_qs, u"0,7"_qs}));
    EXPECT_EQ(shown(CatalystTab::arrhenius, defaultTexts(CatalystTab::arrhenius)), QStringList{u"7,422673"_qs});
    EXPECT_EQ(shown(CatalystTab::deactivation, defaultTexts(CatalystTab::deactivation)),
              (QStringList{u"0,135335"_qs, u"0,135335"_qs}));
    EXPECT_EQ(shown(CatalystTab::adiabaticDT, defaultTexts(CatalystTab::adiabaticDT)), QStringList{u"80"_qs});
    EXPECT_EQ(shown(CatalystTab::vantHoff, defaultTexts(CatalystTab::vantHoff)),
              (QStringList{u"0,075982"_qs, u"0,759815"_qs}));
}

TEST(CatalystModel, DisplayRounding)
{
    EXPECT_EQ(fmt(1.0 / 3, 6), u"0,333333");
    EXPECT_EQ(fmt(-0.0000001, 6), u"0"); // a zero never carries a sign
    EXPECT_EQ(fmt(1e21, 6), u"1e+21");
    EXPECT_EQ(fmt(1.5e21, 6), u"1,5e+21");
    EXPECT_EQ(fmt(2.5e30, 6), u"2,5e+30");
    EXPECT_EQ(fmt(std::nullopt, 6), u"-");
}

TEST(CatalystModel, ChecksInTheirOrder)
{
    struct Case
    {
        CatalystTab tab;
        int index;
        const char16_t *text;
        Error error;
    };
    const Case cases[] = {
        {CatalystTab::spaceVelocity, 1, u"0", Error::Whsv},
        {CatalystTab::spaceVelocity, 0, u"-1", Error::Whsv},
        {CatalystTab::spaceVelocity, 3, u"", Error::Lhsv},
        {CatalystTab::spaceVelocity, 4, u"-5", Error::Ghsv},
        {CatalystTab::spaceVelocity, 4, u"1e400", Error::Ghsv},
        {CatalystTab::xsy, 0, u"0", Error::XsyInputs},
        {CatalystTab::xsy, 1, u"101", Error::OutAboveIn},
        {CatalystTab::xsy, 2, u"", Error::Product},
        {CatalystTab::arrhenius, 0, u"0", Error::Arrhenius},
        {CatalystTab::arrhenius, 2, u"NaN", Error::Arrhenius},
        {CatalystTab::deactivation, 2, u"-1", Error::Deactivation},
        {CatalystTab::adiabaticDT, 3, u"0", Error::AdiabaticDT},
        {CatalystTab::adiabaticDT, 2, u"abc", Error::AdiabaticDT},
        {CatalystTab::vantHoff, 0, u"", Error::VantHoff},
        {CatalystTab::vantHoff, 1, u"-350", Error::VantHoff},
    };
    for (const Case &c : cases) {
        const Outcome o = calculate(c.tab, with(c.tab, c.index, QString::fromUtf16(c.text)));
        EXPECT_EQ(o.error, c.error) << int(c.tab) << ' ' << c.index;
        for (const std::optional<double> &v : o.values)
            EXPECT_FALSE(v);
    }
}

TEST(CatalystModel, EdgeCasesOfTheResults)
{
    EXPECT_EQ(shown(CatalystTab::xsy, with(CatalystTab::xsy, 1, u"100"_qs)), (QStringList{u"0"_qs, u"0"_qs, u"0,7"_qs}));
    EXPECT_EQ(shown(CatalystTab::spaceVelocity, with(CatalystTab::spaceVelocity, 0, u"2,5"_qs)),
              shown(CatalystTab::spaceVelocity, with(CatalystTab::spaceVelocity, 0, u" 2.5 "_qs)));
    EXPECT_EQ(shown(CatalystTab::adiabaticDT, with(CatalystTab::adiabaticDT, 2, u"1,5"_qs)), QStringList{u"160"_qs});
    EXPECT_EQ(shown(CatalystTab::adiabaticDT, with(CatalystTab::adiabaticDT, 2, u"-0,2"_qs)), QStringList{u"0"_qs});
    EXPECT_EQ(shown(CatalystTab::adiabaticDT, with(CatalystTab::adiabaticDT, 0, u"0"_qs)), QStringList{u"0"_qs});
    EXPECT_EQ(shown(CatalystTab::deactivation, with(CatalystTab::deactivation, 0, u"0"_qs)), (QStringList{u"1"_qs, u"1"_qs}));
    for (const char16_t *k1 : {u"", u"0", u"-3", u"Infinity"})
        EXPECT_EQ(shown(CatalystTab::vantHoff, with(CatalystTab::vantHoff, 3, QString::fromUtf16(k1)))[1], u"-");
    EXPECT_EQ(shown(CatalystTab::vantHoff, with(CatalystTab::vantHoff, 0, u"0"_qs))[0], u"1");
}

TEST(CatalystModel, ReportBlocksWriteTheTypedTexts)
{
    QStringList t = with(CatalystTab::adiabaticDT, 2, u"1,5"_qs);
    QStringList block = reportBlock(CatalystTab::adiabaticDT, t, calculate(CatalystTab::adiabaticDT, t));
    EXPECT_EQ(block, (QStringList{u"ΔT ≈ (-ΔH * X * F_lim) / (m\u0307*Cp)"_qs, u"ΔH = -80000 J/mol"_qs,
                                  u"F_lim = 10 mol/s"_qs, u"X = 1,5"_qs, u"m\u0307*Cp = 5000 J/s/K"_qs, QString(),
                                  u"ΔT ≈ 160 K"_qs, QString()}));
    t = with(CatalystTab::vantHoff, 3, QString());
    block = reportBlock(CatalystTab::vantHoff, t, calculate(CatalystTab::vantHoff, t));
    EXPECT_EQ(block.join(u'|'), u"ln(K2/K1) = -ΔH/R * (1/T2 - 1/T1)|ΔH = -60000 J/mol|T1 = 350 K|T2 = 400 K|K1 = |"
                                "|K2/K1 = 0,075982|");
    t = defaultTexts(CatalystTab::deactivation);
    block = reportBlock(CatalystTab::deactivation, t, calculate(CatalystTab::deactivation, t));
    EXPECT_EQ(block[4], u"t   = 100 h");
    EXPECT_EQ(block[5], u"r0  = 1,0 (relative)");
}

class CatalystScreenTest : public process_test::ScreenTest<CatalystProSuiteScreen>
{
protected:
    platform::FakeClipboard clipboard;
    platform::ScopedClipboard scopedClipboard{clipboard};
};

TEST_F(CatalystScreenTest, ComputesOnOpeningOnChipsAndOnCalculateOnly)
{
    // The fixture let the page come up: the defaults are computed.
    EXPECT_EQ(rowValue(screen, u"GHSV"_qs), u"500 1/h");
    ASSERT_TRUE(typeInto(screen, u"m_cat"_qs, u"0"_qs));
    EXPECT_EQ(rowValue(screen, u"WHSV"_qs), u"2 1/h");
    ASSERT_TRUE(press(screen, u"Calculate"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"For WHSV, ṁ_feed ≥ 0 and m_cat > 0 required."_qs));
    EXPECT_EQ(rowValue(screen, u"LHSV"_qs), u"- 1/h");

    ASSERT_TRUE(press(screen, u"Van’t Hoff"_qs));
    EXPECT_EQ(screen->currentTab(), CatalystTab::vantHoff);
    EXPECT_EQ(rowValue(screen, u"K2"_qs), u"0,759815");
    ASSERT_TRUE(typeInto(screen, u"K1 (opsiyonel)"_qs, QString()));
    ASSERT_TRUE(press(screen, u"Van’t Hoff"_qs)); // the chosen chip recomputes
    EXPECT_EQ(rowValue(screen, u"K2"_qs), u"-");

    // The first tab kept its texts and computes again when chosen.
    ASSERT_TRUE(press(screen, u"WHSV/LHSV/GHSV"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"For WHSV, ṁ_feed ≥ 0 and m_cat > 0 required."_qs));
    switchLanguage(u"tr"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, u"For WHSV, ṁ_feed ≥ 0 and m_cat > 0 required."_qs));
}

TEST_F(CatalystScreenTest, CopyReportOfTheSelectedTab)
{
    testing_ui::settle();
    ASSERT_TRUE(press(screen, u"X–S–Y"_qs));
    ASSERT_TRUE(typeInto(screen, u"F_in (A)"_qs, u" 100 "_qs));
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_EQ(takeSnack(), u"Report copied to clipboard.");
    const QString expected = u"Vadurizo RIR\n"
                             "------------------------------\n"
                             "Tab: X–S–Y\n"
                             "\n"
                             "X = (F_in - F_out) / F_in\n"
                             "S = (Desired Product) / (Consumed Reactant)\n"
                             "Y = (Desired Product) / (Fed Reactant)\n"
                             "\n"
                             "F_in(A)  = 100\n"
                             "F_out(A) = 20\n"
                             "Desired Product = 70\n"
                             "\n"
                             "X = 0,8\n"
                             "S = 0,875\n"
                             "Y = 0,7\n"
                             "\n"_qs
        + AppLocalizations::of().cat_msg_33() + u'\n';
    EXPECT_EQ(clipboard.text(), expected);

    ASSERT_TRUE(typeInto(screen, u"F_out (A)"_qs, u"101"_qs));
    ASSERT_TRUE(press(screen, u"Copy Report"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen, u"F_out cannot be greater than F_in."_qs));
    EXPECT_TRUE(clipboard.text().contains(u"F_out(A) = 101\nDesired Product = 70\n\nX = -\nS = -\nY = -\n"_qs));
    EXPECT_FALSE(clipboard.text().contains(u"cannot"_qs));
}
