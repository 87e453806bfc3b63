/*
 * Drives the valve leakage page through its widgets: fields and drop-downs are found by their
 * visible label, buttons are pressed, and the shown texts or the printed document are read back.
 * Calculate turns the fields into a limit and a verdict; typing leaves that result standing, a
 * change of standard or class removes it, and an export judges it again if it is there. The
 * language catalogue is shared state, so the fixture sets English before it builds the page and
 * Turkish after. Reports go to a fake print service, whose PDF bytes are examined as lines, words
 * and pixels.
 */
#include "app/navigator.h"
#include "app/velmora_app.h"
#include "l10n/loader.h"
#include "l10n/localization_controller.h"
#include "pdf/poppler.h"
#include "platform/font_source.h"
#include "platform/print_service.h"
#include "screens/measurement/valve_leakage_screen.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/layout/card.h"
#include "ui/text/fit_label.h"
#include "ui/fields/drop_down.h"
#include "ui/page/result_row.h"
#include "ui/fields/text_field.h"
#include "ui/theme/theme.h"

#include "ui/fields/field_length.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using testing_ui::press;
using testing_ui::showsText;
using testing_ui::typeInto;

namespace {

// Replaces the catalogue that AppLocalizations::of() reads. A page that already exists needs
// retranslate() afterwards, as the language tests below do.
void useLanguage(const char *code)
{
    l10n::installCatalogue(lookupAppLocalizations(Locale(QString::fromLatin1(code))));
}

class ValveLeakageScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language comes before the page is built, because the helpers look widgets up by
        // their English labels.
        useLanguage("en");
        screen = std::make_unique<ValveLeakageScreen>();
        screen->resize(1000, 1400);
        screen->show();
    }
    void TearDown() override
    {
        // The page goes first, so that no live widget is left when the catalogue changes. The
        // catalogue outlives the fixture and would otherwise stay in the last language used.
        screen.reset();
        useLanguage("tr");
    }

    QWidget *page() { return screen.get(); }
    // A failed ASSERT inside a helper leaves the helper and not the test, so the test runs on with
    // the field unchanged. The field's name in the message tells which step was the first to fail.
    void type(const QString &field, const QString &text) { ASSERT_TRUE(typeInto(page(), field, text)) << field.toStdString(); }
    void choose(const QString &dropDown, const QString &entry)
    {
        ASSERT_TRUE(testing_ui::choose(page(), dropDown, entry)) << dropDown.toStdString();
    }
    QString chosen(const QString &dropDown) { return testing_ui::find<QComboBox>(page(), dropDown)->currentText(); }
    QString field(const QString &name) { return testing_ui::find<QLineEdit>(page(), name)->text(); }
    bool fieldShown(const QString &name)
    {
        QLineEdit *e = testing_ui::find<QLineEdit>(page(), name);
        // Visibility is asked relative to the page, so it does not depend on the window being
        // mapped. A field that does not exist and one that is hidden both count as not shown.
        return e && e->isVisibleTo(page());
    }
    // Bound to the English label; tests in another language press the button by its translated
    // text instead.
    void calculate() { ASSERT_TRUE(press(page(), u"CALCULATE"_qs)); }
    // The value shown beside a result label, or nothing while the results are hidden.
    std::optional<QString> result(const QString &label)
    {
        // A hidden row is passed over even if its label matches, so an old value left in a hidden
        // row cannot be taken for a result.
        for (ui::ResultRow *row : page()->findChildren<ui::ResultRow *>())
            if (row->label() == label && row->isVisibleTo(page()))
                return row->value();
        return std::nullopt;
    }
    // Reads the emphasis of a row in two ways, the drawn colour and the property, and reports a
    // failure if they disagree. It does not look at visibility, and a label without a row gives
    // false.
    bool emphasized(const QString &label)
    {
        for (ui::ResultRow *row : page()->findChildren<ui::ResultRow *>())
            if (row->label() == label) {
                // The active criterion's row is drawn green.
                row->valueLabel()->ensurePolished();
                // The palette is read after ensurePolished(), because a style may set the label's
                // colours as late as polishing; before that the comparison could see the colour of
                // an unstyled label.
                const bool green = row->valueLabel()->palette().color(QPalette::WindowText) == theme::colors().pass;
                EXPECT_EQ(green, row->property("emphasis").toBool()) << label.toStdString();
                return row->property("emphasis").toBool();
            }
        return false;
    }

    std::unique_ptr<ValveLeakageScreen> screen;
};

// The label is compared whole, colon included, both in the result rows on the page and in the
// report lines.
const QString kExact = u"Exact Limit (Full Precision):"_qs;
const QString kRounded = u"Reported Limit (Rounded):"_qs;
const QString kWaiting = u"WAITING FOR MEASUREMENT"_qs;
const QString kPassed = u"✓ TEST PASSED"_qs;
const QString kFailed = u"✗ TEST FAILED"_qs;

} // namespace

// Nothing is typed or pressed here, so these are the values the constructor leaves. The results
// and the waiting text stay hidden until the first Calculate, and the class VI table until that
// class is chosen.
TEST_F(ValveLeakageScreenTest, StartsWithTheDefaults)
{
    EXPECT_EQ(chosen(u"Type / Model"_qs), u"Globe"_qs);
    EXPECT_EQ(chosen(u"Rating"_qs), u"CL150"_qs);
    EXPECT_EQ(chosen(u"Fluid"_qs), u"GAS"_qs);
    EXPECT_EQ(chosen(u"Standard"_qs), u"ANSI/FCI 70-2"_qs);
    EXPECT_EQ(chosen(u"Leakage Class"_qs), u"Class IV"_qs);
    EXPECT_EQ(chosen(u"Evaluation Criterion"_qs), u"By Rounded Limit (1 Decimal)"_qs);
    EXPECT_EQ(field(u"Leakage Class (info)"_qs), u"Class IV"_qs);
    // This field repeats the choice of the class drop-down and takes no input; Reset relies on
    // that too, since it does not empty it.
    EXPECT_TRUE(testing_ui::find<QLineEdit>(page(), u"Leakage Class (info)"_qs)->isReadOnly());
    EXPECT_TRUE(fieldShown(u"Cv Value"_qs));
    EXPECT_TRUE(fieldShown(u"Valve Size (inch)"_qs));
    EXPECT_FALSE(fieldShown(u"Seat Diameter (mm)"_qs));
    EXPECT_FALSE(fieldShown(u"Test Pressure (bar)"_qs));
    EXPECT_TRUE(showsText(page(), u"Limit = Cv × 0.09048 (Nl/min)"_qs));
    EXPECT_TRUE(showsText(page(), u"Expected Unit: Nl/min"_qs));
    EXPECT_FALSE(result(kExact));
    EXPECT_FALSE(showsText(page(), kWaiting));
    EXPECT_FALSE(showsText(page(), u"Class VI — FCI 70-2 Reference Table"_qs));
}

