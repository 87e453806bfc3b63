/*
 * Checks the deadweight calculation for a pressure gauge at two levels: the model through its
 * report text, and the screen by typing, pressing and reading back. The model tests fill an Inputs
 * with text, run calc, hand its Result to resultText and compare lines by index, so an optional
 * line in the heading moves the expected rows down. The screen tests share a fixture that builds
 * the screen in English and finds fields by label and position.
 */
#include "calibration_test_support.h"
#include "screens/calibration/pressure_gauge_deadweight.h"
#include "screens/calibration/pressure_gauge_deadweight_screen.h"
#include "l10n/app_localizations.h"
#include "support/title_check.h"
#include "support/ui_driver.h"
#include "ui/frame/app_bar.h"
#include "ui/fields/drop_down.h"
#include "ui/layout/sideways_scroll.h"
#include "ui/text/fit_label.h"
#include "ui/controls/switch.h"
#include "ui/fields/text_field.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace deadweight;

namespace {

// The texts are given by position, so their order must match the members of Texts. Headings such
// as m_eff (kg) and Error %FS appear in the expected lines without being listed here; resultText
// supplies them itself.
const Texts kTexts{u"Pressure Gauge – Deadweight Calibration"_qs,
                   u"Unit"_qs,
                   u"Area T correction"_qs,
                   u"Class"_qs,
                   u"Mass"_qs,
                   u"Indicated"_qs,
                   u"Error"_qs,
                   u"Correction"_qs,
                   u"Max error"_qs,
                   u"PASS"_qs,
                   u"FAIL"_qs,
                   u"Enter FS and class(±%FS) for class check."_qs,
                   u"Correction = P_ref − Indicated (add to reading)."_qs};

// Sets the area, full scale and three points and leaves the rest at the defaults of Inputs, which
// the first test shows to be bar, a g of 9.80665 and class 1.0. For 5 kg on 490.873 mm², 5 ×
// 9.80665 / 0.000490873 m² gives 99890 Pa, the 0.99890 bar expected below.
Inputs firstExample()
{
    Inputs in;
    in.area = u"490.873"_qs;
    in.fs = u"16"_qs;
    in.mass[0] = u"5"_qs;
    in.reading[0] = u"1.0"_qs;
    in.mass[1] = u"10"_qs;
    in.reading[1] = u"2.0"_qs;
    in.mass[2] = u"20"_qs;
    in.reading[2] = u"4.0"_qs;
    return in;
}

QStringList lines(const Inputs &in)
{
    return resultText(calc(in), kTexts).split(u'\n');
}

} // namespace

TEST(DeadweightModel, FirstExampleText)
{
    const QString text = resultText(calc(firstExample()), kTexts);
    EXPECT_TRUE(text.endsWith(u"(add to reading).\n"_qs));
    const QStringList l = text.split(u'\n');
    EXPECT_EQ(l[0], u"**Pressure Gauge – Deadweight Calibration (P = m·g / A)**"_qs);
    EXPECT_EQ(l[1], u"Unit: bar • Alan: 490.873000 mm² → A_eff=0.000490873 m² • g=9.806650 • buoy=1.000000"_qs);
    EXPECT_EQ(l[2], u"FS: 16.000 bar • Class: ±%1.000 FS"_qs);
    EXPECT_EQ(l[3], QString());
    EXPECT_EQ(l[4], u"No | Mass (kg) | m_eff (kg) | P_ref (bar) | Indicated (bar) | Error (bar) | Correction (bar) | "
                    "Error %FS"_qs);
    EXPECT_EQ(l[5].size(), 113);
    EXPECT_TRUE(l[5].startsWith(u"---|-----------:|"_qs));
    EXPECT_EQ(l[6], u"1 | 5.0000 | 5.0000 | 0.99890 | 1.00000 | 0.00110 | -0.00110 | 0.007"_qs);
    EXPECT_EQ(l[7], u"2 | 10.0000 | 10.0000 | 1.99780 | 2.00000 | 0.00220 | -0.00220 | 0.014"_qs);
    // The error is reading minus reference and the correction its opposite: 4.0 − 3.99560 =
    // 0.00440 bar, and 0.00440 / 16 gives 0.028 % of full scale. This largest value is the one
    // compared with the class in the verdict line.
    EXPECT_EQ(l[8], u"3 | 20.0000 | 20.0000 | 3.99560 | 4.00000 | 0.00440 | -0.00440 | 0.028"_qs);
    EXPECT_EQ(l[10], u"• Max error: %0.028 FS  →  PASS ✅  (Class: ±%1.000 FS)"_qs);
    EXPECT_EQ(l[11], u"Correction = P_ref − Indicated (add to reading)."_qs);
}

