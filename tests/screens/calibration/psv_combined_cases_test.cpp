// The safety valve sheet's cases that compute, each typed into a fresh sheet as a
// technician would, and read back from the page, the copied report and the PDF.

#include "screens/calibration/psv_combined_screen.h"

#include "level_sheets_fixture.h"
#include "support/case_steps.h"
#include "ui/page/status_box.h"

namespace {

using testing_ui::choosing;
using testing_ui::pressing;
using testing_ui::typing;
using Step = testing_ui::Step;

// Carries the tab index as text, because the step machinery passes a tab on as a string; run turns
// it back into a number for showTab. 0 is the Field tab, 1 As-Found and 2 As-Left.
Step onTab(int index)
{
    return testing_ui::onTab(QString::number(index));
}

// One row of the table: steps played on a fresh sheet, then texts sought in the three places they
// are read from. The members are filled by position, and the lists that default to empty may be
// left off the end, in which case nothing is checked there.
struct ComputingCase
{
    const char *what;
    // Order matters: a row must be added before its fields can be typed into, as with Set 2 after
    // Add Row.
    std::vector<Step> steps;
    // Shown on the tab the steps end on (a verdict chip or any other text).
    QStringList page;
    // Lines of the copied report, and texts of the PDF read back.
    QStringList report{};
    // A PDF is made only when this list has entries, which spares the other cases the printing.
    QStringList pdf{};
    // Nowhere in the report.
    QStringList notInReport{};
};

// Joins the sheet fixture, which provides the screen and the page lookups, with fakes for the
// clipboard and the printer, so that run can read back what the screen hands out.
class PsvSheetCases : public level_sheets::SheetTest<PsvCombinedScreen>, protected testing_ui::ReportFakes
{
protected:
    // Plays one case from a new screen to its outputs. Texts for the page are compared with the
    // chips or sought on the page, report lines are compared whole, and the texts of notInReport
    // are sought anywhere in the report. A mismatch there is recorded and the rest of the case
    // still runs.
    void run(const ComputingCase &c)
    {
        SCOPED_TRACE(c.what);
        // Replacing the screen drops the texts typed by the case before, as the whole table runs
        // within one test.
        screen = std::make_unique<PsvCombinedScreen>();
        screen->resize(800, 1400);
        screen->show();
        // A step that cannot be carried out ends this case here, since reading the outputs of a
        // half-filled sheet would add misleading failures; the loop goes on with the next case.
        ASSERT_NO_FATAL_FAILURE(
            testing_ui::takeSteps(page(), c.steps, [this](const QString &tab) { screen->showTab(tab.toInt()); }));
        // Read before copying and printing, and from the tab on which the steps ended.
        const QStringList chips = shownChips();
        for (const QString &text : c.page)
            EXPECT_TRUE(chips.contains(text) || shows(text)) << qPrintable(text) << "\nchips: " << qPrintable(chips.join(u" | "));
        screen->copyReport();
        const QStringList report = clipboard.text().split(u'\n');
        for (const QString &line : c.report)
            EXPECT_TRUE(report.contains(line)) << qPrintable(line) << "\n" << qPrintable(report.join(u'\n'));
        for (const QString &text : c.notInReport)
            EXPECT_FALSE(clipboard.text().contains(text)) << qPrintable(text);
        if (!c.pdf.isEmpty()) {
            screen->printPdf();
            ASSERT_FALSE(printer.jobs().isEmpty());
            const QStringList lines = printedLines();
            for (const QString &text : c.pdf)
                EXPECT_TRUE(lines.contains(text)) << qPrintable(text) << "\n" << qPrintable(lines.join(u'\n'));
        }
    }
    // Returns the texts of the verdict boxes on the tab in view. Boxes of the Info kind are passed
    // over, and those on hidden tabs are left out because they are not visible to the screen.
    QStringList shownChips()
    {
        QStringList out;
        for (ui::StatusBox *b : screen->findChildren<ui::StatusBox *>())
            if (b->isVisibleTo(screen.get()) && b->kind() != ui::StatusBox::Kind::Info)
                out << b->text();
        return out;
    }
};

const QString kSet = u"Set Pressure"_qs;
const QString kOp = u"Operating Pressure"_qs;
const QString kAcc = u"Accumulation"_qs;
const QString kBd = u"Blowdown (Target)"_qs;
const QString kBp = u"Backpressure"_qs;
const QString kType = u"Type"_qs;
// The unit is free text, so a case can empty it; the reports then write a dash in its place.
const QString kUnit = u"Unit (bar(g) / kPa(g) / psi(g))"_qs;
const QString kSetTol = u"Set Tolerance (±%)"_qs;
const QString kBdTol = u"Blowdown Tolerance (± points)"_qs;

} // namespace

