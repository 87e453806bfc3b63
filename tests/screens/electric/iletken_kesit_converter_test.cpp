/*
 * Checks the conversion of a conductor size between area, AWG gauge, kcmil and diameter, first as
 * plain functions and then through the screen. A conversion takes the typed text together with its
 * unit, since the unit decides how the text is read, and yields the same set of results whichever
 * unit was given. The table tests compare those results as formatted text. The screen tests then
 * confirm when a conversion runs: on opening, on the button, on Return and on choosing a unit, but
 * not while typing.
 */
#include "screens/electric/iletken_kesit_converter.h"
#include "screens/electric/iletken_kesit_converter_screen.h"

#include "core/decimal_text.h"
#include "electric_screen_fixture.h"
#include "ui/fields/drop_down.h"
#include "ui/fields/text_field.h"

#include <QComboBox>
#include <QTest>

using iletken::convert;

namespace {

// The members are filled by position and share one type, so swapping two of them, here or in a
// table row, would still compile and merely fail the comparison.
struct Shown
{
    QString area, awg, kcmil, diamMm, diamIn;
};

// Rounds to a fixed number of decimals per quantity, so the tables can hold plain texts.
Shown shown(const iletken::Results &r)
{
    return {core::toFixed(r.areaMm2, 4), IletkenConverter::formatAwg(r.awg), core::toFixed(r.kcmil, 2),
            core::toFixed(r.diameterMm, 3), core::toFixed(r.diameterIn, 4)};
}

} // namespace

TEST(IletkenConverter, AwgTextsAndGauges)
{
    // Gauges above 0 continue downwards as whole numbers: k zeros, or k/0, give 1 - k, so 4/0 is
    // -3. More than four zeros stay at -3, the slash form starts at 2/0, and 0x10 is read as
    // hexadecimal. Text that is no gauge gives nullopt, which keeps it apart from the valid gauge
    // 0.
    struct Case
    {
        const char16_t *text;
        std::optional<qint64> n;
    };
    for (const Case &c : std::initializer_list<Case>{{u"4/0", -3}, {u"4 / 0", -3}, {u"0000", -3}, {u"00000", -3},
                                                     {u"3/0", -2}, {u"2/0", -1}, {u"00", -1}, {u"000", -2},
                                                     {u"0", 0}, {u"-1", -1}, {u"10", 10}, {u"0x10", 16},
                                                     {u"1/0", std::nullopt}, {u"0/0", std::nullopt},
                                                     {u"2/00", std::nullopt}, {u"", std::nullopt},
                                                     {u"2.5", std::nullopt}, {u"abc", std::nullopt}})
        EXPECT_EQ(IletkenConverter::parseAwg(QString::fromUtf16(c.text)), c.n) << QString::fromUtf16(c.text).toStdString();

    EXPECT_EQ(IletkenConverter::formatAwg(0), u"0");
    EXPECT_EQ(IletkenConverter::formatAwg(-1), u"00");
    EXPECT_EQ(IletkenConverter::formatAwg(-3), u"0000");
    // Below -3 the zeros stop and the plain negative number is written.
    EXPECT_EQ(IletkenConverter::formatAwg(-6), u"-6");
    EXPECT_EQ(IletkenConverter::formatAwg(13), u"13");

    // The gauge is rounded to the nearest whole number: 120 mm² works out near -3.49 and becomes
    // -3, while 150 mm² is near -4.45 and becomes -4. An area of 0 has no gauge and returns 0.
    EXPECT_EQ(IletkenConverter::areaMm2ToAwgInt(150), -4);
    EXPECT_EQ(IletkenConverter::areaMm2ToAwgInt(120), -3);
    EXPECT_EQ(IletkenConverter::areaMm2ToAwgInt(50), 0);
    EXPECT_EQ(IletkenConverter::areaMm2ToAwgInt(1.5), 15);
    EXPECT_EQ(IletkenConverter::areaMm2ToAwgInt(0), 0);
}

