/*
 * Drives the PSV field check page as a user would and compares exact texts: the result, the
 * message under a field, the clipboard, the snack and the printed PDF. Widgets are found by the
 * label they show, so after a language switch a test has to look them up by the localized string.
 * The tests lean on the page's initial inputs, 10 bar(g) set, 9 bar(g) operating, 10 %
 * accumulation and 7 % blowdown, and enter just what differs. Inputs carry over from one
 * calculation to the next within a test, so a refused value is put right before the following one
 * is tried.
 */
#include "screens/process/psv_relief_field_check_screen.h"

#include "core/field_rule.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "process_test_support.h"
#include "support/case_steps.h"
#include "support/lazy_tabs.h"
#include "ui/fields/text_field.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

using process_test::takeSnack;
using testing_ui::press;
using testing_ui::typeInto;

namespace {

// The base classes supply what the tests use without a declaration here, such as screen, edit,
// switchLanguage, clipboard and printer. The helpers assert on their lookup and print the label
// that was not found. A failed ASSERT leaves just the helper it stands in, so the test body then
// goes on with its next step.
class PsvScreenTest : public process_test::ScreenTest<PsvReliefFieldCheckScreen>, protected testing_ui::ReportFakes
{
protected:
    void type(const QString &field, const QString &text)
    {
        ASSERT_TRUE(typeInto(screen, field, text)) << qPrintable(field);
    }
    void pick(const QString &dropDown, const QString &entry)
    {
        // The namespace is needed: a plain pick would find this member function first and not the
        // free one.
        ASSERT_TRUE(testing_ui::pick(screen, dropDown, entry)) << qPrintable(dropDown) << ": " << qPrintable(entry);
    }
    // Opening a tab by its label also builds it if it was still hidden, so this comes before the
    // first access to a field that lives there.
    void tab(const QString &name)
    {
        ASSERT_TRUE(press(screen, name)) << qPrintable(name);
        testing_ui::settle();
    }
    // Presses the button by its English label, so it works while the page is in English. A test
    // that has switched language presses the localized label itself.
    void calculate()
    {
        ASSERT_TRUE(press(screen, u"Calculate"_qs));
        testing_ui::settle();
    }
    // The notes field, on a tab that is built when first shown.
    QPlainTextEdit *notes()
    {
        // Building the tabs here lets a test reach the notes without opening their tab. The search
        // goes by widget type alone, so a second plain text edit on the page could be returned in
        // place of the notes.
        testing_ui::buildLazyTabs(screen);
        return screen->findChild<QPlainTextEdit *>();
    }
    // Joined with line breaks, so that an expectation can span two printed lines, such as a
    // heading and the text under it.
    QString pdfText() { return printedLines().join(u'\n'); }

    // Declared before scopedFonts, which is constructed from it. Members are destroyed in reverse
    // order, so the scope ends while the fake still exists.
    platform::FakeFontSource fonts;
    platform::ScopedFontSource scopedFonts{fonts};
};

} // namespace

TEST_F(PsvScreenTest, InitialValuesGiveTheWholeResultText)
{
    EXPECT_TRUE(testing_ui::showsText(screen, u"Enter values and press 'Calculate'."_qs));
    // Nothing is computed on opening: the hint is on the page, but it does not count as result
    // text.
    EXPECT_EQ(screen->resultText(), QString());
    calculate();
    // The pressures act on the gauge set pressure and are then shown as absolute: 10 × 1.10 +
    // 1.01325 = 12.01325 gives 12,013, and 10 × 0.93 + 1.01325 = 10.31325 gives 10,313. The
    // operating margin is 100 % less the 90 % ratio. The comparison covers the whole text, so a
    // changed space or line break fails it too. With no tag and no notes entered, neither gets a
    // line.
    const QString expected = u"• Operating/Set: Good  (Op/Set=90,0%)\n"
                             "• Accumulation: Good  (10,00%)\n"
                             "• Blowdown: Good  (7,00%)\n"
                             "• Backpressure: Good  (BP≈0,0%)\n"
                             "\n"
                             "Quick Summary\n"
                             "Relieving Pressure: 12,013 bar(a)\n"
                             "Reseat (Approx): 10,313 bar(a)\n"
                             "\n"
                             "Copyable Report\n"
                             "PSV / Relief  Field Check\n"
                             "--------------------------------\n"
                             "\n"
                             "Set Pressure: 10,00 bar(g)\n"
                             "Operating Pressure: 9,00 bar(g)\n"
                             "Accumulation: 10,00 %\n"
                             "Blowdown: 7,00 %\n"
                             "\n"
                             "Relieving Pressure (=Set×(1+Acc)): 12,013 bar(a)\n"
                             "Reseat Pressure (=Set×(1-Blow)): 10,313 bar(a)\n"
                             "Operating Margin: 10,0 %\n"
                             "\n"
                             "Superimposed Backpressure: 0,00 bar(g)\n"
                             "Built-up Backpressure: 0,00 bar(g)\n"
                             "Total Backpressure: 0,0 % of set (≈)\n"
                             "\n"
                             "Orifice: D  (A=0,110 in²)\n"
                             "Service: Gas/Vapor\n"
                             "Rough Capacity (gas) ṁ: ~427 kg/h  (VERY rough)\n"
                             "\n"
                             "Warning: This screen is not full API 520/521 sizing. It is for field checks and quick comparison.\n"_qs;
    EXPECT_EQ(screen->resultText(), expected);
    EXPECT_TRUE(testing_ui::showsText(screen, expected));
}