TEST_F(ValveLeakageScreenTest, CalculatesLimitsAndVerdicts)
{
    struct Case
    {
        QString standard, leakClass, criterion;
        // Typed in this order after the choices are made. A field left out stays empty from the
        // Reset before: class VI with nothing typed gives the first row's 0.15000.
        QList<std::pair<QString, QString>> typed;
        // The expected texts as shown: the exact limit with five decimals, the rounded one with
        // one. 0.0870228 therefore appears as 0.08702 and 0.1.
        QString exact, rounded, status;
    };
    const QString rounded = u"By Rounded Limit (1 Decimal)"_qs, exact = u"By Exact Limit (Full Precision)"_qs;
    const QString fci = u"ANSI/FCI 70-2"_qs, iec = u"IEC 60534-4"_qs, isa = u"ISA S75.19.01"_qs;
    const QString cv = u"Cv Value"_qs, size = u"Valve Size (inch)"_qs, seat = u"Seat Diameter (mm)"_qs,
                  pres = u"Test Pressure (bar)"_qs, meas = u"Measured Leakage"_qs;
    // The pairs with equal inputs differ in the criterion alone and show where it turns the
    // verdict. For size 2 the limit 0.45 is reported as 0.5, so 0.48 passes by the rounded limit
    // and fails by the exact one; for size 1 the limit 0.15 is reported as 0.1, and a measured
    // 0.15 goes the other way.
    const Case cases[] = {
        {fci, u"Class IV"_qs, rounded, {{cv, u"10"_qs}, {meas, u"0.9"_qs}}, u"0.90480"_qs, u"0.9"_qs, kPassed},
        {fci, u"Class IV"_qs, rounded, {{cv, u"10"_qs}, {meas, u"0.902"_qs}}, u"0.90480"_qs, u"0.9"_qs, kFailed},
        {fci, u"Class IV"_qs, exact, {{cv, u"10"_qs}, {meas, u"0.902"_qs}}, u"0.90480"_qs, u"0.9"_qs, kPassed},
        {fci, u"Class IV"_qs, exact, {{cv, u"10"_qs}, {meas, u"0.95"_qs}}, u"0.90480"_qs, u"0.9"_qs, kFailed},
        {fci, u"Class VI"_qs, rounded, {{size, u"1"_qs}, {meas, u"0.15"_qs}}, u"0.15000"_qs, u"0.1"_qs, kFailed},
        {fci, u"Class VI"_qs, exact, {{size, u"1"_qs}, {meas, u"0.15"_qs}}, u"0.15000"_qs, u"0.1"_qs, kPassed},
        {fci, u"Class VI"_qs, rounded, {{size, u"2"_qs}, {meas, u"0.48"_qs}}, u"0.45000"_qs, u"0.5"_qs, kPassed},
        {fci, u"Class VI"_qs, exact, {{size, u"2"_qs}, {meas, u"0.48"_qs}}, u"0.45000"_qs, u"0.5"_qs, kFailed},
        {fci, u"Class VI"_qs, rounded, {{size, u"8"_qs}}, u"6.75000"_qs, u"6.8"_qs, kWaiting},
        {fci, u"Class VI"_qs, rounded, {{size, u"5"_qs}}, u"4.00000"_qs, u"4.0"_qs, kWaiting},
        {fci, u"Class VI"_qs, rounded, {{size, u"20"_qs}}, u"28.40000"_qs, u"28.4"_qs, kWaiting},
        {fci, u"Class VI"_qs, rounded, {}, u"0.15000"_qs, u"0.1"_qs, kWaiting},
        {iec, u"Class VI"_qs, rounded, {{seat, u"50"_qs}, {pres, u"6"_qs}, {meas, u"0.3"_qs}}, u"0.30000"_qs, u"0.3"_qs, kPassed},
        {fci, u"Class V"_qs, rounded, {{size, u"2"_qs}, {pres, u"6"_qs}, {meas, u"0.1"_qs}}, u"0.08702"_qs, u"0.1"_qs, kPassed},
        {isa, u"Class V"_qs, rounded, {{size, u"2"_qs}, {pres, u"6"_qs}, {meas, u"0.11"_qs}}, u"0.08702"_qs, u"0.1"_qs, kFailed},
        {fci, u"Class II"_qs, rounded, {{meas, u"0"_qs}}, u"0.00000"_qs, u"0.0"_qs, kPassed},
        {fci, u"Class II"_qs, rounded, {{meas, u"0.01"_qs}}, u"0.00000"_qs, u"0.0"_qs, kFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.standard + u' ' + c.leakClass + u' ' + c.criterion));
        // One page serves the whole table, so each row starts from Reset; otherwise a measurement
        // from the row before would turn an expected waiting state into a verdict.
        ASSERT_TRUE(press(page(), u"Reset"_qs));
        // Standard and class are chosen before typing because they decide which fields the page
        // offers, such as seat and pressure for IEC.
        choose(u"Standard"_qs, c.standard);
        choose(u"Leakage Class"_qs, c.leakClass);
        choose(u"Evaluation Criterion"_qs, c.criterion);
        for (const auto &[name, text] : c.typed)
            type(name, text);
        calculate();
        // Compared as an optional: a result that stayed hidden fails here instead of passing as an
        // empty text.
        EXPECT_EQ(result(kExact), c.exact);
        EXPECT_EQ(result(kRounded), c.rounded);
        EXPECT_TRUE(showsText(page(), c.status));
        // Checked on both rows, so that the highlight has to leave one row when it moves to the
        // other.
        EXPECT_EQ(emphasized(kExact), c.criterion == exact);
        EXPECT_EQ(emphasized(kRounded), c.criterion == rounded);
    }
}