TEST(IletkenConverter, ConversionsOfThePartsExamples)
{
    struct Case
    {
        const char16_t *text;
        ConductorInputUnit unit;
        Shown expected;
    };
    using U = ConductorInputUnit;
    // Gauge -3 has a diameter of 0.127 × 92^((36 + 3) / 39) = 11.684 mm, or 460 mils, and 460²
    // circular mils are 211.60 kcmil. Likewise 0.5 in is 500 mils and so 250 kcmil, which makes
    // those two rows agree. The last row gives 2.4997 mm² and not 2.5 because its diameter was
    // already rounded.
    const std::initializer_list<Case> cases = {
        {u"2.5", U::mm2, {u"2.5000"_qs, u"13"_qs, u"4.93"_qs, u"1.784"_qs, u"0.0702"_qs}},
        {u"2,5", U::mm2, {u"2.5000"_qs, u"13"_qs, u"4.93"_qs, u"1.784"_qs, u"0.0702"_qs}},
        {u"4/0", U::awg, {u"107.2193"_qs, u"0000"_qs, u"211.60"_qs, u"11.684"_qs, u"0.4600"_qs}},
        {u"0000", U::awg, {u"107.2193"_qs, u"0000"_qs, u"211.60"_qs, u"11.684"_qs, u"0.4600"_qs}},
        {u"2 / 0", U::awg, {u"67.4309"_qs, u"00"_qs, u"133.08"_qs, u"9.266"_qs, u"0.3648"_qs}},
        {u"0", U::awg, {u"53.4751"_qs, u"0"_qs, u"105.53"_qs, u"8.251"_qs, u"0.3249"_qs}},
        {u"10", U::awg, {u"5.2612"_qs, u"10"_qs, u"10.38"_qs, u"2.588"_qs, u"0.1019"_qs}},
        {u"36", U::awg, {u"0.0127"_qs, u"36"_qs, u"0.02"_qs, u"0.127"_qs, u"0.0050"_qs}},
        {u"0.5", U::diamIn, {u"126.6769"_qs, u"-4"_qs, u"250.00"_qs, u"12.700"_qs, u"0.5000"_qs}},
        {u"250", U::kcmil, {u"126.6769"_qs, u"-4"_qs, u"250.00"_qs, u"12.700"_qs, u"0.5000"_qs}},
        {u"1000", U::kcmil, {u"506.7075"_qs, u"-10"_qs, u"1000.00"_qs, u"25.400"_qs, u"1.0000"_qs}},
        {u"240", U::mm2, {u"240.0000"_qs, u"-6"_qs, u"473.65"_qs, u"17.481"_qs, u"0.6882"_qs}},
        {u"1.784", U::diamMm, {u"2.4997"_qs, u"13"_qs, u"4.93"_qs, u"1.784"_qs, u"0.0702"_qs}},
    };
    for (const Case &c : cases) {
        const Shown s = shown(convert(QString::fromUtf16(c.text), c.unit));
        const QString at = QString::fromUtf16(c.text);
        EXPECT_EQ(s.area, c.expected.area) << at.toStdString();
        EXPECT_EQ(s.awg, c.expected.awg) << at.toStdString();
        EXPECT_EQ(s.kcmil, c.expected.kcmil) << at.toStdString();
        EXPECT_EQ(s.diamMm, c.expected.diamMm) << at.toStdString();
        EXPECT_EQ(s.diamIn, c.expected.diamIn) << at.toStdString();
    }
}

TEST(IletkenConverter, HugeAreasShowInExponentForm)
{
    const iletken::Results r = convert(u"1e30"_qs, ConductorInputUnit::mm2);
    EXPECT_EQ(core::toFixed(r.areaMm2, 4), u"1e+30");
    EXPECT_EQ(core::toFixed(r.kcmil, 2), u"1.9735252000000002e+30");
    EXPECT_EQ(r.awg, -281);
}

