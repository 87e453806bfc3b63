#include "core/held_pieces.h"
#include "core/label_text.h"

#include <gtest/gtest.h>

namespace {

// Every character a unit wide.
qreal characters(QStringView text)
{
    return qreal(text.size());
}

QStringList held(const QString &text, qreal width)
{
    QStringList out;
    for (const core::TermSpan &span : core::heldSpans(text, width, characters))
        out << text.mid(span.start, span.end - span.start);
    return out;
}

// Formulas, brackets and ranges that fit stay whole; a formula wider than the line is held in
// pieces.
TEST(HeldPieces, FormulasBracketsAndRangesThatFitStayWhole)
{
    const struct
    {
        QString text;
        qreal width;
        QStringList pieces;
    } cases[] = {
        {u"Strom näherungsweise I = V / Xc (ideale Sinusform angenommen)."_qs, 40,
         {u"I = V / Xc"_qs, u"(ideale Sinusform angenommen)"_qs}},
        // A clause after the formula is text again.
        {u"Расчётный ток Isc_design = Isc × 1.25: 16.50 A"_qs, 40, {u"Isc_design = Isc × 1.25"_qs}},
        {u"Ток Backfeed = (Np − 1) × Isc_design: 49.50 A"_qs, 40, {u"Backfeed = (Np − 1) × Isc_design"_qs}},
        // The words of a script without spaces before it stay out; those in its brackets belong.
        {u"等百分比特性Kv=Kvs×R^(开度-1)。"_qs, 40, {u"Kv=Kvs×R^(开度-1)"_qs}},
        {u"斜率：mV ≈ 1.000 · pH + 0.000"_qs, 40, {u"mV ≈ 1.000 · pH + 0.000"_qs}},
        {u"Kennlinie y = a·x + b (y: ppm, x: mA)"_qs, 40, {u"y = a·x + b"_qs, u"(y: ppm, x: mA)"_qs}},
        {u"Ansatz: τ_eq = √(τp² + τs² + τt²).\nDies ist"_qs, 40, {u"τ_eq = √(τp² + τs² + τt²)"_qs}},
        {u"नियम: P = B + S, S = (H + clearance) / tan(altitude)."_qs, 60,
         {u"P = B + S"_qs, u"S = (H + clearance) / tan(altitude)"_qs}},
        {u"a + b = c"_qs, 40, {u"a + b = c"_qs}},
        {u"Modulfläche ≈ 138.60 m²\nGCR (module area / occupied area) ≈ 0.757\nLand"_qs, 40,
         {u"Modulfläche ≈ 138.60"_qs, u"(module area / occupied area) ≈ 0.757"_qs}},
        // Pieces that overlap but do not fit together are held each on its own.
        {u"Winkel +90=Westen (Pragmatischer Ansatz)."_qs, 25, {u"+90=Westen"_qs, u"(Pragmatischer Ansatz)"_qs}},
        // A bracket holds to its number, a range's numbers to each other.
        {u"FF = 0.7905  (79.05%)"_qs, 40, {u"FF = 0.7905  (79.05%)"_qs}},
        {u"التباطؤ (Hysteresis): 100,0 mm (5,00 % span)"_qs, 40, {u"(Hysteresis)"_qs, u"100,0 mm (5,00 % span)"_qs}},
        {u"الفئة Class A: ±0.15 °م --> 0.85 إلى 1.15 °م"_qs, 40, {u"0.85 إلى 1.15"_qs}},
        {u"Bereich 4 bis 20 mA"_qs, 40, {u"4 bis 20"_qs}},
        // A date's day, month and year, with the time after it where both fit, else the date.
        {u"التاريخ: الاثنين، ٢١ ديسمبر ٢٠٢٦ • ١٢:٠٠"_qs, 40, {u"٢١ ديسمبر ٢٠٢٦ • ١٢:٠٠"_qs}},
        // As a label hands it over: a joiner after the time's colon (core::unbrokenUnits).
        {u"التاريخ: الاثنين، 21 ديسمبر 2026 • 12:\u206000"_qs, 40, {u"21 ديسمبر 2026 • 12:\u206000"_qs}},
        {u"Date/Time: Monday, 21 December 2026 • 12:\u206000"_qs, 40, {u"21 December 2026 • 12:\u206000"_qs}},
        {u"Date/Time: Monday, 21 December 2026 • 12:00"_qs, 18, {u"21 December 2026"_qs}},
        {u"Datum / Uhrzeit: Montag, 21. Dezember 2026 • 12:00"_qs, 40, {u"21. Dezember 2026 • 12:00"_qs}},
        {u"Date: Monday, December 21, 2026"_qs, 40, {u"December 21, 2026"_qs}},
        // A number of days and a word are no date.
        {u"Nach 21 Tagen geprüft"_qs, 40, {}},
        {u"Flammpunkt: ≈ +10…+40°C"_qs, 40, {u"≈ +10…+40°C"_qs}},
        {u"Flammpunkt: ≈ –20…+20°C"_qs, 40, {u"≈ –20…+20°C"_qs}},
        {u"Рекомендация: 6 .. 17 (панелей последовательно)"_qs, 27, {u"(панелей последовательно)"_qs}},
        {u"Empfehlung: 17 (Module / je Strang)"_qs, 22, {u"(Module / je Strang)"_qs}},
        // A bracket too wide with its number is held alone.
        {u"Empfehlung: 6 .. 17 (Module in Reihe)"_qs, 18, {u"(Module in Reihe)"_qs}},
        {u"Bereich 4 bis 20\u00A0mA"_qs, 40, {u"4 bis 20\u00A0mA"_qs}},
        // Measured with the punctuation that follows it: too wide.
        {u"截面（估计压降：1.30%）。"_qs, 13, {}},
        // Held with what no line breaks from it, and a short word before it to the word before.
        {u"下一步：“阵列选型”（逆变器 MPPT 范围）。"_qs, 16, {}},
        {u"Zeitdauer bis zum Abfall auf X% (N(t)/N₀ = X%)"_qs, 40, {u"auf X% (N(t)/N₀ = X%)"_qs}},
        {u"Zeitdauer bis zum Abfall auf X% (N(t)/N₀ = X%)"_qs, 16, {u"auf X%"_qs, u"(N(t)/N₀ = X%)"_qs}},
        // Nothing to hold: prose, an arrow, a bracket too long to hold, a paragraph's end.
        {u"Wähle einen Wert aus der Liste"_qs, 40, {}},
        {u"a => b"_qs, 40, {}},
        {u"(this bracket holds far too many words to keep)"_qs, 80, {}},
        {u"a = b\nc = d"_qs, 40, {u"a = b"_qs, u"c = d"_qs}},
        // A formula wider than the line breaks after its signs outside brackets that bind least
        // (its relations, then its sums, then its products), inside the outermost brackets only
        // where a piece outside them is still too wide ("τt²)" breaks nowhere: not held).
        {u"Pmp = (Ns·Vmp) · (Np·Imp) = Ns·Np·Vmp·Imp"_qs, 20,
         {u"Pmp ="_qs, u"(Ns·Vmp) ·"_qs, u"(Np·Imp) ="_qs, u"Ns·Np·Vmp·Imp"_qs}},
        {u"• Pmp = (Ns · Vmp) · (Np · Imp) = Ns · Np · Vmp · Imp"_qs, 30,
         {u"Pmp ="_qs, u"(Ns · Vmp) · (Np · Imp) ="_qs, u"Ns · Np · Vmp · Imp"_qs}},
        {u"Regel: P = B + S, S = (H + Bodenabstand) / tan(Sonnenhöhe)."_qs, 40,
         {u"P = B + S"_qs, u"S ="_qs, u"(H + Bodenabstand) / tan(Sonnenhöhe)"_qs}},
        {u"P = a · b + c · d"_qs, 9, {u"P ="_qs, u"a · b +"_qs, u"c · d"_qs}},
        {u"S = (H + clearance) / tan(altitude)"_qs, 20, {u"S ="_qs, u"(H + clearance) /"_qs, u"tan(altitude)"_qs}},
        {u"τ_eq = √(τp² + τs² + τt²)"_qs, 12, {u"τ_eq ="_qs, u"√(τp² +"_qs, u"τs² +"_qs}},
        {u"FF = (Vmp×Imp) / (Voc×Isc) = 0.7905 (79.05%)"_qs, 30,
         {u"FF ="_qs, u"(Vmp×Imp) / (Voc×Isc) ="_qs, u"0.7905 (79.05%)"_qs}},
        {u"FF = (Vmp×Imp) / (Voc×Isc) = 0.7905 (79.05%)"_qs, 20,
         {u"FF ="_qs, u"(Vmp×Imp) /"_qs, u"(Voc×Isc) ="_qs, u"0.7905 (79.05%)"_qs}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(held(c.text, c.width), c.pieces) << qPrintable(c.text) << ": " << qPrintable(held(c.text, c.width).join(u" | "_qs));
}

TEST(HeldPieces, AHeldPieceHasNoBreakChanceAndReadsAsWritten)
{
    const QString text = u"Strom I = V / Xc (ideale Sinusform)"_qs;
    const QString shown = core::holdPieces(text, 40, characters);
    EXPECT_EQ(core::readableText(shown), text);
    EXPECT_EQ(shown.count(u' '), 2) << qPrintable(shown);
    EXPECT_TRUE(shown.startsWith(u"Strom I\u00A0=\u00A0V\u00A0/\u00A0Xc "_qs)) << qPrintable(shown);
    // No break after a hyphen before a no-break space.
    EXPECT_TRUE(core::holdPieces(u"Rückstrom (Np - 1)"_qs, 40, characters).contains(u"-\u2060\u00A0"_qs));
    const QString chinese = u"特性Kv=Kvs×R^(开度-1)。"_qs;
    EXPECT_TRUE(core::holdPieces(chinese, 40, characters).contains(u"开\u2060度"_qs));
}

} // namespace