TEST_F(ValveLeakageScreenTest, FieldsFormulaAndTableFollowTheChoice)
{
    // Under IEC class VI follows the seat formula like the other classes; the field set changes
    // with the standard as well as with the class.
    choose(u"Standard"_qs, u"IEC 60534-4"_qs);
    choose(u"Leakage Class"_qs, u"Class VI"_qs);
    EXPECT_FALSE(fieldShown(u"Cv Value"_qs));
    EXPECT_TRUE(fieldShown(u"Seat Diameter (mm)"_qs));
    EXPECT_TRUE(fieldShown(u"Test Pressure (bar)"_qs));
    EXPECT_TRUE(showsText(page(), u"Limit = seat × bar × 0.001 (ml/min)"_qs));
    EXPECT_TRUE(showsText(page(), u"Expected Unit: ml/min"_qs));
    EXPECT_EQ(field(u"Leakage Class (info)"_qs), u"Class VI"_qs);

    choose(u"Standard"_qs, u"ANSI/FCI 70-2"_qs);
    choose(u"Leakage Class"_qs, u"Class V"_qs);
    EXPECT_FALSE(fieldShown(u"Cv Value"_qs));
    EXPECT_TRUE(fieldShown(u"Test Pressure (bar)"_qs));
    EXPECT_TRUE(showsText(page(), u"Limit = 0.0005 × inch × psi (ml/min)"_qs));
    // The class stays at V while the standard changes, so the Cv field that comes back is due to
    // ISA alone.
    choose(u"Standard"_qs, u"ISA S75.19.01"_qs);
    EXPECT_TRUE(fieldShown(u"Cv Value"_qs));
    choose(u"Leakage Class"_qs, u"Class II"_qs);
    EXPECT_TRUE(showsText(page(), u"Limit = Cv × 4.52400 (Nl/min)"_qs));

    // The class VI table, with the row of the size highlighted when the page is rebuilt.
    choose(u"Leakage Class"_qs, u"Class VI"_qs);
    EXPECT_TRUE(showsText(page(), u"Class VI — FCI 70-2 Reference Table"_qs));
    EXPECT_TRUE(showsText(page(), u"FCI 70-2 Table (ml/min)"_qs));
    EXPECT_TRUE(showsText(page(), u"1 ½"_qs));
    EXPECT_TRUE(showsText(page(), u"142 *"_qs));
    EXPECT_TRUE(showsText(page(), u"28.40"_qs));
    // Picks out the limit cells of the table, such as 0.45. Results carry five decimals or one and
    // so do not match, even when they are drawn bold.
    static const QRegularExpression twoDecimals(u"^\\d+\\.\\d\\d$"_qs);
    // Returns the limits of the highlighted rows, in the order the labels are found. Comparing the
    // whole list also catches a second row that stayed bold.
    const auto boldRows = [&] {
        QStringList bold;
        for (QLabel *l : page()->findChildren<QLabel *>())
            if (l->isVisibleTo(page()) && l->font().bold() && twoDecimals.match(l->text()).hasMatch())
                bold << l->text();
        return bold;
    };
    type(u"Valve Size (inch)"_qs, u"2"_qs);
    EXPECT_TRUE(boldRows().isEmpty()); // not on a keystroke
    calculate();
    // Calculate rebuilds the table and reads the size, which moves the highlight to the row of 2
    // inches with its limit 0.45.
    EXPECT_EQ(boldRows(), QStringList{u"0.45"_qs});
    // No row has size 5. The limit comes from the next larger row, 4.00, but that row must not
    // look as if it were the valve's own size.
    type(u"Valve Size (inch)"_qs, u"5"_qs);
    calculate();
    EXPECT_TRUE(boldRows().isEmpty());
    EXPECT_EQ(result(kExact), u"4.00000"_qs);
    // A change of type, rating or fluid rebuilds the page too and reads the size again.
    for (const auto &[dropDown, entry] : {std::pair{u"Fluid"_qs, u"LIQUID"_qs}, std::pair{u"Type / Model"_qs, u"Ball"_qs},
                                          std::pair{u"Rating"_qs, u"PN40"_qs}}) {
        // The typed 4 stays without effect until the choice below rebuilds the page; then the row
        // with 1.70 is bold although Calculate was not pressed.
        type(u"Valve Size (inch)"_qs, u"4"_qs);
        EXPECT_TRUE(boldRows().isEmpty());
        choose(dropDown, entry);
        EXPECT_EQ(boldRows(), QStringList{u"1.70"_qs}) << dropDown.toStdString();
        // Emptying the size does not clear the highlight by itself, the next choice does. That
        // choice also puts the drop-down back to its default, so the next round again makes a real
        // change.
        type(u"Valve Size (inch)"_qs, u""_qs);
        choose(dropDown, dropDown == u"Fluid" ? u"GAS"_qs : (dropDown == u"Rating" ? u"CL150"_qs : u"Globe"_qs));
        EXPECT_TRUE(boldRows().isEmpty());
    }
}

