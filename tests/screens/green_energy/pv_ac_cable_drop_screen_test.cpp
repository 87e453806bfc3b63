/*
 * Drives the AC cable drop page as a user would and compares its texts with exact strings. Tests
 * open the page through the fixture, type into fields found by label, press Calculate and read
 * back the summary, drop, warning and suggestion texts. The fixture also captures haptic pulses,
 * clipboard, share and print output. Some checks call the pv_ac_drop model directly, for
 * resistivity and for input the page refuses. Expected numbers are unrounded, so even reordering
 * the floating-point operations can break them.
 */
#include "screens/green_energy/pv_ac_cable_drop_screen.h"

#include "pdf/poppler.h"
#include "platform/haptics.h"
#include "pv_test_support.h"
#include "ui/controls/switch.h"

#include <QComboBox>

namespace {

const QString kPower = u"P (kW)"_qs;
const QString kVoltage = u"V"_qs;
const QString kCosphi = u"cosφ"_qs;
const QString kEff = u"η (efficiency)"_qs;
const QString kLength = u"Length (one-way)"_qs;
const QString kCross = u"Cross-section"_qs;
const QString kTarget = u"Target drop"_qs;

class PvAcDropTest : public pv_test::PvScreenTest
{
protected:
    // The cast is unchecked, so call this only after open<PvAcCableDropScreen>() has filled
    // m_screen.
    PvAcCableDropScreen *screen() const { return static_cast<PvAcCableDropScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    void singlePhase()
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), u"Phase"_qs);
        ASSERT_TRUE(combo);
        combo->setCurrentIndex(0);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand to imitate a real selection.
        emit combo->activated(0);
    }
    void aluminium()
    {
        // Takes the first ui::Switch found, whatever its label, so another switch placed ahead of
        // it would be clicked instead.
        auto *toggle = m_screen->findChild<ui::Switch *>();
        ASSERT_TRUE(toggle);
        toggle->click();
        testing_ui::settle();
    }

    // Must stay declared before m_scopedHaptics, which is built from it; reverse destruction then
    // ends the scope while the fake still exists.
    platform::FakeHaptics m_haptics;
    platform::ScopedHaptics m_scopedHaptics{m_haptics};
};

} // namespace

TEST_F(PvAcDropTest, InitialValuesInFullPrecision)
{
    open<PvAcCableDropScreen>();
    EXPECT_FALSE(shows(u"Result"_qs));
    calc();
    // 10000 W / (√3 × 400 V × 0.99 × 0.98) = 14.877 A.
    EXPECT_EQ(screen()->summaryText(), u"Phase: Three-phase (3P)\nP: 10.0 kW, V: 400.0 V, cosφ: 0.99, η: 0.98\n"
                                       u"Current (approx): 14.877094134962526 A"_qs);
    // R = 0.020251 × 40 / 6 = 0.13501 Ω, and √3 × 14.877 × 0.13501 = 3.479 V, which is 0.8697 % of
    // 400 V. The power factor enters only through the current.
    EXPECT_EQ(screen()->dropText(), u"Cable: Copper • 6.0 mm² • 40.0 m (one-way)\nAssumed cable temperature: 60.0°C\n"
                                    u"R: 0.1350066666666667 Ω   Vdrop: 3.478835978835979 V\nDrop: 0.8697089947089948 %"_qs);
    EXPECT_EQ(screen()->warningsText(), QString());
    // Drop is inversely proportional to cross-section: 0.8697 × 6 / 4 = 1.3046 %. The suggestion
    // may therefore be smaller than the size entered.
    EXPECT_EQ(screen()->suggestionText(),
              u"For target drop ≤ 1.5%, suggested standard size: 4.0 mm² (estimated drop: 1.3045634920634919%)."_qs);
    EXPECT_TRUE(shows(u"Result"_qs));
    EXPECT_EQ(m_haptics.pulses(), QList<platform::Haptics::Pulse>{platform::Haptics::Pulse::Light});
    EXPECT_DOUBLE_EQ(pv_ac_drop::rhoAtTemp(true), 0.020251);
    EXPECT_DOUBLE_EQ(pv_ac_drop::rhoAtTemp(false), 0.03274584);
}

