#pragma once

// Differential-pressure square-root flow scaling: DP, flow and the 4-20 mA signal of a DP
// transmitter with or without square-root extraction, with a low-flow cut-off.

#include <QString>

#include <optional>

namespace dp_sqrt {

// The page's inputs as typed.
struct Inputs
{
    bool txSqrt = false;
    bool lowCutOn = true;
    QString lowCut, lrv, urv, maxFlow, dpIn, maIn, flowIn, pctDpIn, pctFlowIn;
};

enum class Error { None, MissingRange, UrvNotAboveLrv, MaxFlowNotPositive };

struct Results
{
    Error error = Error::None;
    std::optional<double> flowFromDp, flowFromMa, maFromFlow, pctFlowFromDp, pctDpFromFlow;
};

// The cut-off field as a fraction: missing counts as 0, limited to 0..100 %, divided by 100.
double lowCut01(const QString &lowCutText);
// The cut-off in force: lowCut01 while the cut-off is on, else 0 (never cuts).
double activeCut(const Inputs &in);

// Flow for a DP span fraction (limited to 0..1); a span under the cut-off gives 0.
double dpSpanToFlow(double span, double maxFlow, double cut);
// DP span fraction for a flow; none when maxFlow <= 0; a flow fraction under the cut-off gives 0.
std::optional<double> flowToDpSpan(double flow, double maxFlow, double cut);
// Percent conversions, limited to 0..100, no cut-off.
double dpPctToFlowPct(double pctDp);
double flowPctToDpPct(double pctFlow);

// Validates the range and computes all five results in one pass.
Results calculateAll(const Inputs &in);

// "-" for none, NaN or an infinity; otherwise the value with fixed decimals and a decimal comma.
QString formatResult(std::optional<double> value, int decimals);

} // namespace dp_sqrt