TEST_F(PsvScreenTest, TagNotesServiceAndLetterReachTheText)
{
    // The blanks around the tag, and below the blanks and line break around the notes, must be
    // gone from the text.
    type(u"Tag / Equipment"_qs, u"  PSV-7 "_qs);
    pick(u"Service"_qs, u"Liquid"_qs);
    tab(u"Orifice"_qs);
    // The service decides which capacity inputs are offered: a liquid hides k and shows the
    // density. isVisibleTo asks about visibility relative to the page, so the answer does not need
    // the page itself to be on display.
    EXPECT_FALSE(edit(u"k (Cp/Cv)"_qs)->isVisibleTo(screen));
    ASSERT_TRUE(edit(u"Liquid Density"_qs)->isVisibleTo(screen));
    tab(u"Notes"_qs);
    notes()->setPlainText(u" chatter seen \n"_qs);
    calculate();
    const QString text = screen->resultText();
    EXPECT_TRUE(text.contains(u"--\nTAG: PSV-7\n\n"_qs));
    // A liquid is reported as a volume flow in m³/h, the other branch below as a mass flow in
    // kg/h.
    EXPECT_TRUE(text.contains(u"Service: Liquid\nRough Capacity (liquid) Q: ~2,24 m³/h  (VERY rough)\n"_qs));
    EXPECT_TRUE(text.endsWith(u"comparison.\n\nNote: chatter seen\n"_qs));

    tab(u"Orifice"_qs);
    pick(u"Orifice"_qs, u"T"_qs);
    pick(u"Service"_qs, u"Gas/Vapor"_qs);
    calculate();
    // The capacity grows in proportion to the area: letter T has 16.0 in² against 0.110 for D,
    // about 145.45 times as much, which takes the unrounded 426.74 kg/h to 62072.
    EXPECT_TRUE(screen->resultText().contains(u"Orifice: T  (A=16,000 in²)\n"_qs));
    EXPECT_TRUE(screen->resultText().contains(u"~62072 kg/h"_qs));
}