TEST_F(PvAcDropTest, PhaseMaterialAndWarnings)
{
    open<PvAcCableDropScreen>();
    singlePhase();
    type(kVoltage, u"230"_qs);
    calc();
    // Single-phase: 10000 / (230 × 0.99 × 0.98) = 44.81 A. The drop counts both conductors, 2 ×
    // 44.81 × 0.13501 = 12.10 V or 5.261 %; at 25 mm² that becomes 5.261 × 6 / 25 = 1.2626 %.
    EXPECT_TRUE(screen()->summaryText().endsWith(u"Current (approx): 44.81370940998271 A"_qs));
    EXPECT_TRUE(screen()->dropText().endsWith(u"Drop: 5.260999589922087 %"_qs)) << screen()->dropText().toStdString();
    EXPECT_EQ(screen()->warningsText(), u"⚠ Drop 5.260999589922087% > target 1.5% --> increase size / shorten route."_qs);
    EXPECT_EQ(screen()->suggestionText(),
              u"For target drop ≤ 1.5%, suggested standard size: 25.0 mm² (estimated drop: 1.2626399015813006%)."_qs);

    open<PvAcCableDropScreen>();
    aluminium();
    EXPECT_TRUE(shows(u"Aluminum"_qs));
    calc();
    EXPECT_TRUE(screen()->dropText().startsWith(u"Cable: Aluminum • 6.0 mm²"_qs));
    // Only the resistivity differs from the copper case: 0.8697 × 0.03274584 / 0.020251 = 1.4063
    // %. At 4 mm² it would be 2.11 %, over the target, so 6 mm² is suggested.
    EXPECT_TRUE(screen()->dropText().endsWith(u"Drop: 1.406318284889713 %"_qs)) << screen()->dropText().toStdString();
    EXPECT_TRUE(screen()->suggestionText().contains(u"suggested standard size: 6.0 mm²"_qs));

    // A power factor above 1 is used as typed and warned about.
    open<PvAcCableDropScreen>();
    type(kCosphi, u"1,2"_qs);
    calc();
    EXPECT_TRUE(screen()->summaryText().contains(u"cosφ: 1.2, η: 0.98\nCurrent (approx): 12.273602661344087 A"_qs));
    EXPECT_EQ(screen()->warningsText(), u"⚠ cosφ must be within 0..1 (check your input)."_qs);
    type(kEff, u"1.5"_qs);
    calc();
    EXPECT_EQ(screen()->warningsText(), u"⚠ cosφ must be within 0..1 (check your input).\n"
                                        u"⚠ η (efficiency) must be within 0..1 (check your input)."_qs);

    // Even 150 mm² misses the target.
    open<PvAcCableDropScreen>();
    singlePhase();
    // The first element spells out std::pair so that the list's element type can be deduced. These
    // inputs give 434.8 A and, at 150 mm², 2 × 434.8 × 0.020251 × 500 / 150 = 58.7 V, about 25.5 %
    // against a target of 1 %.
    for (const auto &[field, text] : {std::pair{kPower, u"100"_qs}, {kVoltage, u"230"_qs}, {kCosphi, u"1"_qs},
                                      {kEff, u"1"_qs}, {kLength, u"500"_qs}, {kTarget, u"1"_qs}})
        type(field, text);
    calc();
    EXPECT_EQ(screen()->suggestionText(),
              u"For target drop ≤ 1.0%, even 150 mm² may not be enough (with these assumptions). Shorten route / use "
              u"parallel cable / consider different architecture."_qs);
}

