#include "screens/green_energy/pv_temperature_effect.h"

#include "core/compare.h"

namespace pv_temp {

using core::greater12;
using core::less12;

namespace {

// c / 100 x ΔT, the change as a fraction of the STC value.
double change(double coeff, double deltaT)
{
    return coeff / 100 * deltaT;
}

} // namespace

Result calculate(const Inputs &in)
{
    Result r;
    r.deltaT = in.tcell - 25;
    const auto at = [&r](double value, double coeff) {
        const double c = change(coeff, r.deltaT);
        return core::roundTo12Significant(c) == -1 ? 0.0 : value * (1 + c);
    };
    r.pmax = at(in.pmax, in.gamma);
    r.voc = at(in.voc, in.beta);
    r.isc = at(in.isc, in.alpha);
    if (in.vmp)
        r.vmp = at(*in.vmp, 0.9 * in.beta);
    if (in.imp)
        r.imp = at(*in.imp, 0.7 * in.alpha);
    if (r.vmp && r.imp)
        r.power = *r.vmp * *r.imp;
    return r;
}

bool withinLinearRange(const Inputs &in)
{
    const double deltaT = in.tcell - 25;
    const auto holds = [deltaT](double coeff) { return !less12(change(coeff, deltaT), -1); };
    return holds(in.gamma) && holds(in.beta) && holds(in.alpha) && (!in.vmp || holds(0.9 * in.beta))
        && (!in.imp || holds(0.7 * in.alpha));
}

bool coefficientInRange(double c)
{
    return !less12(c, -2) && !greater12(c, 2);
}

QList<Warning> warnings(const Inputs &in)
{
    QList<Warning> out;
    if (greater12(in.gamma, 0))
        out << Warning::gammaSign;
    if (greater12(in.beta, 0))
        out << Warning::betaSign;
    if (less12(in.alpha, 0))
        out << Warning::alphaSign;
    if (less12(in.gamma, -1) || greater12(in.gamma, 0.2))
        out << Warning::gammaRange;
    if (less12(in.beta, -1) || greater12(in.beta, 0.2))
        out << Warning::betaRange;
    if (less12(in.alpha, -0.2) || greater12(in.alpha, 0.3))
        out << Warning::alphaRange;
    return out;
}

} // namespace pv_temp