TEST(IletkenConverter, UnusableInputGivesTheZeroResults)
{
    using U = ConductorInputUnit;
    // Some rows fail only during the calculation: a diameter of 1e200 is finite, but its square
    // overflows, and so does the diameter of gauge -9000000000. They must end in zeros too, not in
    // infinity.
    for (const auto &[text, unit] : std::initializer_list<std::pair<const char16_t *, U>>{
             {u"abc", U::mm2}, {u"0", U::mm2}, {u"-5", U::mm2}, {u"", U::diamMm}, {u"-1", U::diamIn},
             {u"-3", U::kcmil}, {u"NaN", U::mm2}, {u"Infinity", U::mm2}, {u"1e400", U::diamMm},
             {u"1e200", U::diamMm}, {u"-9000000000", U::awg}}) {
        const iletken::Results r = convert(QString::fromUtf16(text), unit);
        EXPECT_EQ(r.areaMm2, 0) << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(r.diameterMm, 0);
        EXPECT_EQ(r.diameterIn, 0);
        EXPECT_EQ(r.kcmil, 0);
        // 0 is also a real gauge, so the zero area is what marks a result as unusable.
        EXPECT_EQ(r.awg, 0);
        EXPECT_FALSE(r.awgError);
    }
    // The flag is kept for text that cannot be read as a gauge; the huge negative gauge above is
    // readable and leaves it unset.
    EXPECT_TRUE(convert(u"1/0"_qs, U::awg).awgError);
    EXPECT_EQ(convert(u"1/0"_qs, U::awg).areaMm2, 0);
}

using ConductorScreen = ElectricScreenTest<IletkenKesitConverterScreen>;

TEST_F(ConductorScreen, OpensConvertedAndConvertsOnlyOnRequest)
{
    EXPECT_TRUE(shows(u"2.5000 mm²"_qs));
    EXPECT_TRUE(shows(u"13"_qs));
    EXPECT_TRUE(shows(u"4.93"_qs));
    EXPECT_TRUE(shows(u"1.784"_qs));
    EXPECT_TRUE(shows(u"0.0702"_qs));

    type(u"Input Value"_qs, u"50"_qs);
    EXPECT_TRUE(shows(u"2.5000 mm²"_qs)); // typing alone does not convert
    press(u"CONVERT"_qs);
    EXPECT_TRUE(shows(u"50.0000 mm²"_qs));
    type(u"Input Value"_qs, u"120"_qs);
    QTest::keyClick(edit(u"Input Value"_qs), Qt::Key_Return);
    EXPECT_TRUE(shows(u"0000"_qs));

    // Choosing the unit already chosen converts too.
    type(u"Input Value"_qs, u"16"_qs);
    auto *unit = testing_ui::find<QComboBox>(screen, u"Input Unit"_qs);
    ASSERT_TRUE(unit);
    // QComboBox sends activated even when the choice stays the same, unlike currentIndexChanged,
    // so the signal is emitted directly with the current index.
    emit unit->activated(unit->currentIndex());
    EXPECT_TRUE(shows(u"16.0000 mm²"_qs));
}

TEST_F(ConductorScreen, PickingAwgReadsTheSameTextAsAGauge)
{
    // The field still holds 2.5, which is no whole gauge, so picking AWG converts at once and
    // brings up the error with zero results.
    ASSERT_TRUE(testing_ui::choose(screen, u"Input Unit"_qs, u"AWG"_qs));
    EXPECT_EQ(screen->unit(), ConductorInputUnit::awg);
    EXPECT_TRUE(shows(u"Invalid AWG format (e.g., 10, 0, 00, 2/0, 3/0, 4/0)"_qs));
    EXPECT_TRUE(shows(u"0.0000 mm²"_qs));
    type(u"Input Value"_qs, u"4/0"_qs);
    press(u"CONVERT"_qs);
    EXPECT_FALSE(shows(u"Invalid AWG format (e.g., 10, 0, 00, 2/0, 3/0, 4/0)"_qs));
    EXPECT_TRUE(shows(u"107.2193 mm²"_qs));
    EXPECT_TRUE(shows(u"211.60"_qs));

    setElectricLanguage(u"de"_qs);
    screen->retranslate();
    EXPECT_TRUE(shows(u"107.2193 mm²"_qs));
    // Retranslating rewrites the labels but must keep the converted values.
    EXPECT_EQ(screen->results().awg, -3);
}
