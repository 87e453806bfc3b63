/*
 * Checks a converter between three delta and three star resistors at three levels: calculate() on
 * typed texts, the schematic's geometry and drawing, and the whole page. calculate() takes the
 * texts in the order ab, bc, ac (or a, b, c) with an input and an output unit, and returns three
 * values and a message. The page tests choose and type by label, press the button and read the
 * result. Changing the direction or the language leaves the last outcome standing until the next
 * press.
 */
#include "screens/electric/delta_yildiz_tool.h"
#include "screens/electric/delta_yildiz_tool_screen.h"

#include "electric_screen_fixture.h"
#include "support/line_height_check.h"

#include <QImage>
#include <QPainter>

#include <cmath>

using namespace delta_yildiz;

namespace {

QStringList lines(const Outcome &o)
{
    return {fmt(o.values[0]), fmt(o.values[1]), fmt(o.values[2])};
}

} // namespace

// Delta to star divides the product of two sides meeting at a corner by the sum of the three: 30 ×
// 30 / 90 = 10. Star to delta adds two arms and their product over the third: 10 + 10 + 100 / 10 =
// 30.
TEST(DeltaYildiz, BothDirectionsAndTheirMessages)
{
    const auto toStar = DeltaYTransformDir::deltaToY;
    const auto toDelta = DeltaYTransformDir::yToDelta;
    EXPECT_EQ(lines(calculate(toStar, {u"30"_qs, u"30"_qs, u"30"_qs}, u"Ω"_qs, u"Ω"_qs)),
              (QStringList{u"10"_qs, u"10"_qs, u"10"_qs}));
    EXPECT_EQ(lines(calculate(toDelta, {u"10"_qs, u"10"_qs, u"10"_qs}, u"Ω"_qs, u"Ω"_qs)),
              (QStringList{u"30"_qs, u"30"_qs, u"30"_qs}));
    EXPECT_EQ(lines(calculate(toStar, {u"1"_qs, u"1"_qs, u"1"_qs}, u"kΩ"_qs, u"Ω"_qs)),
              (QStringList{u"333.333333"_qs, u"333.333333"_qs, u"333.333333"_qs}));
    EXPECT_EQ(lines(calculate(toStar, {u"1"_qs, u"1"_qs, u"1"_qs}, u"kΩ"_qs, u"MΩ"_qs)),
              (QStringList{u"0.000333"_qs, u"0.000333"_qs, u"0.000333"_qs}));
    EXPECT_EQ(lines(calculate(toStar, {u"1,5"_qs, u"1,5"_qs, u"1,5"_qs}, u"Ω"_qs, u"Ω"_qs)),
              (QStringList{u"0.5"_qs, u"0.5"_qs, u"0.5"_qs}));
    // Unreadable text counts as 0 and is still calculated: the sides 0, 10, 10 add up to 20, so Ra
    // and Rb are 0 and Rc = 10 × 10 / 20 = 5.
    EXPECT_EQ(lines(calculate(toStar, {u"abc"_qs, u"10"_qs, u"10"_qs}, u"Ω"_qs, u"Ω"_qs)),
              (QStringList{u"0"_qs, u"0"_qs, u"5"_qs}));
    EXPECT_EQ(lines(calculate(toStar, {u"-5"_qs, u"10"_qs, u"10"_qs}, u"Ω"_qs, u"Ω"_qs)),
              (QStringList{u"-3.333333"_qs, u"-3.333333"_qs, u"6.666667"_qs}));
    // Values so large that the scaled sum passes the largest number: none is finite (the page
    // writes the dash with its word).
    const Outcome huge = calculate(toStar, {u"1e308"_qs, u"1e308"_qs, u"1"_qs}, u"MΩ"_qs, u"Ω"_qs);
    // The message stays None because the typed values themselves are finite; they overflow only
    // once the unit factor is applied.
    EXPECT_EQ(huge.message, Message::None);
    for (double v : huge.values)
        EXPECT_FALSE(std::isfinite(v));
    // A value typed that is not finite is invalid input.
    for (const QString &bad : {u"NaN"_qs, u"Infinity"_qs, u"-1e400"_qs}) {
        EXPECT_EQ(calculate(toStar, {bad, u"10"_qs, u"10"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::InvalidInput);
        EXPECT_EQ(calculate(toDelta, {u"10"_qs, bad, u"10"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::InvalidInput);
    }

    EXPECT_EQ(calculate(toStar, {u"30"_qs, u" "_qs, u"30"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::EnterAllDeltaSides);
    // Three zero sides leave a sum of 0 to divide by. In the other direction one zero arm is
    // enough, since each arm is a divisor once.
    EXPECT_EQ(calculate(toStar, {u"0"_qs, u"0"_qs, u"0"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::InvalidInput);
    EXPECT_EQ(calculate(toDelta, {u""_qs, u"1"_qs, u"1"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::EnterAllStarArms);
    EXPECT_EQ(calculate(toDelta, {u"10"_qs, u"0"_qs, u"10"_qs}, u"Ω"_qs, u"Ω"_qs).message, Message::InvalidInput);

    EXPECT_EQ(fmt(2.5), u"2.5");
    EXPECT_EQ(fmt(12), u"12");
    EXPECT_EQ(fmt(1.0 / 3), u"0.333333");
    EXPECT_EQ(fmt(std::numeric_limits<double>::infinity()), u"Infinity");
}

TEST(DeltaYildiz, SchematicGeometry)
{
    const QSizeF size(480, 180);
    const QRectF left = DYSchemaPainter::leftPanel(size);
    EXPECT_DOUBLE_EQ(left.width(), 224);
    EXPECT_DOUBLE_EQ(left.height(), 164);
    // The triangle is symmetrical about x = 120: its lower corners lie at 120 ± 78.4, and 78.4 is
    // 0.35 of the panel width of 224.
    EXPECT_NEAR(DYSchemaPainter::triA(left).x(), 41.6, 1e-9);
    EXPECT_NEAR(DYSchemaPainter::triA(left).y(), 139.2, 1e-9);
    EXPECT_NEAR(DYSchemaPainter::triB(left).x(), 198.4, 1e-9);
    EXPECT_NEAR(DYSchemaPainter::triC(left).x(), 120, 1e-9);
    EXPECT_NEAR(DYSchemaPainter::triC(left).y(), 32.6, 1e-9);
    const QRectF right = DYSchemaPainter::rightPanel(size);
    EXPECT_NEAR(DYSchemaPainter::armLength(right), 52.48, 1e-9);
    const auto ends = DYSchemaPainter::starEnds(right);
    const QPointF o = DYSchemaPainter::starCentre(right);
    EXPECT_LT(ends[0].x(), o.x()); // a: lower left
    EXPECT_GT(ends[0].y(), o.y());
    EXPECT_GT(ends[1].x(), o.x()); // b: lower right
    EXPECT_NEAR(ends[2].x(), o.x(), 1e-9); // c: straight up
    EXPECT_LT(ends[2].y(), o.y());

    const auto en = lookupAppLocalizations(Locale(u"en"_qs));
    const auto de = lookupAppLocalizations(Locale(u"de"_qs));
    const DYSchemaPainter a(DeltaYTransformDir::deltaToY, en.get());
    // A painter that differs just in language does not ask for a repaint; one that differs in
    // direction does.
    EXPECT_FALSE(DYSchemaPainter(DeltaYTransformDir::deltaToY, de.get()).shouldRepaint(a));
    EXPECT_TRUE(DYSchemaPainter(DeltaYTransformDir::yToDelta, en.get()).shouldRepaint(a));

    QImage image(480, 180, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    a.paint(p, size);
    p.end();
    // triA rounds to (42, 139), and the point 20 pixels to its right lies on the triangle's lower
    // side. If it were still white, that side would not have been drawn.
    EXPECT_NE(image.pixelColor(DYSchemaPainter::triA(left).toPoint() + QPoint(20, 0)), QColor(Qt::white));
}

using DeltaScreen = ElectricScreenTest<DeltaYildizTool>;

TEST_F(DeltaScreen, RoundTripThroughBothDirections)
{
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"Please enter all Δ sides."_qs));
    type(u"Rab"_qs, u"30"_qs);
    type(u"Rbc"_qs, u"30"_qs);
    type(u"Rac"_qs, u"30"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_EQ(screen->resultText(), u"Ra = 10 Ω\nRb = 10 Ω\nRc = 10 Ω");

    ASSERT_TRUE(testing_ui::choose(screen, u"Conversion:"_qs, u"Y --> Δ"_qs));
    EXPECT_EQ(screen->resultText(), u"Ra = 10 Ω\nRb = 10 Ω\nRc = 10 Ω"); // stays until Calculate
    // The change of direction has copied the results into the new input fields, which is why the
    // next Calculate gives 30 without any typing.
    EXPECT_EQ(edit(u"Ra"_qs)->text(), u"10");
    EXPECT_TRUE(shows(u"Y --> Δ: Rab=Ra+Rb+(Ra·Rb/Rc), Rbc=Rb+Rc+(Rb·Rc/Ra), Rac=Ra+Rc+(Ra·Rc/Rb)"_qs));
    press(u"CALCULATE"_qs);
    EXPECT_EQ(screen->resultText(), u"Rab = 30 Ω\nRbc = 30 Ω\nRac = 30 Ω");

    type(u"Rb"_qs, u"0"_qs);
    press(u"CALCULATE"_qs);
    EXPECT_TRUE(shows(u"Invalid input"_qs));
    setElectricLanguage(u"tr"_qs);
    screen->retranslate();
    EXPECT_TRUE(shows(u"Invalid input"_qs)); // keeps its language until the next Calculate
}

TEST_F(DeltaScreen, UnitsScaleInputAndOutput)
{
    ASSERT_TRUE(testing_ui::choose(screen, u"Input"_qs, u"kΩ"_qs));
    ASSERT_TRUE(testing_ui::choose(screen, u"Output"_qs, u"MΩ"_qs));
    for (const QString &f : {u"Rab"_qs, u"Rbc"_qs, u"Rac"_qs})
        type(f, u"1"_qs);
    press(u"CALCULATE"_qs);
    // Three sides of 1 kΩ give 333.33 Ω per arm, which is 0.000333 MΩ.
    EXPECT_EQ(screen->resultText(), u"Ra = 0.000333 MΩ\nRb = 0.000333 MΩ\nRc = 0.000333 MΩ");
}

TEST_F(DeltaScreen, ResultLinesStandAtTheirLineHeight)
{
    type(u"Rab"_qs, u"30"_qs);
    type(u"Rbc"_qs, u"30"_qs);
    type(u"Rac"_qs, u"30"_qs);
    press(u"CALCULATE"_qs);
    QLabel *result = testing_ui::labelShowing(screen, screen->resultText());
    ASSERT_TRUE(result);
    testing_ui::expectLineHeight(result, 1.35);
}

// The schematic reads out each side's heading, the result side's marked, and its resistors.
TEST_F(DeltaScreen, SchematicIsDescribedInThePageLanguage)
{
    QWidget *schema = screen->findChild<QWidget *>(u"deltaSchema"_qs);
    ASSERT_TRUE(schema);
    EXPECT_EQ(schema->accessibleName(), u"Δ / Y (result)");
    EXPECT_EQ(schema->accessibleDescription(), u"Δ: Rab, Rbc, Rac; Y (result): Ra, Rb, Rc");
    ASSERT_TRUE(testing_ui::choose(screen, u"Conversion:"_qs, u"Y --> Δ"_qs));
    EXPECT_EQ(schema->accessibleDescription(), u"Δ (result): Rab, Rbc, Rac; Y: Ra, Rb, Rc");
    setElectricLanguage(u"ar"_qs);
    screen->retranslate();
    // Only the word for the result is translated; the resistor names stay the same.
    EXPECT_EQ(schema->accessibleDescription(), u"Δ (النتيجة): Rab, Rbc, Rac; Y: Ra, Rb, Rc");
}

// The six resistor fields draw a line under their text, not a box: nothing along the top and the
// sides, the outline colour along the bottom, focused or not, in either direction.
TEST_F(DeltaScreen, ResistorFieldsAreUnderlined)
{
    // A failed ASSERT leaves only the lambda, so a missing field ends its own check and the loops
    // below go on.
    const auto check = [this](const QString &name, bool focused) {
        QLineEdit *e = edit(name);
        ASSERT_TRUE(e) << qPrintable(name);
        if (focused)
            e->setFocus();
        testing_ui::settle();
        const QImage image = e->grab().toImage();
        // This pixel, 12 above the middle row, gives the field's fill colour. The top and side
        // edges have to equal it; the bottom row has to differ, and its alpha must exceed 128 so
        // that a faint line does not pass.
        const QColor inside = image.pixelColor(image.width() / 2, image.height() / 2 - 12);
        const int x = image.width() / 2;
        for (const QPoint edge : {QPoint(x, 0), QPoint(0, image.height() / 2), QPoint(image.width() - 1, image.height() / 2)})
            EXPECT_EQ(image.pixelColor(edge), inside) << qPrintable(name) << ' ' << edge.x() << ',' << edge.y();
        const QColor bottom = image.pixelColor(x, image.height() - 1);
        EXPECT_GT(bottom.alpha(), 128) << qPrintable(name) << " focused " << focused;
        EXPECT_NE(bottom.rgba(), inside.rgba()) << qPrintable(name) << " focused " << focused;
    };
    // The unfocused check comes first because the lambda sets the focus but does not take it away.
    // The other way round, the second check would look at a field that still has it.
    for (const QString &name : {u"Rab"_qs, u"Rbc"_qs, u"Rac"_qs})
        for (const bool focused : {false, true})
            check(name, focused);
    ASSERT_TRUE(testing_ui::choose(screen, u"Conversion:"_qs, u"Y --> Δ"_qs));
    for (const QString &name : {u"Ra"_qs, u"Rb"_qs, u"Rc"_qs})
        check(name, false);
}
