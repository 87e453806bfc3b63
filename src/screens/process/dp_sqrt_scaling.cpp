#include "screens/process/dp_sqrt_scaling.h"

#include "core/compare.h"
#include "core/decimal_text.h"
#include "screens/process/process_page_parts.h"

#include <algorithm>
#include <cmath>

namespace dp_sqrt {

namespace {

// std::clamp keeps NaN as NaN.
double limit(double v, double lo, double hi)
{
    return std::clamp(v, lo, hi);
}

// A cut-off of 0 (or NaN) never cuts; a fraction equal to the cut-off is not cut.
bool isCut(double fraction, double cut)
{
    return cut > 0 && core::less12(fraction, cut);
}

} // namespace

double lowCut01(const QString &lowCutText)
{
    return limit(process::readNumber(lowCutText).value_or(0), 0, 100) / 100;
}

double activeCut(const Inputs &in)
{
    return in.lowCutOn ? lowCut01(in.lowCut) : 0;
}

double dpSpanToFlow(double span, double maxFlow, double cut)
{
    const double s = limit(span, 0, 1);
    if (isCut(s, cut))
        return 0;
    return maxFlow * std::sqrt(s);
}

std::optional<double> flowToDpSpan(double flow, double maxFlow, double cut)
{
    if (maxFlow <= 0)
        return std::nullopt;
    const double f = limit(flow / maxFlow, 0, 1);
    if (isCut(f, cut))
        return 0.0;
    return limit(f * f, 0, 1);
}

double dpPctToFlowPct(double pctDp)
{
    const double x = pctDp / 100;
    if (x < 0)
        return 0;
    if (x > 1)
        return 100;
    return 100 * std::sqrt(x);
}

double flowPctToDpPct(double pctFlow)
{
    const double x = pctFlow / 100;
    if (x < 0)
        return 0;
    if (x > 1)
        return 100;
    return 100 * x * x;
}

Results calculateAll(const Inputs &in)
{
    Results r;
    const auto lrv = process::readNumber(in.lrv);
    const auto urv = process::readNumber(in.urv);
    const auto maxFlow = process::readNumber(in.maxFlow);
    if (!lrv || !urv || !maxFlow) {
        r.error = Error::MissingRange;
        return r;
    }
    if (*urv <= *lrv) {
        r.error = Error::UrvNotAboveLrv;
        return r;
    }
    if (*maxFlow <= 0) {
        r.error = Error::MaxFlowNotPositive;
        return r;
    }
    const double cut = activeCut(in);
    const double max = *maxFlow;

    if (const auto dp = process::readNumber(in.dpIn))
        r.flowFromDp = dpSpanToFlow((*dp - *lrv) / (*urv - *lrv), max, cut);

    if (const auto ma = process::readNumber(in.maIn)) {
        const double s = limit((*ma - 4) / 16, 0, 1);
        if (!in.txSqrt)
            r.flowFromMa = dpSpanToFlow(s, max, cut);
        else
            r.flowFromMa = isCut(s, cut) ? 0 : s * max;
    }

    if (const auto flow = process::readNumber(in.flowIn)) {
        if (in.txSqrt) {
            const double f = limit(*flow / max, 0, 1);
            r.maFromFlow = isCut(f, cut) ? 4 : 4 + 16 * f;
        } else if (const auto span = flowToDpSpan(*flow, max, cut)) {
            r.maFromFlow = 4 + 16 * *span;
        }
    }

    if (const auto pct = process::readNumber(in.pctDpIn))
        r.pctFlowFromDp = dpPctToFlowPct(*pct);
    if (const auto pct = process::readNumber(in.pctFlowIn))
        r.pctDpFromFlow = flowPctToDpPct(*pct);
    return r;
}

QString formatResult(std::optional<double> value, int decimals)
{
    return core::commaFixed(value, decimals);
}

} // namespace dp_sqrt
