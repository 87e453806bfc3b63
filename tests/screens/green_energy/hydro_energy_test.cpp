/*
 * Tests the hydro calculations without any widget. Inputs are structs of text as a user would type
 * it, so the tests cover parsing, fallback values and limits together with the formulas. Power and
 * pipe loss are checked against worked numbers, then the head and flow bands at their edges, and
 * last the turbine choice built on those bands. A default-constructed input stands for the initial
 * form, which is why many calls pass {}.
 */
#include "screens/green_energy/hydro_energy.h"

#include <gtest/gtest.h>

using namespace hydro;

TEST(HydroEnergy, PowerFromFlowAndHead)
{
    // The default form gives 1000 × 9.80665 × 0.1 × 30 × 0.85 = 25006.9575 W. The same flow given
    // as 100 L/s has to match it.
    EXPECT_NEAR(calcQHP({}).pKw, 25.0069575, 1e-9);
    PowerInputs lps;
    lps.flow = u"100"_qs;
    lps.flowInLps = true;
    EXPECT_NEAR(calcQHP(lps).pKw, 25.0069575, 1e-9);

    PowerInputs in;
    // Efficiency is typed in percent and held to 0..1. Text that is no number falls back to 0.85,
    // while blanks around the number and a decimal comma are accepted: " 1,5 " is 1.5 %, so 0.015.
    in.efficiency = u"150"_qs;
    EXPECT_DOUBLE_EQ(calcQHP(in).eta, 1);
    in.efficiency = u"-5"_qs;
    EXPECT_EQ(calcQHP(in).eta, 0);
    in.efficiency = u"abc"_qs;
    EXPECT_DOUBLE_EQ(calcQHP(in).eta, 0.85);
    in.efficiency = u" 1,5 "_qs;
    EXPECT_DOUBLE_EQ(calcQHP(in).eta, 0.015);
    in.density = u"0"_qs;
    EXPECT_EQ(calcQHP(in).rho, 1);
    // The changes to this input add up, but efficiency and density are still above zero here, so
    // the zero power comes from the empty flow.
    in.flow = u""_qs;
    EXPECT_EQ(calcQHP(in).pKw, 0);
    PowerInputs huge;
    // 2e12 L/s would be 2e9 m³/s and is cut to the upper limit of 1e9. NaN ends at that limit too,
    // unlike "abc", which falls back to a default.
    huge.flow = u"2e12"_qs;
    huge.flowInLps = true;
    EXPECT_EQ(calcQHP(huge).q, 1e9);
    huge.flow = u"NaN"_qs;
    EXPECT_EQ(calcQHP(huge).q, 1e9);
}

