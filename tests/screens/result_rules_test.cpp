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
        // Amounts of energy, charge, time, volume and frequency.
        u"Jan: Expected -282 kWh",
        u"Battery: -7 Ah",
        u"Freq: -1 Hz",
        u"Runtime: -2.5 h",
        u"Time constant τ = -3 s",
        u"Current Volume: -1.50 m³",
        u"-3 MWh",
        u"Expected -4.2 ms",
        // Thousands grouped by a comma, a point, a blank or an apostrophe.
        u"Expected annual energy: -268,966 kWh",
        u"-1,234,567.8 W",
        u"-1.234.567,8 W",
        u"-1 234 567 W",
        u"-1\u00A0234 Wh",
        u"-1'234 kWh",
        u"Efficiency (η) 1,234.5 %",
        u"-Infinity kWh",
        // In German.
        u"Wirkungsgrad 120,5 %",
        u"Füllfaktor 1,9 (190,00%)",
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
        u"ΔE -5 kWh",
        u"Energy change: -3 kWh",
        u"Drift -0.2 Hz",
        u"Flow 12.5 m³/h",
        u"1,234.5 kWh",
        u"Jan: 12 345 kWh",
        u"Abweichung: -0,5 Ω",
        u"Temperaturkoeffizient -0,35 %/°C",
        u"Wirkungsgrad 95,5 %",
        u"Δt -6.03 ns",
        u"5 min",
        u"Equation of Time: -2.81 min",
        u"Altitude: -430.0 m",
        u"Höhe ü. NN: -12 m",
        u"— (too large to compute)",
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
    EXPECT_EQ(testing_ui::verdictsIn(u"Ansprechdruck BESTANDEN"_qs), QStringList{u"BESTANDEN"_qs});
    EXPECT_EQ(testing_ui::verdictsIn(u"Gut (L/τ niedrig)"_qs), QStringList{u"Gut"_qs});
    // A German noun in a sentence is no verdict.
    EXPECT_TRUE(testing_ui::verdictsIn(u"Empfohlen (auch bei geringem Risiko ist ein SPD bei PV sinnvoll)"_qs).isEmpty());
    EXPECT_TRUE(testing_ui::verdictsIn(u"Gutachten"_qs).isEmpty());
}

TEST(ResultRules, FindsValuesThatAreNotFinite)
{
    for (const char16_t *line : {u"THD: NaN%", u"Infinity A", u"Slope: -Infinity mV/pH", u"Sensor Health: %Infinity",
                                 u"inf", u"-inf °C", u"nan", u"NAN", u"ΔP Min: NaN mmH₂O", u"X = ∞", u"−Infinity"})
        EXPECT_TRUE(testing_ui::showsNotANumber(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
    for (const char16_t *line : {u"Infinite loop", u"Information", u"infrared", u"Finance", u"nano", u"— (too large to compute)",
                                 u"Nanometre"})
        EXPECT_FALSE(testing_ui::showsNotANumber(QString::fromUtf16(line))) << QString::fromUtf16(line).toStdString();
}

} // namespace
