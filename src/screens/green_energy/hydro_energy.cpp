/*
 * Computes hydraulic power, pipe head loss and a turbine suggestion from typed field texts.
 * Numbers are parsed and limited first, so unreadable text becomes a default and not an error. The
 * two pipe methods share readPipe before and finishPipe after their own friction formula, and hf
 * has to be set before finishPipe adds it up. selectTurbine sorts head and flow into bands and
 * chooses by their combination.
 */
#include "screens/green_energy/hydro_energy.h"

#include "core/compare.h"
#include "screens/green_energy/energy_numbers.h"

#include <cmath>

namespace hydro {

using energy::decimalIn;
using energy::limited;
using energy::readDecimal;

namespace {

constexpr double kGravity = 9.80665;
// Twice kGravity, the divisor of the velocity head v²/2g; the two constants must change together.
constexpr double kTwoG = 19.6133;
constexpr double kPi = 3.141592653589793;
constexpr double kLn10 = 2.302585092994046;

constexpr double kMaxFlow = 1e9;

const QString kPelton = QStringLiteral("Pelton (single/multi-jet)");
const QString kTurgo = QStringLiteral("Turgo");
const QString kFrancis = QStringLiteral("Francis");
const QString kCrossflow = QStringLiteral("Crossflow (Banki)");
const QString kPat = QStringLiteral("PAT (Pump-as-Turbine)");
const QString kKaplan = QStringLiteral("Kaplan");

// Diameter, minor losses and density shared by both pipe methods.
struct PipeCommon
{
    double q, L, D, K, rho, v;
};

PipeCommon readPipe(const PipeInputs &in)
{
    PipeCommon c{};
    c.q = readFlow(in.flow, in.flowInLps);
    c.L = decimalIn(in.length, 0, 0, 1e9);
    // The limits apply to the typed millimetres, so the diameter in metres is at least 0.001 and
    // later divisions by it never meet zero.
    c.D = decimalIn(in.diameterMm, 100, 1, 1e6) / 1000;
    c.K = decimalIn(in.minorK, 0, 0, 1e6);
    c.rho = decimalIn(in.density, 1000, 1, 1e6);
    // With 0.01 m³/s in a 100 mm pipe the area is about 0.00785 m² and the velocity about 1.27
    // m/s.
    const double area = c.D * c.D * kPi / 4;
    c.v = area > 0 ? c.q / area : 0;
    return c;
}

void finishPipe(Pipe &p, const PipeCommon &c)
{
    p.q = c.q;
    p.L = c.L;
    p.D = c.D;
    p.v = c.v;
    p.hm = c.K * c.v * c.v / kTwoG;
    p.hTotal = p.hf + p.hm;
    // Pascals to bar: 10 m of total loss at density 1000 gives 0.980665 bar.
    p.dpBar = c.rho * kGravity * p.hTotal / 100000;
}

QString headLabel(Band band)
{
    switch (band) {
    case Band::VeryLow:
        return QStringLiteral("<5m");
    case Band::Low:
        return QStringLiteral("5–20m");
    case Band::Medium:
        return QStringLiteral("20–200m");
    case Band::High:
        return QStringLiteral(">200m");
    }
    return {};
}

QString flowLabel(Band band)
{
    switch (band) {
    case Band::VeryLow:
        return QStringLiteral("<0.02 m³/s");
    case Band::Low:
        return QStringLiteral("0.02–0.05 m³/s");
    case Band::Medium:
        return QStringLiteral("0.05–0.5 m³/s");
    case Band::High:
        return QStringLiteral(">0.5 m³/s");
    }
    return {};
}

} // namespace

double readFlow(const QString &text, bool litresPerSecond)
{
    const double typed = readDecimal(text).value_or(0);
    // Litres are converted before limiting, so the bound holds in m³/s for both units; "25" in
    // litres becomes 0.025, and a negative flow becomes 0.
    return limited(litresPerSecond ? typed / 1000 : typed, 0, kMaxFlow);
}

Power calcQHP(const PowerInputs &in)
{
    Power p;
    p.q = readFlow(in.flow, in.flowInLps);
    p.h = decimalIn(in.head, 0, 0, 1e9);
    p.eta = decimalIn(in.efficiency, 85, 0, 100) / 100;
    p.rho = decimalIn(in.density, 1000, 1, 1e6);
    // Watts to kilowatts: 0.1 m³/s over 20 m at 85 % and density 1000 gives about 16.67 kW.
    p.pKw = p.rho * kGravity * p.q * p.h * p.eta / 1000;
    return p;
}

Pipe calcPipeHazen(const PipeInputs &in)
{
    const PipeCommon c = readPipe(in);
    Pipe p;
    p.C = decimalIn(in.hazenC, 120, 1, 300);
    // The Hazen-Williams loss in metres; without flow hf keeps its initial value. For 100 m of 100
    // mm pipe, C 120 and 0.01 m³/s it is about 2.21 m.
    if (c.q > 0 && c.D > 0 && p.C > 0)
        p.hf = 10.67 * c.L * std::pow(c.q, 1.852) / (std::pow(p.C, 1.852) * std::pow(c.D, 4.871));
    finishPipe(p, c);
    return p;
}

Pipe calcPipeDarcy(const PipeInputs &in)
{
    const PipeCommon c = readPipe(in);
    Pipe p;
    const double mu = decimalIn(in.viscosity, 0.001, 1e-9, 1000);
    const double roughness = decimalIn(in.roughnessMm, 0.045, 0, 1e6);
    p.Re = mu > 0 ? c.rho * c.v * c.D / mu : 0;
    // Without flow there is no friction factor to compute, and 64 / Re would divide by zero.
    if (p.Re <= 0 || c.v <= 0) {
        p.f = 0;
    } else if (core::less12(p.Re, 2300)) {
        // Laminar flow, where roughness plays no part: Re 2000 gives 0.032.
        p.f = 64 / p.Re;
    } else {
        const double r = limited(roughness / 1000 / c.D, 0, 1);
        // The Swamee-Jain formula, explicit in f, so no iteration is needed. Dividing by kLn10
        // turns the natural logarithm into base 10. Roughness 0.045 mm in a 100 mm pipe gives r =
        // 0.00045, and with Re about 127,300 f is about 0.0196.
        const double lg = std::log(r / 3.7 + 5.74 / std::pow(p.Re, 0.9)) / kLn10;
        p.f = 0.25 / (lg * lg);
    }
    p.hf = (c.L / c.D) * p.f * c.v * c.v / kTwoG;
    finishPipe(p, c);
    return p;
}

Band headBand(double h)
{
    // The lower bounds belong to the higher band, so 5 is Low and 20 Medium, but 200 is still
    // Medium. headLabel spells out the same limits and has to change with them.
    if (core::less12(h, 5))
        return Band::VeryLow;
    if (core::less12(h, 20))
        return Band::Low;
    if (core::lessOrEqual12(h, 200))
        return Band::Medium;
    return Band::High;
}

Band flowBand(double q)
{
    // The same pattern as for the head: 0.05 is Medium and so is 0.5. flowLabel repeats these
    // limits as text.
    if (core::less12(q, 0.02))
        return Band::VeryLow;
    if (core::less12(q, 0.05))
        return Band::Low;
    if (core::lessOrEqual12(q, 0.5))
        return Band::Medium;
    return Band::High;
}

QString bandCode(Band band)
{
    switch (band) {
    case Band::VeryLow:
        return QStringLiteral("very_low");
    case Band::Low:
        return QStringLiteral("low");
    case Band::Medium:
        return QStringLiteral("medium");
    case Band::High:
        return QStringLiteral("high");
    }
    return {};
}

void addUnique(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list << text;
}

Turbine selectTurbine(const TurbineInputs &in)
{
    Turbine t;
    t.q = readFlow(in.flow, in.flowInLps);
    t.h = decimalIn(in.head, 0, 0, 1e9);
    t.head = headBand(t.h);
    t.flow = flowBand(t.q);
    // The bands are already set at this point, so a result without head or flow still carries
    // them, but with no turbines and no notes.
    t.valid = t.h > 0 && t.q > 0;
    if (!t.valid)
        return t;

    // Keyed notes carry an empty text; those marked Note::Fixed bring their English wording along.
    const auto note = [&t](Note key) { t.notes << NoteItem{key, {}}; };
    switch (t.head) {
    case Band::High:
        addUnique(t.primary, kPelton);
        addUnique(t.primary, kTurgo);
        if (t.flow == Band::High)
            addUnique(t.alt, QStringLiteral("Multi-jet Pelton / multi-runner"));
        note(Note::HighHead);
        if (t.flow == Band::High)
            note(Note::HighHigh);
        break;
    // For example, 50 m and 0.03 m³/s is Medium head with Low flow: Francis first, then Crossflow,
    // Turgo and PAT as alternatives.
    case Band::Medium:
        addUnique(t.primary, kFrancis);
        if (t.flow == Band::High) {
            addUnique(t.alt, QStringLiteral("Francis (larger runner)"));
            addUnique(t.alt, QStringLiteral("Kaplan / Propeller (site dependent)"));
        } else {
            addUnique(t.alt, kCrossflow);
            // High flow is excluded by the branch above, so this means Low or VeryLow.
            if (t.flow != Band::Medium)
                addUnique(t.alt, QStringLiteral("Turgo (upper-medium head)"));
        }
        addUnique(t.alt, kPat);
        note(Note::MediumHead);
        break;
    case Band::Low:
        if (t.flow == Band::High) {
            addUnique(t.primary, kKaplan);
            addUnique(t.alt, QStringLiteral("Bulb / Tubular"));
            addUnique(t.alt, kPat);
            note(Note::LowHead);
        } else {
            addUnique(t.primary, kCrossflow);
            addUnique(t.alt, QStringLiteral("Propeller (fixed blade)"));
            addUnique(t.alt, QStringLiteral("Kaplan (if flow varies a lot)"));
            addUnique(t.alt, kPat);
            note(Note::LowHead);
            note(Note::LowLow);
        }
        break;
    case Band::VeryLow:
        addUnique(t.primary, QStringLiteral("Archimedes screw / Water wheel"));
        addUnique(t.alt, QStringLiteral("Kaplan / Propeller (if flow is strong)"));
        addUnique(t.alt, QStringLiteral("Very-Low-Head (VLH) turbine"));
        addUnique(t.alt, QStringLiteral("PAT (site dependent)"));
        t.notes << NoteItem{Note::Fixed, QStringLiteral("Very low head (<5 m): screw/waterwheel/VLH options become "
                                                        "practical; classic turbines may struggle.")};
        break;
    }
    // Added after the switch, so that every valid result ends with the bands it was based on.
    t.notes << NoteItem{Note::Fixed,
                        QStringLiteral("Quick bands: Head ") + headLabel(t.head) + QStringLiteral(", Flow ") + flowLabel(t.flow)};
    return t;
}

} // namespace hydro
