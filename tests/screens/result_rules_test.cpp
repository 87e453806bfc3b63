// The walk's reading of a shown line: what breaks a quantity's rule and what does not.
#include "support/result_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultRules, FlagsWhatAQuantityCannotBe)
{
    const char16_t *broken[] = {
        u"Reseat: -3,987 bar(a)",
        u"Rough Capacity (gas) ṁ: ~-688 kg/h",
        u"Reseat (Approx) -5,00 bar(g)",
        u"R₁ -133.23 Ω",
        u"-178384146906282.31 Ω",
        u"Soil resistivity ρ: -50 Ω·m",
        u"ρ at -250 °C: -0.001051 Ω·mm²/m",
        u"Voc at Cold -2.5 V",
        u"Pmax: 550.0 W → -171.9 W",
        u"-Infinity W",
        u"Width ≈ -0.020 m",
        u"Occupied area ≈ -0.18 m²",
        u"Minimum Pitch -0.348 m",
        u"Efficiency (η) 21281.65 %",
        u"Fill factor 1.9048 (190.48%)",
        u"FF = (Vmp×Imp) / (Voc×Isc) = -0.5000  (-50.00%)",
        u"AIT risk: Gas AIT(-300°C) ≤ 85°C+5.0°C.",
        u"-26.85 K",
        u"-1000.0000 A",
        u"-4329507.38 kW",
        u"Operating Pressure: -0,00 bar(g)",
        u"ΔP Min: -0,0 mmH₂O",
        u"-0.00 A",
    };
    for (const char16_t *line : broken)
        EXPECT_FALSE(testing_ui::brokenResultRules(QString::fromUtf16(line)).isEmpty()) << QString::fromUtf16(line).toStdString();
}

TEST(ResultRules, LeavesWhatItMayBe)
{
    const char16_t *kept[] = {
        u"Reseat: 3,987 bar(a)",
        u"Set: -0.5 bar(g)",
        u"Ambient -40 °C",
        u"-273.15 °C",
        u"ΔT -5 K",
        u"Temperature coefficient -0.35 %/°C",
        u"Deviation: -0.0138 Ω",
        u"ρ 100 Ω·m",
        u"Δρ -0.5 Ω·m",
        u"Op/Set=91,6%",
        u"Efficiency (η) 21.28 %",
        // The fill factor calculator computes a point outside Voc × Isc, warned of beside it.
        u"FF = (Vmp×Imp) / (Voc×Isc) = 1.9048  (190.48%)",
        u"Error -120 %",
        u"0.00 A",
        u"-0.001 V drift",
        u"1e-12 m",
        u"MS-10 m4",
        u"-1°C --> -0.039 mV",
        u"Vout: -0.5000 V",
    };
    for (const char16_t *line : kept)
        EXPECT_EQ(testing_ui::brokenResultRules(QString::fromUtf16(line)), QStringList()) << QString::fromUtf16(line).toStdString();
}

TEST(ResultRules, FindsGradesAndVerdicts)
{
    EXPECT_EQ(testing_ui::verdictsIn(u"Blowdown PASS"_qs), QStringList{u"PASS"_qs});
    EXPECT_EQ(testing_ui::verdictsIn(u"✅ Safe series range"_qs), QStringList{u"Safe"_qs});
    EXPECT_EQ(testing_ui::verdictsIn(u"THD: Risk"_qs), QStringList{u"Risk"_qs});
    EXPECT_TRUE(testing_ui::verdictsIn(u"Okapi Passage"_qs).isEmpty());
    EXPECT_TRUE(testing_ui::showsNotANumber(u"THD: NaN%"_qs));
    EXPECT_TRUE(testing_ui::showsNotANumber(u"Infinity A"_qs));
    EXPECT_FALSE(testing_ui::showsNotANumber(u"Infinite loop"_qs));
}

} // namespace
