/*
 * Covers the sizing of an AC breaker and cable, first the plain functions and then the screen with
 * its report. The screen tests fill fields by label, press Calculate and read back the result, the
 * notes and the breaker warning. A result is stored at Calculate, while the report mixes it with
 * the choices and texts currently on the form, and several tests depend on that difference.
 * Clipboard, share and print are captured by the base fixture, so the exported text and the PDF
 * can be examined.
 */
#include "screens/green_energy/pv_ac_cable_breaker_screen.h"

#include "pdf/poppler.h"
#include "pv_test_support.h"
#include "ui/controls/switch.h"

#include <QComboBox>

namespace {

using namespace pv_ac_breaker;

// These labels are the keys by which fields are found. They are the English ones, so a test that
// switches the language has to take its labels from AppLocalizations from then on.
const QString kPower = u"Power (AC)"_qs;
const QString kVoltage = u"Voltage"_qs;
const QString kPf = u"cosφ (Power Factor)"_qs;
const QString kEff = u"Efficiency (η)"_qs;
const QString kLength = u"Cable length (one-way)"_qs;
const QString kDrop = u"Allowed voltage drop"_qs;
const QString kTemp = u"Ambient temperature"_qs;
const QString kDisclaimer = u"Warning: This is quick sizing only. Final selection must be verified for installation "
                            u"method, grouping, underground/tray, harmonics, short-circuit, and local standards."_qs;

class PvAcBreakerTest : public pv_test::PvScreenTest
{
protected:
    PvAcCableBreakerScreen *screen() const { return static_cast<PvAcCableBreakerScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    void pick(const QString &dropDown, int index)
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), dropDown);
        ASSERT_TRUE(combo);
        // Setting the index from code does not emit activated(), which Qt reserves for a choice
        // made by the user, so it is emitted by hand.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        testing_ui::settle();
    }
    void setDerating(bool on)
    {
        auto *toggle = m_screen->findChild<ui::Switch *>();
        ASSERT_TRUE(toggle);
        // A click toggles, so it is sent only when the state differs; that makes repeated calls
        // harmless.
        if (toggle->isChecked() != on)
            toggle->click();
        testing_ui::settle();
    }
};

} // namespace

TEST(PvAcBreakerModel, BreakerResistanceAndDerating)
{
    // The pick is the smallest table size that reaches 1.25 × Ib: 15.03 A needs 18.79 A and takes
    // 20 A. Slightly above 16 A the need passes 20 A, and the next size is 25 A.
    EXPECT_EQ(pickBreaker(15.03), 20);
    EXPECT_EQ(pickBreaker(16.0), 20);       // 1.25 × 16 = 20 takes 20 A
    EXPECT_EQ(pickBreaker(16.000001), 25);
    EXPECT_EQ(pickBreaker(504), 630);
    EXPECT_EQ(pickBreaker(601.16), 630);    // above the table: the largest
    // Aluminium is the copper value times 1.61. A cross-section that is not in the table gives 0
    // and not an estimate, so callers must treat 0 as unknown.
    EXPECT_DOUBLE_EQ(rOhmPerKm(2.5, ConductorMaterial::aluminum), 7.41 * 1.61);
    EXPECT_EQ(rOhmPerKm(3, ConductorMaterial::copper), 0);
    EXPECT_EQ(deratingFactor(false, 45), 1);
    EXPECT_EQ(deratingFactor(true, 30), 1);
    // Derating starts above 30 °C and stays at 0.82 from 50 °C on, as the value for 70 °C shows.
    EXPECT_DOUBLE_EQ(deratingFactor(true, 40), 0.91);
    EXPECT_EQ(deratingFactor(true, 50), 0.82);
    EXPECT_EQ(deratingFactor(true, 70), 0.82);
}