TEST_F(PsvScreenTest, MessagesForMissingAndInvalidInput)
{
    type(u"Blowdown"_qs, QString());
    calculate();
    EXPECT_EQ(screen->resultText(), u"Please fill Set/Operating/Accumulation/Blowdown fields.");
    type(u"Blowdown"_qs, u"7"_qs);
    // -2 bar(g) is below vacuum as well as below atmosphere. The result then gives the general
    // message, while the field names the atmospheric limit. A value between vacuum and atmosphere
    // puts the atmospheric message in both places.
    type(u"Set Pressure"_qs, u"-2"_qs);
    calculate();
    EXPECT_EQ(screen->resultText(), u"Pressure values are invalid.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), u"The set pressure cannot be below atmospheric pressure.");
    // Not a finite number: refused under the field, and said in the result.
    type(u"Set Pressure"_qs, u"1e400"_qs);
    calculate();
    EXPECT_EQ(screen->resultText(), u"Set Pressure: Must be a valid number.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), u"Must be a valid number.");
    tab(u"Orifice"_qs);
    type(u"k (Cp/Cv)"_qs, u"NaN"_qs);
    // The set pressure is put right before calculating, so that k is the one value left to refuse.
    // Its old message has to go with this calculation, as the last check of the group shows.
    type(u"Set Pressure"_qs, u"10"_qs);
    calculate();
    EXPECT_EQ(screen->resultText(), u"k (Cp/Cv): Must be a valid number.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"k (Cp/Cv)"_qs), u"Must be a valid number.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), QString());
    // A decimal point is accepted here and a decimal comma two steps later, although results are
    // written with a comma.
    type(u"k (Cp/Cv)"_qs, u"1.30"_qs);
    tab(u"Quick Check"_qs);
    type(u"Set Pressure"_qs, u"10,0"_qs);
    calculate();
    EXPECT_TRUE(screen->resultText().startsWith(u"• Operating/Set: Good"_qs));
}

TEST_F(PsvScreenTest, CopyRecalculatesAndAlwaysConfirms)
{
    type(u"Set Pressure"_qs, QString());
    // Calculate is not pressed in this test, so what reaches the clipboard comes from the
    // calculation that Copy makes itself. A refusal is copied and confirmed just like a report.
    ASSERT_TRUE(press(screen, u"Copy"_qs));
    EXPECT_EQ(clipboard.text(), u"Please fill Set/Operating/Accumulation/Blowdown fields.");
    EXPECT_EQ(takeSnack(), u"Report copied to clipboard.");
    type(u"Set Pressure"_qs, u"10"_qs);
    ASSERT_TRUE(press(screen, u"Copy"_qs));
    // Copy also refreshes the result on the page, so the two texts cannot drift apart after an
    // edit.
    EXPECT_EQ(clipboard.text(), screen->resultText());
    EXPECT_TRUE(clipboard.text().contains(u"12,013"_qs));
    EXPECT_EQ(takeSnack(), u"Report copied to clipboard.");
}

TEST_F(PsvScreenTest, ResultKeepsItsLanguageUntilTheNextCalculation)
{
    calculate();
    const QString english = screen->resultText();
    switchLanguage(u"tr"_qs);
    // The result is kept as finished text and not put together again on a switch, unlike the
    // labels around it.
    EXPECT_EQ(screen->resultText(), english);
    EXPECT_TRUE(testing_ui::showsText(screen, english));
    // The button is looked up by its Turkish label, since the calculate helper knows the English
    // one. The new calculation then writes the text in the current language.
    ASSERT_TRUE(press(screen, AppLocalizations::of().psv_msg_34()));
    EXPECT_NE(screen->resultText(), english);
    EXPECT_TRUE(screen->resultText().contains(AppLocalizations::of().psv_msg_30()));
}

// The hidden tabs are built when first shown: one built after a switch reads in that language, and
// keeps its values and follows the next switch like the others.
TEST_F(PsvScreenTest, TabsBuiltAfterASwitchReadInItsLanguage)
{
    switchLanguage(u"tr"_qs);
    // This is the first time the tab is opened, so it is built while Turkish is active.
    tab(AppLocalizations::of().psv_msg_38());
    EXPECT_TRUE(testing_ui::showsText(screen, AppLocalizations::of().psv_msg_53()));
    // The value goes in under the Turkish label and is read back under the English one, which
    // shows that the switch relabels the field without replacing its content.
    type(AppLocalizations::of().psv_msg_55(), u"3"_qs);
    switchLanguage(u"en"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, u"Orifice / Capacity (Very Rough)"_qs));
    // Stops the test if the field was not found, as the next line dereferences the pointer.
    ASSERT_TRUE(edit(u"k (Cp/Cv)"_qs));
    EXPECT_EQ(edit(u"k (Cp/Cv)"_qs)->text(), u"3");
    // The notes tab is first built after two switches and must read in the latest language.
    tab(u"Notes"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen, u"Field Notes"_qs));
}

TEST_F(PsvScreenTest, PdfPrintsTheScreensCalculation)
{
    calculate();
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs().last().name, QString());
    EXPECT_EQ(poppler::pageSize(printer.jobs().last().bytes), u"595 x 842");
    const QString text = pdfText();
    // An empty tag prints as a dash, while empty notes leave out their whole section. The valve
    // type prints as the short word conventional and not as the entry of the drop-down.
    for (const QString &expected : {u"PSV / Relief Field Check"_qs, u"Tag / Equipment —"_qs,
                                    u"Set Pressure 10,00 bar(g)"_qs, u"Operating Pressure 9,00 bar(g)"_qs,
                                    u"Accumulation 10,00 %"_qs, u"Blowdown 7,00 %"_qs, u"Type conventional"_qs,
                                    u"12,013 bar(a)"_qs, u"10,313 bar(a)"_qs, u"Super: 0,00 / Built: 0,00 bar(g)"_qs,
                                    u"Orifice: D (A=0,110 in²)"_qs, u"Estimated capacity: ~427 kg/h"_qs})
        EXPECT_TRUE(text.contains(expected)) << qPrintable(expected) << "\n" << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Warning: This screen is not full API 520/521 sizing."_qs));
    EXPECT_FALSE(text.contains(u"Field Notes"_qs));
    // The print time differs from run to run, so just its pattern is matched.
    EXPECT_TRUE(text.contains(QRegularExpression(u"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"_qs)));
    // The screen's result text is left as it was.
    EXPECT_TRUE(screen->resultText().contains(u"~427 kg/h"_qs));
}