TEST(HydroEnergy, PipeLossByBothMethods)
{
    const Pipe hazen = calcPipeHazen({});
    EXPECT_NEAR(hazen.v, 5.6588, 5e-5);
    EXPECT_NEAR(hazen.hf, 43.6325, 5e-5);
    EXPECT_NEAR(hazen.hm, 3.2654, 5e-5);
    EXPECT_NEAR(hazen.hTotal, 46.8979, 5e-5);
    EXPECT_NEAR(hazen.dpBar, 4.5991, 5e-5);

    // Velocity and local loss do not depend on the friction method, so v and hm equal those above;
    // hm is 2 × 5.6588² / (2 × 9.80665) = 3.2654 m. The pressure follows from the total head,
    // 37.8249 × 9806.65 Pa = 3.7094 bar.
    const Pipe darcy = calcPipeDarcy({});
    EXPECT_NEAR(darcy.v, 5.6588, 5e-5);
    EXPECT_NEAR(darcy.Re, 8.4883e5, 5);
    EXPECT_NEAR(darcy.f, 0.015875, 5e-7);
    EXPECT_NEAR(darcy.hf, 34.5595, 5e-5);
    EXPECT_NEAR(darcy.hm, 3.2654, 5e-5);
    EXPECT_NEAR(darcy.hTotal, 37.8249, 5e-5);
    EXPECT_NEAR(darcy.dpBar, 3.7094, 5e-5);

    PipeInputs in;
    // A diameter of 0 is raised to 1 mm, which keeps the pipe area above zero. Text that is no
    // number gives 100 mm instead.
    in.diameterMm = u"0"_qs;
    EXPECT_DOUBLE_EQ(calcPipeDarcy(in).D, 0.001);
    in.diameterMm = u"x"_qs;
    EXPECT_DOUBLE_EQ(calcPipeDarcy(in).D, 0.1);
    // C is held to 1..300, so 0 cannot end up as a divisor.
    in.hazenC = u"0"_qs;
    EXPECT_EQ(calcPipeHazen(in).C, 1);
    in.hazenC = u"500"_qs;
    EXPECT_EQ(calcPipeHazen(in).C, 300);

    // Laminar below 2300: 0.05 L/s through 50 mm.
    PipeInputs laminar;
    laminar.flow = u"0.05"_qs;
    laminar.flowInLps = true;
    laminar.diameterMm = u"50"_qs;
    const Pipe slow = calcPipeDarcy(laminar);
    EXPECT_NEAR(slow.Re, 1273.2, 0.05);
    EXPECT_NEAR(slow.f, 0.05027, 5e-6);
    EXPECT_DOUBLE_EQ(slow.f, 64 / slow.Re);
    // A viscosity of 0 counts as 1e-9 Pa·s.
    laminar.viscosity = u"0"_qs;
    EXPECT_NEAR(calcPipeDarcy(laminar).Re, slow.Re * 1e6, 1);

    // Exactly 2300 takes the turbulent form: mu chosen so that Re = 2300.
    PipeInputs edge;
    edge.density = u"1000"_qs;
    edge.diameterMm = u"100"_qs;
    edge.flow = u"0.0023"_qs;
    // v = 0.0023 / (0.01 π/4); Re = 1000 v 0.1 / mu = 2300 when mu = 100 v / 2300.
    const double v = 0.0023 / (0.1 * 0.1 * 3.141592653589793 / 4);
    // The viscosity travels as text, and 17 significant digits bring a double back unchanged.
    // Fewer digits would move Re away from 2300 by more than the tolerance below.
    edge.viscosity = QString::number(100 * v / 2300, 'g', 17);
    const Pipe onEdge = calcPipeDarcy(edge);
    EXPECT_NEAR(onEdge.Re, 2300, 1e-6);
    // The laminar form would give 64 / 2300 = 0.0278, so a clear distance from it shows that the
    // other branch was taken.
    EXPECT_GT(std::abs(onEdge.f - 64 / onEdge.Re), 1e-3);

    // A roughness larger than the diameter counts as a relative roughness of 1.
    PipeInputs rough;
    rough.roughnessMm = u"500"_qs;
    PipeInputs roughest = rough;
    roughest.roughnessMm = u"5000"_qs;
    EXPECT_DOUBLE_EQ(calcPipeDarcy(rough).f, calcPipeDarcy(roughest).f);

    // No flow: no velocity, Reynolds number, friction or loss.
    PipeInputs none;
    none.flow = u"0"_qs;
    // Zero flow has to be handled apart, since the laminar form would divide 64 by a Reynolds
    // number of 0.
    const Pipe still = calcPipeDarcy(none);
    EXPECT_EQ(still.v, 0);
    EXPECT_EQ(still.Re, 0);
    EXPECT_EQ(still.f, 0);
    EXPECT_EQ(still.hTotal, 0);
    EXPECT_EQ(calcPipeHazen(none).hf, 0);
}

TEST(HydroEnergy, BandsAtTheirEdges)
{
    // A limit belongs to the band above it, except the last one: 5 and 20 open a new band, but 200
    // is still Medium. The flow limits 0.02, 0.05 and 0.5 work the same way.
    const struct
    {
        double value;
        Band head;
    } heads[] = {{4.999, Band::VeryLow}, {5, Band::Low}, {19.999, Band::Low}, {20, Band::Medium},
                 {200, Band::Medium}, {200.001, Band::High}};
    for (const auto &c : heads)
        EXPECT_EQ(headBand(c.value), c.head) << c.value;
    const struct
    {
        double value;
        Band flow;
    } flows[] = {{0.0199, Band::VeryLow}, {0.02, Band::Low}, {0.05, Band::Medium}, {0.5, Band::Medium},
                 {0.5001, Band::High}};
    for (const auto &c : flows)
        EXPECT_EQ(flowBand(c.value), c.flow) << c.value;
    // 20 L/s has to become 0.02 m³/s without falling below the limit, or it would land in VeryLow.
    EXPECT_EQ(flowBand(readFlow(u"20"_qs, true)), Band::Low);
    EXPECT_EQ(bandCode(Band::VeryLow), u"very_low");
}