TEST_F(PvAcBreakerTest, ExamplesOfTheTool)
{
    struct Case
    {
        int phase;    // 0 single, 1 three
        int material; // 0 copper, 1 aluminium
        std::vector<std::pair<QString, QString>> typed;
        QStringList values; // Ib, breaker, cable, R, drop V, drop %
    };
    // The first row is the untouched form: 10000 / (√3 × 400 × 0.98 × 0.98) = 15.03 A, then √3 ×
    // 15.03 × 7.41 × 0.03 km = 5.79 V. Single-phase uses a factor of 2 in place of √3, so 16 A
    // gives 2 × 16 × 3.08 × 0.03 = 2.96 V. At 50 °C the voltage drop would still allow 2.5 mm², so
    // the step to 4 mm² comes from the reduced ampacity.
    const Case cases[] = {
        {1, 0, {}, {u"15.03 A"_qs, u"20 A"_qs, u"2.5 mm²"_qs, u"7.410 Ω/km"_qs, u"5.79 V"_qs, u"1.45 %"_qs}},
        {0, 0, {{kVoltage, u"230"_qs}}, {u"45.27 A"_qs, u"63 A"_qs, u"16.0 mm²"_qs, u"1.150 Ω/km"_qs, u"3.12 V"_qs, u"1.36 %"_qs}},
        {0, 0, {{kPower, u"4"_qs}, {kVoltage, u"250"_qs}, {kPf, u"1"_qs}, {kEff, u"1"_qs}},
         {u"16.00 A"_qs, u"20 A"_qs, u"6.0 mm²"_qs, u"3.080 Ω/km"_qs, u"2.96 V"_qs, u"1.18 %"_qs}},
        {1, 0, {{kTemp, u"50"_qs}}, {u"15.03 A"_qs, u"20 A"_qs, u"4.0 mm²"_qs, u"4.610 Ω/km"_qs, u"3.60 V"_qs, u"0.90 %"_qs}},
        {1, 1, {{kTemp, u"40"_qs}}, {u"15.03 A"_qs, u"20 A"_qs, u"4.0 mm²"_qs, u"7.422 Ω/km"_qs, u"5.80 V"_qs, u"1.45 %"_qs}},
        // A comma and a blank inside a number.
        {1, 0, {{kPf, u"0,98"_qs}, {kPower, u"1 0"_qs}}, {u"15.03 A"_qs, u"20 A"_qs, u"2.5 mm²"_qs, u"7.410 Ω/km"_qs, u"5.79 V"_qs, u"1.45 %"_qs}},
    };
    for (const Case &c : cases) {
        // A fresh screen for each case, so that texts typed for one do not carry over into the
        // next.
        open<PvAcCableBreakerScreen>();
        pick(u"Phase"_qs, c.phase);
        pick(u"Conductor"_qs, c.material);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        calc();
        ASSERT_TRUE(screen()->result());
        EXPECT_TRUE(screen()->result()->met);
        const QStringList values = screen()->resultValues();
        // The first two values are phase and conductor, which follow the form; the calculated ones
        // start at index 2.
        EXPECT_EQ(values.mid(2), c.values) << values.join(u" | "_qs).toStdString();
        EXPECT_EQ(values[0], c.phase == 0 ? u"Single-phase (1P)"_qs : u"Three-phase (3P)"_qs);
        EXPECT_EQ(screen()->notes(), u"Note: A simple ambient temperature derating was applied to ampacity.\n"_qs + kDisclaimer);
        EXPECT_EQ(screen()->breakerWarning(), QString());
    }
}

TEST_F(PvAcBreakerTest, AboveTheLargestBreakerWarnsAfterTheBreakerLine)
{
    open<PvAcCableBreakerScreen>();
    type(kPower, u"400"_qs);
    calc();
    ASSERT_TRUE(screen()->result());
    EXPECT_EQ(screen()->resultValues().mid(2),
              (QStringList{u"601.16 A"_qs, u"630 A"_qs, u"240.0 mm²"_qs, u"0.075 Ω/km"_qs, u"2.36 V"_qs, u"0.59 %"_qs}));
    // 1.25 × 601.156 = 751.445, hence 751.4. Working from the rounded 601.16 A would give 751.45.
    const QString warning = u"⚠ 1.25 × Ib = 751.4 A exceeds 630 A: no standard breaker of the table suffices."_qs;
    EXPECT_EQ(screen()->breakerWarning(), warning);
    EXPECT_TRUE(shows(warning));
    EXPECT_TRUE(screen()->notes().startsWith(
        u"⚠ Target voltage drop was not met with these assumptions. Consider larger cross-section, parallel cables, or "
        u"a shorter route.\n\nNote: A simple"_qs));
    const QString report = screen()->reportText();
    EXPECT_TRUE(report.contains(u"Suggested breaker: 630 A\n"_qs + warning + u"\nSuggested cross-section: 240.0 mm²\n"_qs))
        << report.toStdString();

    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    const QStringList lines = poppler::lines(m_print.jobs()[0].bytes);
    const int breaker = int(lines.indexOf(u"Suggested breaker: 630 A"_qs));
    ASSERT_GE(breaker, 0) << lines.join(u'\n').toStdString();
    // A fragment is enough, because the extracted line need not hold the whole sentence.
    EXPECT_TRUE(lines[breaker + 1].contains(u"751.4 A exceeds 630 A"_qs)) << lines[breaker + 1].toStdString();

    // Exactly 630 A for 1.25 × Ib stays without the warning: Ib = 504 A single-phase.
    open<PvAcCableBreakerScreen>();
    pick(u"Phase"_qs, 0);
    type(kPower, u"126"_qs);
    type(kVoltage, u"250"_qs);
    type(kPf, u"1"_qs);
    type(kEff, u"1"_qs);
    calc();
    ASSERT_TRUE(screen()->result());
    EXPECT_EQ(screen()->result()->breaker, 630);
    EXPECT_EQ(screen()->breakerWarning(), QString());
}