TEST_F(PsvScreenTest, PdfUsesTheLimitsAndOptionsOfTheScreen)
{
    tab(u"Backpressure"_qs);
    type(u"Superimposed Backpressure"_qs, u"1"_qs);
    type(u"Built-up Backpressure"_qs, u"2"_qs);
    tab(u"Orifice"_qs);
    // A k of 3 lies above the 1.67 to which the model limits it. The page and the document
    // therefore agree on the capacity only if both apply that limit.
    type(u"k (Cp/Cv)"_qs, u"3"_qs);
    tab(u"Quick Check"_qs);
    pick(u"Type"_qs, u"Pilot Operated"_qs);
    type(u"Tag / Equipment"_qs, u"PSV-9"_qs);
    // Notes made of blanks alone count as none, so the document must not carry their heading.
    notes()->setPlainText(u"   "_qs);
    calculate();
    const QString shown = screen->resultText();
    // Cuts the figure out of the page's text: what follows "ṁ: ", up to the next space, for
    // example "~427" from "~427 kg/h". The document is compared with what the page shows and not
    // with a number fixed here.
    const QString capacity = shown.section(u"ṁ: "_qs, 1).section(u' ', 0, 0);
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"Estimated capacity: "_qs + capacity)) << qPrintable(capacity) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"Super: 1,00 / Built: 2,00 bar(g)"_qs));
    EXPECT_TRUE(text.contains(u"Type pilot"_qs));
    EXPECT_TRUE(text.contains(u"PSV-9"_qs));
    EXPECT_FALSE(text.contains(u"Field Notes"_qs));

    notes()->setPlainText(u" line one "_qs);
    // Printed without another calculation in between, so the document takes the notes as they
    // stand at the press.
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_TRUE(pdfText().contains(u"Field Notes\nline one"_qs)) << qPrintable(pdfText());
}

// The document needs the set and the operating pressure: without either, or with a value
// refused, it is not made and the page says why. A missing accumulation or blowdown reads "—" in
// it and counts as 0.
TEST_F(PsvScreenTest, PdfStopsWhereTheCalculationStops)
{
    type(u"Operating Pressure"_qs, QString());
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    // The PDF action reports through the snack and leaves the result text alone, so that text
    // stays empty through the whole test.
    EXPECT_EQ(takeSnack(), u"Please fill Set/Operating/Accumulation/Blowdown fields.");
    type(u"Operating Pressure"_qs, u"9"_qs);
    type(u"Set Pressure"_qs, u"-2"_qs);
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_EQ(takeSnack(), u"Pressure values are invalid.");
    // Both refusals have to come before the printer is involved, so there is neither a job nor a
    // dialog.
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_TRUE(printer.dialogs().isEmpty());
    EXPECT_EQ(screen->resultText(), QString());

    type(u"Set Pressure"_qs, u"10"_qs);
    type(u"Accumulation"_qs, QString());
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    ASSERT_EQ(printer.jobs().size(), 1);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"Accumulation — %"_qs)) << qPrintable(text);
    // With the accumulation counted as 0 the relieving pressure is the set pressure itself: 10 +
    // 1.01325 = 11.01325 bar(a).
    EXPECT_TRUE(text.contains(u"11,013 bar(a)"_qs)) << qPrintable(text);
    EXPECT_EQ(screen->resultText(), QString());
}

TEST_F(PsvScreenTest, PdfInArabicHasItsLabels)
{
    switchLanguage(u"ar"_qs);
    ASSERT_TRUE(press(screen, AppLocalizations::of().psv_btn_pdf()));
    ASSERT_EQ(printer.jobs().size(), 1);
    // The figure keeps its Western digits and decimal comma in an Arabic document. It is there
    // although Calculate was not pressed, because the PDF action computes for itself.
    EXPECT_TRUE(pdfText().contains(u"12,013"_qs));
}