TEST(DeadweightModel, CorrectionsAndTareOnlyPoint)
{
    Inputs in = firstExample();
    // A comma is read as the decimal point. The tare joins the mass before buoyancy is applied: (5
    // + 0.5) × (1 − 1.2 / 8000) = 5.4992 kg for the first point.
    in.tare = u"0,5"_qs;
    in.alpha = u"2.2e-5"_qs;
    in.temp = u"23"_qs;
    in.rhoAir = u"1.2"_qs;
    in.rhoWeight = u"8000"_qs;
    // A reading without a mass still counts as a point, because the tare alone loads the piston:
    // 0.4999 kg gives 0.09987 bar. Its error of 2.90013 bar is 18.126 % of full scale and turns
    // the verdict to FAIL.
    in.mass[2] = QString();
    in.reading[2] = u"3.0"_qs;
    const QStringList l = lines(in);
    EXPECT_TRUE(l[1].contains(u"A_eff=0.000490905 m²"_qs) && l[1].endsWith(u"buoy=0.999850"_qs)) << l[1].toStdString();
    EXPECT_EQ(l[2], u"Tare: 0.500000 kg"_qs);
    EXPECT_EQ(l[3], u"Area T correction: αA=0.000022  T=23.000000°C  Tref=20.000000°C"_qs);
    EXPECT_EQ(l[8], u"1 | 5.0000 | 5.4992 | 1.09855 | 1.00000 | -0.09855 | 0.09855 | 0.616"_qs);
    EXPECT_EQ(l[9], u"2 | 10.0000 | 10.4984 | 2.09723 | 2.00000 | -0.09723 | 0.09723 | 0.608"_qs);
    EXPECT_EQ(l[10], u"3 | - | 0.4999 | 0.09987 | 3.00000 | 2.90013 | -2.90013 | 18.126"_qs);
    EXPECT_TRUE(l[12].contains(u"FAIL ❌"_qs));
}

