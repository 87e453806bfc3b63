// The relief field check's cases that compute, each typed into a fresh page as a technician
// would, calculated, and read back from the result, the copy and the PDF.

#include "screens/process/psv_relief_field_check_screen.h"

#include "platform/font_source.h"
#include "process_test_support.h"
#include "support/case_steps.h"

namespace {

using testing_ui::choosing;
using testing_ui::onTab;
using testing_ui::typing;
using Step = testing_ui::Step;

// One row of the table test: what to enter on a fresh page and which texts must come out. An empty
// list of steps means the start values, and an empty result list leaves only the copy and the PDF
// to be checked.
struct ComputingCase
{
    const char *what;
    // Played in order. A field on another tab needs an onTab step before it, as the cases for the
    // orifice and backpressure fields show.
    std::vector<Step> steps;
    // Lines of the result text after Calculate (also what Copy puts on the clipboard).
    QStringList result;
    // Texts of the PDF read back; none where the case asks for no document.
    QStringList pdf{};
};

// Joins the page fixture with the fakes that stand in for the clipboard and the printer, so that
// copied text and printed lines can be read back.
class PsvReliefCases : public process_test::ScreenTest<PsvReliefFieldCheckScreen>, protected testing_ui::ReportFakes
{
protected:
    // Plays one case from a fresh page to its checks. A failed assertion ends only this case: it
    // returns from here, and the loop in the test goes on with the next one.
    void run(const ComputingCase &c)
    {
        // Adds the case's name to every failure below, which would otherwise point to the same
        // lines for all cases.
        SCOPED_TRACE(c.what);
        // Replaces the page built by the fixture or left by the previous case, so no typed value,
        // unit or tab carries over. The plain pointer has to follow at once, since it would
        // otherwise refer to the destroyed page.
        m_screen.reset(new PsvReliefFieldCheckScreen);
        screen = m_screen.get();
        screen->resize(800, 1000);
        screen->show();
        testing_ui::settle();
        // An assertion inside a called function or lambda returns only from that function. The
        // wrapper is what stops the case when a step fails, before half-entered values are
        // compared.
        ASSERT_NO_FATAL_FAILURE(testing_ui::takeSteps(screen, c.steps, [this](const QString &tab) {
            ASSERT_TRUE(testing_ui::press(screen, tab)) << qPrintable(tab);
        }));
        ASSERT_TRUE(testing_ui::press(screen, u"Copy"_qs));
        process_test::takeSnack();
        // Splitting makes the check below match whole lines, so a wrong grade or an extra digit
        // cannot hide inside a longer line. The PDF check further down looks for parts of the text
        // instead.
        const QStringList lines = screen->resultText().split(u'\n');
        EXPECT_EQ(clipboard.text(), screen->resultText());
        for (const QString &line : c.result)
            EXPECT_TRUE(lines.contains(line)) << qPrintable(line) << "\n" << qPrintable(screen->resultText());
        if (c.pdf.isEmpty())
            return;
        ASSERT_TRUE(testing_ui::press(screen, u"PDF Report"_qs));
        // The printer fake lives as long as the fixture, and earlier cases of the loop print to it
        // as well, so this asks for at least one job and not for an exact count.
        ASSERT_FALSE(printer.jobs().isEmpty());
        const QString text = printedLines().join(u'\n');
        for (const QString &expected : c.pdf)
            EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
    }

    // Must be declared before the member below, which takes it by reference while the fixture is
    // being constructed.
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};
};

// Visible labels used by the steps to find their fields. A unit selector goes by its field's label
// with "Unit: " in front, so the two texts of a pair have to change together.
const QString kSet = u"Set Pressure"_qs;
const QString kSetUnit = u"Unit: Set Pressure"_qs;
const QString kOp = u"Operating Pressure"_qs;
const QString kOpUnit = u"Unit: Operating Pressure"_qs;
const QString kAcc = u"Accumulation"_qs;
const QString kBlow = u"Blowdown"_qs;
const QString kType = u"Type"_qs;

} // namespace