TEST(HydroEnergy, TurbinePickFollowsTheTable)
{
    using N = Note;
    // Flow and head, then the expected primary choices, alternatives and note keys, in that order.
    // Rows with the same head show what the flow changes: at 30 m, 0.01 adds Turgo, 0.10 adds
    // nothing and 2 adds a larger Francis and Kaplan.
    const struct
    {
        const char16_t *q, *h;
        QStringList primary, alt;
        QList<Note> notes;
    } cases[] = {
        {u"1", u"300", {u"Pelton (single/multi-jet)"_qs, u"Turgo"_qs}, {u"Multi-jet Pelton / multi-runner"_qs},
         {N::HighHead, N::HighHigh, N::Fixed}},
        {u"0.1", u"300", {u"Pelton (single/multi-jet)"_qs, u"Turgo"_qs}, {}, {N::HighHead, N::Fixed}},
        {u"0.01", u"30", {u"Francis"_qs},
         {u"Crossflow (Banki)"_qs, u"Turgo (upper-medium head)"_qs, u"PAT (Pump-as-Turbine)"_qs},
         {N::MediumHead, N::Fixed}},
        {u"0.10", u"30", {u"Francis"_qs}, {u"Crossflow (Banki)"_qs, u"PAT (Pump-as-Turbine)"_qs}, {N::MediumHead, N::Fixed}},
        {u"2", u"30", {u"Francis"_qs},
         {u"Francis (larger runner)"_qs, u"Kaplan / Propeller (site dependent)"_qs, u"PAT (Pump-as-Turbine)"_qs},
         {N::MediumHead, N::Fixed}},
        {u"2", u"10", {u"Kaplan"_qs}, {u"Bulb / Tubular"_qs, u"PAT (Pump-as-Turbine)"_qs}, {N::LowHead, N::Fixed}},
        {u"0.3", u"10", {u"Crossflow (Banki)"_qs},
         {u"Propeller (fixed blade)"_qs, u"Kaplan (if flow varies a lot)"_qs, u"PAT (Pump-as-Turbine)"_qs},
         {N::LowHead, N::LowLow, N::Fixed}},
        {u"5", u"2", {u"Archimedes screw / Water wheel"_qs},
         {u"Kaplan / Propeller (if flow is strong)"_qs, u"Very-Low-Head (VLH) turbine"_qs, u"PAT (site dependent)"_qs},
         {N::Fixed, N::Fixed}},
    };
    for (const auto &c : cases) {
        const Turbine t = selectTurbine({QString::fromUtf16(c.q), false, QString::fromUtf16(c.h)});
        const std::string where = QString::fromUtf16(c.q).toStdString() + " / " + QString::fromUtf16(c.h).toStdString();
        EXPECT_TRUE(t.valid) << where;
        EXPECT_EQ(t.primary, c.primary) << where;
        EXPECT_EQ(t.alt, c.alt) << where;
        QList<Note> keys;
        for (const NoteItem &n : t.notes)
            keys << n.key;
        EXPECT_EQ(keys, c.notes) << where;
    }

    // Fixed notes share one key, so the comparison above cannot tell them apart; their wording is
    // checked here. The last note sums up the bands of the input.
    const Turbine defaults = selectTurbine({});
    EXPECT_EQ(defaults.notes.last().text, u"Quick bands: Head 20–200m, Flow 0.05–0.5 m³/s");
    EXPECT_EQ(bandCode(defaults.head), u"medium");
    const Turbine low = selectTurbine({u"5"_qs, false, u"2"_qs});
    EXPECT_EQ(low.notes.first().text,
              u"Very low head (<5 m): screw/waterwheel/VLH options become practical; classic turbines may struggle.");
    EXPECT_EQ(low.notes.last().text, u"Quick bands: Head <5m, Flow >0.5 m³/s");

    // Zero, empty or negative input makes the result invalid, and the lists must then stay empty
    // so that no stale proposal can be shown.
    for (const TurbineInputs &in : {TurbineInputs{u"0"_qs, false, u"30"_qs}, TurbineInputs{u"0.1"_qs, false, u""_qs},
                                    TurbineInputs{u"-1"_qs, false, u"30"_qs}}) {
        const Turbine t = selectTurbine(in);
        EXPECT_FALSE(t.valid);
        EXPECT_TRUE(t.primary.isEmpty() && t.alt.isEmpty() && t.notes.isEmpty());
    }
}