// A set pressure below atmosphere is refused under its field, for the result, the copy and the
// PDF alike, in place of a relieving pressure below it.
TEST_F(PsvScreenTest, SetPressureBelowAtmosphereIsRefusedUnderItsField)
{
    const QString refused = u"The set pressure cannot be below atmospheric pressure."_qs;
    type(u"Set Pressure"_qs, u"0,5"_qs);
    // Changing the unit keeps the typed number. If 0,5 bar(g) were converted to 1.51325 bar(a), it
    // would lie above atmosphere and nothing would be refused.
    pick(u"Unit: Set Pressure"_qs, u"bar(a)"_qs);
    calculate();
    EXPECT_EQ(screen->resultText(), refused);
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), refused);
    // This is the figure the formula would give: (0.5 − 1.01325) × 1.10 + 1.01325 = 0.448675, less
    // than the set pressure it starts from.
    EXPECT_FALSE(testing_ui::showsText(screen, u"Relieving Pressure: 0,449 bar(a)"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_EQ(takeSnack(), refused);
    EXPECT_TRUE(printer.jobs().isEmpty());
    ASSERT_TRUE(press(screen, u"Copy"_qs));
    EXPECT_EQ(clipboard.text(), refused);
    takeSnack();

    // The message follows a language switch; the next calculation takes it away.
    switchLanguage(u"de"_qs);
    EXPECT_EQ(screen_test::errorUnder(screen, AppLocalizations::of().psv_msg_8()),
              AppLocalizations::of().psv_set_below_atm());
    switchLanguage(u"en"_qs);
    type(u"Set Pressure"_qs, u"1,1"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), QString());
    // 1.1 bar(a) is 0.08675 bar(g). The operating pressure is still 9 bar(g), so the ratio is 9 /
    // 0.08675 = 103.746, or 10374,6 %.
    EXPECT_TRUE(screen->resultText().startsWith(u"• Operating/Set: Risky  (Op/Set=10374,6%)\n"_qs));
    EXPECT_TRUE(screen->resultText().contains(u"Relieving Pressure: 1,109 bar(a)\nReseat (Approx): 1,094 bar(a)\n"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(pdfText().contains(u"1,109 bar(a)"_qs)) << qPrintable(pdfText());

    // At atmosphere it computes: no gauge set pressure to divide by, so no operating ratio and
    // the backpressure counts as none.
    type(u"Set Pressure"_qs, u"1,01325"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), QString());
    EXPECT_TRUE(screen->resultText().startsWith(u"• Operating/Set: Info  (Op/Set=—%)\n"_qs)) << qPrintable(screen->resultText());
    EXPECT_TRUE(screen->resultText().contains(u"• Backpressure: Info  (BP≈0,0%)\n"_qs));
    EXPECT_TRUE(screen->resultText().contains(u"Operating Margin: — %\n"_qs));
    EXPECT_TRUE(screen->resultText().contains(u"Relieving Pressure: 1,013 bar(a)\n"_qs));
}

TEST_F(PsvScreenTest, NegativeAccumulationAndBlowdownAreRefusedUnderTheirFields)
{
    type(u"Accumulation"_qs, u"-5"_qs);
    type(u"Blowdown"_qs, u"-2"_qs);
    calculate();
    // Both fields are marked in one pass, but the result has room for one message, and the
    // accumulation comes first.
    EXPECT_EQ(screen->resultText(), u"The accumulation cannot be negative.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Accumulation"_qs), u"The accumulation cannot be negative.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Blowdown"_qs), u"The blowdown cannot be negative.");
    EXPECT_EQ(screen_test::errorUnder(screen, u"Set Pressure"_qs), QString());
    type(u"Accumulation"_qs, u"10"_qs);
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_EQ(takeSnack(), u"The blowdown cannot be negative.");
    // The PDF action checks the inputs again and updates the marks too: the corrected accumulation
    // loses its message without a press on Calculate.
    EXPECT_EQ(screen_test::errorUnder(screen, u"Accumulation"_qs), QString());
    EXPECT_TRUE(printer.jobs().isEmpty());
}