// Every case of the relief check that computes. The accumulation and blowdown
// act on the gauge set pressure and the operating ratio is one of gauge pressures, so the start
// values grade Op/Set "Good" at 90,0 % with a relieving pressure of 12,013 bar(a), and the
// capacities follow that relieving pressure; a pressure difference in a gauge unit takes no
// atmosphere, and the PDF gives the capacity the page computed.
TEST_F(PsvReliefCases, EveryCaseComputes)
{
    // The capacity for the start values at 25 °C. Cases with an empty temperature expect it too,
    // in °C and in K alike, so a missing temperature counts as 25 °C and not as zero in the chosen
    // unit. The case with decimal commas types 25,0 and must arrive at the same figure.
    const QString gasAt25 = u"Rough Capacity (gas) ṁ: ~427 kg/h  (VERY rough)"_qs;
    // Start values: 10 bar(g) plus 10 % is 11, and with 1.01325 for the atmosphere 12,013 bar(a);
    // 7 % blowdown leaves 9.3, or 10,313 bar(a). For 93 of 100 bar(a) the ratio is 91.98675 /
    // 98.98675 = 92,9 %. 93.1 gives 93.03 %, shown as 93,0 % yet graded Risky, so grading uses the
    // unrounded ratio. A set pressure of 1.01325 bar(a) is zero gauge: no ratio can be formed, and
    // the grade is Info. Letter T scales the capacity by 16 / 0.110, from about 427 to 62072 kg/h.
    const ComputingCase cases[] = {
        {"the initial values, gas", {},
         {u"• Operating/Set: Good  (Op/Set=90,0%)"_qs, u"• Accumulation: Good  (10,00%)"_qs,
          u"• Blowdown: Good  (7,00%)"_qs, u"• Backpressure: Good  (BP≈0,0%)"_qs,
          u"Relieving Pressure: 12,013 bar(a)"_qs, u"Reseat (Approx): 10,313 bar(a)"_qs, u"Operating Margin: 10,0 %"_qs,
          gasAt25},
         {u"Tag / Equipment —"_qs, u"Set Pressure 10,00 bar(g)"_qs, u"Operating Pressure 9,00 bar(g)"_qs,
          u"Accumulation 10,00 %"_qs, u"Blowdown 7,00 %"_qs, u"Type conventional"_qs, u"12,013 bar(a)"_qs,
          u"10,313 bar(a)"_qs, u"Super: 0,00 / Built: 0,00 bar(g)"_qs, u"Orifice: D (A=0,110 in²)"_qs,
          u"Estimated capacity: ~427 kg/h"_qs}},
        {"the service liquid", {choosing(u"Service"_qs, u"Liquid"_qs)},
         {u"Rough Capacity (liquid) Q: ~2,24 m³/h  (VERY rough)"_qs}, {u"Estimated capacity: ~2,24 m³/h"_qs}},
        {"liquid with the difference in bar(g)",
         {choosing(u"Service"_qs, u"Liquid"_qs), onTab(u"Orifice"_qs), choosing(u"Unit: ΔP (approx)"_qs, u"bar(g)"_qs)},
         {u"Rough Capacity (liquid) Q: ~2,24 m³/h  (VERY rough)"_qs}},
        {"the letter T", {onTab(u"Orifice"_qs), choosing(u"Orifice"_qs, u"T"_qs)},
         {u"Orifice: T  (A=16,000 in²)"_qs, u"Rough Capacity (gas) ṁ: ~62072 kg/h  (VERY rough)"_qs},
         {u"Estimated capacity: ~62072 kg/h"_qs}},
        // Op/Set with a set pressure of 100 bar(a).
        {"op 90 of 100 bar(a), conventional",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"90"_qs), choosing(kOpUnit, u"bar(a)"_qs)},
         {u"• Operating/Set: Good  (Op/Set=89,9%)"_qs}},
        {"op 93 of 100 bar(a), conventional",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"93"_qs), choosing(kOpUnit, u"bar(a)"_qs)},
         {u"• Operating/Set: Caution  (Op/Set=92,9%)"_qs}},
        {"op 93.1 of 100 bar(a), conventional",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"93.1"_qs), choosing(kOpUnit, u"bar(a)"_qs)},
         {u"• Operating/Set: Risky  (Op/Set=93,0%)"_qs}},
        {"op 90 of 100 bar(a), balanced bellows",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"90"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Balanced Bellows"_qs)},
         {u"• Operating/Set: Good  (Op/Set=89,9%)"_qs}},
        {"op 93 of 100 bar(a), balanced bellows",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"93"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Balanced Bellows"_qs)},
         {u"• Operating/Set: Caution  (Op/Set=92,9%)"_qs}},
        {"op 93.1 of 100 bar(a), balanced bellows",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"93.1"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Balanced Bellows"_qs)},
         {u"• Operating/Set: Risky  (Op/Set=93,0%)"_qs}},
        {"op 95 of 100 bar(a), pilot",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"95"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Pilot Operated"_qs)},
         {u"• Operating/Set: Good  (Op/Set=94,9%)"_qs}},
        {"op 98 of 100 bar(a), pilot",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"98"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Pilot Operated"_qs)},
         {u"• Operating/Set: Caution  (Op/Set=98,0%)"_qs}},
        {"op 98.1 of 100 bar(a), pilot",
         {typing(kSet, u"100"_qs), choosing(kSetUnit, u"bar(a)"_qs), typing(kOp, u"98.1"_qs), choosing(kOpUnit, u"bar(a)"_qs),
          choosing(kType, u"Pilot Operated"_qs)},
         {u"• Operating/Set: Risky  (Op/Set=98,1%)"_qs}},
        // Accumulation and blowdown grades.
        {"accumulation 0", {typing(kAcc, u"0"_qs)}, {u"• Accumulation: Risky  (0,00%)"_qs}},
        {"accumulation 10", {typing(kAcc, u"10"_qs)}, {u"• Accumulation: Good  (10,00%)"_qs}},
        {"accumulation 21", {typing(kAcc, u"21"_qs)}, {u"• Accumulation: Caution  (21,00%)"_qs}},
        {"accumulation 21.5", {typing(kAcc, u"21.5"_qs)}, {u"• Accumulation: Risky  (21,50%)"_qs}},
        {"blowdown 0", {typing(kBlow, u"0"_qs)}, {u"• Blowdown: Risky  (0,00%)"_qs}},
        {"blowdown 2.9", {typing(kBlow, u"2.9"_qs)}, {u"• Blowdown: Caution  (2,90%)"_qs}},
        {"blowdown 3", {typing(kBlow, u"3"_qs)}, {u"• Blowdown: Good  (3,00%)"_qs}},
        {"blowdown 12", {typing(kBlow, u"12"_qs)}, {u"• Blowdown: Good  (12,00%)"_qs}},
        {"blowdown 12.5", {typing(kBlow, u"12.5"_qs)}, {u"• Blowdown: Caution  (12,50%)"_qs}},
        // Backpressure.
        {"built-up 2 bar(g), conventional", {onTab(u"Backpressure"_qs), typing(u"Built-up Backpressure"_qs, u"2"_qs)},
         {u"• Backpressure: Caution  (BP≈20,0%)"_qs, u"Total Backpressure: 20,0 % of set (≈)"_qs}},
        {"built-up 2 bar(g), balanced bellows",
         {choosing(kType, u"Balanced Bellows"_qs), onTab(u"Backpressure"_qs), typing(u"Built-up Backpressure"_qs, u"2"_qs)},
         {u"• Backpressure: Good  (BP≈20,0%)"_qs}},
        {"built-up 2 bar(g), pilot",
         {choosing(kType, u"Pilot Operated"_qs), onTab(u"Backpressure"_qs), typing(u"Built-up Backpressure"_qs, u"2"_qs)},
         {u"• Backpressure: Good  (BP≈20,0%)"_qs}},
        {"set 1.01325 bar(a)", {typing(kSet, u"1.01325"_qs), choosing(kSetUnit, u"bar(a)"_qs)},
         {u"• Backpressure: Info  (BP≈0,0%)"_qs, u"• Operating/Set: Info  (Op/Set=—%)"_qs,
          u"Relieving Pressure: 1,013 bar(a)"_qs},
         {u"1,013 bar(a)"_qs}},
        // The capacity's fallbacks and the number reading.
        {"an empty temperature in °C", {onTab(u"Orifice"_qs), typing(u"Relieving Temperature"_qs, QString())}, {gasAt25},
         {u"Estimated capacity: ~427 kg/h"_qs}},
        {"an empty temperature in K",
         {onTab(u"Orifice"_qs), choosing(u"Temperature unit"_qs, u"K"_qs), typing(u"Relieving Temperature"_qs, QString())},
         {gasAt25}, {u"Estimated capacity: ~427 kg/h"_qs}},
        {"commas in every number field",
         {typing(kSet, u"10,0"_qs), typing(kOp, u"9,0"_qs), typing(kAcc, u"10,0"_qs), typing(kBlow, u"7,0"_qs),
          onTab(u"Backpressure"_qs), typing(u"Superimposed Backpressure"_qs, u"0,0"_qs),
          typing(u"Built-up Backpressure"_qs, u"0,0"_qs), onTab(u"Orifice"_qs),
          typing(u"Cd (coefficient of discharge)"_qs, u"0,62"_qs), typing(u"k (Cp/Cv)"_qs, u"1,30"_qs),
          typing(u"Molecular Weight (MW)"_qs, u"28,0"_qs), typing(u"Z (compressibility)"_qs, u"1,0"_qs),
          typing(u"Relieving Temperature"_qs, u"25,0"_qs)},
         {u"• Operating/Set: Good  (Op/Set=90,0%)"_qs, u"Relieving Pressure: 12,013 bar(a)"_qs, gasAt25}},
        // The PDF's own cases.
        {"k typed as 3: the capacity the page computed", {onTab(u"Orifice"_qs), typing(u"k (Cp/Cv)"_qs, u"3"_qs)},
         {u"Rough Capacity (gas) ṁ: ~465 kg/h  (VERY rough)"_qs}, {u"Estimated capacity: ~465 kg/h"_qs}},
        {"super 1 psi(g), built-up 2 bar(g)",
         {onTab(u"Backpressure"_qs), typing(u"Superimposed Backpressure"_qs, u"1"_qs),
          choosing(u"Unit: Superimposed Backpressure"_qs, u"psi(g)"_qs), typing(u"Built-up Backpressure"_qs, u"2"_qs)},
         {u"Superimposed Backpressure: 1,00 psi(g)"_qs}, {u"Super: 1,00 / Built: 2,00 bar(g)"_qs}},
        {"discharge type pilot", {choosing(kType, u"Pilot Operated"_qs)}, {}, {u"Type pilot"_qs}},
    };
    // The cases do not depend on each other's page, so rows can be added or moved freely. A row
    // with PDF texts is checked on both outputs, as with k typed as 3, where the page and the
    // document must both say 465 kg/h and not the 427 of the start values.
    for (const ComputingCase &c : cases)
        run(c);
}

// The PDF's case without a result text: an empty accumulation still makes the document,
// with "—" in its table and a relieving pressure equal to the set pressure.
TEST_F(PsvReliefCases, AnEmptyAccumulationStillMakesTheDocument)
{
    // Works on the page the fixture opened, with every other field at its start value, and goes
    // straight to the PDF without Copy.
    ASSERT_TRUE(testing_ui::typeInto(screen, kAcc, QString()));
    ASSERT_TRUE(testing_ui::press(screen, u"PDF Report"_qs));
    // An exact count is possible here because this test has its own fixture and prints once.
    ASSERT_EQ(printer.jobs().size(), 1);
    const QString text = printedLines().join(u'\n');
    EXPECT_TRUE(text.contains(u"Accumulation — %"_qs)) << qPrintable(text);
    // Without accumulation only the atmosphere is added: 10 + 1.01325 = 11,013 bar(a).
    EXPECT_TRUE(text.contains(u"11,013 bar(a)"_qs)) << qPrintable(text);
    // The reseat pressure depends on the set pressure and the blowdown alone, so it stays at the
    // 10,313 bar(a) of the start values.
    EXPECT_TRUE(text.contains(u"10,313 bar(a)"_qs)) << qPrintable(text);
}