TEST_F(ValveLeakageScreenTest, ChangingAChoiceKeepsOrDropsTheResult)
{
    // With a Cv but no measurement the limit can be shown, 10 x 0.09048, while the verdict has to
    // wait.
    type(u"Cv Value"_qs, u"10"_qs);
    calculate();
    EXPECT_TRUE(showsText(page(), kWaiting));
    EXPECT_EQ(result(kExact), u"0.90480"_qs);
    EXPECT_EQ(result(kRounded), u"0.9"_qs);

    type(u"Measured Leakage"_qs, u"0.902"_qs);
    calculate();
    EXPECT_TRUE(showsText(page(), kFailed));
    // Fluid, type and rating do not enter the limit, so a change of them rebuilds the page but
    // must keep the verdict.
    choose(u"Fluid"_qs, u"WATER"_qs);
    choose(u"Type / Model"_qs, u"Ball"_qs);
    choose(u"Rating"_qs, u"PN40"_qs);
    EXPECT_TRUE(showsText(page(), kFailed));
    // The criterion moves the highlight at once; the verdict waits for Calculate.
    choose(u"Evaluation Criterion"_qs, u"By Exact Limit (Full Precision)"_qs);
    EXPECT_TRUE(emphasized(kExact));
    EXPECT_TRUE(showsText(page(), kFailed));
    // The same 0.902 that was above the rounded 0.9 is below the exact 0.9048, so the verdict
    // turns without any change of input.
    calculate();
    EXPECT_TRUE(showsText(page(), kPassed));
    // Editing never recomputes.
    type(u"Measured Leakage"_qs, u"5"_qs);
    EXPECT_TRUE(showsText(page(), kPassed));

    // Class and standard do change the formula, so the old limit would be wrong beside the new
    // choice and the result is taken away until the next Calculate.
    choose(u"Leakage Class"_qs, u"Class III"_qs);
    EXPECT_FALSE(result(kExact));
    EXPECT_FALSE(showsText(page(), kPassed));
    calculate();
    EXPECT_TRUE(result(kExact));
    choose(u"Standard"_qs, u"ISA S75.19.01"_qs);
    EXPECT_FALSE(result(kExact));
    // The page's own limit is empty as well: the result is dropped and not just hidden from view.
    EXPECT_FALSE(screen->limit());
}

// The number fields keep what is typed or pasted; the reading takes digits and one point only,
// and anything else reads as 0 (the measured leakage as missing): never as another number.
TEST_F(ValveLeakageScreenTest, NumberFieldsKeepTheTextAndReadOnlyDigitsAndAPoint)
{
    type(u"Cv Value"_qs, u"-3"_qs);
    EXPECT_EQ(field(u"Cv Value"_qs), u"-3"_qs);
    // Pasting takes another way into the field than typing does. Text that looks like a number in
    // exponent form must stay visible as pasted, though it will not be read as 10.
    QApplication::clipboard()->setText(u"1e1"_qs);
    QLineEdit *size = testing_ui::find<QLineEdit>(page(), u"Valve Size (inch)"_qs);
    // Focus is needed for the key sequence to reach the field, and the selection makes the paste
    // replace the old text instead of adding to it.
    size->setFocus();
    size->selectAll();
    QTest::keySequence(size, QKeySequence::Paste);
    EXPECT_EQ(size->text(), u"1e1"_qs);
    type(u"Measured Leakage"_qs, u"-3"_qs);
    EXPECT_EQ(field(u"Measured Leakage"_qs), u"-3"_qs);
    calculate();
    // The Cv of -3 was read as 0; read with its sign it would have given -0.27144.
    EXPECT_EQ(result(kExact), u"0.00000"_qs);
    // The same text in the measurement means missing, not 0. As 0 it would be equal to the limit
    // of 0 and pass.
    EXPECT_TRUE(showsText(page(), kWaiting));
    // The counter-check: 3 gives 0.27144, so the zero before came from the unreadable text and not
    // from a calculation that did not run.
    type(u"Cv Value"_qs, u"3"_qs);
    calculate();
    EXPECT_NE(result(kExact), u"0.00000"_qs);
    // 1.2.3 reads as 0 too.
    type(u"Measured Leakage"_qs, u"1.2.3"_qs);
    EXPECT_EQ(field(u"Measured Leakage"_qs), u"1.2.3"_qs);
    type(u"Cv Value"_qs, u"1.2.3"_qs);
    calculate();
    // A reading that stopped at the second point would take 1.2 and show 0.10858.
    EXPECT_EQ(result(kExact), u"0.00000"_qs);
    EXPECT_TRUE(showsText(page(), kWaiting));
    // Free text fields take anything.
    type(u"Tag No"_qs, u"6-XCV 505,B"_qs);
    EXPECT_EQ(field(u"Tag No"_qs), u"6-XCV 505,B"_qs);
}

TEST_F(ValveLeakageScreenTest, ResetEmptiesEverything)
{
    // The fields on the page under the default class. Seat and pressure are filled further down,
    // once the IEC choice has brought them up.
    const QString fields[] = {u"Tag No"_qs, u"Manufacturer"_qs, u"Serial No"_qs, u"Cv Value"_qs,
                              u"Valve Size (inch)"_qs, u"Measured Leakage"_qs};
    for (const QString &f : fields)
        type(f, u"12"_qs);
    choose(u"Type / Model"_qs, u"Gate"_qs);
    choose(u"Rating"_qs, u"CL600"_qs);
    choose(u"Fluid"_qs, u"LIQUID"_qs);
    choose(u"Evaluation Criterion"_qs, u"By Exact Limit (Full Precision)"_qs);
    calculate();
    // This drops the result just computed, so a second Calculate follows below; Reset is then
    // tried with a result on the page.
    choose(u"Standard"_qs, u"IEC 60534-4"_qs);
    choose(u"Leakage Class"_qs, u"Class V"_qs);
    type(u"Seat Diameter (mm)"_qs, u"50"_qs);
    type(u"Test Pressure (bar)"_qs, u"6"_qs);
    calculate();
    // Without a result at this point, the check that Reset removes it would prove nothing.
    ASSERT_TRUE(result(kExact));
    ASSERT_TRUE(press(page(), u"Reset"_qs));
    // The search includes hidden fields. Seat and pressure are hidden again after Reset, and a
    // text left in them would come back with the next IEC choice.
    for (QLineEdit *e : page()->findChildren<QLineEdit *>()) {
        if (!e->isReadOnly()) {
            EXPECT_TRUE(e->text().isEmpty()) << testing_ui::accessibleName(e).toStdString();
        }
    }
    EXPECT_EQ(chosen(u"Type / Model"_qs), u"Globe"_qs);
    EXPECT_EQ(chosen(u"Rating"_qs), u"CL150"_qs);
    EXPECT_EQ(chosen(u"Fluid"_qs), u"GAS"_qs);
    EXPECT_EQ(chosen(u"Standard"_qs), u"ANSI/FCI 70-2"_qs);
    EXPECT_EQ(chosen(u"Leakage Class"_qs), u"Class IV"_qs);
    EXPECT_EQ(chosen(u"Evaluation Criterion"_qs), u"By Rounded Limit (1 Decimal)"_qs);
    // The held choices are compared as well as the shown entries, so the drop-downs cannot return
    // to their defaults while the calculation keeps the old ones.
    EXPECT_EQ(screen->choices(), valve_leakage::Choices());
    EXPECT_FALSE(result(kExact));
    EXPECT_FALSE(screen->pass());
    EXPECT_TRUE(fieldShown(u"Cv Value"_qs));
}