// A blowdown that puts the reseat below vacuum, an operating pressure below atmosphere and a Cd
// that is not above 0 are refused under their fields, in the page's language; the result, the
// copy and the PDF action say so in place of a reseat below vacuum, a negative Op/Set or a
// negative capacity.
TEST_F(PsvScreenTest, ValuesOutsideTheFormulasAreRefusedUnderTheirFields)
{
    // The limit follows from the set pressure: the reseat reaches 0 bar(a) at (10 + 1.01325) / 10
    // = 110.1325 %. Another set pressure gives another number in this message.
    const QString blowdown = u"Must be less than 110,1325 %."_qs;
    type(u"Blowdown"_qs, u"150"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Blowdown"_qs), blowdown);
    EXPECT_EQ(screen->resultText(), u"Blowdown: "_qs + blowdown);
    EXPECT_FALSE(screen->resultText().contains(u"Caution"_qs));
    ASSERT_TRUE(press(screen, u"Copy"_qs));
    EXPECT_EQ(clipboard.text(), u"Blowdown: "_qs + blowdown);
    // Takes the confirmation of the copy, so that the next snack read is the one from the PDF
    // action.
    takeSnack();
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    EXPECT_EQ(takeSnack(), u"Blowdown: "_qs + blowdown);
    EXPECT_TRUE(printer.jobs().isEmpty());

    // An operating pressure under vacuum (vacuum service) is judged; at or below 0 bar absolute
    // it is refused.
    type(u"Blowdown"_qs, u"7"_qs);
    type(u"Operating Pressure"_qs, u"-0,5"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Blowdown"_qs), QString());
    EXPECT_EQ(screen_test::errorUnder(screen, u"Operating Pressure"_qs), QString());
    // The ratio is −0.5 / 10 = −5 %, and the margin is 100 − (−5) = 105 %.
    EXPECT_TRUE(screen->resultText().startsWith(u"• Operating/Set: Good  (Op/Set=-5,0%)\n"_qs)) << qPrintable(screen->resultText());
    EXPECT_TRUE(screen->resultText().contains(u"Operating Pressure: -0,50 bar(g)\n"_qs));
    EXPECT_TRUE(screen->resultText().contains(u"Operating Margin: 105,0 %\n"_qs));
    pick(u"Unit: Operating Pressure"_qs, u"bar(a)"_qs);
    type(u"Operating Pressure"_qs, u"0,5"_qs);
    calculate();
    // 0.5 bar(a) is −0.51325 bar(g), which over 10 gives −5,1 %.
    EXPECT_TRUE(screen->resultText().startsWith(u"• Operating/Set: Good  (Op/Set=-5,1%)\n"_qs)) << qPrintable(screen->resultText());
    type(u"Operating Pressure"_qs, u"0"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Operating Pressure"_qs), u"Must be greater than zero.");
    EXPECT_EQ(screen->resultText(), u"Pressure values are invalid.");
    pick(u"Unit: Operating Pressure"_qs, u"psi(g)"_qs);
    type(u"Operating Pressure"_qs, u"-15"_qs);
    calculate();
    // The bound is stated in the unit picked: vacuum is zero in an absolute unit and about
    // −14.6959 in psi(g).
    EXPECT_EQ(screen_test::errorUnder(screen, u"Operating Pressure"_qs), u"Must be greater than -14,6959 psi(g).");
    EXPECT_EQ(screen->resultText(), u"Pressure values are invalid.");
    pick(u"Unit: Operating Pressure"_qs, u"bar(g)"_qs);
    type(u"Operating Pressure"_qs, u"9"_qs);

    tab(u"Orifice"_qs);
    const QString cd = u"Cd (coefficient of discharge)"_qs;
    type(cd, u"-1"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, u"Operating Pressure"_qs), QString());
    EXPECT_EQ(screen_test::errorUnder(screen, cd), u"Must be greater than zero.");
    EXPECT_EQ(screen->resultText(), cd + u": Must be greater than zero."_qs);
    switchLanguage(u"de"_qs);
    const AppLocalizations &de = AppLocalizations::of();
    // The mark is translated on the switch without a new calculation, and it uses the shared
    // wording of the rule for positive values.
    EXPECT_EQ(screen_test::errorUnder(screen, de.psv_msg_54()), ui::ruleMessage(de, core::FieldRule::positive()));
    switchLanguage(u"en"_qs);

    type(cd, u"0,62"_qs);
    calculate();
    EXPECT_EQ(screen_test::errorUnder(screen, cd), QString());
    EXPECT_TRUE(screen->resultText().contains(u"Rough Capacity (gas) ṁ: ~"_qs));
    EXPECT_FALSE(screen->resultText().contains(u"~-"_qs));
    ASSERT_TRUE(press(screen, u"PDF Report"_qs));
    // One job in all: the PDF press with the refused blowdown, earlier in this test, must not have
    // left one.
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(pdfText().contains(u"10,313 bar(a)"_qs)) << qPrintable(pdfText());
}