TEST_F(PvAcBreakerTest, ValidatorsWhileTypingAndOnCalculate)
{
    struct Case
    {
        QString field;
        QString text;
        QString message;
    };
    // An empty message means the text is valid. The upper limits 10 % and 1 are allowed and 0 is
    // not. Text that is no number counts as missing and gives "Required", NaN fails the range
    // check, and 1e400 does not fit a double and is reported like Infinity.
    const Case cases[] = {
        {kDrop, u"10"_qs, QString()},      {kDrop, u"10.01"_qs, u"0..10%"_qs}, {kDrop, u"0"_qs, u"0..10%"_qs},
        {kPf, u"1"_qs, QString()},         {kPf, u"1.01"_qs, u"0..1"_qs},      {kPf, u"0"_qs, u"0..1"_qs},
        {kEff, u"-0.5"_qs, u"0..1"_qs},    {kPf, u"NaN"_qs, u"0..1"_qs},       {kDrop, u"NaN"_qs, u"0..10%"_qs},
        {kTemp, u"0"_qs, u"Invalid"_qs},   {kTemp, u"-5"_qs, u"Invalid"_qs},   {kPower, u"Infinity"_qs, u"Invalid"_qs},
        {kVoltage, u"1e400"_qs, u"Invalid"_qs}, {kLength, u""_qs, u"Required"_qs}, {kPower, u"abc"_qs, u"Required"_qs},
        {kPf, u""_qs, u"Required"_qs},
    };
    for (const Case &c : cases) {
        open<PvAcCableBreakerScreen>();
        // The first calculation succeeds, so the failing one further down has to clear an existing
        // result and not merely leave it unset.
        calc();
        ASSERT_TRUE(screen()->result());
        type(c.field, c.text);
        // Checked before the second Calculate as well, since the message has to appear while
        // typing.
        EXPECT_EQ(errorOf(c.field), c.message) << c.field.toStdString() << " " << c.text.toStdString();
        calc();
        EXPECT_EQ(errorOf(c.field), c.message);
        EXPECT_EQ(screen()->result().has_value(), c.message.isEmpty()) << c.text.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snack(), u"Fix inputs (red fields)."_qs);
            EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
        }
    }
}

TEST_F(PvAcBreakerTest, SwitchOffHidesTheTemperatureAndItsNote)
{
    open<PvAcCableBreakerScreen>();
    // The value is invalid on purpose: with derating off it must not block the calculation.
    type(kTemp, u"-5"_qs);
    setDerating(false);
    EXPECT_FALSE(testing_ui::find<QLineEdit>(m_screen.get(), kTemp)->isVisible());
    calc();
    ASSERT_TRUE(screen()->result());
    EXPECT_EQ(screen()->notes(), kDisclaimer);
    EXPECT_TRUE(screen()->reportText().contains(u"\nAmbient: no derating\n"_qs));
    // The text stays as it was and counts again once the switch is back on.
    setDerating(true);
    EXPECT_EQ(testing_ui::find<QLineEdit>(m_screen.get(), kTemp)->text(), u"-5"_qs);
    calc();
    EXPECT_FALSE(screen()->result());
}