// Every case of the sheet that computes, from the opening texts to the reports. Where a decimal input lands on a limit
// in exact arithmetic it counts as on it (compared at 12 significant digits), so 10.3 against 3 %
// passes and a reseat of 9.2 gives a blowdown deviation of exactly 1 point.
TEST_F(PsvSheetCases, EveryCaseComputes)
{
    // The values sit on both sides of the limits. With a set pressure of 10 and the tolerance of 3
    // %, a measured 10.3 is 3 % off and passes, 10.45 is 4.5 % off and warns, and 10.46 fails.
    // With the blowdown target of 7 % ± 1, a reseat of 9.5 gives 5 % and warns, and 9.6 gives 4 %
    // and fails. Emptied tolerances act as 3 and 1, whereas an emptied target gives no blowdown
    // verdict.
    const ComputingCase cases[] = {
        // Judgments of the field check.
        {"the initial texts", {},
         {u"Operating/Set Good"_qs, u"Accumulation Good"_qs, u"Backpressure Good"_qs, u"11,00 bar(g)"_qs, u"9,30 bar(g)"_qs},
         {u"Relieving Pressure: 11,00 bar(g)"_qs, u"Reseat (Approx): 9,30 bar(g)"_qs},
         {u"Relieving Pressure 11,00 bar(g)"_qs, u"Reseat (Approx) 9,30 bar(g)"_qs}},
        {"accumulation 21", {typing(kAcc, u"21"_qs)}, {u"Accumulation Warning"_qs}},
        {"accumulation 21.5", {typing(kAcc, u"21.5"_qs)}, {u"Accumulation High"_qs}},
        {"backpressure 15, conventional", {typing(kBp, u"15"_qs)}, {u"Backpressure Warning"_qs}},
        {"backpressure 15, balanced", {typing(kBp, u"15"_qs), choosing(kType, u"Balanced Bellows"_qs)}, {u"Backpressure Good"_qs}},
        {"backpressure 15, pilot", {typing(kBp, u"15"_qs), choosing(kType, u"Pilot Operated"_qs)}, {u"Backpressure Good"_qs}},
        {"backpressure 60, conventional", {typing(kBp, u"60"_qs)}, {u"Backpressure High"_qs}},
        {"backpressure 60, balanced", {typing(kBp, u"60"_qs), choosing(kType, u"Balanced Bellows"_qs)}, {u"Backpressure High"_qs}},
        {"backpressure 60, pilot", {typing(kBp, u"60"_qs), choosing(kType, u"Pilot Operated"_qs)}, {u"Backpressure Warning"_qs}},
        {"operating 9.5 of 10, conventional", {typing(kOp, u"9.5"_qs)}, {u"Operating/Set Warning"_qs}},
        {"operating 9.5 of 10, balanced", {typing(kOp, u"9.5"_qs), choosing(kType, u"Balanced Bellows"_qs)},
         {u"Operating/Set Good"_qs}},
        {"operating 9.5 of 10, pilot", {typing(kOp, u"9.5"_qs), choosing(kType, u"Pilot Operated"_qs)}, {u"Operating/Set Good"_qs}},
        {"set 0", {typing(kSet, u"0"_qs)}, {u"Enter value"_qs, u"0,00 bar(g)"_qs}},
        // A test.
        {"a new test with an empty first row", {onTab(1)},
         {u"No Set reference/measurement"_qs, u"No Reseat/BD"_qs, u"N/A"_qs, u"OVERALL FAIL"_qs, u"10,00 bar(g)"_qs,
          u"— bar(g)"_qs, u"— %"_qs},
         {u"Overall Result: FAIL"_qs, u"Set (Measured): — bar(g) | Error: — %"_qs},
         {u"Set evaluation No Set reference/measurement"_qs, u"Blowdown evaluation No Reseat/BD"_qs, u"Leak N/A"_qs,
          u"Overall Result FAIL"_qs}},
        {"measured 10.29", {onTab(1), typing(u"Set 1"_qs, u"10.29"_qs)}, {u"Set PASS"_qs, u"2,90 %"_qs}},
        {"measured 10.3", {onTab(1), typing(u"Set 1"_qs, u"10.3"_qs)}, {u"Set PASS"_qs, u"3,00 %"_qs}},
        {"measured 10.45", {onTab(1), typing(u"Set 1"_qs, u"10.45"_qs)}, {u"Set Warning"_qs}},
        {"measured 10.46", {onTab(1), typing(u"Set 1"_qs, u"10.46"_qs)}, {u"Set FAIL"_qs}},
        {"measured 9.7", {onTab(1), typing(u"Set 1"_qs, u"9.7"_qs)}, {u"Set PASS"_qs, u"-3,00 %"_qs},
         {u"Set (Measured): 9,70 bar(g) | Error: -3,00 %"_qs}},
        {"typing 10,2", {onTab(1), typing(u"Set 1"_qs, u"10,2"_qs)}, {u"Set PASS"_qs, u"2,00 %"_qs}},
        {"set tolerance emptied: 3", {onTab(1), typing(kSetTol, QString()), typing(u"Set 1"_qs, u"10.35"_qs)}, {u"Set Warning"_qs}},
        {"blowdown tolerance emptied: 1",
         {onTab(1), typing(kBdTol, QString()), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.15"_qs)},
         {u"Blowdown Warning"_qs, u"8,50 %"_qs}},
        {"blowdown target emptied", {typing(kBd, QString()), onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.3"_qs)},
         {u"No Reseat/BD"_qs, u"7,00 %"_qs}},
        {"reseat 9.3", {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.3"_qs)}, {u"Blowdown PASS"_qs}},
        {"reseat 9.2", {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.2"_qs)},
         {u"Blowdown PASS"_qs, u"8,00 %"_qs}},
        {"reseat 9.5", {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.5"_qs)}, {u"Blowdown Warning"_qs}},
        {"reseat 9.6", {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.6"_qs)}, {u"Blowdown FAIL"_qs}},
        {"set and blowdown pass, leak N/A", {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.3"_qs)},
         {u"OVERALL PASS"_qs},
         {u"Overall Result: PASS"_qs, u"Leak: N/A"_qs},
         {u"Overall Result PASS"_qs, u"Set evaluation Set PASS"_qs, u"Blowdown evaluation Blowdown PASS"_qs}},
        {"leak fail",
         {onTab(1), typing(u"Set 1"_qs, u"10"_qs), typing(u"Reseat 1"_qs, u"9.3"_qs), choosing(u"Leak"_qs, u"Leak FAIL"_qs)},
         {u"OVERALL FAIL"_qs, u"Leak FAIL"_qs},
         {u"Leak: Leak FAIL"_qs}},
        {"a second row with perfect values",
         {onTab(1), pressing(u"Add Row"_qs), typing(u"Set 2"_qs, u"10"_qs), typing(u"Reseat 2"_qs, u"9.3"_qs)},
         {u"No Set reference/measurement"_qs, u"No Reseat/BD"_qs, u"OVERALL FAIL"_qs},
         {u"2;10,000;;9,300;"_qs, u"Overall Result: FAIL"_qs}},
        {"the set tolerance of the As-Found tab judges the As-Left test",
         {onTab(1), typing(kSetTol, u"1"_qs), onTab(2), typing(u"Set 1"_qs, u"10,2"_qs)},
         {u"Set FAIL"_qs, u"2,00 %"_qs},
         {u"Set Tolerance (±%): ±1,00 %"_qs}},
        {"pilot type with backpressure 15", {typing(kBp, u"15"_qs), choosing(kType, u"Pilot Operated"_qs)},
         {u"Backpressure Good"_qs}},
        // The reports.
        {"the unit emptied", {typing(kUnit, QString())}, {u"11,00 "_qs},
         {u"Unit: —"_qs, u"Set Pressure: 10,00 —"_qs, u"Relieving Pressure: 11,00 —"_qs},
         {u"Unit: —"_qs}},
        {"a set tolerance that is no number", {onTab(1), typing(kSetTol, u"abc"_qs), typing(u"Set 1"_qs, u"10.35"_qs)},
         {u"Set Warning"_qs}, {}, {}, {u"Set Tolerance"_qs}},
        {"a temperature of 20,5", {onTab(1), typing(u"Temperature"_qs, u"20,5"_qs)}, {}, {u"Temperature: 20,5 °C"_qs}},
        {"a temperature of ambient", {onTab(1), typing(u"Temperature"_qs, u"ambient"_qs)}, {}, {u"Temperature: ambient °C"_qs}},
        {"three as-found rows",
         {onTab(1), typing(u"Set 1"_qs, u"10"_qs), pressing(u"Add Row"_qs), pressing(u"Add Row"_qs), typing(u"Set 3"_qs, u"10.1"_qs)},
         {u"Set PASS"_qs},
         {u"1;10,000;;;"_qs, u"2;;;;"_qs, u"3;10,100;;;"_qs, u"Set (Measured): 10,00 bar(g) | Error: 0,00 %"_qs},
         {u"1 10.000"_qs, u"3 10.100"_qs}},
        {"a note with a semicolon", {onTab(1), typing(u"Note 1"_qs, u"ring;seat"_qs)}, {}, {u"1;;;;ring,seat"_qs}},
        {"a first row with set 10,15", {onTab(1), typing(u"Set 1"_qs, u"10,15"_qs)}, {u"Set PASS"_qs, u"1,50 %"_qs},
         {u"Set (Measured): 10,15 bar(g) | Error: 1,50 %"_qs},
         {u"1 10.150"_qs, u"Set evaluation Set PASS"_qs}},
    };
    // A failing case does not stop the ones after it; the trace set in run names the case in its
    // messages.
    for (const ComputingCase &c : cases)
        run(c);
}
