/*
 * Tests the string cable page from typed fields to its report and PDF. The drop is 2 × length ×
 * string current × strings × resistance per metre; the defaults give 2 × 30 × 10.5 × 0.00741 =
 * 4.67 V on 2.5 mm². Calculate takes the smallest of eight sizes within the limit, or the largest
 * if none fits, and gives a haptic pulse. The size table, the field errors and the input lines of
 * the report follow the live fields, while the result figures and the note stay as calculated
 * until the next Calculate, which removes them if it refuses the input.
 */
#include "screens/green_energy/pv_dc_cable_string_screen.h"

#include "pdf/poppler.h"
#include "platform/haptics.h"
#include "platform/pdf_preview.h"
#include "pv_test_support.h"
#include "ui/frame/app_bar.h"

#include <QComboBox>

namespace {

using Pulse = platform::Haptics::Pulse;

const QString kImp = u"String current (Imp)"_qs;
const QString kVmpp = u"String voltage (Vmpp)"_qs;
const QString kParallel = u"Parallel strings"_qs;
const QString kLength = u"Cable length (one-way)"_qs;
const QString kLimit = u"Allowed voltage drop"_qs;

class PvDcStringTest : public pv_test::PvScreenTest
{
protected:
    PvDcCableStringScreen *screen() const { return static_cast<PvDcCableStringScreen *>(m_screen.get()); }
    void calc() { press(u"Calculate"_qs); }
    // activated() is emitted by hand because setCurrentIndex() does not send it; without it the
    // page would not get the signal a user's choice sends.
    void conductor(int index)
    {
        auto *combo = testing_ui::find<QComboBox>(m_screen.get(), u"Conductor"_qs);
        ASSERT_TRUE(combo);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        testing_ui::settle();
    }

    // Declared before m_scopedHaptics, which is built from it: members are destroyed in reverse
    // order, so the fake outlives the object that refers to it.
    platform::FakeHaptics m_haptics;
    platform::ScopedHaptics m_scopedHaptics{m_haptics};
};

} // namespace

