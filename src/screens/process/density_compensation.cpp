#include "screens/process/density_compensation.h"

#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

namespace density_comp {

const std::array<FluidItem, 26> &fluids()
{
    using L = AppLocalizations;
    static const std::array<FluidItem, 26> list{{
        {&L::dens_msg_26, 28.96}, {&L::dens_msg_27, 16.04}, {&L::dens_msg_28, 32},   {&L::dens_msg_29, 28.01},
        {&L::dens_msg_30, 44.01}, {&L::dens_msg_31, 28.01}, {&L::dens_msg_32, 4},    {&L::dens_msg_33, 39.95},
        {&L::dens_msg_34, 2.02},  {&L::dens_msg_35, 44.1},  {&L::dens_msg_36, 58.12}, {&L::dens_msg_37, 28.05},
        {&L::dens_msg_38, 42.08}, {&L::dens_msg_39, 17.03}, {&L::dens_msg_40, 64.07}, {&L::dens_msg_41, 34.08},
        {&L::dens_msg_42, 44},    {&L::dens_msg_43, 100},   {&L::dens_msg_44, 190},  {&L::dens_msg_45, 220},
        {&L::dens_msg_46, 150},   {&L::dens_msg_47, 90},    {&L::dens_msg_48, 200},  {&L::dens_msg_49, 18.02},
        {&L::dens_msg_50, 18.02}, {&L::dens_msg_51, 0},
    }};
    return list;
}

std::optional<Results> calculate(const Inputs &in, double fluidMolarMass)
{
    const auto q = process::readNumber(in.flow);
    const auto pStd = process::readNumber(in.stdPressure);
    const auto tStd = process::readNumber(in.stdTemperature);
    const auto pOp = process::readNumber(in.opPressure);
    const auto tOp = process::readNumber(in.opTemperature);
    const auto m = fluidMolarMass > 0 ? std::optional<double>(fluidMolarMass) : process::readNumber(in.manualMolarMass);
    if (!q || !pStd || !tStd || !pOp || !tOp || !m || *m <= 0 || !core::allFinite({*q, *pStd, *tStd, *pOp, *tOp, *m}))
        return std::nullopt;
    Results r;
    r.flow = *q;
    r.stdPressure = *pStd;
    r.stdTemperature = *tStd;
    r.opPressure = *pOp;
    r.opTemperature = *tOp;
    r.molarMass = *m;
    r.stdDensity = *pStd * *m / ((*tStd + 273.15) * kGasConstant);
    r.opDensity = *pOp * *m / ((*tOp + 273.15) * kGasConstant);
    r.massFlow = *q * r.opDensity;
    r.ratio = r.opDensity / r.stdDensity;
    r.stdFlow = *q * r.ratio;
    return r;
}

} // namespace density_comp