TEST_F(PvAcDropTest, RefusedFieldsLeaveNoResult)
{
    struct Case
    {
        QString field;
        QString text;
        QString message;
    };
    // Zero, negative, empty or non-numeric text reads as "Required", while NaN, Infinity and a
    // number too large for a double read as "Invalid". The last row, with a space inside the
    // number, is accepted and so has no message.
    const Case cases[] = {
        {kTarget, u"0"_qs, u"Required"_qs},     {kLength, u"0"_qs, u"Required"_qs},
        {kCross, u"-6"_qs, u"Required"_qs},     {kPower, u""_qs, u"Required"_qs},
        {kVoltage, u"x"_qs, u"Required"_qs},    {kPower, u"Infinity"_qs, u"Invalid"_qs},
        {kCosphi, u"NaN"_qs, u"Invalid"_qs},    {kLength, u"1e400"_qs, u"Invalid"_qs},
        {kPower, u"1 0"_qs, QString()},
    };
    for (const Case &c : cases) {
        open<PvAcCableDropScreen>();
        // Puts a result on the page first, so the checks below prove that refused input removes
        // it.
        calc();
        type(c.field, c.text);
        // The message is expected right after the edit, before Calculate is pressed again.
        EXPECT_EQ(errorOf(c.field), c.message) << c.text.toStdString();
        calc();
        EXPECT_EQ(screen()->summaryText().isEmpty(), !c.message.isEmpty()) << c.text.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snack(), u"Please fix missing/invalid fields."_qs);
            EXPECT_FALSE(shows(u"Result"_qs));
            // The single pulse belongs to the first calculation; a refused one adds none.
            EXPECT_EQ(m_haptics.pulses().size(), 1);
        }
        // The fake outlives each reopened page, so its pulses are cleared for the next row.
        // Assigning to it keeps the same object, to which m_scopedHaptics was bound.
        m_haptics = {};
    }
    // A current past the range of numbers.
    open<PvAcCableDropScreen>();
    // 1e306 is itself a finite double, but 1e306 kW is 1e309 W, beyond the double limit of about
    // 1.8e308.
    type(kPower, u"1e306"_qs);
    calc();
    EXPECT_EQ(errorOf(kPower), u"Invalid"_qs);
    EXPECT_EQ(screen()->summaryText(), QString());
}

TEST_F(PvAcDropTest, ReportCopyShareAndPdf)
{
    open<PvAcCableDropScreen>();
    calc();
    // Typed after the calculation: the report repeats field text as it stands, spaces included,
    // while its result part stays that of the last Calculate.
    type(kLength, u" 40 "_qs);
    const QString report = screen()->reportText();
    EXPECT_EQ(report, u"PV / Inverter AC Cable Drop Report\n—\nPhase: Three-phase (3P)\nP: 10 kW\nV: 400 V\n"
                      u"cosφ: 0.99\nη: 0.98\nCable: Copper\nLength (one-way):  40  m\nCross-section: 6 mm²\n"
                      u"Target drop: 1.5 %\n—\nResult\n\n"_qs
                          + screen()->summaryText() + u"\n\nDrop\n"_qs + screen()->dropText()
                          + u"\n\nWarnings\n-\n\nSuggestion\n"_qs + screen()->suggestionText()
                          + u"\n\nNote: This is a quick sizing calculation; reactance (X) is ignored. For long cables "
                            u"and large sizes, consider X as well."_qs);
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), report);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"AC Cable Drop"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QStringList lines = poppler::lines(m_print.jobs()[0].bytes);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u"PV / Inverter AC Cable Drop Report"_qs);
    EXPECT_EQ(lines[1], u"Velmora"_qs);
    EXPECT_EQ(lines[2], u"PV / Inverter AC Cable Drop Report"_qs);
    EXPECT_TRUE(lines.contains(u"Current (approx): 14.877094134962526 A"_qs)) << lines.join(u'\n').toStdString();
}

TEST_F(PvAcDropTest, WithoutLengthNoDrop)
{
    // The length and cross-section are required, so the no-drop text comes from the model only.
    pv_ac_drop::Inputs in;
    // The other defaults equal the page's initial values, hence the same 14.877 A; the current
    // does not depend on length.
    in.length = 0;
    const pv_ac_drop::Result r = pv_ac_drop::calculate(in);
    EXPECT_FALSE(r.drop);
    EXPECT_FALSE(r.suggested);
    EXPECT_DOUBLE_EQ(r.current, 14.877094134962526);
}

TEST_F(PvAcDropTest, ResultTextsKeepTheirLanguage)
{
    open<PvAcCableDropScreen>();
    calc();
    const QString summary = screen()->summaryText();
    pv_test::setLanguage(u"tr"_qs);
    m_screen->retranslate();
    EXPECT_EQ(screen()->summaryText(), summary);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_ac_drop_report_title() + u'\n'));
    // The button must be looked up by its translated label now. Only this new calculation rewrites
    // the result texts in the current language.
    press(AppLocalizations::of().pv_ac_drop_btn_calc());
    EXPECT_NE(screen()->summaryText(), summary);
}