TEST_F(PvDcStringTest, ExamplesOfTheTool)
{
    struct Case
    {
        int conductor;
        std::vector<std::pair<QString, QString>> typed;
        QStringList values;
        QList<int> table;
        Pulse pulse;
    };
    // Parentheses are needed: (8, 1) is eight entries of 1, while braces would make a list of the
    // two numbers 8 and 1.
    const QList<int> allPass(8, 1);
    // In the tables 1 marks a size within the limit and 0 one beyond it, smallest size first. In
    // the third case the limit is 1 % of 550 V = 5.5 V, which 35 mm² meets with 5.28 V. In the
    // fourth it is 2.75 V and even 50 mm² drops 4.88 V, so the largest size is named and the pulse
    // is Medium.
    const Case cases[] = {
        {0, {}, {u"2.5 mm²"_qs, u"4.67 V"_qs, u"0.85 %"_qs, u"49.0 W"_qs}, allPass, Pulse::Light},
        {1, {}, {u"2.5 mm²"_qs, u"7.52 V"_qs, u"1.37 %"_qs, u"78.9 W"_qs}, allPass, Pulse::Light},
        {0, {{kParallel, u"4"_qs}, {kLength, u"120"_qs}, {kLimit, u"1"_qs}},
         {u"35.0 mm²"_qs, u"5.28 V"_qs, u"0.96 %"_qs, u"221.8 W"_qs}, {0, 0, 0, 0, 0, 0, 1, 1}, Pulse::Light},
        {0, {{kParallel, u"2"_qs}, {kLength, u"300"_qs}, {kLimit, u"0.5"_qs}},
         {u"50.0 mm²"_qs, u"4.88 V"_qs, u"0.89 %"_qs, u"102.4 W"_qs}, {0, 0, 0, 0, 0, 0, 0, 0}, Pulse::Medium},
        // 2.5 strings count as 3, 0.4 as 1.
        {0, {{kParallel, u"2.5"_qs}}, {u"6.0 mm²"_qs, u"5.82 V"_qs, u"1.06 %"_qs, u"183.4 W"_qs}, {0, 0, 1, 1, 1, 1, 1, 1},
         Pulse::Light},
        {0, {{kParallel, u"0.4"_qs}}, {u"2.5 mm²"_qs, u"4.67 V"_qs, u"0.85 %"_qs, u"49.0 W"_qs}, allPass, Pulse::Light},
        // A drop exactly at the limit meets it: 7.41 V of 741 V.
        {0, {{kImp, u"10"_qs}, {kVmpp, u"741"_qs}, {kLength, u"50"_qs}, {kLimit, u"1"_qs}},
         {u"2.5 mm²"_qs, u"7.41 V"_qs, u"1.00 %"_qs, u"74.1 W"_qs}, allPass, Pulse::Light},
        // A comma and a blank inside a number.
        {0, {{kVmpp, u"1 100"_qs}, {kLimit, u"0,4"_qs}}, {u"4.0 mm²"_qs, u"2.90 V"_qs, u"0.26 %"_qs, u"30.5 W"_qs},
         {0, 1, 1, 1, 1, 1, 1, 1}, Pulse::Light},
    };
    for (const Case &c : cases) {
        open<PvDcCableStringScreen>();
        EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
        conductor(c.conductor);
        for (const auto &[field, text] : c.typed)
            type(field, text);
        // Empties the same object in place, so that the check below counts the pulses of this
        // calculation and none from the typing before it.
        m_haptics = {};
        calc();
        EXPECT_EQ(screen()->resultValues(), c.values) << screen()->resultValues().join(u" | "_qs).toStdString();
        EXPECT_EQ(screen()->tableStates(), c.table);
        EXPECT_EQ(m_haptics.pulses(), QList<Pulse>{c.pulse});
        // A note is present exactly in the cases that miss the limit, the ones with the Medium
        // pulse.
        EXPECT_EQ(screen()->note().isEmpty(), c.pulse == Pulse::Light);
        EXPECT_TRUE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
    }
}

TEST_F(PvDcStringTest, TableRowsAndTheirLiveInputs)
{
    open<PvDcCableStringScreen>();
    type(kParallel, u"2"_qs);
    type(kLength, u"300"_qs);
    type(kLimit, u"0.5"_qs);
    calc();
    EXPECT_TRUE(shows(u"⚠ Voltage drop target was not met. Use a larger cross-section, parallel cable, or a shorter run."_qs));
    const QStringList rows = screen()->tableRows();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows.last(), u"50.0 mm² | Drop: 4.88 V (0.89%) • Loss: 102.4 W"_qs);
    // An empty limit lets every row pass; the result card keeps the calculation's numbers.
    type(kLimit, QString());
    // The error appears without another Calculate, which would have removed the result checked
    // below.
    EXPECT_EQ(errorOf(kLimit), u"Required"_qs);
    conductor(1);
    EXPECT_EQ(screen()->tableStates(), QList<int>(8, 1));
    EXPECT_EQ(screen()->resultValues()[0], u"50.0 mm²"_qs);
    // The row is worked out anew for the chosen conductor, so the loss on 50 mm² rises from 102.4
    // W to 164.9 W while the card above keeps its size.
    EXPECT_TRUE(screen()->tableRows().last().contains(u"Loss: 164.9 W"_qs)) << screen()->tableRows().last().toStdString();
    // A field past the range of numbers shows no marks.
    type(kLength, u"Infinity"_qs);
    // -1 is the third state, neither met nor missed, used when a row has no finite numbers to
    // compare.
    EXPECT_EQ(screen()->tableStates(), QList<int>(8, -1));
    EXPECT_EQ(screen()->tableRows().first(), u"2.5 mm² | Drop: - V (-%) • Loss: - W"_qs);
}