TEST_F(ValveLeakageScreenTest, LanguageSwitchKeepsInputAndResults)
{
    type(u"Cv Value"_qs, u"10"_qs);
    type(u"Measured Leakage"_qs, u"0.5"_qs);
    choose(u"Evaluation Criterion"_qs, u"By Exact Limit (Full Precision)"_qs);
    calculate();
    useLanguage("tr");
    // Calculate is not pressed again: the verdict, 0.5 against 0.9048, has to be carried over and
    // merely put into the new language.
    screen->retranslate();
    EXPECT_TRUE(showsText(page(), u"✓ TEST BAŞARILI (PASS)"_qs));
    // The drop-down is looked up by its translated label and checked by index, because its entries
    // are translated too. Index 1 is the exact criterion.
    EXPECT_EQ(testing_ui::find<QComboBox>(page(), AppLocalizations::of().eval_criterion())->currentIndex(), 1);
    EXPECT_EQ(testing_ui::find<QLineEdit>(page(), AppLocalizations::of().cv_value())->text(), u"10"_qs);
}

// ---- The PDF report -------------------------------------------------------------------------

class ValveLeakageReportTest : public ValveLeakageScreenTest
{
protected:
    // Presses the PDF button and returns the text of the document the print dialog received.
    QStringList exportLines()
    {
        // The printer keeps its jobs, so the count before the press tells a new document from an
        // earlier one. Without exactly one new job the list is empty, and an old report cannot
        // pass for the new one.
        const int before = int(printer.jobs().size());
        EXPECT_TRUE(press(page(), u"PDF / Print"_qs));
        if (int(printer.jobs().size()) != before + 1)
            return {};
        return poppler::lines(printer.jobs().last().bytes);
    }
    // Compares a whole line. Two columns of a table row read as one line, so a line may hold
    // label, value, label and value in turn.
    static bool hasLine(const QStringList &lines, const QString &line) { return lines.contains(line); }

    // The order of these members matters: the scoped objects are built from the fakes above them
    // and are destroyed before them. As members they also exist before SetUp() builds the page and
    // until after TearDown() has removed it.
    platform::FakePrintService printer;
    platform::FakeFontSource fonts;
    platform::ScopedPrintService usePrinter{printer};
    platform::ScopedFontSource useFonts{fonts};
};

TEST_F(ValveLeakageReportTest, BeforeAnyCalculation)
{
    // Typed without Calculate: the measurement must appear in the report although both limits are
    // still a dash and the status is waiting.
    type(u"Measured Leakage"_qs, u"0.4"_qs);
    const QStringList lines = exportLines();
    ASSERT_FALSE(lines.isEmpty());
    const platform::FakePrintService::Job &job = printer.jobs().last();
    EXPECT_EQ(job.name, u"Vana_Test_Rapor.pdf"_qs);
    EXPECT_EQ(job.pages, 1);
    // A4 in points, rounded to whole numbers.
    EXPECT_EQ(poppler::pageSize(job.bytes), u"595 x 842"_qs);
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_qs);
    EXPECT_TRUE(hasLine(lines, u"ZOZAZE VALVE LEAKAGE TEST REPORT "_qs + today)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(hasLine(lines, u"1. Valve Identification"_qs));
    EXPECT_TRUE(hasLine(lines, u"Tag No - Type / Model Globe"_qs));
    EXPECT_TRUE(hasLine(lines, u"Manufacturer - Rating CL150"_qs));
    EXPECT_TRUE(hasLine(lines, u"Serial No - Fluid GAS"_qs));
    // The first dash is the empty size, followed by the second column's label and value; the class
    // entry itself begins with the word Class.
    EXPECT_TRUE(hasLine(lines, u"Valve Size (inch) - Leakage Class Class IV"_qs));
    EXPECT_TRUE(hasLine(lines, u"2. Calculation Parameters"_qs));
    EXPECT_TRUE(hasLine(lines, u"Standard FCI702"_qs));
    EXPECT_TRUE(hasLine(lines, u"Cv Value -"_qs));
    EXPECT_TRUE(hasLine(lines, u"3. Test Results"_qs));
    EXPECT_TRUE(hasLine(lines, u"Exact Limit (Full Precision): -"_qs));
    EXPECT_TRUE(hasLine(lines, u"Reported Limit (Rounded): -"_qs));
    EXPECT_TRUE(hasLine(lines, u"Measured Leakage 0.4 Nl/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: WAITING FOR MEASUREMENT"_qs));
    // Order and number count in this comparison, so a font fetched twice would fail. The
    // Devanagari face is fetched for an English report too.
    EXPECT_EQ(fonts.requested(), (QList<platform::WebFont>{platform::WebFont::NotoSansRegular,
                                                          platform::WebFont::NotoSansBold,
                                                          platform::WebFont::NotoSansDevanagariRegular}));

    // Grey on very light grey: the box's fill below the last table, its text grey.
    const QImage image = poppler::render(job.bytes, 1, 72);
    const auto words = poppler::words(job.bytes);
    const auto *status = poppler::find(words, u"STATUS:"_qs);
    ASSERT_TRUE(status);
    // Six pixels above the word the point lies inside the box but clear of the letters, so the
    // fill shows alone.
    EXPECT_EQ(image.pixelColor(300, int(status->yMin) - 6), QColor(0xF5, 0xF5, 0xF5));
    int grey = 0;
    // Letter edges blend into the fill, so pixels are counted within 12 steps of the grey, and a
    // few of them are enough. A black or coloured status would leave next to none.
    for (int x = int(status->xMin); x < int(status->xMax); ++x)
        for (int y = int(status->yMin); y < int(status->yMax); ++y)
            if (qAbs(image.pixelColor(x, y).red() - 0x9E) < 12 && qAbs(image.pixelColor(x, y).blue() - 0x9E) < 12)
                ++grey;
    EXPECT_GT(grey, 5);
}