TEST(DeadweightModel, EdgeCases)
{
    // A gap in the numbering, a mass without reading, a negative tare counted as 0.
    Inputs in = firstExample();
    // Clearing both texts of the second point drops its row, yet the third keeps number 3. The
    // Tare line adds one line above the table, so the first point stands at index 7 here instead
    // of 6.
    in.mass[1] = QString();
    in.reading[1] = QString();
    in.reading[2] = QString();
    in.tare = u"-1"_qs;
    QStringList l = lines(in);
    EXPECT_EQ(l[2], u"Tare: -1.000000 kg"_qs);
    EXPECT_EQ(l[7], u"1 | 5.0000 | 5.0000 | 0.99890 | 1.00000 | 0.00110 | -0.00110 | 0.007"_qs);
    EXPECT_EQ(l[8], u"3 | 20.0000 | 20.0000 | 3.99560 | - | - | - | -"_qs);

    // No FS: no FS line, no %FS, the request for FS and class.
    in = firstExample();
    in.fs = QString();
    l = lines(in);
    EXPECT_EQ(l[2], QString());
    EXPECT_TRUE(l[5].endsWith(u" | -"_qs));
    EXPECT_EQ(l[9], u"• Enter FS and class(±%FS) for class check."_qs);

    // αA with T empty: no correction, T written as the long dash; weight density 0: no buoyancy.
    in = firstExample();
    in.alpha = u"2.2e-5"_qs;
    in.rhoAir = u"1.2"_qs;
    in.rhoWeight = u"0"_qs;
    l = lines(in);
    EXPECT_TRUE(l[1].contains(u"A_eff=0.000490873"_qs) && l[1].endsWith(u"buoy=1.000000"_qs));
    EXPECT_TRUE(l[2].contains(u"T=—°C"_qs)) << l[2].toStdString();

    // Area 0: every pRef not-a-number.
    in = firstExample();
    // The pressure cannot be formed, so it and the three values derived from it print as dashes
    // while mass and reading stay.
    in.area = u"0"_qs;
    EXPECT_EQ(lines(in)[6], u"1 | 5.0000 | 5.0000 | - | 1.00000 | - | - | -"_qs);

    // Every valid mass paired with a negative reading: no point graded, and no verdict.
    in = firstExample();
    for (QString &r : in.reading)
        r = r.isEmpty() ? r : u"-1"_qs;
    const QString text = lines(in).join(u'\n');
    EXPECT_FALSE(text.contains(u"PASS"_qs) || text.contains(u"FAIL"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Enter FS and class"_qs)) << text.toStdString();
}

TEST(DeadweightModel, ClassBoundary)
{
    // FS 100 bar, reading 1 bar above P_ref: 1 % FS against class 1.
    Inputs in;
    // 1000 kg with a g of 1 on 1 m² gives 1000 Pa, that is 1 kPa. The reading of 2 kPa is then 1
    // kPa off, exactly 1 % of the full scale of 100 kPa. An error equal to the class passes, and
    // lowering the class by 0.00001 is enough to fail.
    in.area = u"1"_qs;
    in.areaUnit = u"m²"_qs;
    in.g = u"1"_qs;
    in.fs = u"100"_qs;
    in.unit = u"kPa"_qs;
    in.mass[0] = u"1000"_qs; // 1 kPa
    in.reading[0] = u"2"_qs;
    in.cls = u"1"_qs;
    Result r = calc(in);
    ASSERT_TRUE(r.maxErr);
    EXPECT_TRUE(r.pass);
    in.cls = u"0.99999"_qs;
    EXPECT_FALSE(calc(in).pass);
    // The second argument says whether a number is required: blank text is refused with true and
    // accepted with false, while unreadable text is refused even when optional. Mixing a point and
    // a comma, as in 1.000,5, counts as unreadable.
    EXPECT_TRUE(validNumber(u" 9,80665 "_qs, true));
    EXPECT_FALSE(validNumber(u"  "_qs, true));
    EXPECT_TRUE(validNumber(u"  "_qs, false));
    EXPECT_FALSE(validNumber(u"abc"_qs, false));
    EXPECT_FALSE(validNumber(u"1.000,5"_qs, false));
}

namespace {

// Builds a fresh screen for each test and offers lookups by label. The labels are the English
// ones, so a test in another language must rebuild the screen and look its fields up by that
// language's texts.
class DeadweightScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        calibration_test::useLanguage("en");
        screen = std::make_unique<PressureGaugeDeadweightScreen>();
        screen->resize(800, 2000);
        screen->show();
    }
    void TearDown() override
    {
        // The screen goes before the language changes back, and Turkish is left set for the tests
        // that follow.
        screen.reset();
        calibration_test::useLanguage("tr");
    }
    // Labels repeat from point to point, so this returns a list in the order of the widget tree,
    // and the tests use index 0 for the first point. An unknown label gives an empty list.
    QList<ui::NumberField *> fields(const QString &label)
    {
        QList<ui::NumberField *> out;
        for (ui::NumberField *f : screen->findChildren<ui::NumberField *>())
            if (f->label() == label)
                out << f;
        return out;
    }
    // Gives a null pointer when no field has the label, because value(0) of an empty list is a
    // default-constructed pointer.
    ui::NumberField *field(const QString &label) { return fields(label).value(0); }
    // The area and the first two points of the first example.
    void typeTwoPoints()
    {
        ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Piston Area"_qs, u"490.873"_qs));
        fields(u"Mass"_qs)[0]->setText(u"5"_qs);
        fields(u"Indicated"_qs)[0]->setText(u"1"_qs);
        fields(u"Mass"_qs)[1]->setText(u"10"_qs);
        fields(u"Indicated"_qs)[1]->setText(u"2"_qs);
    }

    std::unique_ptr<PressureGaugeDeadweightScreen> screen;
};

} // namespace