TEST_F(PvDcStringTest, RefusedFieldsRemoveTheResults)
{
    struct Case
    {
        QString field;
        QString text;
        QString message;
    };
    // Zero and negative values count as missing on this page, and so does NaN; Infinity and 1e400
    // get the message for values out of range.
    const Case cases[] = {
        {kImp, u""_qs, u"Required"_qs},        {kVmpp, u"abc"_qs, u"Required"_qs},   {kParallel, u"0"_qs, u"Required"_qs},
        {kLength, u"-3"_qs, u"Required"_qs},   {kLimit, u"NaN"_qs, u"Required"_qs},  {kImp, u"Infinity"_qs, u"Invalid"_qs},
        {kVmpp, u"1e400"_qs, u"Invalid"_qs},
    };
    for (const Case &c : cases) {
        open<PvDcCableStringScreen>();
        calc();
        // Makes sure there is a result to lose before the field is spoilt.
        ASSERT_TRUE(screen()->result());
        type(c.field, c.text);
        // Checked before the second calc(), so the message has to come from the edit itself.
        EXPECT_EQ(errorOf(c.field), c.message) << c.text.toStdString();
        m_haptics = {};
        calc();
        EXPECT_FALSE(screen()->result()) << c.text.toStdString();
        EXPECT_EQ(snack(), u"There are missing/invalid inputs. Please check the fields."_qs);
        EXPECT_FALSE(testing_ui::find<QPushButton>(m_screen.get(), u"Copy"_qs)->isVisible());
        EXPECT_TRUE(m_haptics.pulses().isEmpty());
    }
    // A drop past the range of numbers.
    open<PvDcCableStringScreen>();
    // 1e308 passes as a field value, but twice that length already exceeds a double, so the error
    // is set by the calculation.
    type(kLength, u"1e308"_qs);
    calc();
    EXPECT_FALSE(screen()->result());
    EXPECT_EQ(errorOf(kLength), u"Invalid"_qs);
}

TEST_F(PvDcStringTest, ReportCopyAndShare)
{
    open<PvDcCableStringScreen>();
    type(kParallel, u"2"_qs);
    type(kLength, u"300"_qs);
    type(kLimit, u"0,5"_qs);
    calc();
    // Retyped after the calculation: the report quotes the inputs as they stand in the fields,
    // which explains the double blank before 10.5 and the comma in 0,5 below. The result lines
    // still come from calc().
    type(kImp, u" 10.5"_qs);
    const QString expected = u"PV DC Cable (String) Sizing\n—\nString current:  10.5 A\nString voltage: 550 V\n"
                             u"Parallel strings: 2\nConductor: Copper\nLength (one-way): 300 m\n"
                             u"Allowed voltage drop: 0,5 %\n—\nSuggested cross-section: 50.0 mm²\n"
                             u"Voltage drop: 4.88 V\nVoltage drop (%): 0.89 %\nPower loss: 102.4 W\n—\n"
                             u"⚠ Voltage drop target was not met. Use a larger cross-section, parallel cable, or a "
                             u"shorter run.\n\nNote: On DC side, a 1–1.5% drop is commonly targeted."_qs;
    EXPECT_EQ(screen()->reportText(), expected);
    press(u"Copy"_qs);
    EXPECT_EQ(m_clipboard.text(), expected);
    EXPECT_EQ(snack(), u"Report copied to clipboard"_qs);
    press(u"Share"_qs);
    ASSERT_EQ(m_share.texts().size(), 1);
    EXPECT_EQ(m_share.texts()[0].subject, u"PV DC Cable"_qs);
}