TEST_F(ValveLeakageReportTest, ParameterRowsFollowStandardAndClass)
{
    // Cv is typed while its field is shown. The IEC choice then hides it with the 12 still inside,
    // and the report must leave the row out.
    type(u"Cv Value"_qs, u"12"_qs);
    type(u"Valve Size (inch)"_qs, u"2"_qs);
    type(u"Tag No"_qs, u"6-XCV-505-B"_qs);
    choose(u"Standard"_qs, u"IEC 60534-4"_qs);
    choose(u"Leakage Class"_qs, u"Class VI"_qs);
    type(u"Seat Diameter (mm)"_qs, u"50"_qs);
    type(u"Test Pressure (bar)"_qs, u"6"_qs);
    type(u"Measured Leakage"_qs, u"0.2"_qs);
    calculate();
    QStringList lines = exportLines();
    EXPECT_EQ(printer.jobs().last().name, u"Vana_Test_6-XCV-505-B.pdf"_qs);
    EXPECT_TRUE(hasLine(lines, u"Standard IEC"_qs));
    EXPECT_TRUE(hasLine(lines, u"Seat Diameter (mm) 50"_qs));
    EXPECT_TRUE(hasLine(lines, u"Test Pressure (bar) 6"_qs));
    // The whole text is searched and not single lines, so the label cannot hide as a part of a
    // longer line.
    EXPECT_FALSE(lines.join(u'\n').contains(u"Cv Value"_qs));
    EXPECT_TRUE(hasLine(lines, u"Exact Limit (Full Precision): 0.30000 ml/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"Reported Limit (Rounded): 0.3 ml/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: ✓ TEST PASSED"_qs));
    EXPECT_TRUE(hasLine(lines, u"Tag No 6-XCV-505-B Type / Model Globe"_qs));

    // The pressure of 6 carries over and the seat row goes. The limit is now 0.08702, reported as
    // 0.1, so the measured 0.2 that passed against 0.3 fails.
    choose(u"Standard"_qs, u"ISA S75.19.01"_qs);
    choose(u"Leakage Class"_qs, u"Class V"_qs);
    calculate();
    lines = exportLines();
    EXPECT_TRUE(hasLine(lines, u"Standard ISA"_qs));
    EXPECT_TRUE(hasLine(lines, u"Cv Value 12"_qs));
    EXPECT_TRUE(hasLine(lines, u"Test Pressure (bar) 6"_qs));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Seat Diameter"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: ✗ TEST FAILED"_qs));

    choose(u"Standard"_qs, u"ANSI/FCI 70-2"_qs);
    choose(u"Leakage Class"_qs, u"Class IV"_qs);
    // Needed after each change of standard or class: without a result the export prints dashes for
    // the limits. Here 12 x 0.09048 gives 1.08576, reported as 1.1, and the units change to
    // Nl/min, the measured value's too.
    calculate();
    lines = exportLines();
    EXPECT_TRUE(hasLine(lines, u"Standard FCI702"_qs));
    EXPECT_TRUE(hasLine(lines, u"Cv Value 12"_qs));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Test Pressure"_qs));
    EXPECT_TRUE(hasLine(lines, u"Exact Limit (Full Precision): 1.08576 Nl/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"Reported Limit (Rounded): 1.1 Nl/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"Measured Leakage 0.2 Nl/min"_qs));
}