TEST_F(PvAcBreakerTest, VoltageHintFollowsThePhase)
{
    open<PvAcCableBreakerScreen>();
    EXPECT_TRUE(shows(u"Typical 400V for 3P"_qs));
    pick(u"Phase"_qs, 0);
    EXPECT_TRUE(shows(u"Typical 230V for 1P"_qs));
}

TEST_F(PvAcBreakerTest, NumbersPastTheRangeGiveNoProposal)
{
    open<PvAcCableBreakerScreen>();
    // 1e306 kW is a finite number, but in watts it is 1e309 and exceeds the range of a double, so
    // the error lands on the power field.
    type(kPower, u"1e306"_qs);
    calc();
    EXPECT_FALSE(screen()->result());
    EXPECT_EQ(errorOf(kPower), u"Invalid"_qs);
    open<PvAcCableBreakerScreen>();
    // Here both inputs are in range and so is the current, about 1.5e300 A. Only its product with
    // the length overflows, and the error is put on the length.
    type(kLength, u"1e306"_qs);
    type(kPower, u"1e300"_qs);
    calc();
    EXPECT_FALSE(screen()->result());
    EXPECT_EQ(errorOf(kLength), u"Invalid"_qs);
}

TEST_F(PvAcBreakerTest, ReportCopyShareAndPdf)
{
    open<PvAcCableBreakerScreen>();
    calc();
    // Choices and texts made after Calculate show in the report beside the stored numbers.
    pick(u"Conductor"_qs, 1);
    type(kLength, u"30,0"_qs);
    // Conductor and length are the later entries, with "30,0" exactly as typed, while 2.5 mm²,
    // 5.79 V and 7.410 Ω/km still belong to the copper calculation.
    const QString expected = u"PV AC Cable & Breaker Sizing Report\n—\n"
                             u"Phase: Three-phase (3P)\nConductor: Aluminum\nPower: 10 kW\nVoltage: 400 V\n"
                             u"cosφ: 0.98\nEfficiency: 0.98\nLength: 30,0 m\nAllowed drop: 1.5 %\nAmbient: 30°C\n—\n"
                             u"Line current (Ib): 15.03 A\nSuggested breaker: 20 A\nSuggested cross-section: 2.5 mm²\n"
                             u"Voltage drop: 5.79 V  (1.45 %)\nR (Ω/km): 7.410 Ω/km\n—\n"
                             u"Note: A simple ambient temperature derating was applied to ampacity.\n"_qs
                             + kDisclaimer + u'\n';
    EXPECT_EQ(screen()->reportText(), expected);
    EXPECT_EQ(screen()->resultValues()[1], u"Aluminum"_qs);
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), expected);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV AC Cable & Breaker"_qs);
    press(u"PDF"_qs);
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    const QByteArray &bytes = m_print.jobs()[0].bytes;
    // A4 in points.
    EXPECT_EQ(poppler::pageSize(bytes), u"595 x 842"_qs);
    const QStringList lines = poppler::lines(bytes);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], u"PV AC Cable & Breaker Report"_qs);
    EXPECT_EQ(lines[1], u"Velmora"_qs);
    EXPECT_EQ(lines[2], u"PV AC Cable & Breaker Sizing Report"_qs);
    // The report text has two blanks before the bracket; the line read back from the PDF has one.
    EXPECT_TRUE(lines.contains(u"Voltage drop: 5.79 V (1.45 %)"_qs)) << lines.join(u'\n').toStdString();
}

TEST_F(PvAcBreakerTest, NotesKeepTheLanguageOfTheirCalculation)
{
    open<PvAcCableBreakerScreen>();
    // A power this high brings out the breaker warning, so there is one whose language can be
    // followed.
    type(kPower, u"400"_qs);
    calc();
    const QString notes = screen()->notes();
    const QString warning = screen()->breakerWarning();
    pv_test::setLanguage(u"de"_qs);
    m_screen->retranslate();
    // Notes and warning are kept as finished text from Calculate, so retranslate() leaves them
    // alone, while the report title already follows the new language. Pressing Calculate again,
    // now by its German label, writes them anew.
    EXPECT_EQ(screen()->notes(), notes);
    EXPECT_EQ(screen()->breakerWarning(), warning);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_ac_breaker_report_title() + u'\n'));
    press(AppLocalizations::of().pv_ac_breaker_btn_calc());
    EXPECT_TRUE(screen()->breakerWarning().contains(u"übersteigt 630 A"_qs)) << screen()->breakerWarning().toStdString();
}