TEST_F(DeadweightScreenTest, ValidationStopsTheCalculation)
{
    // On an untouched form the area and the first two points are missing, while g holds its start
    // value and the third point is optional, so those two show no error.
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
    EXPECT_EQ(field(u"Piston Area"_qs)->errorText(), u"Enter number"_qs);
    EXPECT_EQ(field(u"Local g"_qs)->errorText(), QString());
    EXPECT_EQ(fields(u"Mass"_qs)[1]->errorText(), u"Enter number"_qs);
    EXPECT_EQ(fields(u"Indicated"_qs)[1]->errorText(), u"Enter number"_qs);
    EXPECT_EQ(fields(u"Mass"_qs)[2]->errorText(), QString());
    EXPECT_TRUE(screen->resultText().isEmpty());

    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Piston Area"_qs, u"490.873"_qs));
    ASSERT_TRUE(testing_ui::typeInto(screen.get(), u"Local g"_qs, u"9,80665"_qs));
    fields(u"Mass"_qs)[0]->setText(u"5"_qs);
    fields(u"Indicated"_qs)[0]->setText(u"1.0"_qs);
    fields(u"Mass"_qs)[1]->setText(u"10"_qs);
    fields(u"Indicated"_qs)[1]->setText(u"2.0"_qs);
    field(u"Gauge FS"_qs)->setText(u"abc"_qs);
    field(u"Piston+Platform"_qs)->setText(u"   "_qs);
    // Hidden advanced fields are not checked.
    field(u"α_area"_qs)->setText(u"abc"_qs);
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
    EXPECT_EQ(field(u"Gauge FS"_qs)->errorText(), u"Enter number"_qs);
    EXPECT_TRUE(screen->resultText().isEmpty());
    field(u"Gauge FS"_qs)->setText(u"16"_qs);
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
    EXPECT_EQ(field(u"Gauge FS"_qs)->errorText(), QString());
    EXPECT_TRUE(screen->resultText().contains(u"1 | 5.0000 | 5.0000 | 0.99890 | 1.00000"_qs));
    EXPECT_FALSE(screen->resultText().contains(u"αA"_qs));
    EXPECT_TRUE(testing_ui::showsText(screen.get(), screen->resultText()));

    // Turning the switch on brings the advanced fields into the check, and the abc typed earlier
    // into α_area now counts as an error.
    screen->findChild<ui::Switch *>()->setChecked(true);
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
    EXPECT_EQ(field(u"α_area"_qs)->errorText(), u"Enter number"_qs);
}