TEST_F(ValveLeakageReportTest, InputsChangedSinceTheVerdictAreJudgedAgain)
{
    // 0.9 equals the reported limit and passes; 0.95 typed below is above it, so a report that
    // kept the old verdict would contradict the value printed beside it.
    type(u"Cv Value"_qs, u"10"_qs);
    type(u"Measured Leakage"_qs, u"0.9"_qs);
    calculate();
    EXPECT_TRUE(showsText(page(), kPassed));
    // Typed after Calculate: the export judges what stands on the screen, and the screen's
    // verdict follows; the identity is read as typed.
    type(u"Measured Leakage"_qs, u"0.95"_qs);
    // Spaces count as a tag: the document name keeps all three of them.
    type(u"Tag No"_qs, u"   "_qs);
    type(u"Manufacturer"_qs, u"Q.V.R. Valve"_qs);
    QStringList lines = exportLines();
    EXPECT_EQ(printer.jobs().last().name, u"Vana_Test_   .pdf"_qs);
    EXPECT_TRUE(hasLine(lines, u"Measured Leakage 0.95 Nl/min"_qs)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(hasLine(lines, u"Cv Value 10"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: ✗ TEST FAILED"_qs));
    EXPECT_TRUE(hasLine(lines, u"Manufacturer Q.V.R. Valve Rating CL150"_qs));
    EXPECT_TRUE(showsText(page(), kFailed));

    // The other direction: the limit grows to 99 x 0.09048 = 8.95752 and 0.95 passes again. The
    // new limit appears on the page too, though Calculate was not pressed.
    type(u"Cv Value"_qs, u"99"_qs);
    lines = exportLines();
    EXPECT_TRUE(hasLine(lines, u"Cv Value 99"_qs));
    EXPECT_TRUE(hasLine(lines, u"Exact Limit (Full Precision): 8.95752 Nl/min"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: ✓ TEST PASSED"_qs));
    EXPECT_EQ(result(kExact), u"8.95752"_qs);
    // Without a result the fields are printed as typed and nothing is computed.
    choose(u"Leakage Class"_qs, u"Class III"_qs);
    type(u"Cv Value"_qs, u"7"_qs);
    // The choice of class removed the result. An export judges again just where a result stands,
    // so it prints waiting and leaves the page without one.
    lines = exportLines();
    EXPECT_TRUE(hasLine(lines, u"Cv Value 7"_qs));
    EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: WAITING FOR MEASUREMENT"_qs));
    EXPECT_EQ(result(kExact), std::nullopt);
}

TEST_F(ValveLeakageReportTest, ValuesThatAreNotFiniteAreInvalidInputOnScreenAndInTheReport)
{
    const QString huge(400, u'9');
    struct Case
    {
        QString cv, size, measured;
        const char *limit;
    };
    // A measured value, a Cv or a size too large for a double, with a value typed beside it.
    const Case cases[] = {
        {u"10"_qs, {}, huge, "0.90480"},
        {huge, {}, u"2"_qs, "Infinity"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit);
        press(page(), u"Reset"_qs);
        type(u"Cv Value"_qs, c.cv);
        type(u"Measured Leakage"_qs, c.measured);
        calculate();
        EXPECT_EQ(result(kExact), QString::fromLatin1(c.limit));
        EXPECT_TRUE(showsText(page(), u"Invalid"_qs));
        // Invalid and waiting both mean that no verdict was reached, so the page must not fall
        // back to asking for a measurement that was already typed.
        EXPECT_FALSE(showsText(page(), kWaiting));
        const QStringList lines = exportLines();
        EXPECT_TRUE(hasLine(lines, u"FINAL STATUS: Invalid"_qs)) << lines.join(u'\n').toStdString();
    }
    // The size under class V (the pressure typed), and a Cv the class VI rule does not read:
    // that one gives its verdict.
    press(page(), u"Reset"_qs);
    // The class is chosen first, because the pressure field appears with it. With a pressure of 6
    // the limit is infinity; an empty one would make it infinity x 0, which is NaN.
    choose(u"Leakage Class"_qs, u"Class V"_qs);
    type(u"Valve Size (inch)"_qs, huge);
    type(u"Test Pressure (bar)"_qs, u"6"_qs);
    type(u"Measured Leakage"_qs, u"2"_qs);
    calculate();
    EXPECT_EQ(result(kExact), u"Infinity"_qs);
    EXPECT_TRUE(showsText(page(), u"Invalid"_qs));
    EXPECT_TRUE(hasLine(exportLines(), u"FINAL STATUS: Invalid"_qs));

    press(page(), u"Reset"_qs);
    // Cv has to be typed before class VI hides its field. The huge text stays in the hidden field,
    // and the limit still comes from the size: 0.45, reported as 0.5, so 0.4 passes.
    type(u"Cv Value"_qs, huge);
    choose(u"Leakage Class"_qs, u"Class VI"_qs);
    type(u"Valve Size (inch)"_qs, u"2"_qs);
    type(u"Measured Leakage"_qs, u"0.4"_qs);
    calculate();
    EXPECT_EQ(result(kExact), u"0.45000"_qs);
    EXPECT_TRUE(showsText(page(), kPassed));
    EXPECT_TRUE(hasLine(exportLines(), u"FINAL STATUS: ✓ TEST PASSED"_qs));
}

TEST_F(ValveLeakageReportTest, StaysA4AndSurvivesMissingFontsAndACancel)
{
    // The dialog offers another paper size with its own margins; the report has to keep A4
    // whatever is offered.
    printer.setOfferedFormat(pdf::PageFormat::letter().withMargins(36));
    // With the regular and the bold face both missing, the report must still be made and its text
    // must still be readable from the file.
    fonts.setMissing(platform::WebFont::NotoSansRegular);
    fonts.setMissing(platform::WebFont::NotoSansBold);
    const QStringList lines = exportLines();
    EXPECT_EQ(poppler::pageSize(printer.jobs().last().bytes), u"595 x 842"_qs);
    EXPECT_TRUE(hasLine(lines, u"1. Valve Identification"_qs));

    printer.setCancelled(true);
    type(u"Cv Value"_qs, u"10"_qs);
    calculate();
    // Pressed directly, since exportLines() expects a new job and a cancelled dialog gives none.
    // The second dialog was opened, yet the job count stays at 1 and the result on the page is
    // untouched.
    ASSERT_TRUE(press(page(), u"PDF / Print"_qs));
    EXPECT_EQ(printer.dialogs().size(), 2);
    EXPECT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(result(kExact), u"0.90480"_qs);
}

TEST_F(ValveLeakageReportTest, ArabicAndHindiReportsDrawTheirScripts)
{
    for (const char *lang : {"ar", "hi"}) {
        SCOPED_TRACE(lang);
        useLanguage(lang);
        screen->retranslate();
        screen->setLayoutDirection(QString::fromLatin1(lang) == u"ar" ? Qt::RightToLeft : Qt::LeftToRight);
        // The translated labels are needed here. Nothing is typed, so this is a waiting report;
        // what counts is how its fixed texts are drawn.
        ASSERT_TRUE(press(page(), AppLocalizations::of().calculate()));
        ASSERT_TRUE(press(page(), AppLocalizations::of().pdf_print()));
        const QByteArray bytes = printer.jobs().last().bytes;
        const QStringList fonts = poppler::fonts(bytes);
        const QString face = QString::fromLatin1(lang) == u"ar" ? u"NotoSansArabic"_qs : u"NotoSansDevanagari"_qs;
        // Looks for the face as a part of the name, because an embedded subset carries a prefix
        // before the font's own name.
        EXPECT_TRUE(std::any_of(fonts.begin(), fonts.end(), [&](const QString &f) { return f.contains(face); }))
            << fonts.join(u' ').toStdString();
        // Ink in the heading, and in the first section title below the heading's rule.
        const QImage image = poppler::render(bytes, 1, 72);
        // A font can be embedded and the heading still come out blank, so drawn pixels are counted
        // as well.
        EXPECT_GT(poppler::inkIn(image, QRect(57, 57, 480, 24)), 100);
        const auto words = poppler::words(bytes);
        // The date is written in the same digits in both languages and stands in the heading, so
        // its lower edge gives the place to look for the section title.
        const auto *date = poppler::find(words, QDate::currentDate().toString(u"yyyy-MM-dd"_qs));
        ASSERT_TRUE(date);
        EXPECT_GT(poppler::inkIn(image, QRect(57, int(date->yMax) + 20, 480, 45)), 60);
    }
}

TEST(ValveLeakageRoad, MainMenuMeasurementTestAndReport)
{
    platform::FakePrintService printer;
    // Installed before the app is created and still in force when the report is printed, so no
    // real print dialog opens.
    platform::ScopedPrintService usePrinter(printer);
    VelmoraApp root;
    root.resize(800, 900);
    root.show();
    localizationController().setLocale(Locale(u"en"_qs));
    testing_ui::settle();
    // Fetched after the locale is set, since the labels used for the search below must be those
    // the app now shows.
    const AppLocalizations &l10n = AppLocalizations::of();
    auto *tile = testing_ui::find<ui::Card>(root.navigator()->top(), l10n.menuMeasurement());
    ASSERT_TRUE(tile);
    QTest::mouseClick(tile, Qt::LeftButton);
    // Opening a page may take some turns of the event loop, so the depth is waited for and not
    // read straight after the click.
    ASSERT_TRUE(testing_ui::waitUntil([&] { return root.navigator()->depth() == 2; }));
    ASSERT_TRUE(press(root.navigator()->top(), l10n.meas_msg_15()));
    // Waits for the type of the top page, which also proves that the menu entry leads to this
    // screen and not just to a further one.
    ASSERT_TRUE(testing_ui::waitUntil([&] { return qobject_cast<ValveLeakageScreen *>(root.navigator()->top()) != nullptr; }));
    auto *screen = qobject_cast<ValveLeakageScreen *>(root.navigator()->top());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(typeInto(screen, l10n.cv_value(), u"10"_qs));
    ASSERT_TRUE(typeInto(screen, l10n.measured_leakage(), u"0.9"_qs));
    ASSERT_TRUE(press(screen, l10n.calculate()));
    EXPECT_TRUE(showsText(screen, l10n.test_pass()));
    ASSERT_TRUE(press(screen, l10n.pdf_print()));
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(poppler::lines(printer.jobs()[0].bytes).contains(u"FINAL STATUS: ✓ TEST PASSED"_qs));
    // The locale belongs to the whole process and there is no fixture here to set it back.
    localizationController().setLocale(Locale(u"tr"_qs));
}

TEST_F(ValveLeakageReportTest, AVeryLongIdentityTextIsCutAndEverySectionStaysOnThePage)
{
    const AppLocalizations &l = AppLocalizations::of();
    // 1300 and 1500 characters are moderately long, 10000 far beyond them. The page is not reset
    // between rounds; each sets the same fields again.
    for (int length : {1300, 1500, 10000}) {
        SCOPED_TRACE(length);
        // Pasted whole.
        testing_ui::find<QLineEdit>(page(), u"Manufacturer"_qs)->setText(QString(u"Valve Works "_qs).repeated(length / 12 + 1).left(length));
        type(u"Cv Value"_qs, u"10"_qs);
        type(u"Measured Leakage"_qs, u"0.5"_qs);
        calculate();
        const QStringList lines = exportLines();
        const platform::FakePrintService::Job &job = printer.jobs().last();
        // One page alone would not prove much, as text could run off its end; the last section's
        // title and the final status are therefore looked for below.
        EXPECT_EQ(poppler::pageCount(job.bytes), 1);
        EXPECT_LT(job.bytes.size(), 400 * 1024);
        const QString all = lines.join(u'\n');
        EXPECT_TRUE(all.contains(l.pdf_section3())) << all.toStdString();
        EXPECT_TRUE(all.contains(l.pdf_final_status())) << all.toStdString();
        EXPECT_TRUE(all.contains(l.test_pass()));
        // The field keeps what a one-line text may hold, and the report shows that within its lines.
        EXPECT_LE(testing_ui::find<QLineEdit>(page(), u"Manufacturer"_qs)->text().size(), ui::kTextLength);
        // Sixty repeats would be about 720 characters. The report must stay under that, so the
        // long text cannot push the sections after it off the page.
        EXPECT_LT(all.count(u"Valve Works"_qs), 60);
    }
}

// At phone width a long title takes two lines rather than a type under the readable size or a
// cut, and the bar grows to hold them and the product name below.
TEST_F(ValveLeakageScreenTest, LongTitleTakesTwoLinesInATallerBar)
{
    screen->resize(360, 800);
    auto *bar = screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(bar);
    for (const char *language : {"en", "ru", "uk"}) {
        SCOPED_TRACE(language);
        // The titles differ in length, so both the one-line and the two-line case may occur; the
        // checks below hold for either.
        useLanguage(language);
        screen->retranslate();
        testing_ui::settle();
        // The page's title stands in the bar's title area, in place of the bar's own.
        const ui::FitLabel *title = nullptr;
        for (const ui::FitLabel *label : bar->findChildren<ui::FitLabel *>())
            if (label != bar->titleLabel())
                title = label;
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), AppLocalizations::of().valve_test_title());
        EXPECT_FALSE(title->isElided());
        // The size that counts is the font's pixel size times the label's scale, because the label
        // shrinks its text to fit. The 0.01 allows for rounding in that product.
        EXPECT_GE(title->font().pixelSize() * title->scale(), theme::metrics::readableTitleSize - 0.01);
        const QLabel *product = testing_ui::find<QLabel>(bar, u"Velmora"_qs);
        ASSERT_TRUE(product);
        // Both boxes are moved into the bar's coordinates, as the labels may have different
        // parents and their own positions could not be compared.
        const QRect titleBox(title->mapTo(bar, QPoint()), title->size());
        const QRect productBox(product->mapTo(bar, QPoint()), product->size());
        // The box must be as high as the wrapped text needs at its width; otherwise a second line
        // would be cut even though the label does not count as elided.
        EXPECT_GE(titleBox.height(), title->textHeightForWidth(titleBox.width()));
        EXPECT_LE(titleBox.bottom(), productBox.top());
        EXPECT_LE(productBox.bottom(), bar->toolbarHeight());
        // Holds in both directions: two lines need a taller bar, and a title that fits on one line
        // must leave the bar at its normal height.
        EXPECT_EQ(bar->toolbarHeight() > theme::metrics::appBarHeight, title->lineCount() == 2);
    }
}
