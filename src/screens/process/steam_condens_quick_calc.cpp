/*
 * Finds the table row nearest to the chosen pressure and uses its latent heat to turn steam flow
 * into heat power or back. The page passes raw texts, and a refused input returns with the error
 * set and no values.
 */
#include "screens/process/steam_condens_quick_calc.h"

#include "screens/process/process_page_parts.h"

#include <cmath>
#include <limits>

namespace steam_calc {

namespace {

std::optional<double> positive(const QString &text)
{
    const auto v = process::readNumber(text);
    if (!v || !std::isfinite(*v) || !(*v > 0))
        return std::nullopt;
    return v;
}

} // namespace

const std::array<SteamPoint, 4> &steamTable()
{
    static const std::array<SteamPoint, 4> table{{
        {50, 150, 2114},
        {150, 190, 2000},
        {550, 250, 1700},
        {1000, 285, 1500},
    }};
    return table;
}

const SteamPoint &steamPoint(double psig)
{
    const SteamPoint *best = &steamTable().front();
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const SteamPoint &row : steamTable()) {
        const double d = std::abs(row.psig - psig);
        // The strict comparison keeps the earlier row on a tie: 100 psig is 50 away from both 50
        // and 150, and the row for 50 stays.
        if (d < bestDistance) {
            best = &row;
            bestDistance = d;
        }
    }
    return *best;
}

Results calculate(const Inputs &in)
{
    Results r;
    const auto x = positive(in.input);
    if (!x) {
        r.error = Error::Input;
        return r;
    }
    double p = in.presetPsig;
    if (in.useCustomPressure) {
        const auto own = positive(in.pressure);
        if (!own) {
            r.error = Error::Pressure;
            return r;
        }
        p = *own;
    }
    const SteamPoint &row = steamPoint(p);
    const double h = row.hfgKjKg;
    double q = 0;
    double m = 0;
    if (in.calcQFromFlow) {
        m = *x;
        // kg/h times kJ/kg is kJ/h, and 3600 s make the hour: 1000 * 2000 / 3600 = 555.56 kW.
        q = (*x * h) / 3600;
    } else {
        q = *x;
        m = (*x * 3600) / h;
    }
    r.tSatC = row.tSatC;
    r.hfgKjKg = h;
    r.qKw = q;
    r.steamKgH = m;
    // Takes the condensate as water of 1000 kg/m³.
    r.condensateM3H = m / 1000;
    return r;
}

} // namespace steam_calc