TEST_F(DeadweightScreenTest, AValueNotFiniteAndAnAreaOrGOfZeroAreRefused)
{
    typeTwoPoints();
    field(u"Gauge FS"_qs)->setText(u"16"_qs);
    struct Case
    {
        const char16_t *field, *text, *error;
    };
    // As unreadable text, with the sheet's message; an area or g of zero or below by its rule.
    const Case cases[] = {
        {u"Piston Area", u"NaN", u"Enter number"},       {u"Piston Area", u"1e400", u"Enter number"},
        {u"Local g", u"-Infinity", u"Enter number"},     {u"Gauge FS", u"Infinity", u"Enter number"},
        {u"Piston Area", u"0", u"Must be greater than zero."},
        {u"Piston Area", u"-1000", u"Must be greater than zero."},
        {u"Local g", u"0", u"Must be greater than zero."},
    };
    for (const Case &c : cases) {
        ui::NumberField *f = field(QString::fromUtf16(c.field));
        const QString start = f->text();
        f->setText(QString::fromUtf16(c.text));
        ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
        EXPECT_EQ(f->errorText(), QString::fromUtf16(c.error)) << QString::fromUtf16(c.text).toStdString();
        // From the second case on, the previous round has left a PASS on the screen, so this also
        // proves that a refused press removes the old result.
        EXPECT_TRUE(screen->resultText().isEmpty()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_FALSE(testing_ui::showsText(screen.get(), u"PASS"_qs)) << QString::fromUtf16(c.text).toStdString();
        f->setText(start);
        ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
        EXPECT_EQ(f->errorText(), QString()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_TRUE(screen->resultText().contains(u"PASS"_qs)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(DeadweightScreenTest, UnitsFollowAtOnceAndClearRestoresTheStartValues)
{
    typeTwoPoints();
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Calculate"_qs));
    const QString before = screen->resultText();
    QList<ui::DropDown *> drops = screen->findChildren<ui::DropDown *>();
    ASSERT_EQ(drops.size(), 2);
    ui::DropDown *pressure = drops[1];
    // Picking another unit changes suffixes and headings but does not recalculate: the finished
    // report stays as it was.
    pressure->combo()->setCurrentIndex(3);
    EXPECT_EQ(field(u"Gauge FS"_qs)->suffix(), u"psi"_qs);
    EXPECT_EQ(fields(u"Indicated"_qs)[5]->suffix(), u"psi"_qs);
    EXPECT_TRUE(testing_ui::showsText(screen.get(), u"Indicated (psi)"_qs));
    EXPECT_EQ(screen->resultText(), before);

    field(u"Local g"_qs)->setText(u"9.8"_qs);
    field(u"Class (±%FS)"_qs)->setText(u"2"_qs);
    screen->findChild<ui::Switch *>()->setChecked(true);
    field(u"Reference T"_qs)->setText(u"25"_qs);
    // Clear puts typed texts back to their start values and drops the report, but leaves the unit
    // and the advanced switch as chosen.
    ASSERT_TRUE(testing_ui::press(screen.get(), u"Clear"_qs));
    EXPECT_TRUE(screen->resultText().isEmpty());
    EXPECT_EQ(field(u"Piston Area"_qs)->text(), QString());
    EXPECT_EQ(field(u"Local g"_qs)->text(), u"9.80665"_qs);
    EXPECT_EQ(field(u"Class (±%FS)"_qs)->text(), u"1.0"_qs);
    EXPECT_EQ(field(u"Reference T"_qs)->text(), u"20"_qs);
    EXPECT_TRUE(screen->findChild<ui::Switch *>()->isChecked());
    EXPECT_EQ(pressure->currentText(), u"psi"_qs);
    EXPECT_EQ(fields(u"Mass"_qs)[0]->text(), QString());
}

TEST_F(DeadweightScreenTest, TitleStandsAtTheStartAndTheFormIsCompact)
{
    testing_ui::settle();
    const auto *bar = screen->findChild<ui::AppBar *>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->form(), ui::AppBar::Form::Leading);
    testing_ui::expectOneLineTitle(screen.get(), testing_ui::TitleAt::Start);

    // Dense fields with 13 px texts and hints, shorter than the default field of the kit.
    QWidget page;
    // A field with the kit's own settings is the yardstick, so the compact height is compared and
    // not fixed in pixels. The page owns it and deletes it at the end of the test.
    auto *plain = new ui::NumberField(&page);
    page.show();
    testing_ui::settle();
    for (ui::NumberField *f : {field(u"Piston Area"_qs), fields(u"Mass"_qs).value(0)}) {
        ASSERT_TRUE(f);
        const auto *edit = f->findChild<QLineEdit *>();
        EXPECT_EQ(QFontInfo(edit->font()).pixelSize(), 13);
        EXPECT_LT(edit->height(), plain->findChild<QLineEdit *>()->height());
    }
    EXPECT_EQ(QFontInfo(plain->findChild<QLineEdit *>()->font()).pixelSize(), 16);
}

// In Arabic at a phone's width the report's sideways box opens at its start, the right end: the
// title's first words and the verdict show without scrolling, the table beside them to the left.
TEST_F(DeadweightScreenTest, AnArabicReportOpensAtItsStart)
{
    screen.reset();
    calibration_test::useLanguage("ar");
    screen = std::make_unique<PressureGaugeDeadweightScreen>();
    screen->setLayoutDirection(Qt::RightToLeft);
    screen->resize(360, 2000);
    screen->show();
    const AppLocalizations &l10n = AppLocalizations::of();
    field(l10n.dead_msg_3())->setText(u"490.873"_qs);
    field(l10n.dead_msg_7())->setText(u"16"_qs);
    for (int i = 0; i < 2; ++i) {
        fields(l10n.dead_msg_15())[i]->setText(QString::number(5 * (i + 1)));
        fields(l10n.dead_msg_16())[i]->setText(QString::number(2 * (i + 1)));
    }
    ASSERT_TRUE(testing_ui::press(screen.get(), l10n.dead_msg_17()));
    testing_ui::settle();
    ASSERT_TRUE(screen->resultText().contains(l10n.dead_msg_24()));
    auto *box = screen->findChild<ui::SidewaysScroll *>();
    ASSERT_TRUE(box);
    const QWidget *report = box->widget();
    // If the report fitted the box, both edges could match without scrolling and the next check
    // would prove nothing.
    ASSERT_GT(report->width(), box->viewport()->width());
    // Both right edges must meet. With a report 600 px wide in a view of 340 px, the left edge
    // lies at −260, and −260 + 600 = 340.
    EXPECT_EQ(report->mapTo(box->viewport(), QPoint()).x() + report->width(), box->viewport()->width());
}