TEST_F(PvDcStringTest, PdfOpensInAPreviewThatPrintsAndShares)
{
    open<PvDcCableStringScreen>();
    calc();
    std::unique_ptr<ui::ToolScreen> preview;
    // The page only asks for the preview to be pushed; the handler stands in for the navigation
    // and takes ownership of it.
    QObject::connect(m_screen.get(), &ui::ToolScreen::pushRequested, m_screen.get(),
                     [&preview](ui::ToolScreen *page) { preview.reset(page); });
    press(u"PDF"_qs);
    ASSERT_TRUE(preview);
    // Shown for real, because isVisible() is false for any child of a hidden window and the check
    // on the combo box below would prove nothing.
    preview->resize(420, 900);
    preview->show();
    testing_ui::settle();
    EXPECT_EQ(preview->findChild<ui::AppBar *>()->title(), u"PDF"_qs);
    auto *pdfPreview = preview->findChild<platform::PdfPreview *>();
    ASSERT_TRUE(pdfPreview);
    EXPECT_EQ(pdfPreview->pageCount(), 1);
    EXPECT_FALSE(pdfPreview->findChild<QComboBox *>()->isVisible());
    // The paper depends on the region of the machine running the test, so the expected format and
    // margin are chosen the same way instead of being fixed to A4.
    const bool letter = platform::PdfPreview::regionPaper(QLocale::system().territory())
                        == platform::PdfPreview::Paper::Letter;
    EXPECT_EQ(pdfPreview->format(), letter ? pdf::PageFormat::letter().withMargins(72)
                                           : pdf::PageFormat::a4().withMargins(2 * pdf::kCm));

    ASSERT_TRUE(pdfPreview->share().shared());
    ASSERT_EQ(m_print.shared().size(), 1);
    EXPECT_EQ(m_print.shared()[0].fileName, u"document.pdf"_qs);
    const QByteArray &bytes = m_print.shared()[0].bytes;
    const QStringList lines = poppler::lines(bytes);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), u"PV DC Cable (String) Sizing"_qs);
    EXPECT_EQ(lines.last(), u"Note: On DC side, a 1–1.5% drop is commonly targeted."_qs);
    EXPECT_TRUE(lines.contains(u"Power loss: 49.0 W"_qs));
    const std::vector<poppler::Word> words = poppler::words(bytes);
    const poppler::Word *first = poppler::find(words, u"PV"_qs);
    ASSERT_TRUE(first);
    // The text starts 24 points inside the page margin: 72 + 24 = 96 on Letter. The tolerance
    // covers the space a glyph leaves at its left edge.
    EXPECT_NEAR(first->xMin, (letter ? 72 : 2 * pdf::kCm) + 24, 1.5);

    // Printing lays the document out again for the dialog's paper, as a job without a name.
    m_print.setOfferedFormat(pdf::PageFormat::a4().withMargins(10));
    pdfPreview->print();
    ASSERT_EQ(m_print.jobs().size(), 1);
    EXPECT_EQ(m_print.jobs()[0].name, QString());
    const std::vector<poppler::Word> printedWords = poppler::words(m_print.jobs()[0].bytes);
    const poppler::Word *printed = poppler::find(printedWords, u"PV"_qs);
    ASSERT_TRUE(printed);
    // The dialog's margin of 10 plus the same 24 gives 34; the preview's own margin would put the
    // word much further in.
    EXPECT_NEAR(printed->xMin, 34, 1.5);
}

TEST_F(PvDcStringTest, NoteKeepsTheLanguageOfItsCalculation)
{
    open<PvDcCableStringScreen>();
    // The inputs have to miss the limit, 0.89 % against 0.5 %, because a met target leaves the
    // note empty.
    type(kParallel, u"2"_qs);
    type(kLength, u"300"_qs);
    type(kLimit, u"0.5"_qs);
    calc();
    const QString note = screen()->note();
    pv_test::setLanguage(u"ru"_qs);
    m_screen->retranslate();
    // The note is stored as text when calculated, so it stays in the old language while the
    // report's title follows the new one.
    EXPECT_EQ(screen()->note(), note);
    EXPECT_TRUE(screen()->reportText().startsWith(AppLocalizations::of().pv_dc_string_report_title().trimmed()));
    // A new calculation writes the note again, now in the current language.
    press(AppLocalizations::of().pv_dc_string_btn_calc());
    EXPECT_EQ(screen()->note(), AppLocalizations::of().pv_dc_string_note_not_met());
}
