/*
 * Finds the line current, the voltage drop of the entered cable and the first candidate size
 * within the target. calculate feeds the current from lineCurrent to dropCalc, once for the
 * entered cross-section and then candidate by candidate.
 */
#include "screens/green_energy/pv_ac_cable_drop.h"

#include "core/compare.h"

#include <cmath>

namespace pv_ac_drop {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

} // namespace

double rhoAtTemp(bool copper)
{
    const double rho20 = copper ? 0.0175 : 0.0282;
    const double alpha = copper ? 0.00393 : 0.00403;
    return rho20 * (1 + alpha * (kConductorTemperature - 20));
}

Drop dropCalc(PhaseMode phase, double cross, double current, double length, double voltage, bool copper)
{
    Drop d;
    d.rhoT = rhoAtTemp(copper);
    // Single phase counts the way out and back, hence twice the length; three-phase takes one
    // conductor and √3 for the line-to-line voltage.
    if (phase == PhaseMode::onePhase) {
        d.r = length * 2 * d.rhoT / cross;
        d.vDrop = current * d.r;
    } else {
        d.r = length * d.rhoT / cross;
        d.vDrop = kSqrt3 * current * d.r;
    }
    d.pct = voltage > 0 ? d.vDrop / voltage * 100 : 0;
    return d;
}

double lineCurrent(const Inputs &in)
{
    const double pf = in.cosphi > 0 ? in.cosphi : 1;
    const double eff = in.eff > 0 ? in.eff : 1;
    const double k = in.phase == PhaseMode::onePhase ? 1 : kSqrt3;
    return 1000 * in.power / (k * in.voltage * pf * eff);
}

Result calculate(const Inputs &in)
{
    Result r;
    r.current = lineCurrent(in);
    r.warnCosphi = in.cosphi <= 0 || in.cosphi > 1;
    r.warnEff = in.eff <= 0 || in.eff > 1;
    if (!(in.length > 0 && in.cross > 0))
        return r;
    r.drop = dropCalc(in.phase, in.cross, r.current, in.length, in.voltage, in.copper);
    r.exceeds = core::greater12(r.drop->pct, in.target);
    // kCandidates ascends, so the first fit is the smallest. The Inputs defaults give 14.88 A: 2
    // mm² drops 2.61 %, 4 mm² 1.30 %, so 4 is suggested.
    for (double size : kCandidates) {
        const double pct = dropCalc(in.phase, size, r.current, in.length, in.voltage, in.copper).pct;
        if (core::lessOrEqual12(pct, in.target)) {
            r.suggested = size;
            r.suggestedPct = pct;
            break;
        }
    }
    return r;
}

} // namespace pv_ac_drop
